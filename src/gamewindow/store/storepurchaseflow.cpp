/*
 * Carries a purchase from the click to the server's answer. buyOffer sends at once, asks for
 * confirmation first, or lets the server ask for more data. The answers from an input dialog lead
 * to the confirmation dialog and on to onPurchaseConfirmed, which sends the request that
 * m_purchaseKind names, using the values kept in members since they were entered. A flag in the
 * store storage admits one purchase at a time: finishPurchaseRequest sets it, and the server's
 * questions, successes and errors clear it.
 */
#include "gamewindow/store/storepurchaseflow.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gameactions/messageactions.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/store/characterworldtransferdialogcontroller.h"
#include "gamewindow/store/hirelingconfigurationdialogcontroller.h"
#include "gamewindow/store/maincharacterchangedialogcontroller.h"
#include "gamewindow/store/storedescriptionmanager.h"
#include "gamewindow/store/storenotices.h"
#include "gamewindow/store/storepurchaseconfirmationdialogcontroller.h"
#include "gamewindow/store/storepurchasesuccessdialogcontroller.h"
#include "gamewindow/store/transfercreditsdialogcontroller.h"
#include "shared/connections/qtconnectionmanager.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"

#include <QtDebug>

#include <algorithm>
#include <exception>

namespace marok::gamewindow {

namespace {

constexpr int BENEATH_MIDDLE_WORLDMAP_MESSAGE = 158;

}  // namespace

// The notices are kept as a reference and have to outlive this object. The image manager is moved
// on to the confirmation dialog, the only one that takes it.
TStorePurchaseFlow::TStorePurchaseFlow(std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
                                       std::shared_ptr<store::TStoreDescriptionManager> pDescriptionManager,
                                       std::shared_ptr<config::TClientOptions> pClientOptions, TStoreNotices& notices,
                                       QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : QObject(pParent)
    , m_pDescriptionManager(std::move(pDescriptionManager))
    , m_pClientOptions(std::move(pClientOptions))
    , m_notices(notices)
    , m_pConfirmationDialog(
          std::make_shared<TStorePurchaseConfirmationDialogController>(pEngine, pParentItem, std::move(pImageManager)))
    , m_pCharacterNameDialog(std::make_shared<TGenericEnterTextDialogController>(
          qtTrId("enter_text_new_character_caption"), qtTrId("enter_text_new_character_description"),
          MAXIMUM_CHARACTER_NAME_LENGTH, pEngine, pParentItem))
    , m_pWorldTransferDialog(std::make_shared<TCharacterWorldTransferDialogController>(pEngine, pParentItem))
    , m_pMainCharacterDialog(std::make_shared<TMainCharacterChangeDialogController>(pEngine, pParentItem))
    , m_pHirelingDialog(std::make_shared<THirelingConfigurationDialogController>(pEngine, pParentItem))
    , m_pExtraConfirmationDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pTransferCreditsDialog(std::make_shared<TTransferCreditsDialogController>(pEngine, pParentItem))
    , m_pPurchaseSuccessDialog(std::make_shared<TStorePurchaseSuccessDialogController>(pEngine, pParentItem))
{
    using Self = TStorePurchaseFlow;
    // The dialogs belong to this object and not to a session, so they are connected once here. The
    // signals of the session's handler are connected in connectHandler.
    connect(m_pCharacterNameDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &Self::onNewCharacterNameEntered);
    connect(m_pWorldTransferDialog.get(), &TCharacterWorldTransferDialogController::targetWorldConfirmed, this,
            &Self::onCharacterWorldTransferWorldEntered);
    connect(m_pMainCharacterDialog.get(), &TMainCharacterChangeDialogController::mainCharChangeConfirmed, this,
            &Self::onMainCharChangeConfigurationFinished);
    connect(m_pHirelingDialog.get(), &THirelingConfigurationDialogController::hirelingConfigurationDone, this,
            &Self::onHirelingConfigurationFinished);
    connect(m_pTransferCreditsDialog.get(), &TTransferCreditsDialogController::transferRequested, this,
            &Self::onTransferCoinsReceipientAndAmountSpecified);
    connect(m_pConfirmationDialog.get(), &TStorePurchaseConfirmationDialogController::confirmPurchase, this,
            &Self::onPurchaseConfirmed);
    connect(m_pExtraConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
            &Self::onExtraConfirmDialogClickedOK);
    connect(m_pExtraConfirmationDialog.get(), &TMessageDialogController::discardClicked, this,
            &Self::onExtraConfirmDialogClickedNotOK);
}

TStorePurchaseFlow::~TStorePurchaseFlow() = default;

void TStorePurchaseFlow::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    // Session and storage change together, so an offer is not looked up in the storage of an
    // earlier session. Without a session both are null, and the methods that need them return
    // early.
    m_pStoreStorage = m_pGameSession ? m_pGameSession->getStoreStorage() : nullptr;
}

// The connections go into the caller's manager, and this object keeps no record of them.
// Connecting the same handler twice while the first connections still stand would run each slot
// twice per signal.
void TStorePurchaseFlow::connectHandler(store::TStoreProtocolMessageHandler& handler,
                                        ::shared::TQtConnectionManager& connections)
{
    using Handler = store::TStoreProtocolMessageHandler;
    using Self = TStorePurchaseFlow;
    auto& c = connections;
    c.addConnection(
        connect(&handler, &Handler::requestCharacterNameChangeInputDialog, this, &Self::onNewCharacterNameRequested));
    c.addConnection(connect(&handler, &Handler::requestCharacterWorldChangeInputDialog, this,
                            &Self::onCharacterWorldTransferWorldRequested));
    c.addConnection(
        connect(&handler, &Handler::requestHirelingInputDialog, this, &Self::onHirelingConfigurationRequested));
    c.addConnection(
        connect(&handler, &Handler::requestMainCharacterChangeInputDialog, this, &Self::onMainCharChangeRequested));
    c.addConnection(connect(&handler, &Handler::requestConfirmationDialog, this, &Self::onConfirmationDialogRequested));
    c.addConnection(
        connect(&handler, &Handler::requestPurchaseSuccessNotification, this, &Self::onPurchaseSuccessNotification));
    c.addConnection(
        connect(&handler, &Handler::requestPurchaseErrorNotification, this, &Self::onPurchaseErrorNotification));
}

// Asked from the session on each call and not stored, so no pointer to an earlier session's
// handler is left behind. Null without a session, which callers have to check.
store::TStoreProtocolMessageHandler* TStorePurchaseFlow::handler() const
{
    return m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler().get() : nullptr;
}

// The offer belongs to the storage. The steps of a purchase keep only its id and look it up again,
// because it may be gone by the time the player has answered a dialog.
const store::TStoreOfferData* TStorePurchaseFlow::findOffer(store::TOfferID offerId) const
{
    return m_pStoreStorage ? m_pStoreStorage->findOffer(offerId) : nullptr;
}

bool TStorePurchaseFlow::smoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

// Without client options the answer is no, and buyOffer then sends a plain purchase without
// asking.
bool TStorePurchaseFlow::askBeforeBuying() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts);
}

