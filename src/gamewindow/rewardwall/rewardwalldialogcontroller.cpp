/*
 * Runs the reward wall: it fills three lists for the view from the session's daily reward storage,
 * computes countdowns and hover texts when they are read, and turns clicks into published game
 * actions. Collecting starts in collectRewardButtonClicked and may pass through the pick dialog,
 * the partial-collect question and the instant-access question before collectPendingReward sends
 * one request. m_pendingPickedItems carries a pick across the last question, and whether it is
 * empty decides which request goes out. connectToGameSession and setPremiumTimeStorage supply the
 * data, and either may be absent.
 */
#include "gamewindow/rewardwall/rewardwalldialogcontroller.h"

#include "chat/htmlformattinghelper.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardqmlobjects.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "gameactions/dialogactions.h"
#include "gameactions/gameaction.h"
#include "gameactions/messageactions.h"
#include "gamewindow/framework/routedcontroller.h"
#include "gamewindow/rewardwall/rewardwallconstants.h"
#include "shared/clock/clockservice.h"
#include "shared/text/durationtext.h"
#include "shared/text/numbertext.h"
#include "store/storegameactions.h"
#include "uihelpers/texts.h"

#include <QDateTime>
#include <QStringList>
#include <QtDebug>

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace rewardwall {

using dailyreward::TDailyRewardBasic;
using dailyreward::TDailyRewardFixedItems;
using dailyreward::TDailyRewardPickItems;

// Codes of game actions: the first four arrive in handleGameAction, the last two go out as a
// TGameActionSimple that carries nothing else from here. A changed number must change on the other
// side too.
constexpr int OPEN_REWARD_WALL_ACTION = 237;
constexpr int CLOSE_REWARD_WALL_ACTION = 238;
constexpr int REWARD_WALL_BEFORE_MAIN_GAME_ACTION = 239;
constexpr int DAILY_REWARDS_DISABLED_ACTION = 240;
constexpr int REQUEST_HISTORY_ACTION = 241;
constexpr int COLLECT_FIXED_ITEMS_ACTION = 242;

constexpr int STORE_OFFER_DEEPLINK_INSTANT_REWARD_ACCESS = 2;
constexpr int STORE_CATEGORY_DEEPLINK_PREMIUM_TIME = 0;

// Only these two collectable states hold a collection up; collectRewardButtonClicked treats a
// different value as collectable.
constexpr int COLLECTABLE_PARTIALLY = 1;
constexpr int NOT_COLLECTABLE = 2;

constexpr qint64 SECONDS_PER_DAY = 86400;

// The levels the streak hover names when the server's bonuses do not split into free and premium.
constexpr quint16 DEFAULT_FIRST_FREE_LEVEL = 2;
constexpr quint16 DEFAULT_LAST_FREE_LEVEL = 3;
constexpr quint16 DEFAULT_LAST_PREMIUM_LEVEL = 7;

const QString LINE_BREAK = QStringLiteral("<br>");

// Font tags take the colour's name, "#rrggbb" in lower case.
QString colourName(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

// A time of whole minutes for the hover texts.
QString wholeMinutesText(qint64 seconds)
{
    // Rounds down to the minute, so 3599 seconds give 59. A time already past gives 0, and the
    // upper bound keeps the cast to int in range.
    const qint64 minutes = std::clamp<qint64>(seconds / 60, 0, std::numeric_limits<int>::max());
    return marok::uihelpers::hoursAndMinutesShortText(int(minutes));
}

template <typename TObject>
TObject* objectAt(const QList<QObject*>& list, int index)
{
    // Null also when the object is of another type, so a caller has to test the result even for a
    // valid index.
    return index >= 0 && index < list.size() ? qobject_cast<TObject*>(list.at(index)) : nullptr;
}

// Hover indexes come from the view; one outside the list is told and answered with no text.
bool isShownIndex(const QList<QObject*>& list, int index, const char* what)
{
    if (index >= 0 && index < list.size())
        return true;
    qWarning() << "The reward wall has no" << what << index << "of" << list.size();
    return false;
}

// Empties the list the way the view must see it: first an empty list, then the objects go.
template <typename TSignal>
void clearList(TRewardWallDialogController* pController, QList<QObject*>& list, TSignal changed)
{
    const QList<QObject*> old = std::exchange(list, {});
    // The signal comes in as a member pointer so that one helper can serve the three lists.
    Q_EMIT(pController->*changed)();
    // Later, after the delegates that still bind them: they leave by deleteLater as well.
    for (QObject* pObject : old)
        pObject->deleteLater();
}

}  // namespace rewardwall

namespace rw = rewardwall;

const QUrl TRewardWallDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/RewardWallDialog.qml"));

TRewardWallDialogController::TRewardWallDialogController(std::shared_ptr<::shared::IClockService> pClock,
                                                         QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClock(std::move(pClock))
    , m_pickItemsDialog(pEngine, pParentItem)
    , m_informationDialog(pEngine, pParentItem)
    , m_instantRewardAccessConfirmation(pEngine, pParentItem)
    , m_partialCollectConfirmation(pEngine, pParentItem)
{
    // Only sets the timer up; it runs from showDialog to closeDialog.
    m_timer.setInterval(TIMER_INTERVAL_MILLISECONDS);
    m_timer.setSingleShot(false);
    // A tick stores nothing: it only announces timeChanged, and the getters then compute the
    // remaining time from the clock again.
    m_connections.addConnection(connect(&m_timer, &QTimer::timeout, this, &TRewardWallDialogController::timeChanged));
    // No click handler in this class closes these three dialogs, so the flag is what ends them
    // after an answer.
    for (TMessageDialogController* pDialog :
         {&m_informationDialog, &m_instantRewardAccessConfirmation, &m_partialCollectConfirmation})
        pDialog->m_CloseDialogOnButtonClick = true;
    m_connections.addConnection(connect(&m_pickItemsDialog, &TDailyRewardPickItemsDialogController::itemsPicked, this,
                                        &TRewardWallDialogController::onItemsPicked));
    m_connections.addConnection(connect(&m_instantRewardAccessConfirmation, &TMessageDialogController::acceptClicked,
                                        this, &TRewardWallDialogController::onConfirmedCollectReward));
    m_connections.addConnection(connect(&m_instantRewardAccessConfirmation, &TMessageDialogController::discardClicked,
                                        this, &TRewardWallDialogController::onCancelCollectReward));
    // Discarding this question needs no handler: it is asked only for fixed items, which leave
    // nothing pending.
    m_connections.addConnection(connect(&m_partialCollectConfirmation, &TMessageDialogController::acceptClicked, this,
                                        &TRewardWallDialogController::onConfirmedPartialCollect));
}

TRewardWallDialogController::~TRewardWallDialogController()
{
    // Connections go first, so that nothing the members emit while they are torn down can call a
    // slot of a half-destroyed controller.
    m_connections.disconnectAll();
    m_storageConnections.disconnectAll();
    QObject::disconnect(m_premiumConnection);
    m_timer.stop();
    // Unlike clearList this emits no change and deletes at once instead of by deleteLater.
    for (QList<QObject*>* pList : {&m_restingAreaBonuses, &m_history, &m_dailyRewards})
        qDeleteAll(std::exchange(*pList, {}));
}

void TRewardWallDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Runs while the old storage is still set: the lists, open questions and pending picks were
    // made from it and must not reach the new session.
    closeDialog();
    m_storageConnections.disconnectAll();
    m_pStorage.reset();
    m_pGameSession = pGameSession;
    if (m_pGameSession)
        m_pStorage = m_pGameSession->getDailyRewardStorage();
    // Most of the storage's signals are simply passed on, and the getters read the new value. The
    // history signal rebuilds its list instead. The bonus and reward rows have no signal here;
    // they are refreshed by rebuildLists when the wall is opened or premium changes.
    if (m_pStorage) {
        using Storage = dailyreward::TDailyRewardStorage;
        const Storage* pStorage = m_pStorage.get();
        m_storageConnections.addConnection(connect(pStorage, &Storage::instantRewardAccessAmountChanged, this,
                                                   &TRewardWallDialogController::instantRewardAccessAmountChanged));
        m_storageConnections.addConnection(connect(pStorage, &Storage::dailyRewardHistoryChanged, this,
                                                   &TRewardWallDialogController::onDailyRewardHistoryChanged));
        m_storageConnections.addConnection(connect(pStorage, &Storage::dailyRewardJokerAmountChanged, this,
                                                   &TRewardWallDialogController::dailyRewardJokerAmountChanged));
        m_storageConnections.addConnection(connect(pStorage, &Storage::jokersNeededForCollectingChanged, this,
                                                   &TRewardWallDialogController::jokersNeededForCollectingChanged));
        // The streak state drives two signals because rewardStreakTimeLeft and its progress depend
        // on the state as well as on the clock.
        m_storageConnections.addConnection(connect(pStorage, &Storage::dailyRewardStreakStateChanged, this,
                                                   &TRewardWallDialogController::timeChanged));
        m_storageConnections.addConnection(connect(pStorage, &Storage::dailyRewardStreakStateChanged, this,
                                                   &TRewardWallDialogController::dailyRewardStreakStateChanged));
    }
    m_pickItemsDialog.closeDialog();
    m_pickItemsDialog.connectToGameSession(m_pGameSession);
    // Every value falls back or comes from the new storage.
    Q_EMIT instantRewardAccessAmountChanged();
    Q_EMIT dailyRewardJokerAmountChanged();
    Q_EMIT jokersNeededForCollectingChanged();
    Q_EMIT dailyRewardStreakStateChanged();
    Q_EMIT timeChanged();
}

void TRewardWallDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Kept apart from m_storageConnections because the premium storage stays in place when the
    // session changes. Disconnecting an empty connection on the first call does nothing.
    QObject::disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_premiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TRewardWallDialogController::onPremiumTimeChanged);
    // The pick dialog gets the same storage, so it chooses the free or premium half by the same
    // status as the wall.
    m_pickItemsDialog.setPremiumTimeStorage(m_pPremiumTimeStorage);
    // Called directly because the new storage may already hold another status without emitting a
    // change.
    onPremiumTimeChanged();
}

void TRewardWallDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

bool TRewardWallDialogController::isPremium() const
{
    // Without a premium storage the player counts as free.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

uint TRewardWallDialogController::instantRewardAccessAmount() const
{
    // A negative amount reads as 0; cast directly, -1 would become 4294967295.
    return m_pStorage ? uint(std::max(0, m_pStorage->getInstantRewardAccessAmount())) : 0u;
}

uint TRewardWallDialogController::dailyRewardJokerAmount() const
{
    return m_pStorage ? m_pStorage->getDailyRewardJokerAmount() : 0u;
}

uint TRewardWallDialogController::rewardStreakLength() const
{
    return m_pStorage ? m_pStorage->getRewardStreakLength() : 0u;
}

uint TRewardWallDialogController::nextDailyRewardPosition() const
{
    return m_pStorage ? m_pStorage->getNextDailyRewardPosition() : 0u;
}

bool TRewardWallDialogController::isUsingRewardShrine() const
{
    return m_pStorage && m_pStorage->isUsingRewardShrine();
}

uint TRewardWallDialogController::jokersNeededForCollecting() const
{
    return m_pStorage ? m_pStorage->getJokersNeededForCollecting() : 0u;
}

TRewardWallDialogController::EDailyRewardStreakState TRewardWallDialogController::dailyRewardStreakState() const
{
    if (!m_pStorage)
        return EDailyRewardStreakState::Expired;
    const int state = m_pStorage->getDailyRewardStreakState();
    // The range is checked before the cast so that the switches below only meet declared states;
    // the AfterLast value is the exclusive upper bound.
    if (state < 0 || state >= int(EDailyRewardStreakState::_EDailyRewardStreakState_AfterLast)) {
        qWarning() << "The reward wall has no daily reward streak state" << state << "; it reads as expired";
        return EDailyRewardStreakState::Expired;
    }
    return EDailyRewardStreakState(state);
}

// Positive while the time lies ahead, negative once it has passed. Milliseconds are cut to whole
// seconds: at 1000900 ms the present is 1000, so a target of 1060 is 60 seconds away. Without a
// clock the present counts as 0.
qint64 TRewardWallDialogController::secondsUntil(qint64 epochSeconds) const
{
    const qint64 now = m_pClock ? m_pClock->currentDateTime().toMSecsSinceEpoch() / 1000 : 0;
    return epochSeconds - now;
}

qint64 TRewardWallDialogController::timeLeft() const
{
    return m_pStorage ? secondsUntil(m_pStorage->getRewardStreakEndTime()) : 0;
}

qint64 TRewardWallDialogController::timeToUnlock() const
{
    return m_pStorage ? secondsUntil(m_pStorage->getNextRewardUnlockTime()) : 0;
}

// Below 60 seconds, negative values included, the text says less than a minute, in a long and a
// short form; from 60 on it is a clock text.
QString TRewardWallDialogController::durationText(qint64 seconds)
{
    if (seconds < 60)
        return uihelpers::multiLengthText(
            {qtTrId("time_less_than_one_minute"), qtTrId("time_less_than_one_minute_short")});
    return uihelpers::hourMinuteClockText(seconds);
}

// The share of one day, kept within 0 and 1: 43200 seconds give 0.5, 90000 give 1.0 and a time
// already past gives 0.0.
double TRewardWallDialogController::dayProgress(qint64 seconds)
{
    if (seconds < 0)
        return 0.0;
    return std::min(double(seconds) / double(rw::SECONDS_PER_DAY), 1.0);
}

// Only a running streak counts down. The states that are neither expired nor running give an empty
// text, for which rewardStreakTimeLeftProgress shows a full bar.
QString TRewardWallDialogController::rewardStreakTimeLeft() const
{
    if (!m_pStorage)
        return {};
    switch (dailyRewardStreakState()) {
    case EDailyRewardStreakState::Expired:
        return qtTrId("expired");
    case EDailyRewardStreakState::Running:
        return durationText(timeLeft());
    default:
        return {};
    }
}

double TRewardWallDialogController::rewardStreakTimeLeftProgress() const
{
    if (!m_pStorage)
        return 1.0;
    switch (dailyRewardStreakState()) {
    case EDailyRewardStreakState::Expired:
        return 0.0;
    case EDailyRewardStreakState::Running:
        return dayProgress(timeLeft());
    default:
        return 1.0;
    }
}

bool TRewardWallDialogController::isDailyRewardLocked() const
{
    // A remaining time of exactly 0 counts as unlocked, the same limit that currentReward applies.
    return timeToUnlock() > 0;
}

QString TRewardWallDialogController::dailyRewardTimeToUnlock() const
{
    const qint64 seconds = timeToUnlock();
    // Empty once the unlock time has passed: 30 seconds left read as less than a minute, while -1
    // gives no text.
    return seconds < 0 ? QString() : durationText(seconds);
}

double TRewardWallDialogController::dailyRewardTimeToUnlockProgress() const
{
    return dayProgress(timeToUnlock());
}

std::shared_ptr<const dailyreward::TDailyRewardBasic> TRewardWallDialogController::applicableReward(
    const dailyreward::TDailyRewardSet& slot) const
{
    return isPremium() ? slot.Premium : slot.Free;
}

// The single gate for collecting: null without a storage, while the reward is still locked, or
// when the position lies past the row. A result that is not null therefore also proves that
// m_pStorage is set, which collectRewardButtonClicked relies on.
std::shared_ptr<const dailyreward::TDailyRewardBasic> TRewardWallDialogController::currentReward() const
{
    if (!m_pStorage || timeToUnlock() > 0)
        return nullptr;
    const auto rewardSlots = m_pStorage->getDailyRewards();
    const std::size_t position = m_pStorage->getNextDailyRewardPosition();
    if (position >= rewardSlots.size())
        return nullptr;
    return applicableReward(rewardSlots[position]);
}

// Handles the four incoming actions and ignores other types, a null action included. The two
// message cases use the information dialog alone and do not open the wall.
void TRewardWallDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case rw::OPEN_REWARD_WALL_ACTION:
        // With the dialog item already there, a further open action only refreshes the lists, so
        // the view and its open questions stay as they are.
        if (dialogItem() != nullptr)
            rebuildLists();
        else
            showDialog();
        break;
    case rw::CLOSE_REWARD_WALL_ACTION:
        closeDialog();
        break;
    case rw::REWARD_WALL_BEFORE_MAIN_GAME_ACTION:
        showInformation(qtTrId("rewardwall_no_daily_reward_available_caption"),
                        qtTrId("rewardwall_need_to_reach_main_text"));
        break;
    case rw::DAILY_REWARDS_DISABLED_ACTION:
        // The text comes with the action itself; an action that has this type but another class is
        // dropped without a message.
        if (const auto* pAction = dynamic_cast<const gameactions::TGameActionShowMessageDialog*>(pGameAction.get()))
            showInformation(qtTrId("rewardwall_no_daily_reward_available_caption"), pAction->getText());
        break;
    default:
        break;
    }
}

