/*
 * Declares what the confirmation view reads and the two ways of opening it. The properties are
 * CONSTANT, so their values have to be in place before the view is made, which prepareOffer
 * ensures for both ways. Consent leaves through confirmPurchase together with the stored offer id.
 */
#pragma once

#include "creatures/creaturesex.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "store/storerecords.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace marok::store {
class TDynamicallyLoadedImageManager;
class TQmlStoreOffer;
class TStoreDescriptionManager;
}  // namespace marok::store

namespace marok::gamewindow {

// Asks the player to confirm one purchase: the offer with its picture and price, and, for a
// plain purchase, the box that stops the store from asking again.
class TStorePurchaseConfirmationDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* offerToPurchase READ offerToPurchase CONSTANT)
    Q_PROPERTY(int offerID READ offerID CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool showAskAgainCheckbox READ showAskAgainCheckbox CONSTANT)

public:
    static const QUrl DIALOG_URL;

    TStorePurchaseConfirmationDialogController(
        QQmlEngine* pEngine, QQuickItem* pParentItem,
        std::shared_ptr<marok::store::TDynamicallyLoadedImageManager> pImageManager, QObject* pParent = nullptr);
    // Defined in the source file, where TQmlStoreOffer is complete; the unique pointer below
    // cannot be destroyed without that.
    ~TStorePurchaseConfirmationDialogController() override;

    void createDialogItem() override;

    // Defined in the source file because turning the offer into a QObject needs its full type,
    // while offer() works with the forward declaration. Both return null until an offer has been
    // prepared.
    QObject* offerToPurchase() const;
    marok::store::TQmlStoreOffer* offer() const { return m_pOfferToPurchase.get(); }
    // Converted for the QML property only. The signal carries m_offerId itself, so the purchase
    // does not depend on this conversion.
    int offerID() const { return int(m_offerId); }
    bool smoothTextureFiltering() const { return m_smoothTextureFiltering; }
    bool showAskAgainCheckbox() const { return m_showAskAgainCheckbox; }

    Q_INVOKABLE void purchaseRequested(bool AskForConfirmationAgainForOtherPurchases);
    Q_INVOKABLE void closeRequested();

public Q_SLOTS:
    // The base class's showDialog without an offer is private in this class, so callers have to
    // use an overload that sets one. createAndShowDialog still reaches it through the base
    // reference.
    void showDialog(marok::store::TOfferID OfferID, const marok::store::TStoreOfferData& OfferToPurchase,
                    std::shared_ptr<marok::store::TStoreDescriptionManager> pStoreDescriptionManager,
                    bool SmoothTextureFiltering, bool ShowAskAgainCheckbox);
    // The outfit preview shows the sex the player chose for the hireling.
    void showHirelingPurchaseDialog(marok::store::TOfferID OfferID,
                                    const marok::store::TStoreOfferData& OfferToPurchase,
                                    marok::creatures::ECreatureSex GenderToShowForOutfit,
                                    std::shared_ptr<marok::store::TStoreDescriptionManager> pStoreDescriptionManager,
                                    bool SmoothTextureFiltering, bool ShowAskAgainCheckbox);

Q_SIGNALS:
    void confirmPurchase(marok::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);

private:
    using TDialogControllerBase::showDialog;
    // Leaves the dialog closed with the new values stored; the caller shows it afterwards.
    void prepareOffer(marok::store::TOfferID offerId, const marok::store::TStoreOfferData& offer,
                      std::shared_ptr<marok::store::TStoreDescriptionManager> pDescriptionManager, bool smooth,
                      bool askAgain);

    std::shared_ptr<marok::store::TDynamicallyLoadedImageManager> m_pImageManager;
    // The offer reads its description through the manager it is given; both stay as long as it.
    std::shared_ptr<marok::store::TStoreDescriptionManager> m_pDescriptionManager;
    // Declared after both managers and therefore destroyed before them.
    std::unique_ptr<marok::store::TQmlStoreOffer> m_pOfferToPurchase;
    marok::store::TOfferID m_offerId = 0;
    bool m_smoothTextureFiltering = false;
    bool m_showAskAgainCheckbox = false;
};

}  // namespace marok::gamewindow
