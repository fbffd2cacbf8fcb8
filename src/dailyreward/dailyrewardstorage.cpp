/*
 * Keeps the session's daily reward values and assembles the reward row set by set. Values with a
 * change signal go through one helper that stores and emits only on a real difference; the other
 * setters just assign. A reward set grows in a pending slot: addPickItemsReward and
 * addFixedItemsReward each fill its free or premium half, and finishAddReward appends it to the
 * row and empties the slot. clearDailyRewards empties the finished row only, so a half-built set
 * survives it until discardPendingReward.
 */
#include "dailyreward/dailyrewardstorage.h"

#include <algorithm>
#include <stdexcept>

namespace marok::dailyreward {

namespace {

// The signal comes in as a member pointer, which lets one body serve every signalled field. Value
// is deduced from both the field and the new value, so their types must match exactly.
template <typename Value>
void assignDailyRewardField(TDailyRewardStorage& storage, Value& field, const Value& value,
                            void (TDailyRewardStorage::*changed)())
{
    // An equal value returns silently: setting a joker amount of 0 on a fresh storage emits
    // nothing, because the field starts at 0.
    if (field == value)
        return;
    // Stored before the signal goes out, so a directly connected slot that calls the getter
    // already sees the new value.
    field = value;
    Q_EMIT(storage.*changed)();
}

}  // namespace

TDailyRewardStorage::TDailyRewardStorage(QObject* pParent)
    : QObject(pParent)
{
}

TDailyRewardStorage::~TDailyRewardStorage() = default;

void TDailyRewardStorage::setInstantRewardAccessAmount(const int& amount)
{
    assignDailyRewardField(*this, m_InstantRewardAccessAmount, amount,
                           &TDailyRewardStorage::instantRewardAccessAmountChanged);
}

void TDailyRewardStorage::setDailyRewardJokerAmount(const quint16& amount)
{
    assignDailyRewardField(*this, m_DailyRewardJokerAmount, amount,
                           &TDailyRewardStorage::dailyRewardJokerAmountChanged);
}

void TDailyRewardStorage::clearRestingAreaBonuses()
{
    m_RestingAreaBonuses.clear();
}

void TDailyRewardStorage::addRestingAreaBonus(quint16 streakLength, const QString& text)
{
    m_RestingAreaBonuses.push_back({streakLength, text});
    // The new entry sits last before sorting, so stability places it behind entries of equal
    // length. With lengths 2, 3, 5 present, adding another 3 gives 2, 3, 3, 5 with the new one
    // third.
    std::stable_sort(m_RestingAreaBonuses.begin(), m_RestingAreaBonuses.end(),
                     [](const TRestingAreaBonus& left, const TRestingAreaBonus& right) {
                         return left.StreakLength < right.StreakLength;
                     });
}

void TDailyRewardStorage::setPremiumBonusThreshold(const quint16& threshold)
{
    m_PremiumBonusThreshold = threshold;
}

void TDailyRewardStorage::setRewardStreakLength(const quint16& length)
{
    m_RewardStreakLength = length;
}

void TDailyRewardStorage::setRewardStreakEndTime(const qint64& epochSeconds)
{
    m_RewardStreakEndTime = epochSeconds;
}

void TDailyRewardStorage::clearDailyRewards()
{
    m_DailyRewards.clear();
}

void TDailyRewardStorage::discardPendingReward()
{
    // A fresh set has two null halves, which is the state finishAddReward recognises as
    // incomplete.
    m_PendingReward = TDailyRewardSet();
}

void TDailyRewardStorage::finishAddReward()
{
    // Checked before the row is touched, so a failed call leaves the half already given in place
    // and the other can still be added.
    if (!m_PendingReward.Free || !m_PendingReward.Premium)
        throw std::runtime_error("Both free and premium reward must be set before finishAddReward");
    m_DailyRewards.push_back(m_PendingReward);
    // Without this reset the old halves would satisfy the check for the next set, even if only one
    // new half had been supplied.
    discardPendingReward();
}

// Giving the same half twice before finishAddReward keeps the later reward.
void TDailyRewardStorage::putPendingReward(bool premium, std::shared_ptr<const TDailyRewardBasic> pReward)
{
    (premium ? m_PendingReward.Premium : m_PendingReward.Free) = std::move(pReward);
}

void TDailyRewardStorage::addPickItemsReward(bool premium, quint8 pickCount,
                                             const std::vector<TObjectAppearanceInstanceTypeID>& items)
{
    putPendingReward(premium, std::make_shared<TDailyRewardPickItems>(pickCount, items));
}

void TDailyRewardStorage::addFixedItemsReward(bool premium, int preyWildcards, int xpBoost,
                                              const std::vector<TObjectAppearanceInstanceTypeID>& items,
                                              const std::vector<quint8>& counts)
{
    // The loop below indexes both lists with the same position, so equal lengths are its
    // precondition. Items A, B with counts 5, 1 become the pairs A with 5 and B with 1.
    if (items.size() != counts.size())
        throw std::invalid_argument("Number of elements in ItemList do not match number of elements in ItemCounts.");
    TDailyRewardItemWithCountList pairs;
    pairs.reserve(items.size());
    for (std::size_t index = 0; index < items.size(); ++index)
        pairs.push_back({items[index], counts[index]});
    putPendingReward(premium, std::make_shared<TDailyRewardFixedItems>(preyWildcards, xpBoost, std::move(pairs)));
}

void TDailyRewardStorage::setHistory(const std::vector<TDailyRewardHistoryEntry>& history)
{
    // The comparison covers length, order and all entry fields, so the same entries in another
    // order count as a change.
    assignDailyRewardField(*this, m_History, history, &TDailyRewardStorage::dailyRewardHistoryChanged);
}

void TDailyRewardStorage::setNextDailyRewardPosition(const quint8& position)
{
    m_NextDailyRewardPosition = position;
}

void TDailyRewardStorage::setNextRewardUnlockTime(const qint64& epochSeconds)
{
    m_NextRewardUnlockTime = epochSeconds;
}

void TDailyRewardStorage::setUsingRewardShrine(bool usingRewardShrine)
{
    m_IsUsingRewardShrine = usingRewardShrine;
}

void TDailyRewardStorage::setCollectableState(const int& state, const QString& text)
{
    m_CollectableState = state;
    m_CollectableStateText = text;
}

void TDailyRewardStorage::setJokersNeededForCollecting(const quint16& jokers)
{
    assignDailyRewardField(*this, m_JokersNeededForCollecting, jokers,
                           &TDailyRewardStorage::jokersNeededForCollectingChanged);
}

void TDailyRewardStorage::setDailyRewardStreakState(const int& state)
{
    // The field starts at INITIAL_STREAK_STATE, so a first state of 3 emits no signal.
    assignDailyRewardField(*this, m_DailyRewardStreakState, state, &TDailyRewardStorage::dailyRewardStreakStateChanged);
}

void TDailyRewardStorage::setDailyRewardReadyToPickUp(bool readyToPickUp)
{
    assignDailyRewardField(*this, m_DailyRewardReadyToPickUp, readyToPickUp,
                           &TDailyRewardStorage::dailyRewardReadyToPickUpChanged);
}

}  // namespace marok::dailyreward
