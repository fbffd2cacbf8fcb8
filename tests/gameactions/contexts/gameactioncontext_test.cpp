// Exact equality and same-target comparison of game-action contexts over every kind.
#include "gameactions/gameactioncontext.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <functional>

using namespace marok::gameactions;
using marok::worldmap::TWorldMapCoordinate;

namespace {

using TMake = std::function<std::shared_ptr<IGameActionContext>()>;

// One row of the comparison table: two factories and the answers expected for the pair they build.
// In every row with equal set, sameTarget is set too; the reverse doesn't hold, since a liquid and
// a plain object both of type 100 expect false for equal and true for sameTarget.
struct TComparisonCase
{
    // Has to be unique in the table and made of letters, digits or underscores, because googletest
    // refuses other parameter names when they become part of a test name.
    const char* name;
    // Holds a factory rather than a finished context, so each test run builds its own objects and
    // no state passes from one test to another.
    TMake first;
    TMake second;
    // Expected answer of isEqualTo, in both directions. Container flags don't count: slot 5 of
    // container 2 with flags 0 equals the same slot with flags 0x0101.
    bool equal;
    // Expected answer of refersToSameTarget, in both directions. For objects the type id alone
    // decides, so tiers 1 and 2 of type 100 share a target, while types 100 and 101 with the same
    // tier don't.
    bool sameTarget;
};
MAROK_PRINT_CASE_AS(TComparisonCase, testCase.name)

template <class T, class... Args>
TMake make(Args... args)
{
    // The arguments are captured by copy, so the factory stays valid after make returns and can be
    // called repeatedly. Each call allocates a new object. A bare string literal would be captured
    // as a pointer, not as a QString; the keyword rows wrap theirs explicitly.
    return [=] { return std::make_shared<T>(args...); };
}

// Shared by the map rows. The variants change one coordinate at a time: {100, 200, 8} differs only
// in the third value, {101, 200, 7} only in the first.
const TWorldMapCoordinate FIELD{100, 200, 7};

class GameActionContextComparison : public ::testing::TestWithParam<TComparisonCase>
{
};

// Checks both comparisons in both directions, so a row needs to be listed in one order only. This
// matters most for mixed pairs, where the two calls run on objects of different classes and have
// to agree.
TEST_P(GameActionContextComparison, IsEqualToAndRefersToSameTarget)
{
    // Both sides are separate objects even when the row gives them the same values, so a positive
    // answer can't come from comparing addresses.
    const auto pFirst = GetParam().first();
    const auto pSecond = GetParam().second();
    EXPECT_EQ(pFirst->isEqualTo(*pSecond), GetParam().equal);
    EXPECT_EQ(pSecond->isEqualTo(*pFirst), GetParam().equal);
    EXPECT_EQ(pFirst->refersToSameTarget(*pSecond), GetParam().sameTarget);
    EXPECT_EQ(pSecond->refersToSameTarget(*pFirst), GetParam().sameTarget);
}

// Uses only the first factory of a row. Each concrete class stands first in at least one row, so
// every one of them is compared with itself here; a new class needs such a row to be covered.
TEST_P(GameActionContextComparison, AnInstanceComparedWithItselfAnswersLikeItsKind)
{
    // Trade and unknown places are never equal, not even to themselves.
    const auto pFirst = GetParam().first();
    const int kind = pFirst->getType();
    // A further kind that never equals itself has to be added to this condition, otherwise its
    // rows fail here.
    const bool comparable = kind != IGameActionContext::NpcTrade && kind != IGameActionContext::PlayerTrade
        && kind != IGameActionContext::Unknown;
    // An early return for identical addresses in isEqualTo would break this for the excluded
    // kinds: a player trade (1, 2) has to answer false even for itself.
    EXPECT_EQ(pFirst->isEqualTo(*pFirst), comparable);
    EXPECT_EQ(pFirst->refersToSameTarget(*pFirst), comparable);
}

// Sharing a target isn't transitive. A bare field matches a stacked context on the same field
// whatever its position, yet stack positions 3 and 4 on that field don't match each other, so
// contexts can't be grouped by target. Rows with equal numbers but different classes guard against
// comparing raw values: inventory slot 3 against slot 3 of container 0, creature 100 against
// object type 100, depot item 9 against inbox item 9.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GameActionContextComparison,
    ::testing::Values(
        TComparisonCase{"InventorySameSlot", make<TLocationInventoryGameActionContext>(3),
                        make<TLocationInventoryGameActionContext>(3), true, true},
        TComparisonCase{"InventoryOtherSlot", make<TLocationInventoryGameActionContext>(3),
                        make<TLocationInventoryGameActionContext>(4), false, false},
        TComparisonCase{"ContainerDifferingOnlyInFlags", make<TLocationContainerWithSlotGameActionContext>(2, 5, 0u),
                        make<TLocationContainerWithSlotGameActionContext>(2, 5, 0x0101u), true, true},
        TComparisonCase{"ContainerOtherSlot", make<TLocationContainerWithSlotGameActionContext>(2, 5),
                        make<TLocationContainerWithSlotGameActionContext>(2, 6), false, false},
        TComparisonCase{"ContainerOtherContainer", make<TLocationContainerWithSlotGameActionContext>(2, 5),
                        make<TLocationContainerWithSlotGameActionContext>(3, 5), false, false},
        TComparisonCase{"ContainerAgainstInventoryOfSameNumber",
                        make<TLocationContainerWithSlotGameActionContext>(0, 3),
                        make<TLocationInventoryGameActionContext>(3), false, false},
        TComparisonCase{"TwoBattleLists", make<TLocationBattleListGameActionContext>(),
                        make<TLocationBattleListGameActionContext>(), true, true},
        TComparisonCase{"TwoWorldMaps", make<TLocationWorldMapGameActionContext>(),
                        make<TLocationWorldMapGameActionContext>(), true, true},
        TComparisonCase{"BattleListAgainstWorldMap", make<TLocationBattleListGameActionContext>(),
                        make<TLocationWorldMapGameActionContext>(), false, false},
        TComparisonCase{"TwoNpcTrades", make<TLocationNpcTradeGameActionContext>(),
                        make<TLocationNpcTradeGameActionContext>(), false, false},
        TComparisonCase{"TwoPlayerTradesWithSameValues", make<TLocationPlayerTradeGameActionContext>(1, 2),
                        make<TLocationPlayerTradeGameActionContext>(1, 2), false, false},
        TComparisonCase{"TwoUnknownPlaces", make<TLocationUnknownContext>(), make<TLocationUnknownContext>(), false,
                        false},
        TComparisonCase{"SameKeyword", make<TLocationNPCChatKeywordGameActionContext>(QString("trade")),
                        make<TLocationNPCChatKeywordGameActionContext>(QString("trade")), true, true},
        TComparisonCase{"KeywordsDifferingInCase", make<TLocationNPCChatKeywordGameActionContext>(QString("trade")),
                        make<TLocationNPCChatKeywordGameActionContext>(QString("Trade")), false, false},
        TComparisonCase{"PlainObjectsOfOneType", make<TObjectApperanceTypeGameActionContext>(quint16(100)),
                        make<TObjectApperanceTypeGameActionContext>(quint16(100)), true, true},
        TComparisonCase{"PlainObjectsOfTwoTypes", make<TObjectApperanceTypeGameActionContext>(quint16(100)),
                        make<TObjectApperanceTypeGameActionContext>(quint16(101)), false, false},
        TComparisonCase{"LiquidAgainstPlainOfOneType",
                        make<TLiquidObjectApperanceTypeGameActionContext>(quint16(100), quint8(2)),
                        make<TObjectApperanceTypeGameActionContext>(quint16(100)), false, true},
        TComparisonCase{"LiquidsOfOneTypeAndLiquid",
                        make<TLiquidObjectApperanceTypeGameActionContext>(quint16(100), quint8(2)),
                        make<TLiquidObjectApperanceTypeGameActionContext>(quint16(100), quint8(2)), true, true},
        TComparisonCase{"LiquidsOfOneTypeTwoLiquids",
                        make<TLiquidObjectApperanceTypeGameActionContext>(quint16(100), quint8(2)),
                        make<TLiquidObjectApperanceTypeGameActionContext>(quint16(100), quint8(3)), false, true},
        TComparisonCase{"LiquidAgainstUpgradeableOfSameBytes",
                        make<TLiquidObjectApperanceTypeGameActionContext>(quint16(100), quint8(2)),
                        make<TUpgradeableObjectApperanceTypeGameActionContext>(quint16(100), quint8(2)), false, true},
        TComparisonCase{"UpgradeablesOfTwoTiers",
                        make<TUpgradeableObjectApperanceTypeGameActionContext>(quint16(100), quint8(1)),
                        make<TUpgradeableObjectApperanceTypeGameActionContext>(quint16(100), quint8(2)), false, true},
        TComparisonCase{"UpgradeablesOfTwoTypes",
                        make<TUpgradeableObjectApperanceTypeGameActionContext>(quint16(100), quint8(1)),
                        make<TUpgradeableObjectApperanceTypeGameActionContext>(quint16(101), quint8(1)), false, false},
        TComparisonCase{"SameCreature", make<TObjectCreatureGameActionContext>(quint32(0x10000001)),
                        make<TObjectCreatureGameActionContext>(quint32(0x10000001)), true, true},
        TComparisonCase{"OtherCreature", make<TObjectCreatureGameActionContext>(quint32(0x10000001)),
                        make<TObjectCreatureGameActionContext>(quint32(0x10000002)), false, false},
        TComparisonCase{"CreatureAgainstObjectOfSameNumber", make<TObjectCreatureGameActionContext>(quint32(100)),
                        make<TObjectApperanceTypeGameActionContext>(quint16(100)), false, false},
        TComparisonCase{"SameField", make<TLocationWorldMapCoordinateContext>(FIELD),
                        make<TLocationWorldMapCoordinateContext>(FIELD), true, true},
        TComparisonCase{"FieldsOnTwoFloors", make<TLocationWorldMapCoordinateContext>(FIELD),
                        make<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate{100, 200, 8}), false, false},
        TComparisonCase{"FieldAgainstStackedOnSameField", make<TLocationWorldMapCoordinateContext>(FIELD),
                        make<TLocationWorldMapCoordinateWithStackPositionContext>(FIELD, quint8(3)), false, true},
        TComparisonCase{
            "FieldAgainstStackedOnOtherField", make<TLocationWorldMapCoordinateContext>(FIELD),
            make<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate{101, 200, 7}, quint8(3)),
            false, false},
        TComparisonCase{"StackedSamePosition",
                        make<TLocationWorldMapCoordinateWithStackPositionContext>(FIELD, quint8(3)),
                        make<TLocationWorldMapCoordinateWithStackPositionContext>(FIELD, quint8(3)), true, true},
        TComparisonCase{"StackedTwoPositions",
                        make<TLocationWorldMapCoordinateWithStackPositionContext>(FIELD, quint8(3)),
                        make<TLocationWorldMapCoordinateWithStackPositionContext>(FIELD, quint8(4)), false, false},
        TComparisonCase{"DepotItemsSameId", make<TLocationDepotSearchDepotItemGameActionContext>(9),
                        make<TLocationDepotSearchDepotItemGameActionContext>(9), true, true},
        TComparisonCase{"DepotItemsOtherId", make<TLocationDepotSearchDepotItemGameActionContext>(9),
                        make<TLocationDepotSearchDepotItemGameActionContext>(8), false, false},
        TComparisonCase{"InboxItemsSameId", make<TLocationDepotSearchInboxItemGameActionContext>(9),
                        make<TLocationDepotSearchInboxItemGameActionContext>(9), true, true},
        TComparisonCase{"DepotAgainstInboxOfSameId", make<TLocationDepotSearchDepotItemGameActionContext>(9),
                        make<TLocationDepotSearchInboxItemGameActionContext>(9), false, false}),
    marok::test::TCaseNameMember());

