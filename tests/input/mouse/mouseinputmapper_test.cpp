/*
 * Checks how a click, given as area, button and modifiers, becomes an ordered list of game action
 * types, and how that list picks one action out of several candidates. Each test fills its own
 * mapper with the built-in schemes before asking it anything. A table of cases covers the three
 * schemes and the loot schemes laid over the classic one. The other tests look at what the mapper
 * keeps between calls: the active scheme, its table with or without loot changes, and the revision
 * that tells callers when the table in force changed.
 */
#include "gameactions/creatureactions.h"
#include "gameactions/objectactions.h"
#include "input/mouseinputmapper.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace marok::gameactions;
using namespace marok::input;

// The mapper takes plain integers; these buttons and the modifiers below have the values of
// Qt::MouseButton and Qt::KeyboardModifier.
constexpr int LEFT = 1;
constexpr int RIGHT = 2;
constexpr int MIDDLE = 4;
constexpr int NONE = 0;
// Modifiers are single bits and are combined with |, so SHIFT | CTRL is 0x06000000.
constexpr int SHIFT = 0x02000000;
constexpr int CTRL = 0x04000000;
constexpr int ALT = 0x08000000;
constexpr int META = 0x10000000;

// A loot scheme of -1 leaves the loot scheme alone.
struct TBindingCase
{
    const char* name;
    quint8 scheme;
    int lootScheme;
    // Area 0 is the one other areas fall back to when they have no binding of their own for the
    // click.
    int area;
    int button;
    int modifiers;
    // The order counts, because an earlier type wins over a later one when an action is picked. An
    // empty list means the click is unbound.
    std::vector<int> expected;
};

class MouseBindings : public ::testing::TestWithParam<TBindingCase>
{
};

// The scheme is chosen before the loot scheme, since a loot scheme changes the table just while
// scheme 1 is in force.
TEST_P(MouseBindings, ChooseTheTypeList)
{
    const TBindingCase& c = GetParam();
    TMouseInputToGameActionMapper mapper;
    insertBuiltInControlSchemes(mapper);
    mapper.setControlScheme(c.scheme);
    if (c.lootScheme >= 0)
        mapper.applyLootControlScheme(c.lootScheme);
    EXPECT_EQ(mapper.getGameActionTypes(c.area, c.button, c.modifiers), c.expected);
}

const std::vector<int> CLASSIC_RIGHT_CLICK{33, 34, 3, 5, 4, 26, 27, 158};
// Differs from the list above by the 12 placed after 3, so looting comes before 5 and everything
// later.
const std::vector<int> CLASSIC_RIGHT_CLICK_LOOTING{33, 34, 3, 12, 5, 4, 26, 27, 158};

