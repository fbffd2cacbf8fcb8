/*
 * Wraps daily reward values in objects whose properties QML can read. The values are handed over
 * at construction and then stay fixed, except for the amount of an object to pick, whose change
 * signal also refreshes its total weight.
 */
#include "dailyreward/dailyrewardqmlobjects.h"

#include <QDateTime>
#include <QtDebug>

namespace marok::dailyreward {

namespace {

// Two decimals are always shown: 1250 gives "12.50" and 5 gives "0.05".
QString dailyRewardWeightText(quint64 hundredths)
{
    return QString::number(static_cast<double>(hundredths) / 100.0, 'f', 2);
}

}  // namespace

TQmlObjectToPick::TQmlObjectToPick(const QString& name, quint32 weight, quint16 objectId, quint8 amount,
                                   quint8 maximumAmount, QObject* pParent)
    : QObject(pParent)
    , m_name(name)
    , m_weight(weight)
    , m_objectId(objectId)
    , m_amount(amount)
    , m_maximumAmount(maximumAmount)
{
}

QString TQmlObjectToPick::getSingleWeight() const
{
    return dailyRewardWeightText(m_weight);
}

QString TQmlObjectToPick::getTotalWeight() const
{
    // The amount is widened to 64 bits before multiplying, so a large weight cannot overflow 32
    // bits. Three pieces of 1250 make 3750, shown as "37.50".
    return dailyRewardWeightText(static_cast<quint64>(m_amount) * m_weight);
}

void TQmlObjectToPick::setAmount(int amount)
{
    if (amount < 0 || amount > m_maximumAmount) {
        qWarning() << "An amount of" << amount << "of" << m_name << "is outside 0 to" << m_maximumAmount;
        return;
    }
    // Setting the present amount again emits nothing, which spares bindings a needless update.
    if (amount == m_amount)
        return;
    m_amount = static_cast<quint8>(amount);
    Q_EMIT amountChanged();
}

TQmlDailyRewardHistoryEntry::TQmlDailyRewardHistoryEntry(const TDailyRewardHistoryEntry& entry, QObject* pParent)
    : QObject(pParent)
    , m_entry(entry)
{
}

QString TQmlDailyRewardHistoryEntry::getTimestamp() const
{
    return QDateTime::fromSecsSinceEpoch(m_entry.Timestamp, Qt::LocalTime)
        .toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
}

// Both locks compare against the bonus's needed streak. With a threshold of 3, a bonus needing 3
// days is free and one needing 4 needs premium; a streak of exactly 4 unlocks the latter's streak
// condition.
TQmlRestingAreaBonus::TQmlRestingAreaBonus(const TRestingAreaBonus& bonus, quint16 premiumBonusThreshold,
                                           quint16 rewardStreakLength, bool isPremium, QObject* pParent)
    : QObject(pParent)
    , m_bonus(bonus)
    , m_premiumBonusThreshold(premiumBonusThreshold)
    , m_rewardStreakLength(rewardStreakLength)
    , m_isPremium(isPremium)
{
}

TQmlDailyReward::TQmlDailyReward(std::shared_ptr<const TDailyRewardBasic> pReward, QObject* pParent)
    : QObject(pParent)
    , m_pReward(std::move(pReward))
{
}

bool TQmlDailyReward::isPickItemsReward() const
{
    // Without a reward this is false, and so is isFixedItemsReward, so neither kind may be
    // inferred from the other being false.
    return m_pReward && m_pReward->getType() == DAILY_REWARD_TYPE_PICK_ITEMS;
}

bool TQmlDailyReward::isFixedItemsReward() const
{
    return m_pReward && m_pReward->getType() == DAILY_REWARD_TYPE_FIXED_ITEMS;
}

bool TQmlDailyReward::containsXPBoost() const
{
    // The cast gives null both for a missing reward and for one of another kind, so either counts
    // as having no boost.
    const auto* pFixed = dynamic_cast<const TDailyRewardFixedItems*>(m_pReward.get());
    return pFixed && pFixed->XpBoost > 0;
}

}  // namespace marok::dailyreward
