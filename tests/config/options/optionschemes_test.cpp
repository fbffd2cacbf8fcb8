/*
 * Checks the tables that link control and loot schemes to their rows in a list and to their texts.
 * The find functions have to be exact inverses over rows 0 to 2 and throw outside them, whereas
 * the text functions answer an unknown scheme with a placeholder.
 */
#include "config/optionschemes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace marok::config {
namespace {

TEST(OptionSchemes, RowsFollowTheListOrder)
{
    // A row is a place in the list and not the enum's value: row 0 is Classic, while the value 0
    // is no known control scheme, as the checks further down show.
    const std::vector<std::pair<EControlScheme, int>> controlRows = {
        {EControlScheme::Classic, 0}, {EControlScheme::Legacy, 1}, {EControlScheme::LeftSmartClick, 2}};
    for (const auto& [scheme, row] : controlRows) {
        EXPECT_EQ(FindControlSchemeListModelIndex(scheme), row);
        EXPECT_EQ(FindControlSchemeForListModelIndex(row), scheme);
    }
    const std::vector<std::pair<ELootScheme, int>> lootRows = {
        {ELootScheme::Right, 0}, {ELootScheme::ShiftRight, 1}, {ELootScheme::Left, 2}};
    for (const auto& [scheme, row] : lootRows) {
        EXPECT_EQ(FindLootSchemeListModelIndex(scheme), row);
        EXPECT_EQ(FindLootSchemeForListModelIndex(row), scheme);
    }
}

TEST(OptionSchemes, TextsAreTheTranslatedIdsInRowOrder)
{
    // No translator is installed in this test, so translating returns the ids themselves. One left
    // behind by another test would change these texts.
    EXPECT_EQ(controlSchemeTexts(),
              QStringList({"optionsmenu_controlscheme_classic", "optionsmenu_controlscheme_legacy",
                           "optionsmenu_controlscheme_leftsmartclick"}));
    EXPECT_EQ(lootSchemeTexts(),
              QStringList({"optionsmenu_lootscheme_right", "optionsmenu_lootscheme_shift_right",
                           "optionsmenu_lootscheme_left"}));
    EXPECT_EQ(controlSchemeText(static_cast<EControlScheme>(0)), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(lootSchemeText(static_cast<ELootScheme>(3)), QStringLiteral("dummy_unknown"));
}

TEST(OptionSchemes, ValuesOutsideTheTablesThrowLogicErrors)
{
    // Wrapped in lambdas so that each call runs inside the try block below and not while the table
    // is built.
    const std::vector<std::pair<std::function<void()>, const char*>> lookups = {
        {[] { FindControlSchemeListModelIndex(static_cast<EControlScheme>(0)); },
         "bug: FindControlSchemeListModelIndex: end of loop"},
        {[] { FindControlSchemeForListModelIndex(3); }, "bug: FindControlSchemeForListModelIndex: end of loop"},
        {[] { FindControlSchemeForListModelIndex(-1); }, "bug: FindControlSchemeForListModelIndex: end of loop"},
        {[] { FindLootSchemeListModelIndex(static_cast<ELootScheme>(3)); },
         "bug: FindLootSchemeListModelIndex: end of loop"},
        {[] { FindLootSchemeForListModelIndex(3); }, "bug: FindLootSchemeForListModelIndex: end of loop"},
    };
    for (const auto& [lookup, message] : lookups) {
        try {
            lookup();
            ADD_FAILURE() << "no exception, expected " << message;
        } catch (const std::logic_error& error) {
            // std::out_of_range is a logic_error too and would be caught as well; the exact
            // message tells the two apart.
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace marok::config
