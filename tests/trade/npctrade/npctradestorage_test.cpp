// The NPC trade storage's announcement of the player's goods: which types' counts a new map
// changed, so that a list of goods refreshes those rows alone, and every type when the worn
// objects changed.
#include "container/inventorycontainer.h"
#include "main/casenames.h"
#include "trade/npctradestorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace npctradestorage_test {

using marok::trade::TNPCTradeStorage;
using marok::trade::TPlayerGoodsChange;

struct TGoodsCase
{
    std::string name;
    TNPCTradeStorage::TPlayerGoods before;
    TNPCTradeStorage::TPlayerGoods after;
    // Empty: no announcement.
    std::vector<quint16> announced;
};

const TGoodsCase GOODS_CASES[] = {
    {"TheSameMapSaysNothing", {{130, 2}, {140, 50}}, {{130, 2}, {140, 50}}, {}},
    {"ANewCountNamesItsType", {{130, 2}, {140, 50}, {142, 5}}, {{130, 2}, {140, 49}, {142, 5}}, {140}},
    {"AGoneAndANewTypeAreNamedInOrder", {{130, 2}, {140, 50}}, {{120, 1}, {140, 50}}, {120, 130}},
    {"ATypeHeldAtNoneIsStillAChangeOfTheMap", {{140, 50}}, {{140, 50}, {141, 0}}, {141}},
    {"AnEmptiedMapNamesEveryType", {{130, 2}, {140, 50}}, {}, {130, 140}},
};

class NPCTradeStorageGoods : public ::testing::TestWithParam<TGoodsCase>
{
};

TEST_P(NPCTradeStorageGoods, NameTheTypesWhoseCountsChanged)
{
    const TGoodsCase& goodsCase = GetParam();
    TNPCTradeStorage storage(nullptr, nullptr, nullptr);
    storage.setPlayerGoods(goodsCase.before);
    QSignalSpy announced(&storage, &TNPCTradeStorage::playerInventoryChanged);
    ASSERT_TRUE(announced.isValid());
    storage.setPlayerGoods(goodsCase.after);
    EXPECT_EQ(storage.getPlayerGoods(), goodsCase.after);
    if (goodsCase.announced.empty()) {
        EXPECT_EQ(announced.count(), 0);
        return;
    }
    ASSERT_EQ(announced.count(), 1);
    const auto change = announced.at(0).at(0).value<TPlayerGoodsChange>();
    EXPECT_FALSE(change.everyType);
    EXPECT_EQ(change.typeIds, goodsCase.announced);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCTradeStorageGoods, ::testing::ValuesIn(GOODS_CASES), marok::test::TCaseNameMember());

TEST(NPCTradeStorage, ANewEquipmentMayChangeEveryCount)
{
    const auto pInventory = std::make_shared<marok::container::TInventoryContainer>();
    TNPCTradeStorage storage(nullptr, pInventory, nullptr);
    QSignalSpy announced(&storage, &TNPCTradeStorage::playerInventoryChanged);
    Q_EMIT pInventory->inventoryChanged();
    ASSERT_EQ(announced.count(), 1);
    EXPECT_TRUE(announced.at(0).at(0).value<TPlayerGoodsChange>().everyType);
}

}  // namespace npctradestorage_test