void TRewardWallDialogController::showDialog()
{
    // The lists are filled before the item is created, so the first bindings already find their
    // rows.
    rebuildLists();
    if (dialogItem() == nullptr) {
        // A view that cannot be created is logged and ends here, before the timer starts, instead
        // of throwing into the caller.
        try {
            createDialogItem();
        } catch (const std::exception& error) {
            qWarning() << "The reward wall cannot be shown:" << error.what();
            return;
        }
    }
    TDialogControllerBase::showDialog();
    m_timer.start();
}

// Can be called when nothing is open, as connectToGameSession does on its first call. The dialogs
// on top go first, then the wall, and only then the rows that the wall's delegates show.
void TRewardWallDialogController::closeDialog()
{
    m_informationDialog.closeDialog();
    m_instantRewardAccessConfirmation.closeDialog();
    m_partialCollectConfirmation.closeDialog();
    // A choice made after the wall went would collect behind the player's back.
    m_pickItemsDialog.closeDialog();
    m_timer.stop();
    TDialogControllerBase::closeDialog();
    rw::clearList(this, m_restingAreaBonuses, &TRewardWallDialogController::restingAreaBonusesChanged);
    rw::clearList(this, m_history, &TRewardWallDialogController::historyChanged);
    rw::clearList(this, m_dailyRewards, &TRewardWallDialogController::dailyRewardsChanged);
    // Cleared here as well as on cancel, because a leftover pick would turn a later fixed-items
    // collection into a pick request.
    m_pendingPickedItems.clear();
}