// Touches only the dialogs: the pending flag and the values already entered stay, and the boxes of
// m_notices remain open.
void TStorePurchaseFlow::closeDialogs()
{
    m_pConfirmationDialog->closeDialog();
    m_pCharacterNameDialog->closeDialog();
    m_pWorldTransferDialog->closeDialog();
    m_pMainCharacterDialog->closeDialog();
    m_pHirelingDialog->closeDialog();
    m_pTransferCreditsDialog->closeDialog();
    m_pPurchaseSuccessDialog->closeDialog();
    m_pExtraConfirmationDialog->closeDialog();
}

// The flag covers the whole store, not one offer: while offer 5 waits for its answer, offer 7 is
// refused as well. Both callers have found the offer in the storage before they ask, so the
// storage exists by then.
bool TStorePurchaseFlow::purchaseMayBeSent(store::TOfferID offerId) const
{
    if (m_pStoreStorage && m_pStoreStorage->isPurchasePending()) {
        qWarning() << "The purchase of store offer" << offerId
                   << "is refused: an earlier purchase still waits for the server's answer";
        return false;
    }
    return true;
}

void TStorePurchaseFlow::buyOffer(int QmlOfferID)
{
    if (!m_pGameSession || !m_pStoreStorage)
        return;
    const auto offerId = store::TOfferID(QmlOfferID);
    // Ids of zero or below are not looked up. With 0 or -1 the pointer stays null and the call
    // ends in the warning below.
    const store::TStoreOfferData* pOffer = QmlOfferID > 0 ? findOffer(offerId) : nullptr;
    if (pOffer == nullptr) {
        qWarning() << "The store has no offer" << QmlOfferID << "to buy";
        return;
    }
    // Tested before a dialog or message opens, so a second click during a running purchase leaves
    // the screen as it is.
    if (!purchaseMayBeSent(offerId))
        return;
    auto* pHandler = handler();
    if (pHandler == nullptr)
        return;
    // Comes before the option is asked: such a purchase gets its confirmation once the data has
    // been entered, whatever the option says.
    if (pOffer->needsUserConfiguration) {
        // The server answers with the configuration it needs.
        pHandler->buyOffer(offerId);
        m_notices.showMessage("store_configuring_order_caption", qtTrId("store_configuring_order"));
        return;
    }
    if (askBeforeBuying()) {
        // onPurchaseConfirmed reads the kind after the dialog is answered. A hireling purchase
        // that was cancelled leaves its kind behind, and without this line the plain offer would
        // be sent as a hireling.
        m_purchaseKind = PURCHASE_REGULAR;
        m_pConfirmationDialog->showDialog(offerId, *pOffer, m_pDescriptionManager, smoothTextureFiltering(), true);
        return;
    }
    // Emitted before the request, in the same order as in onPurchaseConfirmed. The reference
    // points into the storage, so a receiver should not keep it.
    Q_EMIT viewEventsWanted(*pOffer);
    pHandler->buyOffer(offerId);
    m_notices.showProcessing();
    finishPurchaseRequest(offerId);
}

