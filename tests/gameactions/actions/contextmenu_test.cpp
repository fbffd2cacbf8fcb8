// Finding actions by type and arranging context menus from an order list.
#include "gameactions/contextmenuactions.h"
#include "gameactions/objectactions.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

using namespace marok::gameactions;

namespace {

// Each call makes a new object, so two actions with the same id still differ by pointer. The tests
// rely on this to tell the first match from a later one.
std::shared_ptr<IGameAction> simple(int typeId)
{
    return std::make_shared<TGameActionSimple>(typeId);
}

// A null entry turns into -1, so a null that slips into a result shows as a readable mismatch in
// the compared list instead of being dereferenced.
std::vector<int> typesOf(const TGameActions& actions)
{
    std::vector<int> types;
    for (const auto& pAction : actions)
        types.push_back(pAction ? pAction->getType() : -1);
    return types;
}

TEST(FindGameActionByType, SkipsNullEntriesAndTakesTheFirstMatch)
{
    const auto pFirst = simple(9);
    const auto pSecond = simple(9);
    // Looking up 9 passes the null and the 3 and stops at index 2; the equal id at index 4 must
    // not be returned.
    const TGameActions actions{nullptr, simple(3), pFirst, nullptr, pSecond};
    EXPECT_EQ(findGameActionByType(actions, 9), pFirst);
    EXPECT_EQ(findGameActionByType(actions, 4), nullptr);
    EXPECT_EQ(findGameActionByType({}, 9), nullptr);
    // Id 0 with nothing but a null entry checks that null is not taken for an action of type 0.
    EXPECT_EQ(findGameActionByType({nullptr}, 0), nullptr);
}

TEST(ArrangeContextMenuGameActions, UseSeparatorLookFromThePartsExample)
{
    const auto pUse = std::make_shared<TGameActionUse>(nullptr, nullptr);
    const auto pLook = std::make_shared<TGameActionLook>(nullptr, nullptr);
    // The leading 1 is dropped, 3 finds pUse, the two 1s in the middle become one separator, 9
    // finds pLook and the last 1 is dropped, which leaves three entries. The actions are offered
    // the other way round, so the order list decides.
    const TGameActions arranged = arrangeContextMenuGameActions({pLook, pUse}, {1, 3, 1, 1, 9, 1});
    ASSERT_EQ(arranged.size(), 3u);
    EXPECT_EQ(arranged[0], pUse);
    EXPECT_NE(std::dynamic_pointer_cast<TGameActionContextMenuSeparator>(arranged[1]), nullptr);
    EXPECT_EQ(arranged[2], pLook);
}

struct TArrangeCase
{
    const char* name;
    std::vector<int> available;
    std::vector<int> order;
    std::vector<int> expected;
};
MAROK_PRINT_CASE_AS(TArrangeCase, testCase.name)

class ArrangeContextMenu : public ::testing::TestWithParam<TArrangeCase>
{
};

TEST_P(ArrangeContextMenu, ShowsSeparatorsOnlyBetweenEntries)
{
    // Nulls surround every offered action: {3, 9} becomes null, 3, null, 9, null.
    TGameActions available{nullptr};
    for (int typeId : GetParam().available) {
        available.push_back(simple(typeId));
        available.push_back(nullptr);
    }
    const TGameActions arranged = arrangeContextMenuGameActions(available, GetParam().order);
    EXPECT_EQ(typesOf(arranged), GetParam().expected);
    // Entries are the available actions themselves, never copies.
    for (const auto& pEntry : arranged) {
        // Separators come from the arranging and are not in the available list, so the lookup
        // would return null for them.
        if (pEntry->getType() != 1) {
            EXPECT_EQ(pEntry, findGameActionByType(available, pEntry->getType()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ArrangeContextMenu,
    ::testing::Values(TArrangeCase{"SeparatorsAtTheStart", {3, 9}, {1, 1, 3, 9}, {3, 9}},
                      TArrangeCase{"SeparatorsInARow", {3, 9}, {3, 1, 1, 1, 9}, {3, 1, 9}},
                      TArrangeCase{"SeparatorsAroundIdsThatFindNothing", {3, 9}, {3, 1, 44, 1, 45, 1, 9}, {3, 1, 9}},
                      TArrangeCase{"SeparatorsAtTheEnd", {3, 9}, {3, 9, 1, 1}, {3, 9}},
                      TArrangeCase{"SeparatorAfterIdsThatFindNothing", {3}, {3, 44, 1}, {3}},
                      TArrangeCase{"NothingFound", {3, 9}, {44, 45, 46}, {}},
                      TArrangeCase{"OnlySeparators", {3, 9}, {1, 1, 1}, {}}, TArrangeCase{"EmptyOrder", {3, 9}, {}, {}},
                      TArrangeCase{"NothingAvailable", {}, {3, 1, 9}, {}},
                      TArrangeCase{"IdListedTwice", {3, 9}, {3, 9, 3}, {3, 9, 3}},
                      TArrangeCase{"UnlistedActionsDropped", {3, 9, 12}, {12, 1, 3}, {12, 1, 3}},
                      TArrangeCase{"OrderNotAvailability", {9, 3}, {3, 9}, {3, 9}}),
    marok::test::TCaseNameMember());

TEST(ArrangeContextMenuGameActions, AnOfferedSeparatorOnlyFillsInWhereNoneIsDue)
{
    // At the start no separator is due, so an offered type-1 action is looked up like any id,
    // and the trailing one is removed again.
    const auto pOffered = std::make_shared<TGameActionContextMenuSeparator>();
    const TGameActions arranged = arrangeContextMenuGameActions({pOffered, simple(3)}, {1, 3, 1});
    EXPECT_EQ(typesOf(arranged), (std::vector<int>{1, 3}));
    // The ids alone cannot tell the offered separator from a newly made one.
    EXPECT_EQ(arranged[0], pOffered);
}

TEST(FilterGameActionsByTypes, KeepsListOrderFirstMatchesAndNoSeparators)
{
    const auto pLookFirst = simple(9);
    const TGameActions candidates{nullptr, simple(3), pLookFirst, simple(9), simple(33)};
    // Here 9 takes pLookFirst, 1 and 44 match no candidate, 3 matches, and the second 9 takes
    // pLookFirst again. Id 33 is offered but not listed, so it is left out.
    const TGameActions filtered = filterGameActionsByTypes(candidates, {9, 1, 44, 3, 9});
    EXPECT_EQ(typesOf(filtered), (std::vector<int>{9, 3, 9}));
    EXPECT_EQ(filtered[0], pLookFirst);
    EXPECT_EQ(filtered[2], pLookFirst);
    EXPECT_TRUE(filterGameActionsByTypes(candidates, {}).empty());
}

}  // namespace