void TRewardWallDialogController::closeButtonClicked()
{
    closeDialog();
}

void TRewardWallDialogController::getMoreInstantRewardAccessClicked()
{
    // The store is opened by whoever handles the published action; the wall does not close itself
    // here.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByOfferType(0, rw::STORE_OFFER_DEEPLINK_INSTANT_REWARD_ACCESS)));
}

void TRewardWallDialogController::getPremiumClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByCategoryType(0, rw::STORE_CATEGORY_DEEPLINK_PREMIUM_TIME)));
}

void TRewardWallDialogController::historyButtonClicked()
{
    // Only asks for the history. The list changes later, when the storage emits
    // dailyRewardHistoryChanged and rebuildHistory runs.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(rw::REQUEST_HISTORY_ACTION));
}

// Sends a reward down one of two ways. Pick rewards go to the pick dialog and return through
// onItemsPicked. Fixed items first pass the storage's collectable state and then, away from the
// shrine, the instant-access question. A click sends nothing itself unless no question is needed.
void TRewardWallDialogController::collectRewardButtonClicked()
{
    const auto pReward = currentReward();
    if (!pReward) {
        qWarning() << "The reward wall has no unlocked reward to collect";
        return;
    }
    // The collectable state is not consulted for pick rewards; the pick dialog checks count and
    // weight itself.
    if (pReward->getType() == dailyreward::DAILY_REWARD_TYPE_PICK_ITEMS) {
        m_pickItemsDialog.showDialog();
        return;
    }
    if (pReward->getType() != dailyreward::DAILY_REWARD_TYPE_FIXED_ITEMS)
        return;
    switch (m_pStorage->getCollectableState()) {
    case rw::COLLECTABLE_PARTIALLY:
        // Accepting leads to onConfirmedPartialCollect, so away from the shrine the instant-access
        // question still follows as a second one.
        showMessage(m_partialCollectConfirmation, qtTrId("warning"), m_pStorage->getCollectableStateText(),
                    createOkCancelButtons());
        break;
    case rw::NOT_COLLECTABLE:
        showInformation(qtTrId("rewardwall_reward_not_collectable_caption"), m_pStorage->getCollectableStateText());
        break;
    default:
        showConfirmUsOfInstantRewardAccessDialogIfNeeded();
        break;
    }
}

