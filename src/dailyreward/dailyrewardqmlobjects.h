#pragma once

#include "dailyreward/dailyrewardtypes.h"

#include <QObject>
#include <QString>

#include <memory>

namespace marok::dailyreward {

// One offered object of a pick-items reward, with how many of it the player picks. Weights are
// in hundredths and shown with two decimals.
class TQmlObjectToPick : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString singleWeight READ getSingleWeight CONSTANT)
    Q_PROPERTY(int objectID READ getObjectID CONSTANT)
    Q_PROPERTY(QString totalWeight READ getTotalWeight NOTIFY amountChanged)
    Q_PROPERTY(int amount READ getAmount WRITE setAmount NOTIFY amountChanged)

public:
    // The amount stays within 0 .. maximumAmount (the reward's pick count).
    TQmlObjectToPick(const QString& name, quint32 weight, quint16 objectId, quint8 amount, quint8 maximumAmount = 255,
                     QObject* pParent = nullptr);

    QString getName() const { return m_name; }
    QString getSingleWeight() const;
    int getObjectID() const { return m_objectId; }
    QString getTotalWeight() const;
    int getAmount() const { return m_amount; }
    // Of one piece, in hundredths of an ounce.
    quint32 getWeight() const { return m_weight; }

public Q_SLOTS:
    // An amount outside 0 .. the maximum is logged and changes nothing: cutting it to 8 bits
    // would pick another number than the player asked for.
    void setAmount(int amount);

Q_SIGNALS:
    void amountChanged();

private:
    QString m_name;
    quint32 m_weight;
    quint16 m_objectId;
    quint8 m_amount;
    quint8 m_maximumAmount;
};

// One history entry as the reward wall's history lists it.
class TQmlDailyRewardHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ getTimestamp CONSTANT)
    Q_PROPERTY(bool changedBySupport READ isChangedBySupport CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(int newRewardStreakLength READ getNewRewardStreakLength CONSTANT)

public:
    explicit TQmlDailyRewardHistoryEntry(const TDailyRewardHistoryEntry& entry, QObject* pParent = nullptr);

    // The entry's time in local time, "yyyy-MM-dd, HH:mm:ss".
    QString getTimestamp() const;
    bool isChangedBySupport() const { return m_entry.Type == DAILY_REWARD_HISTORY_CHANGED_BY_SUPPORT; }
    QString getDescription() const { return m_entry.Description; }
    int getNewRewardStreakLength() const { return m_entry.NewRewardStreakLength; }

private:
    TDailyRewardHistoryEntry m_entry;
};

// One resting-area bonus with what keeps it locked for this character.
class TQmlRestingAreaBonus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool needsPremium READ getNeedsPremium CONSTANT)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT)
    Q_PROPERTY(int neededRewardStreakLength READ getNeededRewardStreakLength CONSTANT)
    Q_PROPERTY(bool isLockedByRewardStreakLength READ isLockedByRewardStreakLength CONSTANT)

public:
    TQmlRestingAreaBonus(const TRestingAreaBonus& bonus, quint16 premiumBonusThreshold, quint16 rewardStreakLength,
                         bool isPremium, QObject* pParent = nullptr);

    bool getNeedsPremium() const { return m_premiumBonusThreshold < m_bonus.StreakLength; }
    bool isLockedByPremium() const { return getNeedsPremium() && !m_isPremium; }
    int getNeededRewardStreakLength() const { return m_bonus.StreakLength; }
    bool isLockedByRewardStreakLength() const { return m_rewardStreakLength < m_bonus.StreakLength; }

private:
    TRestingAreaBonus m_bonus;
    quint16 m_premiumBonusThreshold;
    quint16 m_rewardStreakLength;
    bool m_isPremium;
};

// One reward of the row, by its kind.
class TQmlDailyReward : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPickItemsReward READ isPickItemsReward CONSTANT)
    Q_PROPERTY(bool isFixedItemsReward READ isFixedItemsReward CONSTANT)
    Q_PROPERTY(bool containsXPBoost READ containsXPBoost CONSTANT)

public:
    explicit TQmlDailyReward(std::shared_ptr<const TDailyRewardBasic> pReward, QObject* pParent = nullptr);

    bool isPickItemsReward() const;
    bool isFixedItemsReward() const;
    bool containsXPBoost() const;

private:
    std::shared_ptr<const TDailyRewardBasic> m_pReward;
};

}  // namespace marok::dailyreward
