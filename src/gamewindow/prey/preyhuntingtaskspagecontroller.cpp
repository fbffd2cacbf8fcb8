/*
 * Runs the hunting-task tab: it builds one controller per task slot, asks the player to confirm
 * what a slot requests, and sends the accepted choice through the session's prey protocol handler.
 * Slot signals reach the onConfirm methods; most of these go through ask, which holds back the
 * send until the accept click. Claiming a reward skips the question, and unlocking a slot leads to
 * the store instead. connectToGameSession must come before showDialogTab, which reads the slots
 * from the session's storage. A timer keeps the free reroll display moving while the tab is shown.
 */
#include "gamewindow/prey/preyhuntingtaskspagecontroller.h"

#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gamewindow/prey/preydisplay.h"
#include "gamewindow/prey/singlepreyhuntingtaskcontroller.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "store/storegameactions.h"

#include <QLoggingCategory>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(preyHuntingPageLog, "marok.gamewindow.prey.huntingtasks")

}  // namespace

TPreyHuntingTasksPageController::TPreyHuntingTasksPageController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                                 QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                 QObject* pParent)
    : IDialogTabPage(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_confirmation(pEngine, pParentItem)
{
    // One message dialog serves every question on this page, and any button closes it.
    m_confirmation.m_CloseDialogOnButtonClick = true;
    // Only the interval is set here; the timer starts in showDialogTab and stops in hideDialogTab.
    m_freeListRerollTimer.setInterval(FREE_LIST_REROLL_TICK_MILLISECONDS);
    connect(&m_freeListRerollTimer, &QTimer::timeout, this,
            &TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll);
}

TPreyHuntingTasksPageController::~TPreyHuntingTasksPageController()
{
    // No accept click or slot signal can reach the page once these are cut, even while its members
    // are being destroyed.
    m_acceptConnection.disconnectAll();
    m_slotConnections.disconnectAll();
}

// Only exchanges the session and its storage. The slots are built from them at the next
// showDialogTab; the dialog controller has already hidden the page when it calls this.
void TPreyHuntingTasksPageController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_pTaskStorage = m_pGameSession ? m_pGameSession->getPreyHuntingTaskStorage() : nullptr;
}

void TPreyHuntingTasksPageController::clearSlots()
{
    // Connections are cut before the list is emptied, because the old slot objects live on until
    // deleteLater runs and could still emit requests.
    m_slotConnections.disconnectAll();
    replaceQmlObjectList(m_slots, [this] { Q_EMIT preyHuntingTasksChanged(); });
}

// Rebuilds all slots at every showing, so the list follows what the storage holds now. Without a
// session or storage the tab stays empty and the timer is not started.
void TPreyHuntingTasksPageController::showDialogTab()
{
    clearSlots();
    if (!m_pGameSession || !m_pTaskStorage)
        return;
    using Self = TPreyHuntingTasksPageController;
    using C = TSinglePreyHuntingTaskController;
    const auto pClock = m_pGameSession->getClockService();
    for (const auto& pTaskData : m_pTaskStorage->getHuntingTasks()) {
        if (!pTaskData) {
            qCWarning(preyHuntingPageLog) << "The hunting-task storage holds a slot without data; it is left out";
            continue;
        }
        auto* pSlot = new C(pTaskData, pClock, this);
        // Kept in m_slotConnections like the others, so that clearSlots also detaches the task
        // data, which the storage shares, from a slot object about to be deleted.
        m_slotConnections.addConnection(
            connect(pTaskData.get(), &prey::TPreyHuntingTaskData::preyHuntingTaskChanged, pSlot, &C::slotChanged));
        m_slotConnections.addConnection(connect(pSlot, &C::requestRerollRaces, this, &Self::onConfirmListReroll));
        m_slotConnections.addConnection(
            connect(pSlot, &C::requestRaceSelection, this, &Self::onConfirmRequestRaceSelection));
        m_slotConnections.addConnection(connect(pSlot, &C::requestStartHunt, this, &Self::onConfirmRequestStartHunt));
        m_slotConnections.addConnection(connect(pSlot, &C::requestCancelHunt, this, &Self::onConfirmRequestCancelHunt));
        m_slotConnections.addConnection(
            connect(pSlot, &C::requestRerollReward, this, &Self::onConfirmRequestRerollReward));
        m_slotConnections.addConnection(
            connect(pSlot, &C::requestClaimReward, this, &Self::onConfirmRequestClaimReward));
        m_slotConnections.addConnection(
            connect(pSlot, &C::requestUnlockPermanently, this, &Self::onConfirmUnlockPermanently));
        m_slotConnections.addConnection(
            connect(pSlot, &C::requestUnlockWithPremium, this, &Self::onConfirmUnlockWithPremium));
        m_slotConnections.addConnection(
            connect(m_pTaskStorage.get(), &prey::TPreyHuntingTaskStorage::pricesChanged, this, &Self::pricesChanged));
        m_slots.append(pSlot);
    }
    // Announced after the loop, so the view reads the complete list once instead of after each
    // slot.
    Q_EMIT preyHuntingTasksChanged();
    m_freeListRerollTimer.start();
    // A first tick by hand brings the waiting times up to date at once instead of one interval
    // later.
    onAdvanceTimeUntilFreeListReroll();
}

