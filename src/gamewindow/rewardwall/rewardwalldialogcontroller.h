#pragma once

#include "dailyreward/dailyrewardtypes.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/rewardwall/dailyrewardpickitemsdialogcontroller.h"
#include "qmlcomponents/marokenumsqmltype.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::dailyreward {
class TDailyRewardStorage;
}
namespace marok::game {
class IGameSession;
class TPremiumTimeStorage;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The daily reward wall: the reward streak with its time left and jokers, the resting-area
// bonuses it unlocks, the row of daily rewards with the next one to collect, the balances and the
// history. Everything shown is read from the session's daily reward storage; collecting asks for
// the picked objects where the reward lets the player choose and for a yes before an instant
// reward access is spent.
class TRewardWallDialogController : public TDialogControllerBase
{
    Q_OBJECT
    using EDailyRewardStreakState = marok::qmlcomponents::TMarokEnumsQmlType::EDailyRewardStreakState;
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(uint instantRewardAccessAmount READ instantRewardAccessAmount NOTIFY instantRewardAccessAmountChanged)
    Q_PROPERTY(uint dailyRewardJokerAmount READ dailyRewardJokerAmount NOTIFY dailyRewardJokerAmountChanged)
    Q_PROPERTY(uint rewardStreakLength READ rewardStreakLength NOTIFY restingAreaBonusesChanged)
    Q_PROPERTY(QList<QObject*> restingAreaBonuses READ restingAreaBonuses NOTIFY restingAreaBonusesChanged)
    Q_PROPERTY(QString rewardStreakTimeLeft READ rewardStreakTimeLeft NOTIFY timeChanged)
    Q_PROPERTY(double rewardStreakTimeLeftProgress READ rewardStreakTimeLeftProgress NOTIFY timeChanged)
    Q_PROPERTY(QList<QObject*> history READ history NOTIFY historyChanged)
    Q_PROPERTY(QList<QObject*> dailyRewards READ dailyRewards NOTIFY dailyRewardsChanged)
    Q_PROPERTY(uint nextDailyRewardPosition READ nextDailyRewardPosition NOTIFY dailyRewardsChanged)
    Q_PROPERTY(bool isDailyRewardLocked READ isDailyRewardLocked NOTIFY timeChanged)
    Q_PROPERTY(QString dailyRewardTimeToUnlock READ dailyRewardTimeToUnlock NOTIFY timeChanged)
    Q_PROPERTY(double dailyRewardTimeToUnlockProgress READ dailyRewardTimeToUnlockProgress NOTIFY timeChanged)
    Q_PROPERTY(bool isUsingRewardShrine READ isUsingRewardShrine NOTIFY dailyRewardsChanged)
    Q_PROPERTY(uint jokersNeededForCollecting READ jokersNeededForCollecting NOTIFY jokersNeededForCollectingChanged)
    Q_PROPERTY(marok::qmlcomponents::TMarokEnumsQmlType::EDailyRewardStreakState dailyRewardStreakState READ
                   dailyRewardStreakState NOTIFY dailyRewardStreakStateChanged)
    Q_PROPERTY(uint maxDailyRewardJokerAmount READ maxDailyRewardJokerAmount CONSTANT)

public:
    static const QUrl DIALOG_URL;
    static constexpr uint MAX_DAILY_REWARD_JOKER_AMOUNT = 3;
    static constexpr int TIMER_INTERVAL_MILLISECONDS = 1000;

