// The NPC trade storage's announcement of the player's goods: which types' counts a new map
// changed, so that a list of goods refreshes those rows alone, and every type when the worn
// objects changed.
#include "config/sidebaroptions.h"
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

// One replacement of the goods map: the counts before, the counts after, and the type ids the
// storage must name, in ascending order.
struct TGoodsCase
{
    std::string name;
    TNPCTradeStorage::TPlayerGoods before;
    TNPCTradeStorage::TPlayerGoods after;
    // Empty: no announcement.
    std::vector<quint16> announced;
};

// Both maps are compared type by type. From {130, 140} to {120, 140} with an equal count for 140,
// type 120 is new and 130 is gone, so 120 and 130 are named and 140 is not. A type that appears
// with count 0 is named too, although the player can sell none of it before or after.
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
    // This test reads only the map and its announcement, so the storage gets neither an inventory
    // nor options.
    TNPCTradeStorage storage(nullptr, nullptr, nullptr);
    storage.setPlayerGoods(goodsCase.before);
    // Connected after the first map is set, so that only the change from the first to the second
    // map is counted.
    QSignalSpy announced(&storage, &TNPCTradeStorage::playerInventoryChanged);
    ASSERT_TRUE(announced.isValid());
    storage.setPlayerGoods(goodsCase.after);
    EXPECT_EQ(storage.getPlayerGoods(), goodsCase.after);
    if (goodsCase.announced.empty()) {
        // An equal map must stay silent altogether. An announcement with an empty list of types
        // would fail here.
        EXPECT_EQ(announced.count(), 0);
        return;
    }
    ASSERT_EQ(announced.count(), 1);
    // The spy keeps signal arguments as QVariant, so the change is unpacked by its type before its
    // fields are read.
    const auto change = announced.at(0).at(0).value<TPlayerGoodsChange>();
    EXPECT_FALSE(change.everyType);
    EXPECT_EQ(change.typeIds, goodsCase.announced);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCTradeStorageGoods, ::testing::ValuesIn(GOODS_CASES), marok::test::TCaseNameMember());

// A type and the pieces of it the player may sell.
struct TSellable
{
    quint16 typeId = 0;
    quint16 sellable = 0;
};

struct TSellableCase
{
    std::string name;
    // The map to ask about, given as type id and count.
    TNPCTradeStorage::TPlayerGoods held;
    // Asked in this order: a list of goods asks in ascending type order, other callers in any.
    std::vector<TSellable> asked;
};

const TNPCTradeStorage::TPlayerGoods THREE_HELD = {{130, 2}, {140, 50}, {142, 5}};
// Eleven neighbouring types whose counts run from 1 to 11, so an answer that is off by one entry
// shows up as a wrong number.
const TNPCTradeStorage::TPlayerGoods MANY_HELD = {{100, 1}, {101, 2}, {102, 3}, {103, 4},  {104, 5}, {105, 6},
                                                  {106, 7}, {107, 8}, {108, 9}, {109, 10}, {110, 11}};

// The answer must depend on the type alone, not on what was asked before it. The cases therefore
// ask in ascending, descending, repeated and jumping order, and also for types below, between and
// above the held ones, which must give 0.
const TSellableCase SELLABLE_CASES[] = {
    {"AHeldTypeSellsItsCount", THREE_HELD, {{140, 50}}},
    {"TheFirstAndTheLastHeldType", THREE_HELD, {{130, 2}, {142, 5}}},
    {"TypesBetweenBelowAndAboveTheHeldOnesSellNone", THREE_HELD, {{1, 0}, {135, 0}, {141, 0}, {143, 0}, {0xFFFF, 0}}},
    {"NothingHeldSellsNone", {}, {{130, 0}, {0, 0}}},
    {"TheTypesInAscendingOrder", THREE_HELD, {{1, 0}, {130, 2}, {135, 0}, {140, 50}, {141, 0}, {142, 5}, {0xFFFF, 0}}},
    {"TheTypesInDescendingOrder", THREE_HELD, {{0xFFFF, 0}, {142, 5}, {141, 0}, {140, 50}, {135, 0}, {130, 2}, {1, 0}}},
    {"ATypeAskedTwice", THREE_HELD, {{140, 50}, {140, 50}, {130, 2}, {130, 2}}},
    {"FarApartAmongManyHeldTypes", MANY_HELD, {{100, 1}, {110, 11}, {101, 2}, {109, 10}, {105, 6}, {111, 0}, {99, 0}}},
    {"EveryOtherOfManyHeldTypesInAscendingOrder",
     MANY_HELD,
     {{100, 1}, {102, 3}, {104, 5}, {106, 7}, {108, 9}, {110, 11}}},
    {"AfterAGapOfManyHeldTypes", MANY_HELD, {{100, 1}, {108, 9}, {107, 8}, {110, 11}}},
};

class NPCTradeStorageSellable : public ::testing::TestWithParam<TSellableCase>
{
};

TEST_P(NPCTradeStorageSellable, SellTheHeldCountOfTheType)
{
    const TSellableCase& sellableCase = GetParam();
    // The sellable count is asked here, so options are supplied. There is no inventory, so no worn
    // pieces are deducted and each answer equals the held count.
    TNPCTradeStorage storage(nullptr, nullptr, std::make_shared<marok::config::TSidebarOptions>());
    // Another map first, asked from its end: the counts follow the last map.
    storage.setPlayerGoods({{1, 7}, {130, 9}, {140, 9}, {0xFFFF, 3}});
    // This question leaves the storage at the end of the old map. A position or count kept from it
    // would give wrong answers once the map is replaced.
    EXPECT_EQ(storage.getSellableCount(0xFFFF), 3);
    storage.setPlayerGoods(sellableCase.held);
    for (const TSellable& asked : sellableCase.asked)
        EXPECT_EQ(storage.getSellableCount(asked.typeId), asked.sellable) << "type " << asked.typeId;
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCTradeStorageSellable, ::testing::ValuesIn(SELLABLE_CASES),
                         marok::test::TCaseNameMember());

// The goods map is not touched here. New equipment can change the sellable count of types that no
// map comparison would find, so the announcement covers every type instead of listing some.
TEST(NPCTradeStorage, ANewEquipmentMayChangeEveryCount)
{
    const auto pInventory = std::make_shared<marok::container::TInventoryContainer>();
    TNPCTradeStorage storage(nullptr, pInventory, nullptr);
    QSignalSpy announced(&storage, &TNPCTradeStorage::playerInventoryChanged);
    // Emits the inventory's signal directly, so no real object has to be put on for the storage to
    // react.
    Q_EMIT pInventory->inventoryChanged();
    ASSERT_EQ(announced.count(), 1);
    EXPECT_TRUE(announced.at(0).at(0).value<TPlayerGoodsChange>().everyType);
}

}  // namespace npctradestorage_test