void TPreyHuntingTasksPageController::hideDialogTab()
{
    // Only the ticking stops; the slot objects stay, since the view may still show them, and the
    // next showing replaces them.
    m_freeListRerollTimer.stop();
}

void TPreyHuntingTasksPageController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    static_cast<void>(pGameAction);
}

int TPreyHuntingTasksPageController::goldRerollPrice() const
{
    // Here and in the three getters below, -1 means that no storage is connected.
    return m_pTaskStorage ? m_pTaskStorage->getGoldRerollPrice() : -1;
}

int TPreyHuntingTasksPageController::raceSelectionPrice() const
{
    return m_pTaskStorage ? m_pTaskStorage->getRaceSelectionPrice() : -1;
}

int TPreyHuntingTasksPageController::cancelHuntingTaskPrice() const
{
    return m_pTaskStorage ? m_pTaskStorage->getCancelHuntingTaskPrice() : -1;
}

int TPreyHuntingTasksPageController::rerollRewardPrice() const
{
    return m_pTaskStorage ? m_pTaskStorage->getRerollRewardPrice() : -1;
}

// Searches the slots currently built, so it returns null for an id the storage did not list at the
// last showing.
TSinglePreyHuntingTaskController* TPreyHuntingTasksPageController::slotOf(prey::TPreyHuntingTaskID slotId) const
{
    for (QObject* pObject : m_slots) {
        // The static cast holds because showDialogTab is the only place that appends to the list,
        // and it appends this type.
        auto* pSlot = static_cast<TSinglePreyHuntingTaskController*>(pObject);
        if (pSlot->slotId() == slotId)
            return pSlot;
    }
    return nullptr;
}

// Bank and inventory gold are shown as one sum: 150 in the bank and 100 carried read as 250.
// Without player data the text is that of 0.
QString TPreyHuntingTasksPageController::goldText() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return preyAmountText(pPlayerData ? pPlayerData->getBankGoldBalance() + pPlayerData->getInventoryGoldBalance()
                                      : quint64(0));
}

// The handler is fetched when the choice is sent, not when the question is asked, so an answer
// goes to the session connected at that moment. Without a handler the choice is logged and
// dropped.
void TPreyHuntingTasksPageController::sendWithHandler(
    const std::function<void(prey::TPreyProtocolMessageHandler&)>& operation)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getPreyProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        qCWarning(preyHuntingPageLog) << "No prey handler to send a hunting-task choice with";
        return;
    }
    operation(*pHandler);
}

// Shows a question and keeps its send until the accept click. Other answers leave the connection
// in place, and the next question replaces it.
void TPreyHuntingTasksPageController::ask(const char* captionId, const QString& text, bool yesNo,
                                          std::function<void()> send)
{
    // The dialog is shared, so the previous question's connection must go first; otherwise one yes
    // would also send the earlier choice.
    m_acceptConnection.disconnectAll();
    m_acceptConnection.addConnection(
        connect(&m_confirmation, &TMessageDialogController::acceptClicked, this, [this, send = std::move(send)](bool) {
            // The connection goes before the send, so a second yes on the same question sends nothing.
            const std::function<void()> sendNow = send;
            // The call below uses the local copy, so it does not depend on the lambda whose
            // connection is removed here.
            m_acceptConnection.disconnectAll();
            sendNow();
        }));
    showPreyMessage(m_confirmation, qtTrId(captionId), text, yesNo ? createYesNoButtons() : createCancelButtons());
}

// Words the question by what would remain: price 5 with 5 wildcards uses the text for the last
// ones, while price 5 with 8 names both amounts.
void TPreyHuntingTasksPageController::askForWildcards(int price, std::function<void()> send)
{
    const auto pPreyStorage = m_pGameSession ? m_pGameSession->getPreyStorage() : nullptr;
    const int wildcards = pPreyStorage ? pPreyStorage->getPreyWildcardAmount() : 0;
    const QString currency = qtTrId("currency_view_preywildcard_tooltip");
    const QString priceText = preyAmountText(qint64(price));
    const QString text = price == wildcards
        ? qtTrId("prey_confirm_use_prey_wildcard_last").arg(priceText, currency)
        : qtTrId("prey_confirm_use_prey_wildcard").arg(priceText, preyAmountText(qint64(wildcards)), currency);
    ask("preyhuntingtask_confirm_using_prey_wildcard_caption", text, true, std::move(send));
}

