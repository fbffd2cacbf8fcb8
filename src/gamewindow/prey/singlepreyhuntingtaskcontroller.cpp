/*
 * Presents one task record as values a QML slot can bind to, and turns the slot's button presses
 * into signals. The getters read the shared task data at each call; only the race list is handed
 * on to a model. When the data reports a change, onHuntingTaskDataChanged refreshes that model and
 * then emits the notifiers that make QML read the getters again. The requests alter nothing in
 * this class, so a slot looks different only after its task data has changed.
 */
#include "gamewindow/prey/singlepreyhuntingtaskcontroller.h"

#include "gamewindow/prey/preydialogcontroller.h"
#include "gamewindow/prey/preydisplay.h"
#include "gamewindow/prey/preyhuntingtaskraceinfomodel.h"
#include "gamewindow/prey/preyrenderinfo.h"
#include "prey/preyhuntingtaskdata.h"
#include "uihelpers/texts.h"

#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

namespace marok::gamewindow {

namespace {
Q_LOGGING_CATEGORY(preyHuntingSlotLog, "marok.gamewindow.prey.huntingtask")

using prey::EPreyHuntingTaskState;
}  // namespace

TSinglePreyHuntingTaskController::TSinglePreyHuntingTaskController(
    std::shared_ptr<prey::TPreyHuntingTaskData> pTaskData, std::shared_ptr<::shared::IClockService> pClock,
    QObject* pParent)
    : QObject(pParent)
    , m_pTaskData(std::move(pTaskData))
    , m_pClock(std::move(pClock))
    , m_pRaces(std::make_unique<TPreyHuntingTaskRaceInfoSortProxyModel>())
{
    // The member is tested because the parameter has been moved from and is empty by now. Without
    // the check the getRaces() call below would dereference null.
    if (!m_pTaskData)
        throw std::invalid_argument("SinglePreyHuntingTaskController created without task data");
    m_pRaces->source().setRaces(m_pTaskData->getRaces());
    m_pRaces->refresh();
    m_connections.addConnection(connect(m_pTaskData.get(), &prey::TPreyHuntingTaskData::preyHuntingTaskChanged, this,
                                        &TSinglePreyHuntingTaskController::onHuntingTaskDataChanged));
    // Nothing can have connected to the signals emitted here yet; the call leaves the model in the
    // same state as any later change does.
    onHuntingTaskDataChanged();
}

TSinglePreyHuntingTaskController::~TSinglePreyHuntingTaskController()
{
    // The task data is shared and may outlive this object. Disconnecting here, while m_pRaces
    // still exists, keeps a late change from reaching a destroyed model; QObject's own cleanup
    // runs only after the members are gone.
    m_connections.disconnectAll();
}

void TSinglePreyHuntingTaskController::onHuntingTaskDataChanged()
{
    // The model is brought up to date before any signal goes out, so a view that reads races in
    // response finds the new list. Every data change also drops the filter text, even one that
    // leaves the races as they were.
    m_pRaces->source().setRaces(m_pTaskData->getRaces());
    m_pRaces->setFilterText(QString());
    m_pRaces->refresh();
    Q_EMIT slotChanged();
    // No property names this signal as its notifier: slotState is announced through slotChanged,
    // and this one serves direct connections only.
    Q_EMIT slotStateChanged();
    Q_EMIT freeListRerollChangedChanged();
}

prey::TPreyHuntingTaskID TSinglePreyHuntingTaskController::slotId() const
{
    return m_pTaskData->getSlotId();
}

int TSinglePreyHuntingTaskController::slotState() const
{
    // Translates the data's state into the dialog's numbering. A state without a case of its own
    // is shown as Exhausted, so a new state needs a case here.
    switch (m_pTaskData->getState()) {
    case EPreyHuntingTaskState::LOCKED:
        return TPreyDialogController::Locked;
    case EPreyHuntingTaskState::SELECTION_GRID:
        return TPreyDialogController::SelectionGrid;
    case EPreyHuntingTaskState::SELECTION_ALL:
        return TPreyDialogController::SelectionAll;
    case EPreyHuntingTaskState::RUNNING:
        return TPreyDialogController::Running;
    case EPreyHuntingTaskState::FINISHED:
        return TPreyDialogController::Finished;
    default:
        return TPreyDialogController::Exhausted;
    }
}

QObject* TSinglePreyHuntingTaskController::races() const
{
    // The controller keeps ownership, so the pointer is good only while this object lives.
    return m_pRaces.get();
}

int TSinglePreyHuntingTaskController::amountToHunt() const
{
    return m_pTaskData->getAmountToHunt();
}

int TSinglePreyHuntingTaskController::amountHunted() const
{
    return m_pTaskData->getAmountHunted();
}

int TSinglePreyHuntingTaskController::rewardTokens() const
{
    // Only in these two states is the first race taken as the hunted one; raceName applies the
    // same test. In the others the reward reads 0.
    const int state = slotState();
    if (state != TPreyDialogController::Running && state != TPreyDialogController::Finished)
        return 0;
    const auto races = m_pTaskData->getRaces();
    if (races.empty())
        return 0;
    // The reference and the iterator point into the local races, which therefore has to live until
    // the return. Example: at rating 3 with an entry of 20 normal and 40 big tokens, a big hunt
    // yields 40, a normal one 20, and a rating without an entry 0.
    const auto& rewards = races.front().Rewards;
    const auto found = rewards.find(m_pTaskData->getRewardRating());
    if (found == rewards.end())
        return 0;
    return m_pTaskData->getBigAmountSelected() ? found->second.BigRewardTokens : found->second.NormalRewardTokens;
}

int TSinglePreyHuntingTaskController::rewardRating() const
{
    return m_pTaskData->getRewardRating();
}

bool TSinglePreyHuntingTaskController::bigHuntAmountSelected() const
{
    return m_pTaskData->getBigAmountSelected();
}

int TSinglePreyHuntingTaskController::unlockOption() const
{
    switch (m_pTaskData->getUnlockOption()) {
    case prey::EPreyUnlockOption::PREMIUM_OR_STORE:
        return TPreyRenderInfo::UNLOCK_OPTION_PREMIUM_OR_STORE;
    case prey::EPreyUnlockOption::STORE:
        return TPreyRenderInfo::UNLOCK_OPTION_STORE;
    default:
        return TPreyRenderInfo::UNLOCK_OPTION_NONE;
    }
}

QString TSinglePreyHuntingTaskController::raceName() const
{
    const int state = slotState();
    if (state != TPreyDialogController::Running && state != TPreyDialogController::Finished)
        return QString();
    const auto races = m_pTaskData->getRaces();
    return races.empty() ? QString() : races.front().RaceName;
}

qint64 TSinglePreyHuntingTaskController::secondsUntilFreeReroll() const
{
    // Worked out afresh at each call and never stored; progress, text and availability all start
    // from this number.
    return secondsUntilFreeListReroll(m_pTaskData->getFreeListRerollTime(), m_pClock);
}

double TSinglePreyHuntingTaskController::timeToFreeListRerollProgress() const
{
    return freeListRerollProgress(secondsUntilFreeReroll());
}

QString TSinglePreyHuntingTaskController::timeToFreeListReroll() const
{
    return uihelpers::preyRerollTimeText(secondsUntilFreeReroll());
}

bool TSinglePreyHuntingTaskController::freeListRerollAvailable() const
{
    // Relies on the countdown being exactly 0 once the reroll is due; a negative count would read
    // as not available.
    return secondsUntilFreeReroll() == 0;
}

void TSinglePreyHuntingTaskController::rerollRaces()
{
    Q_EMIT requestRerollRaces(slotId());
}

void TSinglePreyHuntingTaskController::selectAllRaces()
{
    Q_EMIT requestRaceSelection(slotId());
}

void TSinglePreyHuntingTaskController::startPreyHuntTask(int RaceID, bool BigHuntAmountSelected)
{
    const auto races = m_pTaskData->getRaces();
    // Checks against the task data and not the filtered model, so the filter text has no
    // influence. With races 12 and 40 on offer, 40 goes through while 41 is logged and dropped; an
    // empty list rejects every id.
    const bool offered = std::any_of(races.begin(), races.end(), [RaceID](const prey::TPreyHuntingTaskRaceInfo& race) {
        return race.RaceId == RaceID;
    });
    if (!offered) {
        qCWarning(preyHuntingSlotLog) << "Hunting-task slot" << slotId() << "does not offer race" << RaceID;
        return;
    }
    Q_EMIT requestStartHunt(slotId(), static_cast<prey::TMonsterRaceID>(RaceID), BigHuntAmountSelected);
}

void TSinglePreyHuntingTaskController::cancelHuntingTask()
{
    Q_EMIT requestCancelHunt(slotId());
}

void TSinglePreyHuntingTaskController::rerollReward()
{
    Q_EMIT requestRerollReward(slotId());
}

void TSinglePreyHuntingTaskController::claimReward()
{
    Q_EMIT requestClaimReward(slotId());
}

void TSinglePreyHuntingTaskController::setRacesFilter(const QString& Filter)
{
    m_pRaces->setFilterText(Filter);
}

void TSinglePreyHuntingTaskController::unlockSlotPermanently()
{
    Q_EMIT requestUnlockPermanently(slotId());
}

void TSinglePreyHuntingTaskController::unlockSlotWithPremium()
{
    Q_EMIT requestUnlockWithPremium(slotId());
}

}  // namespace marok::gamewindow