// At the shrine the reward is collected at once; elsewhere the player is asked first. Without a
// storage it falls through to collectPendingReward, which logs and sends nothing because
// currentReward is null.
void TRewardWallDialogController::showConfirmUsOfInstantRewardAccessDialogIfNeeded()
{
    if (m_pStorage && !m_pStorage->isUsingRewardShrine()) {
        showInstantRewardAccessConfirmation();
        return;
    }
    collectPendingReward();
}

void TRewardWallDialogController::onConfirmedPartialCollect()
{
    showConfirmUsOfInstantRewardAccessDialogIfNeeded();
}

void TRewardWallDialogController::onItemsPicked(dailyreward::TDailyRewardItemWithCountList PickedItems)
{
    // Stored before either branch, since both the direct way and the confirmed one take the picks
    // from this member.
    m_pendingPickedItems = std::move(PickedItems);
    if (!m_pStorage || m_pStorage->isUsingRewardShrine())
        onConfirmedCollectReward();
    else
        showInstantRewardAccessConfirmation();
}

void TRewardWallDialogController::onConfirmedCollectReward()
{
    collectPendingReward();
}

// Dropping the picks matters: collectPendingReward tells the two kinds of reward apart only by
// whether this list is empty.
void TRewardWallDialogController::onCancelCollectReward()
{
    m_pendingPickedItems.clear();
}

void TRewardWallDialogController::requestCollectFixedItemsReward()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(rw::COLLECT_FIXED_ITEMS_ACTION));
}

void TRewardWallDialogController::requestCollectPickItemsReward()
{
    // The exchange empties the member before the action is published, so one choice is sent once
    // even if a handler calls back into the wall.
    const auto picked = dailyreward::toPickedObjects(std::exchange(m_pendingPickedItems, {}));
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionCollectPickItemsDailyReward>(picked));
}

void TRewardWallDialogController::collectPendingReward()
{
    // The answer may come after the session or the row changed under the question.
    if (!currentReward()) {
        qWarning() << "The reward wall's collection was confirmed without a reward to collect; nothing is sent";
        m_pendingPickedItems.clear();
        return;
    }
    // Three picked objects make a pick request; an empty list means the reward is of fixed items.
    if (m_pendingPickedItems.empty())
        requestCollectFixedItemsReward();
    else
        requestCollectPickItemsReward();
}

// Words the question by the amount left. For 0 it only informs, 1 has a text of its own, and 5 is
// inserted into the plural text. The hint about the shrine stands first in each case.
void TRewardWallDialogController::showInstantRewardAccessConfirmation()
{
    const uint amount = instantRewardAccessAmount();
    QString text = qtTrId("rewardwall_for_free_using_shrine") + QStringLiteral("\n\n");
    if (amount == 0) {
        // Nothing to spend: the one button reads OK but cancels, whichever key ends it.
        text += qtTrId("rewardwall_confirm_instant_reward_access_not_possible");
        showMessage(m_instantRewardAccessConfirmation, qtTrId("rewardwall_warning_instant_reward_access_caption"), text,
                    {TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("ok"),
                                          TMessageDialogButton::RETURN_OR_ENTER | TMessageDialogButton::ESCAPE)});
        return;
    }
    text += amount == 1 ? qtTrId("rewardwall_confirm_instant_reward_access_last")
                        : qtTrId("rewardwall_confirm_instant_reward_access_plural").arg(amount);
    showMessage(m_instantRewardAccessConfirmation, qtTrId("rewardwall_confirm_instant_reward_access_caption"), text,
                createOkCancelButtons());
}

// The answer is ignored: no signal of m_informationDialog is connected here.
void TRewardWallDialogController::showInformation(const QString& caption, const QString& text)
{
    showMessage(m_informationDialog, caption, text, createOkButtons());
}

void TRewardWallDialogController::showMessage(TMessageDialogController& dialog, const QString& caption,
                                              const QString& text, const std::vector<TMessageDialogButton>& buttons)
{
    // A dialog that fails to show is logged rather than letting the exception leave the slot. A
    // question that was not shown gets no answer, so nothing is collected from it.
    try {
        dialog.showMessage(caption, text, buttons);
    } catch (const std::exception& error) {
        qWarning() << "The reward wall's message cannot be shown:" << error.what();
    }
}

// Premium decides both which half of a reward a row shows and which bonuses are locked, so the
// rows are rebuilt before the change is announced.
void TRewardWallDialogController::onPremiumTimeChanged()
{
    rebuildLists();
    Q_EMIT premiumStatusChanged();
}

