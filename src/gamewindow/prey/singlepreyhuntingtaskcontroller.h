#pragma once

#include "prey/preytypes.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::prey {
class TPreyHuntingTaskData;
}

namespace marok::gamewindow {

class TPreyHuntingTaskRaceInfoSortProxyModel;

// One hunting-task slot as its view shows it: the state, the races to choose from, the hunt's
// progress and reward, and the free-reroll countdown. Its buttons become requests with the
// slot's id; the hunting-tasks page answers them, the sidebar widget ignores them.
class TSinglePreyHuntingTaskController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotId READ slotId CONSTANT)
    Q_PROPERTY(int slotState READ slotState NOTIFY slotChanged)
    Q_PROPERTY(QObject* races READ races NOTIFY slotChanged)
    Q_PROPERTY(int amountToHunt READ amountToHunt NOTIFY slotChanged)
    Q_PROPERTY(int amountHunted READ amountHunted NOTIFY slotChanged)
    Q_PROPERTY(int rewardTokens READ rewardTokens NOTIFY slotChanged)
    Q_PROPERTY(int rewardRating READ rewardRating NOTIFY slotChanged)
    Q_PROPERTY(bool bigHuntAmountSelected READ bigHuntAmountSelected NOTIFY slotChanged)
    Q_PROPERTY(int unlockOption READ unlockOption NOTIFY slotChanged)
    Q_PROPERTY(QString raceName READ raceName NOTIFY slotChanged)
    Q_PROPERTY(
        double timeToFreeListRerollProgress READ timeToFreeListRerollProgress NOTIFY freeListRerollChangedChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ timeToFreeListReroll NOTIFY freeListRerollChangedChanged)
    Q_PROPERTY(bool freeListRerollAvailable READ freeListRerollAvailable NOTIFY freeListRerollChangedChanged)

public:
    // Without a clock the client's clock tells the free-reroll countdown.
    explicit TSinglePreyHuntingTaskController(std::shared_ptr<prey::TPreyHuntingTaskData> pTaskData,
                                              std::shared_ptr<::shared::IClockService> pClock = nullptr,
                                              QObject* pParent = nullptr);
    ~TSinglePreyHuntingTaskController() override;

    prey::TPreyHuntingTaskID slotId() const;
    // A value of the prey dialog's EHuntingTaskSlotState.
    int slotState() const;
    QObject* races() const;
    TPreyHuntingTaskRaceInfoSortProxyModel& raceList() const { return *m_pRaces; }
    int amountToHunt() const;
    int amountHunted() const;
    int rewardTokens() const;
    int rewardRating() const;
    bool bigHuntAmountSelected() const;
    // A value of the panel's EQmlPreyUnlockOption.
    int unlockOption() const;
    // The hunted race of a running or finished task; empty otherwise.
    QString raceName() const;
    double timeToFreeListRerollProgress() const;
    QString timeToFreeListReroll() const;
    bool freeListRerollAvailable() const;

    Q_INVOKABLE void rerollRaces();
    Q_INVOKABLE void selectAllRaces();
    Q_INVOKABLE void startPreyHuntTask(int RaceID, bool BigHuntAmountSelected);
    Q_INVOKABLE void cancelHuntingTask();
    Q_INVOKABLE void rerollReward();
    Q_INVOKABLE void claimReward();
    Q_INVOKABLE void setRacesFilter(const QString& Filter);
    Q_INVOKABLE void unlockSlotPermanently();
    Q_INVOKABLE void unlockSlotWithPremium();

Q_SIGNALS:
    void slotStateChanged();
    void slotChanged();
    void freeListRerollChangedChanged();
    void requestRerollRaces(marok::prey::TPreyHuntingTaskID SlotID);
    void requestRaceSelection(marok::prey::TPreyHuntingTaskID SlotID);
    void requestStartHunt(marok::prey::TPreyHuntingTaskID SlotID, marok::prey::TMonsterRaceID RaceID,
                          bool BigAmountSelected);
    void requestCancelHunt(marok::prey::TPreyHuntingTaskID SlotID);
    void requestRerollReward(marok::prey::TPreyHuntingTaskID SlotID);
    void requestClaimReward(marok::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockPermanently(marok::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockWithPremium(marok::prey::TPreyHuntingTaskID SlotID);

private Q_SLOTS:
    void onHuntingTaskDataChanged();

private:
    qint64 secondsUntilFreeReroll() const;

    std::shared_ptr<prey::TPreyHuntingTaskData> m_pTaskData;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::unique_ptr<TPreyHuntingTaskRaceInfoSortProxyModel> m_pRaces;
    ::shared::TQtConnectionManager m_connections;
};

}  // namespace marok::gamewindow