// Area 1 has its own left click {33, 34}, but none for Shift+left, so that click gets area 0's {9,
// 10, 158}. Loot scheme 0 does three things: it adds 12 to the plain right click, changes
// Shift+right from {12} to {3, 5, 4, 26, 27, 158}, and gives area 3 its own right click without
// 12, which the fallback would otherwise bring in. Loot scheme 2 puts 12 before 41 on the left
// click and leaves Shift+right empty. Scheme 1 ignores loot scheme 7, and schemes 2 and 3 ignore
// loot schemes altogether.
INSTANTIATE_TEST_SUITE_P(
    Schemes, MouseBindings,
    ::testing::Values(
        TBindingCase{"classic_right_click_in_world", 1, -1, 0, RIGHT, NONE, CLASSIC_RIGHT_CLICK},
        TBindingCase{"classic_left_click_walks", 1, -1, 0, LEFT, NONE, {41}},
        TBindingCase{"classic_shift_left_looks", 1, -1, 0, LEFT, SHIFT, {9, 10, 158}},
        TBindingCase{"classic_shift_right_loots", 1, -1, 0, RIGHT, SHIFT, {12}},
        TBindingCase{"classic_battle_list_left_attacks", 1, -1, 1, LEFT, NONE, {33, 34}},
        TBindingCase{"classic_battle_list_shift_left_falls_back_to_world", 1, -1, 1, LEFT, SHIFT, {9, 10, 158}},
        TBindingCase{"classic_item_left_click_loots", 1, -1, 3, LEFT, NONE, {12}},
        TBindingCase{"classic_item_right_click_falls_back_to_world", 1, -1, 3, RIGHT, NONE, CLASSIC_RIGHT_CLICK},
        TBindingCase{"classic_minimap_shift_ctrl_left_teleports", 1, -1, 6, LEFT, SHIFT | CTRL, {24}},
        TBindingCase{"classic_minimap_other_left_click_walks", 1, -1, 6, LEFT, ALT, {41}},
        TBindingCase{"classic_chat_right_click_with_any_modifiers", 1, -1, 4, RIGHT, SHIFT | ALT, {2}},
        TBindingCase{"classic_meta_matches_only_any_rows", 1, -1, 0, RIGHT, META, {}},
        TBindingCase{"classic_meta_in_chat_opens_menu", 1, -1, 4, RIGHT, META, {2}},
        TBindingCase{"classic_middle_click_looks", 1, -1, 0, MIDDLE, NONE, {9, 10, 158}},
        TBindingCase{"classic_unbound_click_means_nothing", 1, -1, 0, MIDDLE, ALT, {}},
        TBindingCase{"legacy_alt_right_click_only_text", 2, -1, 0, RIGHT, ALT, {158}},
        TBindingCase{"legacy_right_click_later_row_wins", 2, -1, 0, RIGHT, NONE, {2, 158}},
        TBindingCase{"legacy_item_right_click_context_menu", 2, -1, 3, RIGHT, NONE, {2, 158}},
        TBindingCase{"legacy_ctrl_left_uses", 2, -1, 0, LEFT, CTRL, {3, 5, 4, 26, 27, 158}},
        TBindingCase{"smart_click_left_click", 3, -1, 0, LEFT, NONE, {198}},
        TBindingCase{"smart_click_minimap_left_falls_back", 3, -1, 6, LEFT, NONE, {198}},
        TBindingCase{"smart_click_item_ctrl_left_opens_window", 3, -1, 3, LEFT, CTRL, {27}},
        TBindingCase{"loot_right_edits_right_click", 1, 0, 0, RIGHT, NONE, CLASSIC_RIGHT_CLICK_LOOTING},
        TBindingCase{"loot_right_edits_shift_right_click", 1, 0, 0, RIGHT, SHIFT, {3, 5, 4, 26, 27, 158}},
        TBindingCase{"loot_right_gives_items_their_right_click", 1, 0, 3, RIGHT, NONE, CLASSIC_RIGHT_CLICK},
        TBindingCase{"loot_shift_right_keeps_the_table", 1, 1, 0, RIGHT, SHIFT, {12}},
        TBindingCase{"loot_left_loots_before_walking", 1, 2, 0, LEFT, NONE, {12, 41}},
        TBindingCase{"loot_left_drops_shift_right_click", 1, 2, 0, RIGHT, SHIFT, {}},
        TBindingCase{"unknown_loot_scheme_keeps_the_table", 1, 7, 0, RIGHT, NONE, CLASSIC_RIGHT_CLICK},
        TBindingCase{"legacy_ignores_loot_scheme", 2, 2, 0, RIGHT, SHIFT, {12}},
        TBindingCase{"smart_click_ignores_loot_scheme", 3, 0, 0, RIGHT, NONE, {2, 158}}),
    marok::test::TCaseNameMember());

// A mapper is usable without a call to setControlScheme(), as the scheme inserted first takes
// effect by itself.
TEST(MouseInputMapper, TheFirstInsertedSchemeIsActive)
{
    TMouseInputToGameActionMapper mapper;
    insertBuiltInControlSchemes(mapper);
    EXPECT_EQ(mapper.getControlScheme(), 1);
    EXPECT_EQ(mapper.getActiveBindings(), classicMouseBindings());
}

// Each loot scheme starts from the unchanged classic table. If the second call worked on the
// result of the first, the list would hold 12 twice.
TEST(MouseInputMapper, LootSchemesDoNotPileUp)
{
    TMouseInputToGameActionMapper mapper;
    insertBuiltInControlSchemes(mapper);
    mapper.applyLootControlScheme(0);
    mapper.applyLootControlScheme(0);
    EXPECT_EQ(mapper.getGameActionTypes(0, RIGHT, NONE), CLASSIC_RIGHT_CLICK_LOOTING);
    mapper.applyLootControlScheme(1);
    EXPECT_EQ(mapper.getActiveBindings(), classicMouseBindings());
    // Switching schemes and back also restores the pristine table.
    mapper.applyLootControlScheme(2);
    // The detour over scheme 2 drops loot scheme 2, so whoever returns to scheme 1 has to apply
    // the loot scheme again.
    mapper.setControlScheme(2);
    mapper.setControlScheme(1);
    EXPECT_EQ(mapper.getActiveBindings(), classicMouseBindings());
}

