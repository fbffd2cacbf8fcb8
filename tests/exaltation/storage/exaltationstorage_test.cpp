#include "exaltation/exaltationstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using marok::exaltation::TExaltationGoldCost;
using marok::exaltation::TExaltationStorage;

namespace {

void setGoldCosts(TExaltationStorage& storage, const std::vector<TExaltationGoldCost>& costs)
{
    storage.setBaseData(20, 3, 50, 75, 225, 100, 100, 50, 15, 50, costs);
}

TEST(ExaltationStorageUpgradeData, EmptyBeforeAnyBaseData)
{
    const TExaltationStorage storage;
    EXPECT_TRUE(storage.getUpgradeClassifications().empty());
    EXPECT_TRUE(storage.getUpgradeTiers(1).empty());
    EXPECT_TRUE(storage.getAllUpgradeTiers().empty());
}

TEST(ExaltationStorageUpgradeData, TiersEndOneAboveTheHighestAndBaseDataAccumulates)
{
    TExaltationStorage storage;
    QSignalSpy changed(&storage, &TExaltationStorage::baseDataChanged);
    setGoldCosts(storage, {{500, 3, 4}, {100, 1, 4}});
    setGoldCosts(storage, {{900, 0, 2}, {700, 7, 2}, {110, 1, 4}});
    EXPECT_EQ(changed.count(), 2);

    EXPECT_EQ(storage.getUpgradeClassifications(), (std::vector<quint8>{2, 4}));
    EXPECT_EQ(storage.getUpgradeTiers(4), (std::vector<quint8>{1, 3, 4}));
    EXPECT_EQ(storage.getUpgradeTiers(2), (std::vector<quint8>{0, 7, 8}));
    EXPECT_TRUE(storage.getUpgradeTiers(3).empty());
    EXPECT_EQ(storage.getAllUpgradeTiers(), (std::vector<quint8>{0, 1, 3, 4, 7, 8}));

    // An empty update changes no upgrade data but is still reported.
    setGoldCosts(storage, {});
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(storage.getUpgradeClassifications(), (std::vector<quint8>{2, 4}));
}

}  // namespace