    TRewardWallDialogController(std::shared_ptr<::shared::IClockService> pClock, QQmlEngine* pEngine,
                                QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TRewardWallDialogController() override;

    // The new primary session, or none; an open wall closes first.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);
    // Where the account's premium status is read: it picks the free or the premium reward of each slot.
    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

    void createDialogItem() override;

    bool isPremium() const;
    uint instantRewardAccessAmount() const;
    uint dailyRewardJokerAmount() const;
    uint rewardStreakLength() const;
    QList<QObject*> restingAreaBonuses() const { return m_restingAreaBonuses; }
    QString rewardStreakTimeLeft() const;
    double rewardStreakTimeLeftProgress() const;
    QList<QObject*> history() const { return m_history; }
    QList<QObject*> dailyRewards() const { return m_dailyRewards; }
    uint nextDailyRewardPosition() const;
    bool isDailyRewardLocked() const;
    QString dailyRewardTimeToUnlock() const;
    double dailyRewardTimeToUnlockProgress() const;
    bool isUsingRewardShrine() const;
    uint jokersNeededForCollecting() const;
    EDailyRewardStreakState dailyRewardStreakState() const;
    uint maxDailyRewardJokerAmount() const { return MAX_DAILY_REWARD_JOKER_AMOUNT; }

    // Seconds from now to the streak's end and to the next reward's unlock; 0 without a storage.
    qint64 timeLeft() const;
    qint64 timeToUnlock() const;

    TDailyRewardPickItemsDialogController& pickItemsDialog() { return m_pickItemsDialog; }
    TMessageDialogController& informationDialog() { return m_informationDialog; }
    TMessageDialogController& instantRewardAccessConfirmation() { return m_instantRewardAccessConfirmation; }
    TMessageDialogController& partialCollectConfirmation() { return m_partialCollectConfirmation; }
    const marok::dailyreward::TDailyRewardItemWithCountList& pendingPickedItems() const { return m_pendingPickedItems; }
    bool isTimerActive() const { return m_timer.isActive(); }

    // "HH:MM" of the whole minutes, or a time below a minute (negative ones too) as its two
    // length variants.
    static QString durationText(qint64 seconds);
    // The part of a day the time fills: 0 for a negative time, at most 1.
    static double dayProgress(qint64 seconds);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void premiumStatusChanged();
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    void restingAreaBonusesChanged();
    void timeChanged();
    void historyChanged();
    void dailyRewardsChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void showDialog() override;
    void closeDialog() override;
    void closeButtonClicked();
    void getMoreInstantRewardAccessClicked();
    void getPremiumClicked();
    void historyButtonClicked();
    void collectRewardButtonClicked();

    QString rewardStreakLengthHoverText() const;
    QString jokersNeededCurrencyViewhHoverText() const;
    QString rewardStreakStateHoverText() const;
    QString restingBonusHoverText(int Index) const;
    QString dailyRewardHoverText(int Index) const;
    QString dailyRewardStateHoverText(int Index) const;

    void onPremiumTimeChanged();
    void onDailyRewardHistoryChanged();
    void showConfirmUsOfInstantRewardAccessDialogIfNeeded();
    void onConfirmedPartialCollect();
    void onItemsPicked(marok::dailyreward::TDailyRewardItemWithCountList PickedItems);
    void onConfirmedCollectReward();
    void onCancelCollectReward();
    void requestCollectFixedItemsReward();
    void requestCollectPickItemsReward();

private:
    std::shared_ptr<const marok::dailyreward::TDailyRewardBasic> applicableReward(
        const marok::dailyreward::TDailyRewardSet& slot) const;
    // The reward to collect now: the slot at the next position, once unlocked.
    std::shared_ptr<const marok::dailyreward::TDailyRewardBasic> currentReward() const;
    QString rewardDescription(const std::shared_ptr<const marok::dailyreward::TDailyRewardBasic>& pReward) const;
    QString objectName(const marok::dailyreward::TObjectAppearanceInstanceTypeID& object) const;
    qint64 secondsUntil(qint64 epochSeconds) const;
    void rebuildLists();
    void rebuildRestingAreaBonuses();
    void rebuildDailyRewards();
    void rebuildHistory();
    void showInstantRewardAccessConfirmation();
    void showInformation(const QString& caption, const QString& text);
    void showMessage(TMessageDialogController& dialog, const QString& caption, const QString& text,
                     const std::vector<TMessageDialogButton>& buttons);
    // Publishes the pending collection once the reward is still there to collect.
    void collectPendingReward();

    ::shared::TQtConnectionManager m_connections;
    ::shared::TQtConnectionManager m_storageConnections;
    QTimer m_timer;
    std::shared_ptr<::shared::IClockService> m_pClock;
    TDailyRewardPickItemsDialogController m_pickItemsDialog;
    TMessageDialogController m_informationDialog;
    TMessageDialogController m_instantRewardAccessConfirmation;
    TMessageDialogController m_partialCollectConfirmation;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<marok::dailyreward::TDailyRewardStorage> m_pStorage;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    QList<QObject*> m_restingAreaBonuses;
    QList<QObject*> m_history;
    QList<QObject*> m_dailyRewards;
    marok::dailyreward::TDailyRewardItemWithCountList m_pendingPickedItems;
};

using TRewardWallPart = TControllerPart<TRewardWallDialogController>;

// The reward wall over the client's clock and premium time, publishing to and hearing the
// client's router: the daily reward handler opens and closes it by game actions.
std::unique_ptr<TRewardWallPart> createRewardWallPart(
    const TFeaturePartContext& context, std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

}  // namespace marok::gamewindow