void TRewardWallDialogController::onDailyRewardHistoryChanged()
{
    rebuildHistory();
}

void TRewardWallDialogController::rebuildLists()
{
    rebuildRestingAreaBonuses();
    rebuildDailyRewards();
    rebuildHistory();
}

// The three rebuild methods share one pattern: the view is told twice, first by clearList with an
// empty list and then with the new rows. Without a storage they leave the list alone, as
// closeDialog has already emptied it when the session changed.
void TRewardWallDialogController::rebuildRestingAreaBonuses()
{
    if (!m_pStorage)
        return;
    rw::clearList(this, m_restingAreaBonuses, &TRewardWallDialogController::restingAreaBonusesChanged);
    const quint16 freeLimit = m_pStorage->getPremiumBonusThreshold();
    const quint16 streak = m_pStorage->getRewardStreakLength();
    // The rows have no parent, so clearList or the destructor must delete them. They take
    // threshold, streak and premium as values, and later changes show only after a rebuild. Their
    // order is the storage's, which restingBonusHoverText relies on.
    for (const dailyreward::TRestingAreaBonus& bonus : m_pStorage->getRestingAreaBonuses())
        m_restingAreaBonuses.append(new dailyreward::TQmlRestingAreaBonus(bonus, freeLimit, streak, isPremium()));
    Q_EMIT restingAreaBonusesChanged();
}

void TRewardWallDialogController::rebuildDailyRewards()
{
    if (!m_pStorage)
        return;
    rw::clearList(this, m_dailyRewards, &TRewardWallDialogController::dailyRewardsChanged);
    // A row gets only the half that applies to the player; dailyRewardHoverText shows both halves
    // from the storage.
    for (const dailyreward::TDailyRewardSet& slot : m_pStorage->getDailyRewards())
        m_dailyRewards.append(new dailyreward::TQmlDailyReward(applicableReward(slot)));
    Q_EMIT dailyRewardsChanged();
}

void TRewardWallDialogController::rebuildHistory()
{
    if (!m_pStorage)
        return;
    rw::clearList(this, m_history, &TRewardWallDialogController::historyChanged);
    for (const dailyreward::TDailyRewardHistoryEntry& entry : m_pStorage->getHistory())
        m_history.append(new dailyreward::TQmlDailyRewardHistoryEntry(entry));
    Q_EMIT historyChanged();
}

// Names the first and last free level and the last premium level. With a threshold of 3 and
// bonuses at 2, 3, 4, 5, 6 and 7 the text gets 2, 3 and 7. If either group is empty, the three
// defaults are used together.
QString TRewardWallDialogController::rewardStreakLengthHoverText() const
{
    quint16 firstFree = rw::DEFAULT_FIRST_FREE_LEVEL;
    quint16 lastFree = rw::DEFAULT_LAST_FREE_LEVEL;
    quint16 lastPremium = rw::DEFAULT_LAST_PREMIUM_LEVEL;
    if (m_pStorage) {
        const quint16 freeLimit = m_pStorage->getPremiumBonusThreshold();
        std::vector<quint16> freeLevels;
        std::vector<quint16> premiumLevels;
        for (const dailyreward::TRestingAreaBonus& bonus : m_pStorage->getRestingAreaBonuses())
            (bonus.StreakLength <= freeLimit ? freeLevels : premiumLevels).push_back(bonus.StreakLength);
        if (!freeLevels.empty() && !premiumLevels.empty()) {
            // Takes the ends of each group as its lowest and highest level, so it depends on the
            // storage listing the bonuses by rising StreakLength.
            firstFree = freeLevels.front();
            lastFree = freeLevels.back();
            lastPremium = premiumLevels.back();
        }
    }
    return qtTrId("rewardwall_reward_streak").arg(firstFree).arg(lastFree).arg(lastPremium);
}

QString TRewardWallDialogController::jokersNeededCurrencyViewhHoverText() const
{
    // One arg call with several strings replaces the markers in a single pass, so a percent marker
    // inside an inserted text is left alone.
    return qtTrId("rewardwall_jokers_explanation")
        .arg(qtTrId("currency_view_daily_reward_joker_tooltip"),
             qtTrId("currency_view_daily_reward_joker_singular_tooltip"),
             QString::number(MAX_DAILY_REWARD_JOKER_AMOUNT));
}

