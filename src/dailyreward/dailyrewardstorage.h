#pragma once

#include "dailyreward/dailyrewardtypes.h"

#include <QObject>
#include <QString>

#include <vector>

namespace marok::dailyreward {

// What the server says about the character's daily reward, per game session. Only the six
// signalled values announce their changes; the dialogs read the rest when they show.
class TDailyRewardStorage : public QObject
{
    Q_OBJECT

public:
    // The streak state before the server sends one: frozen.
    static constexpr int INITIAL_STREAK_STATE = 3;

    explicit TDailyRewardStorage(QObject* pParent = nullptr);
    ~TDailyRewardStorage() override;

    virtual void setInstantRewardAccessAmount(const int& amount);
    virtual int getInstantRewardAccessAmount() const { return m_InstantRewardAccessAmount; }
    virtual void setDailyRewardJokerAmount(const quint16& amount);
    virtual quint16 getDailyRewardJokerAmount() const { return m_DailyRewardJokerAmount; }
    virtual void clearRestingAreaBonuses();
    virtual std::vector<TRestingAreaBonus> getRestingAreaBonuses() const { return m_RestingAreaBonuses; }
    // Keeps the list ascending by streak length; equal lengths keep the order they came in.
    virtual void addRestingAreaBonus(quint16 streakLength, const QString& text);
    virtual void setPremiumBonusThreshold(const quint16& threshold);
    virtual quint16 getPremiumBonusThreshold() const { return m_PremiumBonusThreshold; }
    virtual void setRewardStreakLength(const quint16& length);
    virtual quint16 getRewardStreakLength() const { return m_RewardStreakLength; }
    // Seconds since the epoch.
    virtual void setRewardStreakEndTime(const qint64& epochSeconds);
    virtual qint64 getRewardStreakEndTime() const { return m_RewardStreakEndTime; }
    virtual void clearDailyRewards();
    virtual std::vector<TDailyRewardSet> getDailyRewards() const { return m_DailyRewards; }
    virtual void discardPendingReward();
    // Appends the pending set to the row. Throws std::runtime_error while a half is missing;
    // the row and the pending set then stay.
    virtual void finishAddReward();
    virtual void addPickItemsReward(bool premium, quint8 pickCount,
                                    const std::vector<TObjectAppearanceInstanceTypeID>& items);
    // Throws std::invalid_argument, changing nothing, when the lists differ in length.
    virtual void addFixedItemsReward(bool premium, int preyWildcards, int xpBoost,
                                     const std::vector<TObjectAppearanceInstanceTypeID>& items,
                                     const std::vector<quint8>& counts);
    // Signals only when the list differs.
    virtual void setHistory(const std::vector<TDailyRewardHistoryEntry>& history);
    virtual std::vector<TDailyRewardHistoryEntry> getHistory() const { return m_History; }
    virtual void setNextDailyRewardPosition(const quint8& position);
    virtual quint8 getNextDailyRewardPosition() const { return m_NextDailyRewardPosition; }
    // Seconds since the epoch.
    virtual void setNextRewardUnlockTime(const qint64& epochSeconds);
    virtual qint64 getNextRewardUnlockTime() const { return m_NextRewardUnlockTime; }
    virtual void setUsingRewardShrine(bool usingRewardShrine);
    virtual bool isUsingRewardShrine() const { return m_IsUsingRewardShrine; }
    // 0 fully, 1 partially, 2 not collectable, with the server's explanation.
    virtual void setCollectableState(const int& state, const QString& text);
    virtual int getCollectableState() const { return m_CollectableState; }
    virtual QString getCollectableStateText() const { return m_CollectableStateText; }
    virtual void setJokersNeededForCollecting(const quint16& jokers);
    virtual quint16 getJokersNeededForCollecting() const { return m_JokersNeededForCollecting; }
    // 0 already collected, 1 expired, 2 running, 3 frozen, 4 never collected.
    virtual void setDailyRewardStreakState(const int& state);
    virtual int getDailyRewardStreakState() const { return m_DailyRewardStreakState; }
    virtual void setDailyRewardReadyToPickUp(bool readyToPickUp);
    virtual bool isDailyRewardReadyToPickUp() const { return m_DailyRewardReadyToPickUp; }

Q_SIGNALS:
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    void dailyRewardHistoryChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();
    void dailyRewardReadyToPickUpChanged();

private:
    void putPendingReward(bool premium, std::shared_ptr<const TDailyRewardBasic> pReward);

    int m_InstantRewardAccessAmount = 0;
    quint16 m_DailyRewardJokerAmount = 0;
    std::vector<TRestingAreaBonus> m_RestingAreaBonuses;
    quint16 m_PremiumBonusThreshold = 0;
    std::vector<TDailyRewardSet> m_DailyRewards;
    TDailyRewardSet m_PendingReward;
    quint16 m_RewardStreakLength = 0;
    qint64 m_RewardStreakEndTime = 0;
    std::vector<TDailyRewardHistoryEntry> m_History;
    quint8 m_NextDailyRewardPosition = 0;
    qint64 m_NextRewardUnlockTime = 0;
    bool m_IsUsingRewardShrine = false;
    int m_CollectableState = 0;
    QString m_CollectableStateText;
    quint16 m_JokersNeededForCollecting = 0;
    int m_DailyRewardStreakState = INITIAL_STREAK_STATE;
    bool m_DailyRewardReadyToPickUp = false;
};

}  // namespace marok::dailyreward
