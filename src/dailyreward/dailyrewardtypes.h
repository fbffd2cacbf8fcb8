#pragma once

#include "appearances/objectappearanceinstancetypeid.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::gameactions {
struct TDailyRewardPickedObject;
}

namespace marok::dailyreward {

using TObjectAppearanceInstanceTypeID = marok::appearances::TObjectAppearanceInstanceTypeID;

// One offered or picked object with how many of it.
struct TDailyRewardItemWithCount
{
    TObjectAppearanceInstanceTypeID Item;
    int Count = 0;
};

using TDailyRewardItemWithCountList = std::vector<TDailyRewardItemWithCount>;

// The picked objects as the collect action carries them: type id and count.
std::vector<marok::gameactions::TDailyRewardPickedObject> toPickedObjects(const TDailyRewardItemWithCountList& items);

// The values equal the protocol's reward types.
constexpr int DAILY_REWARD_TYPE_PICK_ITEMS = 1;
constexpr int DAILY_REWARD_TYPE_FIXED_ITEMS = 2;

// One half of a reward set. Rewards are shared immutable values.
class TDailyRewardBasic
{
public:
    virtual ~TDailyRewardBasic() = default;
    virtual int getType() const = 0;
};

// Choose `PickCount` objects from `Items`.
class TDailyRewardPickItems : public TDailyRewardBasic
{
public:
    TDailyRewardPickItems(quint8 pickCount, std::vector<TObjectAppearanceInstanceTypeID> items)
        : PickCount(pickCount)
        , Items(std::move(items))
    {
    }
    int getType() const override { return DAILY_REWARD_TYPE_PICK_ITEMS; }

    quint8 PickCount = 0;
    std::vector<TObjectAppearanceInstanceTypeID> Items;
};

// Fixed objects with counts, and prey wildcards and an XP boost where not 0.
class TDailyRewardFixedItems : public TDailyRewardBasic
{
public:
    TDailyRewardFixedItems(int preyWildcards, int xpBoost, TDailyRewardItemWithCountList items)
        : PreyWildcards(preyWildcards)
        , XpBoost(xpBoost)
        , Items(std::move(items))
    {
    }
    int getType() const override { return DAILY_REWARD_TYPE_FIXED_ITEMS; }

    int PreyWildcards = 0;
    int XpBoost = 0;
    TDailyRewardItemWithCountList Items;
};

struct TDailyRewardSet
{
    std::shared_ptr<const TDailyRewardBasic> Free;
    std::shared_ptr<const TDailyRewardBasic> Premium;
};

struct TRestingAreaBonus
{
    // The reward streak length that unlocks the bonus.
    quint16 StreakLength = 0;
    QString Text;
};

// The values equal the protocol's history types.
constexpr int DAILY_REWARD_HISTORY_CHANGED_BY_SUPPORT = 1;

struct TDailyRewardHistoryEntry
{
    // Seconds since the epoch.
    qint64 Timestamp = 0;
    // 0 collection, 1 changed by support, 2 joker gained.
    int Type = 0;
    QString Description;
    quint16 NewRewardStreakLength = 0;

    bool operator==(const TDailyRewardHistoryEntry& other) const
    {
        return Timestamp == other.Timestamp && Type == other.Type && Description == other.Description
            && NewRewardStreakLength == other.NewRewardStreakLength;
    }
    bool operator!=(const TDailyRewardHistoryEntry& other) const { return !(*this == other); }
};

}  // namespace marok::dailyreward