void TStorePurchaseFlow::clearPurchasePending()
{
    if (m_pStoreStorage)
        m_pStoreStorage->setPurchasePending(false);
}

void TStorePurchaseFlow::onNewCharacterNameRequested(store::TOfferID OfferID)
{
    // The server's question answers the purchase that was sent.
    m_notices.closeMessage();
    // If the first request set the flag, it would still be set when the player confirms the new
    // name, and purchaseMayBeSent would refuse that second request.
    clearPurchasePending();
    // The name dialog reports only the text, so the offer's id waits here. The world, main
    // character and hireling dialogs return the id themselves.
    m_nameChangeOfferId = OfferID;
    try {
        m_pCharacterNameDialog->showDialogWithText(QString());
    } catch (const std::exception& error) {
        qWarning() << "The name dialog cannot be shown:" << error.what();
    }
}

void TStorePurchaseFlow::onCharacterWorldTransferWorldRequested(store::TOfferID OfferID,
                                                                const store::TWorldTransferInformation& Information)
{
    m_notices.closeMessage();
    if (!m_pGameSession)
        return;
    clearPurchasePending();
    // The creature may be gone although the session still exists; the dialog then gets an empty
    // name.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    m_pWorldTransferDialog->showDialog(OfferID, pPlayer ? pPlayer->getName() : QString(), Information);
}

void TStorePurchaseFlow::onMainCharChangeRequested(
    store::TOfferID OfferID, const std::vector<store::TPossibleMainCharacterInformation>& Candidates)
{
    m_notices.closeMessage();
    if (!m_pGameSession)
        return;
    clearPurchasePending();
    m_pMainCharacterDialog->showDialog(OfferID, Candidates);
}

void TStorePurchaseFlow::onHirelingConfigurationRequested(store::TOfferID OfferID)
{
    m_notices.closeMessage();
    clearPurchasePending();
    m_pHirelingDialog->showDialog(OfferID);
}

void TStorePurchaseFlow::onConfirmationDialogRequested(store::TOfferID OfferID, const QString& Message)
{
    m_notices.closeMessage();
    if (!m_pGameSession)
        return;
    clearPurchasePending();
    // The accept signal of a message dialog is handled without an id, so the offer is remembered
    // here for onExtraConfirmDialogClickedOK.
    m_extraConfirmationOfferId = OfferID;
    // Escape goes with Cancel and OK is given no key, so the only key named here declines the
    // purchase.
    const std::vector<TMessageDialogButton> buttons{
        TMessageDialogButton(TMessageDialogButton::OK, qtTrId("ok"), TMessageDialogButton::NO_KEYS),
        TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::ESCAPE)};
    try {
        m_pExtraConfirmationDialog->showMessage(qtTrId("store_extra_confirmation_caption"), Message, buttons);
    } catch (const std::exception& error) {
        qWarning() << "The store's extra confirmation cannot be shown:" << error.what();
    }
}

// The value the player entered has to be stored before this call, because sending reads it from
// its member. With PURCHASE_CHARACTER_NAME_CHANGE, for example, consent leads to
// buyCharacterNameChange with m_newName. The last argument hides the box for asking again.
void TStorePurchaseFlow::showConfirmationForConfiguredPurchase(store::TOfferID offerId, EPurchaseKind kind)
{
    const store::TStoreOfferData* pOffer = findOffer(offerId);
    if (pOffer == nullptr)
        return;
    m_purchaseKind = kind;
    m_pConfirmationDialog->showDialog(offerId, *pOffer, m_pDescriptionManager, smoothTextureFiltering(), false);
}

