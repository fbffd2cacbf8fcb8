// The inventory: which positions hold objects, the object count by type, the equipment test
// with tiers, and the tutorial markers.
#include "storageobjects.h"

#include "container/inventorycontainer.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace marok::test::container;
using marok::container::TInventoryContainer;
using marok::container::TObjectKey;

TEST(InventoryPositions, OnlyHeadToStoreInboxHoldObjects)
{
    TInventoryContainer inventory;
    QSignalSpy changed(&inventory, &TInventoryContainer::inventoryChanged);
    // The values 0 and 12 lie directly outside the valid range of 1 to 11. Setting an object there
    // is ignored without a signal, and reading gives null instead of failing.
    for (const int position : {0, 12, 13, -1}) {
        SCOPED_TRACE(position);
        EXPECT_FALSE(inventory.isValidPosition(position));
        inventory.setObject(position, plainObject());
        EXPECT_EQ(inventory.getObject(position), nullptr);
    }
    EXPECT_EQ(changed.count(), 0);
    for (int position = 1; position <= 11; ++position) {
        SCOPED_TRACE(position);
        EXPECT_TRUE(inventory.isValidPosition(position));
        // A new object for each position makes every call a real change, which gives eleven
        // signals in total.
        const TObjectPtr pObject = plainObject();
        inventory.setObject(position, pObject);
        EXPECT_EQ(inventory.getObject(position), pObject);
    }
    EXPECT_EQ(changed.count(), 11);
}

// The comparison is by pointer, and null counts as a value like any other. Storing the object
// signals once, emptying the slot signals once, and the repeats stay silent, so the total is two.
TEST(InventoryPositions, TheSamePointerTwiceSignalsOnce)
{
    TInventoryContainer inventory;
    QSignalSpy changed(&inventory, &TInventoryContainer::inventoryChanged);
    const TObjectPtr pObject = plainObject();
    inventory.setObject(4, pObject);
    inventory.setObject(4, pObject);
    EXPECT_EQ(changed.count(), 1);
    inventory.setObject(4, nullptr);
    inventory.setObject(4, nullptr);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(inventory.getObject(4), nullptr);
}

TEST(InventoryCount, SumsStacksAndCountsOtherObjectsAsOne)
{
    struct TCase
    {
        // Shown by SCOPED_TRACE when an expectation in the loop fails.
        const char* name;
        std::vector<std::pair<int, TObjectPtr>> objects;
        quint16 typeId;
        quint32 expected;
    };
    for (const TCase& testCase : {
             // The sum must be wider than the byte that holds a single stack: 200 + 100 gives 300,
             // not 44. Whether a stack's count is used depends on the type's cumulative flag, not
             // on the instance, so a stack of 9 made with PLAIN adds only one. Position 11 is
             // included in the sum.
             TCase{"two stacks", {{5, stack(60)}, {6, stack(100)}}, STACKABLE, 160},
             TCase{"past one byte", {{5, stack(200)}, {6, stack(100)}}, STACKABLE, 300},
             TCase{"store inbox counts", {{11, stack(7)}, {1, stack(3)}}, STACKABLE, 10},
             TCase{"plain objects one each", {{1, plainObject()}, {2, plainObject()}}, PLAIN, 2},
             TCase{"other types ignored", {{1, plainObject()}, {2, stack(9)}}, PLAIN, 1},
             TCase{"a stack of a type that is not stackable counts one", {{3, stack(9, PLAIN)}}, PLAIN, 1},
             TCase{"none", {}, STACKABLE, 0},
         }) {
        SCOPED_TRACE(testCase.name);
        // A fresh inventory for each case keeps objects of an earlier case out of the sum.
        TInventoryContainer inventory;
        for (const auto& [position, pObject] : testCase.objects)
            inventory.setObject(position, pObject);
        EXPECT_EQ(inventory.countObjects(testCase.typeId), testCase.expected);
    }
}

TEST(InventoryEquipment, HonoursTiersOfUpgradeableTypesOnly)
{
    struct TCase
    {
        const char* name;
        int position;
        TObjectPtr pObject;
        // The second part of the key is an optional tier; nullopt asks for no tier and differs
        // from tier 0.
        TObjectKey key;
        bool expected;
    };
    for (const TCase& testCase : {
             // For an upgradeable type the optional tier has to match exactly, so asking without a
             // tier does not find an object of tier 0. For a plain type the tier is left out of
             // the comparison, and asking for tier 3 still succeeds. Position 11 holds objects and
             // is counted by countObjects, yet it does not count as equipped.
             TCase{"same tier", 5, tiered(2), {UPGRADEABLE, 2}, true},
             TCase{"other tier", 5, tiered(2), {UPGRADEABLE, 1}, false},
             TCase{"no tier asked", 5, tiered(0), {UPGRADEABLE, std::nullopt}, false},
             TCase{"plain type without tier", 1, plainObject(), {PLAIN, std::nullopt}, true},
             TCase{"plain type ignores a tier", 1, plainObject(), {PLAIN, 3}, true},
             TCase{"other type", 1, plainObject(), {STACKABLE, std::nullopt}, false},
             TCase{"the store inbox is not worn", 11, plainObject(), {PLAIN, std::nullopt}, false},
         }) {
        SCOPED_TRACE(testCase.name);
        TInventoryContainer inventory;
        inventory.setObject(testCase.position, testCase.pObject);
        EXPECT_EQ(inventory.hasEquipped(testCase.key), testCase.expected);
    }
}

TEST(InventoryEquipment, TheFirstBodyPositionWithTheTypeDecides)
{
    TInventoryContainer inventory;
    inventory.setObject(5, tiered(1));
    // Position 5 is met first and holds the right type with tier 1. That settles the answer, so
    // the tier 2 object at position 6 is not found even though it is worn.
    inventory.setObject(6, tiered(2));
    EXPECT_TRUE(inventory.hasEquipped({UPGRADEABLE, 1}));
    EXPECT_FALSE(inventory.hasEquipped({UPGRADEABLE, 2}));
}

TEST(InventoryMarkers, SetReadAndClearWithASignalEach)
{
    TInventoryContainer inventory;
    QSignalSpy changed(&inventory, &TInventoryContainer::inventoryChanged);
    // The marker value comes first and the position it is stored under second: 7 is read back at
    // 3. A position without a marker reads as 0.
    inventory.setTutorialMarker(7, 3);
    EXPECT_EQ(inventory.getTutorialMarker(3), 7u);
    EXPECT_EQ(inventory.getTutorialMarker(4), 0u);
    inventory.removeAllTutorialMarkers();
    EXPECT_EQ(inventory.getTutorialMarker(3), 0u);
    // Setting the marker and removing all markers each signal once, through the same signal that
    // reports object changes.
    EXPECT_EQ(changed.count(), 2);
}

}  // namespace
