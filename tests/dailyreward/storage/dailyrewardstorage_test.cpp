// The daily reward storage's row assembly and the value objects the reward wall shows.
#include "dailyreward/dailyrewardqmlobjects.h"
#include "dailyreward/dailyrewardstorage.h"
#include "gameactions/dialogactions.h"
#include "main/scopedtimezone.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace dailyrewardstorage_test {

using marok::dailyreward::TDailyRewardPickItems;
using marok::dailyreward::TDailyRewardStorage;
using marok::dailyreward::TObjectAppearanceInstanceTypeID;

// Checks the reward storage first and then the small value objects made for display. Rewards enter
// the storage one half at a time, free or premium, and become a row only when finishAddReward is
// called with both halves present. The value objects are built directly from plain numbers,
// without a storage, and tested for their formatting, limits and lock rules. This helper supplies
// objects that differ only in their type id.
TObjectAppearanceInstanceTypeID plainObject(quint16 typeId)
{
    TObjectAppearanceInstanceTypeID identity;
    identity.typeId = typeId;
    return identity;
}

// Runs `check` with the process's local time zone set to `zone`, then restores the old one.
template <typename Check>
void withLocalTimeZone(const char* zone, Check check)
{
    // The scope needs a name. An unnamed temporary would be destroyed at the end of its own line,
    // and the check would run in the old time zone.
    const marok::test::TScopedTimeZone scope(zone);
    check();
}

TEST(DailyRewardStorage, ASecondRewardForTheSameHalfReplacesTheFirst)
{
    TDailyRewardStorage storage;
    storage.addPickItemsReward(false, 1, {plainObject(1)});
    // The flag false selects the free half again before the row is finished, so this reward with
    // two objects takes the place of the one above.
    storage.addPickItemsReward(false, 2, {plainObject(2), plainObject(3)});
    // A premium half with no boost, no items and zero in its numbers still counts as set, so the
    // row can be finished.
    storage.addFixedItemsReward(true, 0, 0, {}, {});
    storage.finishAddReward();

    const auto row = storage.getDailyRewards();
    ASSERT_EQ(row.size(), 1u);
    // The row holds its halves through a base type, so the cast also checks the kind of reward. It
    // gives null for any other kind, which the next line catches before the pointer is used.
    const auto* pFree = dynamic_cast<const TDailyRewardPickItems*>(row[0].Free.get());
    ASSERT_NE(pFree, nullptr);
    EXPECT_EQ(pFree->PickCount, 2);
    EXPECT_EQ(pFree->Items.size(), 2u);
}

TEST(DailyRewardStorage, IncompleteSetsAndUnpairedCountsThrowAndKeepTheRow)
{
    TDailyRewardStorage storage;
    storage.addPickItemsReward(false, 1, {plainObject(1)});
    storage.addPickItemsReward(true, 1, {plainObject(1)});
    storage.finishAddReward();

    // Only the free half is set after a complete row, so finishing has to fail. The half remains
    // pending and is used again at the end of the test.
    storage.addPickItemsReward(false, 1, {plainObject(4)});
    try {
        storage.finishAddReward();
        ADD_FAILURE() << "a set without its premium half was added";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Both free and premium reward must be set before finishAddReward");
    }
    try {
        // Two objects with one count can't be paired. The call has to throw without setting the
        // premium half or touching the finished row.
        storage.addFixedItemsReward(true, 1, 1, {plainObject(5), plainObject(6)}, {3});
        ADD_FAILURE() << "two objects were paired with one count";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Number of elements in ItemList do not match number of elements in ItemCounts.");
    }
    EXPECT_EQ(storage.getDailyRewards().size(), 1u);

    // Supplies only the premium half. Finishing can succeed only if the free half with object 4
    // survived both exceptions, and this gives the second row.
    storage.addFixedItemsReward(true, 1, 1, {plainObject(5)}, {3});
    storage.finishAddReward();
    EXPECT_EQ(storage.getDailyRewards().size(), 2u) << "the free half waited for its premium half";
}

TEST(DailyRewardStorage, BonusesAscendByStreakLengthKeepingArrivalOrderForEqualLengths)
{
    TDailyRewardStorage storage;
    // Length 7 arrives twice, first with a and last with d. The expected 7a before 7d shows that
    // sorting keeps the order of arrival among equal lengths.
    for (const auto& bonus :
         {std::make_pair(7, "a"), std::make_pair(2, "b"), std::make_pair(30, "c"), std::make_pair(7, "d")})
        storage.addRestingAreaBonus(static_cast<quint16>(bonus.first), QString::fromLatin1(bonus.second));
    QStringList order;
    for (const auto& bonus : storage.getRestingAreaBonuses())
        order << QStringLiteral("%1%2").arg(bonus.StreakLength).arg(bonus.Text);
    EXPECT_EQ(order, (QStringList{"2b", "7a", "7d", "30c"}));
    EXPECT_EQ(storage.getDailyRewardStreakState(), 3);
}

TEST(DailyRewardValueObjects, WeightsShowHundredthsWithTwoDecimals)
{
    struct TCase
    {
        quint32 weight;
        quint8 amount;
        const char* single;
        const char* total;
    };
    // Weights are whole hundredths: 1250 times 3 is 3750, shown as 37.50. An amount of 0 still
    // shows two decimals. The last row takes the largest 8-bit amount: 7 times 255 is 1785, too
    // large for eight bits, and has to show as 17.85.
    const TCase cases[] = {{1250, 3, "12.50", "37.50"}, {1250, 0, "12.50", "0.00"}, {7, 255, "0.07", "17.85"}};
    for (const TCase& testCase : cases) {
        marok::dailyreward::TQmlObjectToPick object(QStringLiteral("mana potion"), testCase.weight, 0x0BB8,
                                                    testCase.amount);
        SCOPED_TRACE(testCase.total);
        EXPECT_EQ(object.getSingleWeight(), QString::fromLatin1(testCase.single));
        EXPECT_EQ(object.getTotalWeight(), QString::fromLatin1(testCase.total));
    }
}

