/*
 * Pins the names of the built-in hotkey sets and the order of the walk actions.
 */
#include "config/hotkeyconstants.h"

#include <gtest/gtest.h>

TEST(HotkeyPresetNames, DefaultIsACopyOfKnight)
{
    using namespace marok::config;
    EXPECT_EQ(KNIGHT_HOTKEY_SET_NAME, QStringLiteral("Knight"));
    EXPECT_EQ(PALADIN_HOTKEY_SET_NAME, QStringLiteral("Paladin"));
    EXPECT_EQ(SORCERER_HOTKEY_SET_NAME, QStringLiteral("Sorcerer"));
    EXPECT_EQ(DRUID_HOTKEY_SET_NAME, QStringLiteral("Druid"));
    EXPECT_EQ(GLOBAL_SHORTCUTS_HOTKEY_SET_NAME, QStringLiteral("GlobalShortcuts"));
    EXPECT_EQ(DEFAULT_HOTKEY_SET_NAME, QStringLiteral("Knight"));
    EXPECT_EQ(DEFAULT_HOTKEY_SET_NAME, KNIGHT_HOTKEY_SET_NAME);
}

TEST(WalkActionNames, FourMainDirectionsInOrder)
{
    // The order counts as well as the names: north, west, south, east, each a quarter turn to the
    // left of the one before.
    EXPECT_EQ(marok::config::WALK_ACTION_NAMES, (QStringList{"GoNorth", "GoWest", "GoSouth", "GoEast"}));
}