// Compares with literal numbers instead of the enumerators, so renumbering a kind fails here even
// when all code using the names still agrees. Together with the loop below, the values 0 to 13 are
// covered without a gap.
TEST(GameActionContextKinds, EveryClassReportsItsKindAndObjectKind)
{
    EXPECT_EQ(TLocationInventoryGameActionContext(1).getType(), 0);
    EXPECT_EQ(TLocationContainerWithSlotGameActionContext(1, 2).getType(), 1);
    // With the third constructor argument left out, flags have to be zero, which the container
    // rows without flags rely on.
    EXPECT_EQ(TLocationContainerWithSlotGameActionContext(1, 2).flags(), 0u);
    EXPECT_EQ(TLocationBattleListGameActionContext().getType(), 2);
    EXPECT_EQ(TLocationWorldMapGameActionContext().getType(), 3);
    EXPECT_EQ(TLocationNpcTradeGameActionContext().getType(), 4);
    EXPECT_EQ(TLocationPlayerTradeGameActionContext(1, 2).getType(), 5);
    EXPECT_EQ(TLocationUnknownContext().getType(), 6);
    EXPECT_EQ(TLocationNPCChatKeywordGameActionContext("hi").getType(), 7);
    EXPECT_EQ(TObjectCreatureGameActionContext(5).getType(), 9);
    EXPECT_EQ(TLocationWorldMapCoordinateContext(FIELD).getType(), 10);
    EXPECT_EQ(TLocationWorldMapCoordinateWithStackPositionContext(FIELD, 1).getType(), 11);
    EXPECT_EQ(TLocationDepotSearchDepotItemGameActionContext(1).getType(), 12);
    EXPECT_EQ(TLocationDepotSearchInboxItemGameActionContext(1).getType(), 13);

    // Each object gets its own type id, so a getter returning the wrong member or a mixed-up value
    // shows in the checks at the end.
    const TObjectApperanceTypeGameActionContext plain(3031);
    const TLiquidObjectApperanceTypeGameActionContext liquid(2874, 7);
    const TUpgradeableObjectApperanceTypeGameActionContext upgradeable(3300, 2);
    // The order matters, because the index doubles as the expected object kind: plain 0, liquid 1,
    // upgradeable 2. The pointers refer to the locals above and own nothing.
    const std::vector<const TObjectApperanceTypeGameActionContext*> objects{&plain, &liquid, &upgradeable};
    for (int objectKind = 0; objectKind < 3; ++objectKind) {
        // All three classes share kind 8, so getType alone can't tell a liquid from an
        // upgradeable; getObjectKind is needed for that.
        EXPECT_EQ(objects[objectKind]->getType(), 8);
        // Called through a pointer to the base class, so the answer has to reflect the actual
        // object: index 2 holds the upgradeable and expects 2.
        EXPECT_EQ(objects[objectKind]->getObjectKind(), objectKind);
    }
    EXPECT_EQ(plain.getAppearanceTypeId(), 3031);
    EXPECT_EQ(liquid.getAppearanceTypeId(), 2874);
    // The extra value is the second constructor argument, here the liquid; for the upgradeable
    // below it is the tier. The same number therefore means different things, and liquid 2 never
    // equals tier 2.
    EXPECT_EQ(liquid.getExtra(), 7);
    EXPECT_EQ(upgradeable.getAppearanceTypeId(), 3300);
    EXPECT_EQ(upgradeable.getExtra(), 2);
}

}  // namespace