TEST(DailyRewardValueObjects, AmountStaysWithinItsMaximumAndSignalsOnChange)
{
    // The last two arguments are the starting amount 1 and the maximum 3.
    marok::dailyreward::TQmlObjectToPick object(QStringLiteral("arrow"), 100, 0x0C00, 1, 3);
    QSignalSpy changed(&object, &marok::dailyreward::TQmlObjectToPick::amountChanged);
    // Outside 0 .. 3 nothing changes (not the low 8 bits of 300, which are 44).
    for (const int refused : {300, 4, -1})
        object.setAmount(refused);
    EXPECT_EQ(object.getAmount(), 1);
    EXPECT_TRUE(changed.isEmpty());
    object.setAmount(3);
    EXPECT_EQ(object.getAmount(), 3);
    // Going from 1 to 3 and back to 1 gives two signals. Setting 1 once more changes nothing and
    // has to stay silent, so the count is 2.
    object.setAmount(1);
    object.setAmount(1);
    EXPECT_EQ(changed.count(), 2);
    // The total follows the current amount: 100 hundredths times 1.
    EXPECT_EQ(object.getTotalWeight(), QStringLiteral("1.00"));
}

TEST(DailyRewardValueObjects, HistoryEntriesShowLocalTimeAndWhoChangedThem)
{
    withLocalTimeZone("Europe/Berlin", [] {
        // 2026-07-01 10:00:05 UTC, summer time in Berlin.
        const marok::dailyreward::TQmlDailyRewardHistoryEntry support({1782900005, 1, QStringLiteral("fixed"), 9});
        // The zone is fixed for the test, so the result doesn't depend on the machine. Berlin is
        // two hours ahead of UTC in summer, which turns 10:00:05 into 12:00:05.
        EXPECT_EQ(support.getTimestamp(), QStringLiteral("2026-07-01, 12:00:05"));
        EXPECT_TRUE(support.isChangedBySupport());
        EXPECT_EQ(support.getNewRewardStreakLength(), 9);
        // Same time, but with 0 in the second field where the entry above has 1; that field
        // decides who made the change.
        const marok::dailyreward::TQmlDailyRewardHistoryEntry collected({1782900005, 0, QStringLiteral("got"), 10});
        EXPECT_FALSE(collected.isChangedBySupport());
    });
}

TEST(DailyRewardValueObjects, RewardsTellTheirKindAndBonusesTheirLocks)
{
    using marok::dailyreward::TQmlDailyReward;
    // The kind comes from the type of the reward, so an empty object list is still a pick reward.
    const TQmlDailyReward pick(
        std::make_shared<TDailyRewardPickItems>(1, std::vector<TObjectAppearanceInstanceTypeID>{}));
    const TQmlDailyReward boost(std::make_shared<marok::dailyreward::TDailyRewardFixedItems>(
        0, 30, marok::dailyreward::TDailyRewardItemWithCountList{}));
    // The second number decides about the boost: 30 above counts as one, 0 here doesn't. The 2 in
    // front must not be mistaken for it.
    const TQmlDailyReward noBoost(std::make_shared<marok::dailyreward::TDailyRewardFixedItems>(
        2, 0, marok::dailyreward::TDailyRewardItemWithCountList{}));
    EXPECT_TRUE(pick.isPickItemsReward());
    EXPECT_FALSE(pick.containsXPBoost());
    EXPECT_TRUE(boost.isFixedItemsReward());
    EXPECT_TRUE(boost.containsXPBoost());
    EXPECT_FALSE(noBoost.containsXPBoost());

    // A threshold of 10 days: the 30-day bonus needs premium, which a free account lacks.
    const marok::dailyreward::TQmlRestingAreaBonus bonus({30, QStringLiteral("Soul")}, 10, 12, false);
    // 30 lies above the threshold of 10, so premium is needed, and the false passed for the
    // account locks it. The streak of 12 is shorter than 30, so the second lock applies
    // independently of the first.
    EXPECT_TRUE(bonus.getNeedsPremium());
    EXPECT_TRUE(bonus.isLockedByPremium());
    EXPECT_TRUE(bonus.isLockedByRewardStreakLength());
    // 7 lies below the threshold, so the missing premium doesn't matter. The streak equals the
    // required length, which is already enough to unlock the bonus.
    const marok::dailyreward::TQmlRestingAreaBonus early({7, QStringLiteral("Stamina")}, 10, 7, false);
    EXPECT_FALSE(early.getNeedsPremium());
    EXPECT_FALSE(early.isLockedByPremium());
    EXPECT_FALSE(early.isLockedByRewardStreakLength());
}

TEST(DailyRewardValueObjects, PickedItemsBecomeTypeIdsAndCounts)
{
    // The count 300 needs more than eight bits and has to arrive whole; cut to eight bits it would
    // be 44. The order of the items is kept as well.
    marok::dailyreward::TDailyRewardItemWithCountList items{{plainObject(0x0BB8), 2}, {plainObject(0x0C00), 300}};
    const auto picked = marok::dailyreward::toPickedObjects(items);
    EXPECT_EQ(picked, (std::vector<marok::gameactions::TDailyRewardPickedObject>{{0x0BB8, 2}, {0x0C00, 300}}));
}

}  // namespace dailyrewardstorage_test