TEST(MouseInputMapper, AnUnknownSchemeKeepsSchemeAndTable)
{
    TMouseInputToGameActionMapper mapper;
    insertBuiltInControlSchemes(mapper);
    // Scheme 2 is set first because scheme 1 is active from the start; a fall back to the default
    // would otherwise look like keeping the scheme.
    mapper.setControlScheme(2);
    mapper.setControlScheme(9);
    EXPECT_EQ(mapper.getControlScheme(), 2);
    EXPECT_EQ(mapper.getActiveBindings(), legacyMouseBindings());
}

// A caller keeps an answer while the revision stays: every change of the table in force must move
// it, and nothing else may.
TEST(MouseInputMapper, TheBindingsRevisionMovesWithEveryChangeOfTheTableInForce)
{
    TMouseInputToGameActionMapper mapper;
    insertBuiltInControlSchemes(mapper);
    struct TStep
    {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // The steps share one mapper and build on each other: the loot scheme of the third step
    // changes nothing because the first step made scheme 2 active, and the fifth one counts
    // because the fourth went back to scheme 1.
    const TStep steps[] = {
        {"another scheme", [&] { mapper.setControlScheme(2); }, true},
        {"an unknown scheme", [&] { mapper.setControlScheme(9); }, false},
        {"a loot scheme outside the classic one", [&] { mapper.applyLootControlScheme(2); }, false},
        {"back to the classic scheme", [&] { mapper.setControlScheme(1); }, true},
        {"a loot scheme in the classic one", [&] { mapper.applyLootControlScheme(0); }, true},
        {"a table inserted for a scheme not in force", [&] { mapper.insertSchemeBindings(3, {}); }, false},
        {"an answer asked for", [&] { mapper.getGameActionTypes(0, RIGHT, NONE); }, false},
    };
    for (const TStep& step : steps) {
        // Adds the step's name to a failure message, as all steps share the same check.
        SCOPED_TRACE(step.name);
        const std::uint64_t before = mapper.getActiveBindingsRevision();
        step.change();
        // Compares for a difference and not for growth, since a caller just needs to see that the
        // number is another one.
        EXPECT_EQ(mapper.getActiveBindingsRevision() != before, step.moves);
    }
}

// The candidates stand in the reverse order of the type list {33, 34, 3, 5, 4, 26, 27, 158}, so an
// answer taken from their own order would fail. Dropping the winner each time lets the next type
// win, down to 158.
TEST(MouseInputMapper, PicksTheCandidateOfTheEarliestListedType)
{
    TMouseInputToGameActionMapper mapper;
    insertBuiltInControlSchemes(mapper);
    const auto pText = std::make_shared<TGameActionSimple>(158);
    const auto pUse = std::make_shared<TGameActionUse>(nullptr, nullptr);
    const auto pStop = std::make_shared<TGameActionCreature>(34, 7);
    const auto pAttack = std::make_shared<TGameActionCreature>(33, 7);
    EXPECT_EQ(mapper.getGameActionForMouseInput(0, RIGHT, NONE, {pText, pUse, pStop, pAttack}), pAttack);
    EXPECT_EQ(mapper.getGameActionForMouseInput(0, RIGHT, NONE, {pText, pUse, pStop}), pStop);
    EXPECT_EQ(mapper.getGameActionForMouseInput(0, RIGHT, NONE, {pText, pUse}), pUse);
    EXPECT_EQ(mapper.getGameActionForMouseInput(0, RIGHT, NONE, {pText}), pText);
    EXPECT_EQ(mapper.getGameActionForMouseInput(0, RIGHT, NONE, {}), nullptr);
    // The left click's list is {41}, which none of the candidates has, so the result is null
    // although there are candidates.
    EXPECT_EQ(mapper.getGameActionForMouseInput(0, LEFT, NONE, {pText, pUse}), nullptr);
}

}  // namespace
