/*
 * Declares the QObject that carries a store purchase from the buy request to the server's answer,
 * with the coin transfer beside it. It holds one dialog controller for each kind of question and
 * keeps the player's answers in members, because an answer arrives in a later slot call than the
 * question. A slot named Requested takes the question, and the slot named Entered or Finished
 * takes the answer to it. What other parts of the store have to do, such as selecting an offer or
 * publishing a game action, leaves as a signal.
 */
#pragma once

#include "creatures/creaturesex.h"
#include "store/storerecords.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// Forward declarations are enough, since this header uses these types only through pointers,
// references and shared_ptr. Code that calls into them has to include their headers.
class QQmlEngine;
class QQuickItem;

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}
namespace shared {
class TQtConnectionManager;
}
namespace marok::store {
class TDynamicallyLoadedImageManager;
class TStoreDescriptionManager;
class TStoreProtocolMessageHandler;
class TStoreStorage;
}  // namespace marok::store

namespace marok::gamewindow {

class TCharacterWorldTransferDialogController;
class TGenericEnterTextDialogController;
class THirelingConfigurationDialogController;
class TMainCharacterChangeDialogController;
class TMessageDialogController;
class TStoreNotices;
class TStorePurchaseConfirmationDialogController;
class TStorePurchaseSuccessDialogController;
class TTransferCreditsDialogController;

// Every step of a store purchase and of a coin transfer: the confirmation, the configuration an
// offer needs (a new name, a world, a main character, a hireling, the server's extra question),
// the request of the right kind, and the server's answer. One purchase waits for its answer at a
// time.
class TStorePurchaseFlow : public QObject
{
    Q_OBJECT

public:
    static constexpr int MAXIMUM_CHARACTER_NAME_LENGTH = 29;
    static constexpr int PLAYER_STATE_FIGHTING = 7;

    // The purchase kinds, as the store handler's purchases name them.
    enum EPurchaseKind : int {
        PURCHASE_REGULAR = 0,
        PURCHASE_CHARACTER_NAME_CHANGE = 1,
        PURCHASE_CHARACTER_WORLD_CHANGE = 2,
        PURCHASE_HIRELING = 3,
        PURCHASE_MAIN_CHARACTER_CHANGE = 4,
        // No enumerator has the value 5, so the kinds are not a gapless range: a loop or a table
        // that runs up to 6 meets a value without a name.
        PURCHASE_CONFIRMATION_NEEDED = 6,
    };