QString TRewardWallDialogController::rewardStreakStateHoverText() const
{
    QStringList parts;
    if (m_pStorage) {
        const quint16 jokersNeeded = m_pStorage->getJokersNeededForCollecting();
        const QString jokers = shared::formatNumberWithThousandSeparators(quint32(jokersNeeded));
        const QString jokerWord = jokersNeeded == 1 ? qtTrId("currency_view_daily_reward_joker_singular_tooltip")
                                                    : qtTrId("currency_view_daily_reward_joker_tooltip");
        switch (dailyRewardStreakState()) {
        case EDailyRewardStreakState::AlreadyCollected:
            parts << qtTrId("rewardwall_reward_streak_already_collected_hover_text");
            break;
        case EDailyRewardStreakState::Expired:
            parts << qtTrId("rewardwall_reward_streak_expired_hover_text").arg(jokers, jokerWord);
            break;
        case EDailyRewardStreakState::Running: {
            const qint64 seconds = timeLeft();
            // Also covers an end time that has passed while the state still says running: the
            // negative rest reads as less than a minute.
            parts << qtTrId("rewardwall_reward_streak_running_hover_text")
                         .arg(seconds > 60 ? rw::wholeMinutesText(seconds) : qtTrId("time_less_than_one_minute"));
            // The line about jokers appears only when some are needed; a running streak with 0
            // needed stays at the countdown.
            if (jokersNeeded > 0)
                parts << qtTrId("rewardwall_reward_streak_uses_jokers").arg(jokers, jokerWord);
            break;
        }
        case EDailyRewardStreakState::Frozen:
            parts << qtTrId("rewardwall_reward_streak_running_frozen_hover_text");
            break;
        case EDailyRewardStreakState::NeverCollected:
        default:
            parts << qtTrId("rewardwall_reward_streak_never_collected_hover_text");
            break;
        }
    }
    // Added in every state, and also without a storage, when it is the only line.
    parts << qtTrId("rewardwall_reward_streak_resting_bonuses");
    return parts.join(rw::LINE_BREAK);
}

// Builds rich text in three parts: the bonus with a locked mark if needed, its conditions in red
// or green, and the list of bonuses active now. Lock states come from the rows as last built,
// names from the storage as it is now.
QString TRewardWallDialogController::restingBonusHoverText(int Index) const
{
    if (!m_pStorage || !rw::isShownIndex(m_restingAreaBonuses, Index, "resting-area bonus"))
        return {};
    const auto* pBonus = rw::objectAt<dailyreward::TQmlRestingAreaBonus>(m_restingAreaBonuses, Index);
    if (pBonus == nullptr)
        return {};
    const auto bonuses = m_pStorage->getRestingAreaBonuses();
    // The index is checked against the storage as well, because its list may have become shorter
    // since the rows were built.
    if (std::size_t(Index) >= bonuses.size()) {
        qWarning() << "The reward wall's resting-area bonus" << Index << "is gone from the storage";
        return {};
    }
    const QString red = rw::colourName(BONUS_LOCKED_TEXT_COLOR);
    const QString green = rw::colourName(BONUS_ACTIVE_TEXT_COLOR);
    // Escaped because the text is put among font tags, where a bare angle bracket would be read as
    // markup.
    QString text = bonuses[std::size_t(Index)].Text.toHtmlEscaped();
    if (pBonus->isLockedByPremium() || pBonus->isLockedByRewardStreakLength())
        text += qtTrId("rewardwall_resting_area_bonus_locked").arg(red);
    text += rw::LINE_BREAK;
    // Each condition has its own colour: a free player with streak 5 sees a premium bonus of level
    // 4 with premium in red and the level in green.
    const QString streakColour = pBonus->isLockedByRewardStreakLength() ? red : green;
    const QString level = QString::number(pBonus->getNeededRewardStreakLength());
    if (pBonus->getNeedsPremium())
        text += qtTrId("rewardwall_resting_area_locked_by_premium_count")
                    .arg(pBonus->isLockedByPremium() ? red : green, streakColour, level);
    else
        text += qtTrId("rewardwall_resting_area_locked_by_count").arg(streakColour, level);
    text += rw::LINE_BREAK + rw::LINE_BREAK;
    QStringList active;
    // Bounded by both lists, as rows and storage are paired by index and may differ in length.
    for (int index = 0; index < m_restingAreaBonuses.size() && std::size_t(index) < bonuses.size(); ++index) {
        const auto* pOther = rw::objectAt<dailyreward::TQmlRestingAreaBonus>(m_restingAreaBonuses, index);
        if (pOther != nullptr && !pOther->isLockedByPremium() && !pOther->isLockedByRewardStreakLength())
            active << bonuses[std::size_t(index)].Text.toHtmlEscaped();
    }
    // With no active bonus nothing is added, and the text ends after the two line breaks.
    if (active.size() == 1)
        text += qtTrId("rewardwall_resting_area_active_bonus") + active.front();
    else if (active.size() > 1)
        text += qtTrId("rewardwall_resting_area_active_bonuses") + active.join(QStringLiteral(", "));
    return text;
}

QString TRewardWallDialogController::objectName(const dailyreward::TObjectAppearanceInstanceTypeID& object) const
{
    // Without a session or its info storage the name is empty, and callers put the empty text in.
    const auto pInfos = m_pGameSession ? m_pGameSession->getObjectAppearanceInstanceInfoStorage() : nullptr;
    return pInfos ? pInfos->getName(object) : QString();
}

