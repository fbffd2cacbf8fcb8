// Object counts by (type, tier): a signal only on a real change, and lookups by tier.
#include "container/inventorycontainer.h"
#include "container/objectcountstorage.h"
#include "container/stashstorage.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using marok::container::TObjectCountKey;
using marok::container::TObjectCountStorage;

TEST(ObjectCountStorage, SignalsOnlyWhenTheCountsChange)
{
    TObjectCountStorage storage;
    QSignalSpy changed(&storage, &TObjectCountStorage::objectCountsChanged);

    // Clearing an empty storage, or setting empty counts on it, changes nothing and must not
    // signal.
    storage.clear();
    storage.setObjectCounts({});
    EXPECT_EQ(changed.count(), 0);

    const TObjectCountStorage::TObjectCounts counts = {{{3031, 0}, 100}, {{3031, 2}, 5}};
    storage.setObjectCounts(counts);
    EXPECT_EQ(changed.count(), 1);
    storage.setObjectCounts(counts);
    EXPECT_EQ(changed.count(), 1);

    // This changes a count and keeps the keys, while the next call changes a key, 3031 to 3032,
    // and keeps the counts. Both must signal, so the comparison has to cover keys and counts
    // alike.
    storage.setObjectCounts({{{3031, 0}, 100}, {{3031, 2}, 6}});
    EXPECT_EQ(changed.count(), 2);
    storage.setObjectCounts({{{3031, 0}, 100}, {{3032, 2}, 6}});
    EXPECT_EQ(changed.count(), 3);

    storage.clear();
    EXPECT_EQ(changed.count(), 4);
    EXPECT_TRUE(storage.getObjectCounts().empty());
    storage.clear();
    EXPECT_EQ(changed.count(), 4);
}

TEST(ObjectCountStorage, LookupsByTierAnswerZeroWhenAbsent)
{
    TObjectCountStorage storage;
    storage.setObjectCounts({{{3031, 1}, 7}, {{3031, 2}, 9}, {{3035, 0}, 4}});
    // Without a tier the lookup means tier 0 and does not add up the tiers: type 3031 answers 0
    // here although 7 and 9 are held at tiers 1 and 2.
    EXPECT_EQ(storage.getObjectCount(3031), 0u);
    EXPECT_EQ(storage.getObjectCount(3031, 1), 7u);
    EXPECT_EQ(storage.getObjectCount(3031, 2), 9u);
    EXPECT_EQ(storage.getObjectCount(3035), 4u);
    EXPECT_EQ(storage.getObjectCount(3036, 0), 0u);
}

TEST(ObjectCountStorage, KeysOrderByTypeThenTier)
{
    EXPECT_LT((TObjectCountKey{1, 9}), (TObjectCountKey{2, 0}));
    EXPECT_LT((TObjectCountKey{2, 0}), (TObjectCountKey{2, 1}));
    // A key must not be less than itself, since ordered containers need a strict order to
    // recognise equal keys.
    EXPECT_FALSE((TObjectCountKey{2, 1}) < (TObjectCountKey{2, 1}));
}

TEST(ObjectCountStorage, TheStashIsAnObjectCountStorage)
{
    marok::container::TStashStorage stash;
    // The spy names the signal of the base class, so the stash has to report its changes through
    // the inherited signal.
    QSignalSpy changed(&stash, &TObjectCountStorage::objectCountsChanged);
    stash.setObjectCounts({{{3031, 0}, 1}});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stash.getObjectCount(3031), 1u);
}

TEST(InventoryTables, PositionsAndFlickerWaves)
{
    // The two sets differ only in position 11, which is carried but not worn on the body.
    const std::set<int> carried = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const std::set<int> worn = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(marok::container::inventoryPositionsWithStoreInbox(), carried);
    EXPECT_EQ(marok::container::inventoryBodyPositions(), worn);

    const auto& waves = marok::container::lightFlickerWaves();
    // The periods are 500 times the primes 31, 43 and 67, so waves of these lengths line up again
    // only after 44,655,500 ms, a little over twelve hours.
    EXPECT_EQ(waves[0].periodMs, 15500);
    EXPECT_EQ(waves[1].periodMs, 21500);
    EXPECT_EQ(waves[2].periodMs, 33500);
    EXPECT_FLOAT_EQ(waves[1].secondPositionWeight, -0.25f);
    EXPECT_FLOAT_EQ(waves[2].firstPositionWeight, 0.125f);
    EXPECT_FLOAT_EQ(waves[0].amplitude, 0.25f);
}

}  // namespace