// Picks one of three questions. A free reroll comes first, whatever the gold; then one paid with
// gold, if the sum covers the price; otherwise a notice whose accept action is empty. With a price
// of 200, 150 in the bank and 100 carried give 250, so the paid question appears.
void TPreyHuntingTasksPageController::onConfirmListReroll(marok::prey::TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession)
        return;
    auto send = [this, SlotID] {
        sendWithHandler(
            [SlotID](prey::TPreyProtocolMessageHandler& handler) { handler.huntingTaskListReroll(SlotID); });
    };
    const auto pPlayerData = m_pGameSession->getPlayerData();
    const quint64 gold = pPlayerData ? pPlayerData->getBankGoldBalance() + pPlayerData->getInventoryGoldBalance() : 0;
    const TSinglePreyHuntingTaskController* pSlot = slotOf(SlotID);
    const char* const caption = "prey_confirm_list_reroll_caption";
    const QString priceText = preyAmountText(qint64(goldRerollPrice()));
    // The price is tested for being non-negative before its cast: an unknown price of -1 would
    // turn into a huge unsigned number. It ends in the last branch instead.
    if (pSlot && pSlot->freeListRerollAvailable())
        ask(caption, qtTrId("prey_confirm_list_reroll_free"), true, std::move(send));
    else if (goldRerollPrice() >= 0 && gold >= static_cast<quint64>(goldRerollPrice()))
        ask(caption, qtTrId("prey_confirm_list_reroll_normal").arg(priceText, goldText()), true, std::move(send));
    else
        ask(caption, qtTrId("prey_confirm_list_reroll_not_possible").arg(goldText(), priceText), false, [] {});
}

void TPreyHuntingTasksPageController::onConfirmRequestRaceSelection(marok::prey::TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession)
        return;
    // This choice is paid in prey wildcards, not gold, as is the reward reroll below. The slot id
    // is captured by value because the answer comes after this method has returned.
    askForWildcards(raceSelectionPrice(), [this, SlotID] {
        sendWithHandler(
            [SlotID](prey::TPreyProtocolMessageHandler& handler) { handler.huntingTaskEnableRaceSelection(SlotID); });
    });
}

void TPreyHuntingTasksPageController::onConfirmRequestStartHunt(marok::prey::TPreyHuntingTaskID SlotID,
                                                                marok::prey::TMonsterRaceID RaceID,
                                                                bool BigAmountSelected)
{
    if (!m_pGameSession)
        return;
    ask("preyhuntingtask_confirm_start_task_caption", qtTrId("preyhuntingtask_confirm_start_task"), true,
        [this, SlotID, RaceID, BigAmountSelected] {
            // Race and amount are captured as they were at the click, so a selection changed while
            // the question is open does not alter what is sent.
            sendWithHandler([=](prey::TPreyProtocolMessageHandler& handler) {
                handler.huntingTaskStart(SlotID, RaceID, BigAmountSelected);
            });
        });
}

void TPreyHuntingTasksPageController::onConfirmRequestCancelHunt(marok::prey::TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession)
        return;
    // The text gives the price of cancelling and then the player's whole gold, in that order of
    // arguments.
    ask("preyhuntingtask_confirm_cancel_task_caption",
        qtTrId("preyhuntingtask_confirm_cancel_task").arg(preyAmountText(qint64(cancelHuntingTaskPrice())), goldText()),
        true, [this, SlotID] {
            sendWithHandler(
                [SlotID](prey::TPreyProtocolMessageHandler& handler) { handler.huntingTaskCancel(SlotID); });
        });
}

void TPreyHuntingTasksPageController::onConfirmRequestRerollReward(marok::prey::TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession)
        return;
    askForWildcards(rerollRewardPrice(), [this, SlotID] {
        sendWithHandler(
            [SlotID](prey::TPreyProtocolMessageHandler& handler) { handler.huntingTaskRewardReroll(SlotID); });
    });
}

void TPreyHuntingTasksPageController::onConfirmRequestClaimReward(marok::prey::TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession)
        return;
    // Claiming is sent at once, without a question.
    sendWithHandler([SlotID](prey::TPreyProtocolMessageHandler& handler) { handler.huntingTaskClaimReward(SlotID); });
}

void TPreyHuntingTasksPageController::onConfirmUnlockPermanently(marok::prey::TPreyHuntingTaskID SlotID)
{
    // The store action carries no slot, so the id is dropped; nothing goes to the prey handler,
    // and the purchase is left to the store.
    static_cast<void>(SlotID);
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByOfferType(0, PREY_STORE_OFFER_PERMANENT_HUNTING_TASK_SLOT)));
}

void TPreyHuntingTasksPageController::onConfirmUnlockWithPremium(marok::prey::TPreyHuntingTaskID SlotID)
{
    static_cast<void>(SlotID);
    // Opens a store category rather than a single offer, unlike the permanent unlock above.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByCategoryType(0, PREY_STORE_CATEGORY_PREMIUM_TIME)));
}

// Counts nothing itself: it only makes each slot announce a change, so bound views read the
// remaining time again. With no slots it does nothing.
void TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll()
{
    for (QObject* pObject : m_slots)
        Q_EMIT static_cast<TSinglePreyHuntingTaskController*>(pObject)->freeListRerollChangedChanged();
}

}  // namespace marok::gamewindow