    // The notices are kept as a reference, so the caller's object must outlive this one. The image
    // manager, the engine and the parent item have no field of their own in this class.
    TStorePurchaseFlow(std::shared_ptr<marok::store::TDynamicallyLoadedImageManager> pImageManager,
                       std::shared_ptr<marok::store::TStoreDescriptionManager> pDescriptionManager,
                       std::shared_ptr<marok::config::TClientOptions> pClientOptions, TStoreNotices& notices,
                       QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TStorePurchaseFlow() override;

    // Neither the session nor the store storage is a constructor argument: both pointers start out
    // null, so there is no offer data to work on before a session is connected.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    // The handler's questions and answers of a purchase and a transfer, kept in connections.
    void connectHandler(marok::store::TStoreProtocolMessageHandler& handler,
                        ::shared::TQtConnectionManager& connections);
    void closeDialogs();
    // The store closed: a name the player still types answers nothing.
    void forgetNameChange() { m_nameChangeOfferId = 0; }

    // Takes a plain int, where the slots and signals below take a TOfferID.
    void buyOffer(int QmlOfferID);
    void requestTransferCredits();

    // These accessors dereference their pointers without a check, so each controller has to exist
    // for as long as the flow does. They are const but return a controller that can be changed,
    // and a caller must not keep the reference beyond the life of the flow.
    TStorePurchaseConfirmationDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }
    TGenericEnterTextDialogController& characterNameDialog() const { return *m_pCharacterNameDialog; }
    TCharacterWorldTransferDialogController& worldTransferDialog() const { return *m_pWorldTransferDialog; }
    TMainCharacterChangeDialogController& mainCharacterDialog() const { return *m_pMainCharacterDialog; }
    THirelingConfigurationDialogController& hirelingDialog() const { return *m_pHirelingDialog; }
    TMessageDialogController& extraConfirmationDialog() const { return *m_pExtraConfirmationDialog; }
    TTransferCreditsDialogController& transferCreditsDialog() const { return *m_pTransferCreditsDialog; }
    TStorePurchaseSuccessDialogController& successDialog() const { return *m_pPurchaseSuccessDialog; }

Q_SIGNALS:
    // Just before the offer is bought: the store tells the server the player saw it.
    void viewEventsWanted(const marok::store::TStoreOfferData& offer);
    // The offer to select when the offers come again.
    void purchaseSent(marok::store::TOfferID offerId);
    void purchaseFailed();
    // The action travels as a shared_ptr, so a receiver can keep it after the emitting slot has
    // returned.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private Q_SLOTS:
    void onNewCharacterNameRequested(marok::store::TOfferID OfferID);
    // Unlike the answers for a world, a main character or a hireling, this one brings no offer id.
    // The offer has to come from m_nameChangeOfferId, so that field must be set before the player
    // can answer.
    void onNewCharacterNameEntered(const QString& NewName);
    void onCharacterWorldTransferWorldRequested(marok::store::TOfferID OfferID,
                                                const marok::store::TWorldTransferInformation& Information);
    void onCharacterWorldTransferWorldEntered(marok::store::TOfferID OfferID, const QString& WorldName);
    void onMainCharChangeRequested(marok::store::TOfferID OfferID,
                                   const std::vector<marok::store::TPossibleMainCharacterInformation>& Candidates);
    void onMainCharChangeConfigurationFinished(marok::store::TOfferID OfferID, const QString& ChosenCharacter);
    void onHirelingConfigurationRequested(marok::store::TOfferID OfferID);
    void onHirelingConfigurationFinished(marok::store::TOfferID OfferID, const QString& HirelingName,
                                         marok::creatures::ECreatureSex Sex);
    void onConfirmationDialogRequested(marok::store::TOfferID OfferID, const QString& Message);
    void onTransferCoinsReceipientAndAmountSpecified(const QString& Receipient,
                                                     marok::store::TStoreCredits TransferAmount);
    // The flag concerns later purchases only; this offer is already confirmed when the slot runs.
    void onPurchaseConfirmed(marok::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);
    void onPurchaseSuccessNotification(const QString& Message);
    void onPurchaseErrorNotification(const QString& Message);
    // Neither click brings an offer id, so m_extraConfirmationOfferId has to tie it to the
    // question that onConfirmationDialogRequested() received.
    void onExtraConfirmDialogClickedOK();
    void onExtraConfirmDialogClickedNotOK();

private:
    marok::store::TStoreProtocolMessageHandler* handler() const;
    // The pointer does not own the offer. Look the offer up again by its id instead of keeping the
    // pointer while offers may be replaced.
    const marok::store::TStoreOfferData* findOffer(marok::store::TOfferID offerId) const;
    // False when nothing went out.
    bool sendPurchaseOfKind(marok::store::TOfferID offerId);
    // Refuses, with a log line, while an earlier purchase waits for its answer.
    bool purchaseMayBeSent(marok::store::TOfferID offerId) const;
    void finishPurchaseRequest(marok::store::TOfferID offerId);
    // For the purchases that need an answer from the player first. The kind is passed here because
    // sendPurchaseOfKind() later gets nothing but the offer id.
    void showConfirmationForConfiguredPurchase(marok::store::TOfferID offerId, EPurchaseKind kind);
    void clearPurchasePending();
    bool askBeforeBuying() const;
    bool smoothTextureFiltering() const;

    std::shared_ptr<marok::store::TStoreDescriptionManager> m_pDescriptionManager;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    TStoreNotices& m_notices;
    std::shared_ptr<TStorePurchaseConfirmationDialogController> m_pConfirmationDialog;
    std::shared_ptr<TGenericEnterTextDialogController> m_pCharacterNameDialog;
    std::shared_ptr<TCharacterWorldTransferDialogController> m_pWorldTransferDialog;
    std::shared_ptr<TMainCharacterChangeDialogController> m_pMainCharacterDialog;
    std::shared_ptr<THirelingConfigurationDialogController> m_pHirelingDialog;
    std::shared_ptr<TMessageDialogController> m_pExtraConfirmationDialog;
    std::shared_ptr<TTransferCreditsDialogController> m_pTransferCreditsDialog;
    std::shared_ptr<TStorePurchaseSuccessDialogController> m_pPurchaseSuccessDialog;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<marok::store::TStoreStorage> m_pStoreStorage;
    // 0 means that no name is awaited; forgetNameChange() goes back to this value.
    marok::store::TOfferID m_nameChangeOfferId = 0;
    // The kind and the values below describe the purchase being configured. They must be complete
    // before sendPurchaseOfKind() runs, since it has no other parameter than the offer id: a world
    // change, for example, needs its kind here and the world in m_worldName.
    EPurchaseKind m_purchaseKind = PURCHASE_REGULAR;
    QString m_worldName;
    QString m_newName;
    // Only a starting value; the player's choice comes with onHirelingConfigurationFinished().
    marok::creatures::ECreatureSex m_hirelingSex = marok::creatures::ECreatureSex::MALE;
    QString m_mainCharacterName;
    // 0 while no extra question of the server is open.
    marok::store::TOfferID m_extraConfirmationOfferId = 0;
};

}  // namespace marok::gamewindow