// A pick reward is described by its count and up to three sample names, fixed items by a bullet
// list. A null reward fails both casts and gives an empty text.
QString TRewardWallDialogController::rewardDescription(
    const std::shared_ptr<const dailyreward::TDailyRewardBasic>& pReward) const
{
    if (const auto* pPick = dynamic_cast<const rw::TDailyRewardPickItems*>(pReward.get())) {
        const std::size_t count = pPick->Items.size();
        QStringList names;
        if (count > 0)
            names << objectName(pPick->Items.front()).toHtmlEscaped();
        // The samples are the first, the middle and the last object: 5 items show indexes 0, 2 and
        // 4, 2 items show 0 and 1, and a single item is named once.
        if (count >= 3)
            names << objectName(pPick->Items[count / 2]).toHtmlEscaped();
        if (count >= 2)
            names << objectName(pPick->Items.back()).toHtmlEscaped();
        const QString joined = names.join(QStringLiteral(", "));
        if (pPick->PickCount == 1)
            return qtTrId("rewardwall_daily_pick_item").arg(joined);
        return qtTrId("rewardwall_daily_pick_items").arg(QString::number(pPick->PickCount), joined);
    }
    const auto* pFixed = dynamic_cast<const rw::TDailyRewardFixedItems*>(pReward.get());
    if (pFixed == nullptr)
        return {};
    QString text;
    // Parts that are 0 are left out, so a reward of items alone begins with its first item, such
    // as "2x" and the name.
    if (pFixed->XpBoost > 0)
        text += chat::THtmlFormattingHelper::formatBulletListItem(
            qtTrId("rewardwall_daily_reward_xp_boost").arg(pFixed->XpBoost));
    if (pFixed->PreyWildcards != 0)
        text += chat::THtmlFormattingHelper::formatBulletListItem(
            qtTrId("rewardwall_daily_prey_wildcard").arg(pFixed->PreyWildcards));
    for (const dailyreward::TDailyRewardItemWithCount& item : pFixed->Items)
        text += chat::THtmlFormattingHelper::formatBulletListItem(
            QStringLiteral("%1x %2").arg(QString::number(item.Count), objectName(item.Item).toHtmlEscaped()));
    return text;
}

QString TRewardWallDialogController::dailyRewardHoverText(int Index) const
{
    if (!m_pStorage || !rw::isShownIndex(m_dailyRewards, Index, "daily reward"))
        return {};
    const auto rewardSlots = m_pStorage->getDailyRewards();
    if (std::size_t(Index) >= rewardSlots.size()) {
        qWarning() << "The reward wall's daily reward" << Index << "is gone from the storage";
        return {};
    }
    const QString lightGrey = rw::colourName(REWARD_ACTIVE_TEXT_COLOR);
    const QString darkGrey = rw::colourName(REWARD_INACTIVE_TEXT_COLOR);
    const bool premium = isPremium();
    const auto& slot = rewardSlots[std::size_t(Index)];
    // Both halves are shown, and the one the player gets has the light colour. Single-pass
    // replacement matters here, since the descriptions contain object names that could hold a
    // percent marker.
    return qtTrId("rewardwall_daily_reward_details")
        .arg(premium ? darkGrey : lightGrey, premium ? lightGrey : darkGrey, rewardDescription(slot.Free),
             rewardDescription(slot.Premium));
}

QString TRewardWallDialogController::dailyRewardStateHoverText(int Index) const
{
    if (!m_pStorage || !rw::isShownIndex(m_dailyRewards, Index, "daily reward"))
        return {};
    const int position = m_pStorage->getNextDailyRewardPosition();
    // With the next position at 2, rows 0 and 1 read as collected and rows from 3 on as waiting;
    // only row 2 goes on to the unlock and streak texts.
    if (Index < position)
        return qtTrId("rewardwall_daily_reward_collected");
    if (Index > position)
        return qtTrId("rewardwall_daily_reward_waiting");
    const qint64 unlocking = timeToUnlock();
    if (unlocking > 0)
        return qtTrId("rewardwall_daily_reward_is_unlocking").arg(rw::wholeMinutesText(unlocking));
    QStringList parts;
    parts << qtTrId("rewardwall_daily_reward_unlocked");
    parts << (m_pStorage->isUsingRewardShrine() ? qtTrId("rewardwall_daily_reward_shrine_theretfore_free")
                                                : qtTrId("rewardwall_daily_reward_shrine_makes_it_free"));
    const qint64 left = timeLeft();
    // Decided by the end time alone, not by the streak state; a rest of exactly 0 still counts as
    // running.
    if (left < 0)
        parts << qtTrId("rewardwall_reward_streak_expired").arg(qtTrId("currency_view_daily_reward_joker_tooltip"));
    else
        parts << qtTrId("rewardwall_reward_streak_running_hover_text").arg(rw::wholeMinutesText(left));
    return parts.join(rw::LINE_BREAK);
}

std::unique_ptr<TRewardWallPart> createRewardWallPart(const TFeaturePartContext& context,
                                                      std::shared_ptr<::shared::IClockService> pClock,
                                                      std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    auto pPart = std::make_unique<TRewardWallPart>(
        std::make_unique<TRewardWallDialogController>(std::move(pClock), context.pEngine, context.pDialogPlaceholder));
    // Set before the controller is connected to the router, so the first routed action already
    // finds the premium status.
    pPart->controller().setPremiumTimeStorage(std::move(pPremiumTimeStorage));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
