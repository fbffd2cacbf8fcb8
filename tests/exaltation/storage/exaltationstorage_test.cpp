/*
 * Checks the data kept for exaltation: gold prices by classification and tier, the tier lists
 * derived from them, and the groups, balances and history beside them. Base data arrives in
 * updates that add to the price table and are reported each time. The other setters compare with
 * the stored value first and emit their signal on a real change. Signal spies are attached before
 * the calls they count, since a spy sees nothing emitted earlier.
 */
#include "exaltation/exaltationstorage.h"

#include <QSignalSpy>

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

using marok::exaltation::TExaltationGoldCost;
using marok::exaltation::TExaltationObject;
using marok::exaltation::TExaltationStorage;
using marok::exaltation::TTransferGroup;

namespace {

// Varies the price table alone; the other base values are fixed. An entry reads price, tier,
// classification, so {500, 3, 4} is 500 gold for tier 3 of classification 4.
void setGoldCosts(TExaltationStorage& storage, const std::vector<TExaltationGoldCost>& costs)
{
    storage.setBaseData(20, 3, 50, 75, 225, 100, 100, 50, 15, 50, costs);
}

TEST(ExaltationStorageUpgradeData, EmptyBeforeAnyBaseData)
{
    const TExaltationStorage storage;
    EXPECT_TRUE(storage.getUpgradeClassifications().empty());
    // An unknown classification gives an empty list, unlike the price getters, which throw.
    EXPECT_TRUE(storage.getUpgradeTiers(1).empty());
    EXPECT_TRUE(storage.getAllUpgradeTiers().empty());
}

TEST(ExaltationStorageUpgradeData, TiersEndOneAboveTheHighestAndBaseDataAccumulates)
{
    TExaltationStorage storage;
    QSignalSpy changed(&storage, &TExaltationStorage::baseDataChanged);
    setGoldCosts(storage, {{500, 3, 4}, {100, 1, 4}});
    // Adds classification 2 and names tier 1 of classification 4 again with another price. That
    // tier must still be listed once.
    setGoldCosts(storage, {{900, 0, 2}, {700, 7, 2}, {110, 1, 4}});
    EXPECT_EQ(changed.count(), 2);

    EXPECT_EQ(storage.getUpgradeClassifications(), (std::vector<quint8>{2, 4}));
    // The priced tiers 1 and 3 in ascending order, then 3 + 1 = 4 as the end. For classification 2
    // the end is 7 + 1 = 8, and the combined list contains both ends.
    EXPECT_EQ(storage.getUpgradeTiers(4), (std::vector<quint8>{1, 3, 4}));
    EXPECT_EQ(storage.getUpgradeTiers(2), (std::vector<quint8>{0, 7, 8}));
    EXPECT_TRUE(storage.getUpgradeTiers(3).empty());
    EXPECT_EQ(storage.getAllUpgradeTiers(), (std::vector<quint8>{0, 1, 3, 4, 7, 8}));

    // An empty update changes no upgrade data but is still reported.
    setGoldCosts(storage, {});
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(storage.getUpgradeClassifications(), (std::vector<quint8>{2, 4}));
}

TEST(ExaltationStorageGoldCosts, FusionAndTransferPricesAndWhatTheTableLacks)
{
    TExaltationStorage storage;
    setGoldCosts(storage, {{100, 0, 1}, {200, 1, 1}, {900, 255, 2}});
    EXPECT_EQ(storage.getFusionGoldCost(1, 1), 200u);
    // A transfer pays for the tier below the source's, in 8 bits: tier 0 asks for tier 255.
    EXPECT_EQ(storage.getTransferGoldCost(1, 1), 100u);
    // 0 - 1 wraps to 255 in 8 bits, and classification 2 has a price of 900 for that tier.
    EXPECT_EQ(storage.getTransferGoldCost(2, 0), 900u);
    EXPECT_EQ(storage.getBaseTierLoss(), 100);

    struct TCase
    {
        quint8 classification;
        quint8 tier;
        bool has;
    };
    for (const TCase& testCase : {TCase{1, 0, true}, TCase{1, 2, false}, TCase{3, 0, false}, TCase{2, 255, true}}) {
        // Cast to int because 8-bit values would be printed as characters.
        SCOPED_TRACE(testing::Message() << int(testCase.classification) << "/" << int(testCase.tier));
        EXPECT_EQ(storage.hasGoldCost(testCase.classification, testCase.tier), testCase.has);
        if (!testCase.has) {
            EXPECT_THROW(storage.getFusionGoldCost(testCase.classification, testCase.tier), std::out_of_range);
        }
    }
    // Wraps to tier 255 as well, but classification 1 has prices for tiers 0 and 1 alone.
    EXPECT_THROW(storage.getTransferGoldCost(1, 0), std::out_of_range);
}

TEST(ExaltationStorageChanges, EqualValuesEmitNothingAndEachChangeEmitsItsOwnSignal)
{
    TExaltationStorage storage;
    QSignalSpy dustLimit(&storage, &TExaltationStorage::currentDustLimitChanged);
    QSignalSpy fusion(&storage, &TExaltationStorage::fusionGroupsChanged);
    QSignalSpy transfer(&storage, &TExaltationStorage::transferGroupsChanged);
    QSignalSpy balance(&storage, &TExaltationStorage::exaltedCurrencyBalanceChanged);
    QSignalSpy history(&storage, &TExaltationStorage::historyChanged);

    const TExaltationStorage::TFusionGroups groups{{{10, 1, 2}, {11, 0, 1}}};
    const TExaltationStorage::TTransferGroups transfers{TTransferGroup{{{10, 2, 1}}, {{12, 0, 1}}}};
    // The time is larger than 32 bits can hold, so it must be kept in 64.
    const TExaltationStorage::THistoryEntries entries{{5000000000LL, "Fusion", "A blade", true}};
    storage.setCurrentDustLimit(100);  // the initial limit
    // The second round repeats the same values and must emit nothing, so the counts below are
    // those of one round.
    for (int round = 0; round < 2; ++round) {
        storage.setCurrentDustLimit(120);
        storage.setFusionGroups(groups);
        storage.setTransferGroups(transfers);
        storage.setExaltedDust(3);
        storage.setExaltedSlivers(4);
        storage.setExaltedCores(5);
        storage.setHistory(1, 2, entries);
    }
    EXPECT_EQ(dustLimit.count(), 1);
    EXPECT_EQ(fusion.count(), 1);
    EXPECT_EQ(transfer.count(), 1);
    // Dust, slivers and cores share one signal, and each of the three changes emits it.
    EXPECT_EQ(balance.count(), 3);
    EXPECT_EQ(history.count(), 1);

    // A change in any one part is a change: a count, a target, a page, an entry's flag.
    storage.setFusionGroups({{{10, 1, 3}, {11, 0, 1}}});
    storage.setTransferGroups({TTransferGroup{{{10, 2, 1}}, {{13, 0, 1}}}});
    storage.setHistory(1, 3, entries);
    storage.setHistory(1, 3, {{5000000000LL, "Fusion", "A blade", false}});
    EXPECT_EQ(fusion.count(), 2);
    EXPECT_EQ(transfer.count(), 2);
    EXPECT_EQ(history.count(), 3);
}

TEST(ExaltationStorageChanges, ResetOnAnEmptyStorageEmitsNothing)
{
    TExaltationStorage storage;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // These signals have the same signature, which lets the braced list deduce one pointer type.
    // The spies are held by pointer because a QSignalSpy cannot be copied.
    for (const auto signal : {&TExaltationStorage::baseDataChanged, &TExaltationStorage::currentDustLimitChanged,
                              &TExaltationStorage::fusionGroupsChanged, &TExaltationStorage::transferGroupsChanged,
                              &TExaltationStorage::exaltedCurrencyBalanceChanged, &TExaltationStorage::historyChanged})
        spies.push_back(std::make_unique<QSignalSpy>(&storage, signal));
    storage.reset();
    for (const auto& pSpy : spies)
        EXPECT_EQ(pSpy->count(), 0);
    // An empty history still counts as one page, not zero.
    EXPECT_EQ(storage.getHistoryPageCount(), 1);
}

}  // namespace
