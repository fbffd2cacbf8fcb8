/*
 * Builds a QML offer object for the one purchase to be confirmed, shows it and passes the player's
 * consent on. Both ways of opening run through prepareOffer, which closes the old view and swaps
 * the offer, and then through createAndShowDialog. Nothing is bought here: purchaseRequested emits
 * confirmPurchase, and the purchase flow does the sending. closeRequested emits nothing of its
 * own.
 */
#include "gamewindow/store/storepurchaseconfirmationdialogcontroller.h"

#include "gamewindow/store/qmlstoreobjects.h"
#include "gamewindow/store/qmlstoreoffer.h"
#include "gamewindow/store/storedescriptionmanager.h"
#include "gamewindow/store/storedialogshow.h"
#include "store/images/dynamicallyloadedimagemanager.h"

#include <utility>

namespace marok::gamewindow {

const QUrl TStorePurchaseConfirmationDialogController::DIALOG_URL(
    QStringLiteral("qrc:/qml/StorePurchaseConfirmationDialog.qml"));

TStorePurchaseConfirmationDialogController::TStorePurchaseConfirmationDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem,
    std::shared_ptr<marok::store::TDynamicallyLoadedImageManager> pImageManager, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pImageManager(std::move(pImageManager))
{
}

TStorePurchaseConfirmationDialogController::~TStorePurchaseConfirmationDialogController() = default;

void TStorePurchaseConfirmationDialogController::createDialogItem()
{
    if (dialogItem() != nullptr)
        return;
    createDialogItemFromUrl(DIALOG_URL);
    // QML receives a plain pointer; m_pImageManager holds the share that keeps the object alive
    // behind it.
    dialogItem()->setProperty("dynamicallyLoadedImageManager", QVariant::fromValue<QObject*>(m_pImageManager.get()));
}

QObject* TStorePurchaseConfirmationDialogController::offerToPurchase() const
{
    return m_pOfferToPurchase.get();
}

void TStorePurchaseConfirmationDialogController::prepareOffer(
    marok::store::TOfferID offerId, const marok::store::TStoreOfferData& offer,
    std::shared_ptr<marok::store::TStoreDescriptionManager> pDescriptionManager, bool smooth, bool askAgain)
{
    // The properties are CONSTANT and announce no change, so a view left open would go on showing
    // the old offer and read an object that is about to be destroyed.
    closeDialog();
    // The item that showed the old offer is gone; the old offer may go with it.
    m_pOfferToPurchase = std::make_unique<marok::store::TQmlStoreOffer>(offer, pDescriptionManager.get());
    // Moved only now, because the line above still needs the pointer. The old manager is also
    // released after the old offer that reads through it.
    m_pDescriptionManager = std::move(pDescriptionManager);
    m_offerId = offerId;
    m_smoothTextureFiltering = smooth;
    m_showAskAgainCheckbox = askAgain;
}

void TStorePurchaseConfirmationDialogController::showDialog(
    marok::store::TOfferID OfferID, const marok::store::TStoreOfferData& OfferToPurchase,
    std::shared_ptr<marok::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    prepareOffer(OfferID, OfferToPurchase, std::move(pStoreDescriptionManager), SmoothTextureFiltering,
                 ShowAskAgainCheckbox);
    createAndShowDialog(*this, "purchase confirmation");
}

void TStorePurchaseConfirmationDialogController::showHirelingPurchaseDialog(
    marok::store::TOfferID OfferID, const marok::store::TStoreOfferData& OfferToPurchase,
    marok::creatures::ECreatureSex GenderToShowForOutfit,
    std::shared_ptr<marok::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    using marok::store::TQmlStoreVisualisation;
    // Has to come first, as the cast below dereferences the new offer. The sex is set before the
    // dialog is shown, and a value other than MALE shows the female figure.
    prepareOffer(OfferID, OfferToPurchase, std::move(pStoreDescriptionManager), SmoothTextureFiltering,
                 ShowAskAgainCheckbox);
    // The visualisation announces a switch only when the shown sex really changes.
    if (auto* pVisualisation = qobject_cast<TQmlStoreVisualisation*>(m_pOfferToPurchase->getVisualisation()))
        pVisualisation->setGenderToShow(GenderToShowForOutfit == marok::creatures::ECreatureSex::MALE
                                            ? TQmlStoreVisualisation::MALE
                                            : TQmlStoreVisualisation::FEMALE);
    createAndShowDialog(*this, "hireling purchase confirmation");
}

// Closes before emitting, because the purchase flow opens its processing box in answer to the
// signal. Closing leaves m_offerId as it was, so the id sent is that of the offer just shown.
void TStorePurchaseConfirmationDialogController::purchaseRequested(bool AskForConfirmationAgainForOtherPurchases)
{
    closeDialog();
    Q_EMIT confirmPurchase(m_offerId, AskForConfirmationAgainForOtherPurchases);
}

void TStorePurchaseConfirmationDialogController::closeRequested()
{
    closeDialog();
}

}  // namespace marok::gamewindow