void TStorePurchaseFlow::onNewCharacterNameEntered(const QString& NewName)
{
    // If the offer has left the storage while the player was typing, the entry is dropped and no
    // confirmation opens.
    if (!m_pGameSession || !m_pStoreStorage || findOffer(m_nameChangeOfferId) == nullptr)
        return;
    m_newName = NewName;
    showConfirmationForConfiguredPurchase(m_nameChangeOfferId, PURCHASE_CHARACTER_NAME_CHANGE);
}

void TStorePurchaseFlow::onCharacterWorldTransferWorldEntered(store::TOfferID OfferID, const QString& WorldName)
{
    if (!m_pGameSession || !m_pStoreStorage || findOffer(OfferID) == nullptr)
        return;
    m_worldName = WorldName;
    showConfirmationForConfiguredPurchase(OfferID, PURCHASE_CHARACTER_WORLD_CHANGE);
}

void TStorePurchaseFlow::onMainCharChangeConfigurationFinished(store::TOfferID OfferID, const QString& ChosenCharacter)
{
    if (!m_pGameSession || !m_pStoreStorage || findOffer(OfferID) == nullptr)
        return;
    m_mainCharacterName = ChosenCharacter;
    showConfirmationForConfiguredPurchase(OfferID, PURCHASE_MAIN_CHARACTER_CHANGE);
}

void TStorePurchaseFlow::onHirelingConfigurationFinished(store::TOfferID OfferID, const QString& HirelingName,
                                                         creatures::ECreatureSex Sex)
{
    const store::TStoreOfferData* pOffer = m_pGameSession ? findOffer(OfferID) : nullptr;
    if (pOffer == nullptr)
        return;
    m_purchaseKind = PURCHASE_HIRELING;
    // The name change uses m_newName too; the kind set just above tells to which purchase the name
    // belongs.
    m_newName = HirelingName;
    m_hirelingSex = Sex;
    m_pConfirmationDialog->showHirelingPurchaseDialog(OfferID, *pOffer, Sex, m_pDescriptionManager,
                                                      smoothTextureFiltering(), false);
}

void TStorePurchaseFlow::onExtraConfirmDialogClickedOK()
{
    // The player has already accepted, so this goes straight to onPurchaseConfirmed without
    // another confirmation dialog, and the kind has to be set before that. The option is passed
    // along unchanged and is not written for this kind.
    m_purchaseKind = PURCHASE_CONFIRMATION_NEEDED;
    if (findOffer(m_extraConfirmationOfferId) != nullptr)
        onPurchaseConfirmed(m_extraConfirmationOfferId, askBeforeBuying());
    m_pExtraConfirmationDialog->closeDialog();
}

// Nothing is sent. The pending flag was cleared when the question arrived, so another purchase can
// start at once.
void TStorePurchaseFlow::onExtraConfirmDialogClickedNotOK()
{
    m_pExtraConfirmationDialog->closeDialog();
}

// True means that the handler's call returned without a std::exception, not that the server has
// accepted the purchase. That answer comes later through the handler's signals.
bool TStorePurchaseFlow::sendPurchaseOfKind(store::TOfferID offerId)
{
    auto* pHandler = handler();
    if (!pHandler)
        return false;
    try {
        // Without a default case the compiler can warn when a new kind is not handled. A value
        // outside the enumeration leaves the switch and reaches the warning at the end.
        switch (m_purchaseKind) {
        case PURCHASE_REGULAR:
            pHandler->buyOffer(offerId);
            return true;
        case PURCHASE_CHARACTER_NAME_CHANGE:
            pHandler->buyCharacterNameChange(offerId, m_newName);
            return true;
        case PURCHASE_CHARACTER_WORLD_CHANGE:
            pHandler->buyCharacterWorldTransfer(offerId, m_worldName);
            return true;
        case PURCHASE_HIRELING:
            pHandler->buyHireling(offerId, m_newName, int(m_hirelingSex));
            return true;
        case PURCHASE_MAIN_CHARACTER_CHANGE:
            pHandler->buyMainCharacterChange(offerId, m_mainCharacterName);
            return true;
        case PURCHASE_CONFIRMATION_NEEDED:
            pHandler->confirmPurchase(offerId);
            return true;
        }
    } catch (const std::exception& error) {
        qWarning() << "The purchase of store offer" << offerId << "was not sent:" << error.what();
        return false;
    }
    qWarning() << "The purchase of store offer" << offerId << "has an unknown kind" << int(m_purchaseKind);
    return false;
}

// Both the confirmation dialog and the extra confirmation end here. Offer and pending flag are
// tested again, since either may have changed while the dialog was open.
void TStorePurchaseFlow::onPurchaseConfirmed(store::TOfferID OfferIDToPurchase,
                                             bool AskForConfirmationAgainForOtherPurchases)
{
    if (!m_pGameSession)
        return;
    const store::TStoreOfferData* pOffer = findOffer(OfferIDToPurchase);
    if (pOffer == nullptr || !purchaseMayBeSent(OfferIDToPurchase))
        return;
    // Copied because finishPurchaseRequest resets the member to PURCHASE_REGULAR. After a hireling
    // purchase the member would read as regular in the check at the end, and the player's option
    // would be overwritten.
    const EPurchaseKind kind = m_purchaseKind;
    Q_EMIT viewEventsWanted(*pOffer);
    // A failed send stops here: no processing box opens, the pending flag stays unset and the
    // option is not written, so the player can try again.
    if (!sendPurchaseOfKind(OfferIDToPurchase))
        return;
    m_notices.showProcessing();
    finishPurchaseRequest(OfferIDToPurchase);
    // Only the plain purchase's dialog shows the box; the other confirmations leave the
    // player's choice as it was.
    if (kind == PURCHASE_REGULAR && m_pClientOptions)
        m_pClientOptions->setBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts,
                                        AskForConfirmationAgainForOtherPurchases);
}

void TStorePurchaseFlow::requestTransferCredits()
{
    if (!m_pStoreStorage)
        return;
    const store::TStoreCredits confirmed = m_pStoreStorage->getBalance().transferableCoins;
    const store::TStoreCredits packetSize = m_pStoreStorage->getCreditPacketSize();
    // The dialog needs at least one whole packet. With packets of 25, a balance of 24 brings the
    // message and 25 opens the dialog. A packet size of 0, which a balance of 0 would already
    // reach, is turned down by the second test.
    if (confirmed >= packetSize && packetSize > 0)
        m_pTransferCreditsDialog->showDialog(confirmed, packetSize);
    else
        m_notices.showMessage("store_not_enough_coins_for_transfer_caption",
                              qtTrId("store_not_enough_coins_for_transfer"));
}

// A transfer neither reads nor sets the pending flag, so it can go out beside a purchase. Without
// a handler the entry is dropped.
void TStorePurchaseFlow::onTransferCoinsReceipientAndAmountSpecified(const QString& Receipient,
                                                                     store::TStoreCredits TransferAmount)
{
    if (auto* pHandler = handler())
        pHandler->transferCredits(Receipient, TransferAmount);
}

void TStorePurchaseFlow::onPurchaseSuccessNotification(const QString& Message)
{
    m_notices.closeMessage();
    // Cleared before the early return below, so the flag does not depend on whether the result can
    // be shown.
    clearPurchasePending();
    if (!m_pGameSession)
        return;
    const QString message = Message.trimmed();
    const auto pPlayerData = m_pGameSession->getPlayerData();
    // Missing player data gives an empty list, which counts as not fighting, and the dialog opens.
    const std::vector<int> states = pPlayerData ? pPlayerData->getPlayerStates() : std::vector<int>();
    const bool fighting = std::find(states.begin(), states.end(), PLAYER_STATE_FIGHTING) != states.end();
    if (!fighting) {
        m_pPurchaseSuccessDialog->showDialog(message);
        return;
    }
    // A dialog would stop the fight: the game window tells the player instead.
    if (m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::GameWindowShowStoreMessages))
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(
            BENEATH_MIDDLE_WORLDMAP_MESSAGE, message,
            QColor(gameactions::TGameActionAddTextMessage::DEFAULT_MESSAGE_COLOUR)));
    // Sent during a fight whatever the option says; the option governs only the message above.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(message));
}

void TStorePurchaseFlow::onPurchaseErrorNotification(const QString& Message)
{
    // The error takes over the box that showed the processing text, so it is not closed first as
    // with the other answers.
    m_notices.showMessage("store_purchase_failed", Message);
    // Cleared before purchaseFailed goes out, so a receiver that starts a new purchase is not
    // refused.
    clearPurchasePending();
    Q_EMIT purchaseFailed();
}

// Called only after a request has been handed to the handler without an exception. The kind
// returns to the plain one, so values of a finished purchase do not steer the next, and the flag
// is set after the receivers of purchaseSent have run.
void TStorePurchaseFlow::finishPurchaseRequest(store::TOfferID offerId)
{
    m_purchaseKind = PURCHASE_REGULAR;
    Q_EMIT purchaseSent(offerId);
    if (m_pStoreStorage)
        m_pStoreStorage->setPurchasePending(true);
}

}  // namespace marok::gamewindow
