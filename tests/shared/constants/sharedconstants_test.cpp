// The shared constants, one group per test.
#include "config/hotkeyconstants.h"
#include "cyclopedia/analysersampling.h"
#include "game/vocationconstants.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/contextmenuorders.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/rewardwallconstants.h"
#include "gamewindow/sidebarwidgetconstants.h"
#include "gamewindow/textcopycontroller.h"
#include "input/arrowkeys.h"
#include "shared/characterstatuscolors.h"
#include "shared/product/clientversion.h"
#include "shared/inventoryslotnames.h"
#include "shared/product/marokfilesystemhelper.h"
#include "shared/servertime.h"
#include "store/storecategorynames.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

// Pins the exact names used on disk. A changed constant still compiles, so the literal text has to
// be repeated here.
TEST(ProductFileSystemNames, DirectoryAndFileNames)
{
    using namespace marok::shared;
    // The constants are gathered into one list and compared by position. If two constants swapped
    // their values, the list would hold the same names but still differ from the expected one.
    const QStringList directories{ASSETS_DIRECTORY_NAME,       MINIMAP_DIRECTORY_NAME,   TEMPMINIMAP_DIRECTORY_NAME,
                                  CACHE_DIRECTORY_NAME,        CONF_DIRECTORY_NAME,      LOG_DIRECTORY_NAME,
                                  CRASHDUMP_DIRECTORY_NAME,    STOREIMAGES_DIRECTORY_NAME, LICENSES_DIRECTORY_NAME,
                                  ANGLE_V1_DIRECTORY_NAME,     ANGLE_CURRENT_DIRECTORY_NAME,
                                  CHARACTERDATA_DIRECTORY_NAME, SCREENSHOTS_DIRECTORY_NAME, TUTORIAL_RESOURCE_PATH,
                                  SOUNDS_DIRECTORY_NAME,       NO_DIRECTORY_NAME};
    // The tutorial entry starts with ":/", which Qt resolves in its compiled-in resources and not
    // on disk, so it can't be treated like the plain directory names around it.
    EXPECT_EQ(directories, (QStringList{"assets", "minimap", "tempminimap", "cache", "conf", "log", "crashdump",
                                        "storeimages", "3rdpartylicences", "angle_v1", "angle_current", "characterdata",
                                        "screenshots", ":/tutorial", "sounds", ""}));
    const QStringList files{CONFIG_INI_FILE_NAME,       CLIENT_LOG_FILE_NAME,        FRAME_DURATIONS_FILE_NAME,
                            CLIENT_OPTIONS_FILE_NAME,   GPU_BLACKLIST_FILE_NAME,     MINIMAP_MARKERS_FILE_NAME,
                            COMPENDIUM_FILE_NAME,       ONLINE_NUMBERS_FILE_NAME,    BOOSTED_CREATURE_FILE_NAME,
                            SYSTEM_SURVEY_FILE_NAME,    EVENT_SCHEDULE_FILE_NAME,    CLIENT_EXECUTABLE_FILE_NAME,
                            LAUNCHER_EXECUTABLE_FILE_NAME, TRANSLATION_FILE_NAME,    FORCE_PATCH_MARKER_FILE_NAME};
    // Same positional comparison as for the directories. Case counts too: QString equality would
    // reject "force_patch" or "marok.exe".
    EXPECT_EQ(files, (QStringList{"config.ini", "client.log", "framedurations.csv", "clientoptions.json",
                                  "gpublacklist.json", "minimapmarkers.bin", "compendium.json", "onlinenumbers.json",
                                  "boostedcreature.json", "systemsurvey.txt", "eventschedule.json", "Marok.exe",
                                  "client_launcher.exe", "client.en", "FORCE_PATCH"}));
}

// The default preset has no name of its own, so looking it up by name gives the Knight preset.
TEST(HotkeyPresetNames, DefaultIsACopyOfKnight)
{
    using namespace marok::config;
    EXPECT_EQ(KNIGHT_HOTKEY_SET_NAME, QStringLiteral("Knight"));
    EXPECT_EQ(PALADIN_HOTKEY_SET_NAME, QStringLiteral("Paladin"));
    EXPECT_EQ(SORCERER_HOTKEY_SET_NAME, QStringLiteral("Sorcerer"));
    EXPECT_EQ(DRUID_HOTKEY_SET_NAME, QStringLiteral("Druid"));
    EXPECT_EQ(GLOBAL_SHORTCUTS_HOTKEY_SET_NAME, QStringLiteral("GlobalShortcuts"));
    EXPECT_EQ(DEFAULT_HOTKEY_SET_NAME, QStringLiteral("Knight"));
    // Ties the two constants to each other. Renaming the Knight preset and its literal above
    // without the default would still fail here.
    EXPECT_EQ(DEFAULT_HOTKEY_SET_NAME, KNIGHT_HOTKEY_SET_NAME);
}

TEST(WalkActionNames, FourMainDirectionsInOrder)
{
    // List equality is positional, so the order north, west, south, east is part of the contract,
    // not just the four names.
    EXPECT_EQ(marok::config::WALK_ACTION_NAMES, (QStringList{"GoNorth", "GoWest", "GoSouth", "GoEast"}));
}

TEST(Vocations, AllAndNone)
{
    // A set comparison: the order in which the constant lists its values doesn't matter, but a
    // missing or an extra value fails.
    EXPECT_EQ(marok::game::ALL_VOCATIONS, (std::set<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_TRUE(marok::game::NO_VOCATIONS.empty());
}

// Shows how the two constants combine: the zone decides what the local time of a moment is, and
// the reset time splits that local day.
TEST(ServerTime, ZoneAndDailyReset)
{
    using namespace marok::shared;
    // Stops the test when the zone can't be found in the time zone data, because the date
    // conversions below would have no meaning.
    ASSERT_TRUE(SERVER_TIME_ZONE.isValid());
    EXPECT_EQ(SERVER_TIME_ZONE.id(), QByteArray("Europe/Berlin"));
    EXPECT_EQ(DAILY_RESET_TIME, QTime(10, 0, 0, 0));

    // The most recent reset: t in the server zone; one day earlier when before the reset time.
    const auto lastReset = [&](const QDateTime& moment) {
        // The conversion has to come before the comparison: the same moment can be before the
        // reset in one zone and after it in another.
        const QDateTime local = moment.toTimeZone(SERVER_TIME_ZONE);
        // The comparison is strict, so a moment exactly at the reset belongs to the period that
        // starts there. Only an earlier local time steps back one day.
        const QDate date = local.time() < DAILY_RESET_TIME ? local.date().addDays(-1) : local.date();
        return QDateTime(date, DAILY_RESET_TIME, SERVER_TIME_ZONE);
    };
    // One minute before the reset on 1 July: 9:59 is less than 10:00, so the date goes back a day,
    // across the month boundary, to 30 June at 10:00.
    const QDateTime before(QDate(2022, 7, 1), QTime(9, 59), SERVER_TIME_ZONE);
    EXPECT_EQ(lastReset(before), QDateTime(QDate(2022, 6, 30), QTime(10, 0), SERVER_TIME_ZONE));
    // The boundary case: 10:00 is not less than 10:00, so the date stays and the result is the
    // moment itself.
    const QDateTime at(QDate(2022, 7, 1), QTime(10, 0), SERVER_TIME_ZONE);
    EXPECT_EQ(lastReset(at), at);
    // Summer and winter time follow the zone.
    EXPECT_EQ(SERVER_TIME_ZONE.offsetFromUtc(at), 2 * 3600);
    // In January the zone is one hour ahead of UTC, against two in July. A fixed offset in place
    // of a named zone would pass one of these two checks and fail the other.
    EXPECT_EQ(SERVER_TIME_ZONE.offsetFromUtc(QDateTime(QDate(2022, 1, 15), QTime(10, 0), Qt::UTC)), 3600);
}

TEST(MultiInstanceWidgets, ContainerAndBattleList)
{
    // Widget types outside this set, such as 0 below, don't count as multi-instance.
    EXPECT_EQ(marok::gamewindow::MULTI_INSTANCE_WIDGET_TYPES, (std::set<int>{1, 8}));
    EXPECT_EQ(marok::gamewindow::MULTI_INSTANCE_WIDGET_TYPES.count(0), 0u);
}

TEST(ContextPropertyNames, ThreeControllers)
{
    // These names are plain strings, so the compiler can't notice when one of them changes. The
    // check fails when a name drifts.
    EXPECT_EQ(marok::gamewindow::CONTEXT_MENU_CONTROLLER_PROPERTY_NAME, QStringLiteral("marokContextMenuController"));
    EXPECT_EQ(marok::gamewindow::MOUSE_CURSOR_CONTROLLER_PROPERTY_NAME, QStringLiteral("marokMouseCursorController"));
    EXPECT_EQ(marok::gamewindow::TEXT_COPY_CONTROLLER_PROPERTY_NAME, QStringLiteral("marokTextCopyController"));
}

TEST(ClientVersion, VersionAndBuildNumber)
{
    // The two parts are pinned separately here, so a failure tells which half of the joined
    // version text has changed.
    EXPECT_EQ(marok::shared::CLIENT_VERSION, QStringLiteral("13.10"));
    EXPECT_EQ(marok::shared::BUILD_NUMBER, QStringLiteral("12892"));
}

TEST(ContextMenuOrders, ObjectAndStash)
{
    using marok::gamewindow::OBJECT_CONTEXT_MENU_ORDER;
    using marok::gamewindow::STASH_CONTEXT_MENU_ORDER;
    // A vector is compared with its repeats and positions. The value 1 occurs four times, so a
    // set, or a list with duplicates removed, would lose part of the order.
    EXPECT_EQ(OBJECT_CONTEXT_MENU_ORDER, (std::vector<int>{9, 11, 246, 3, 4, 26, 27, 28, 12, 20, 21, 1, 29, 22, 23, 144,
                                                           275, 1, 253, 259, 260, 1, 271, 268, 269, 1, 153}));
    // The count catches an entry dropped from both the constant and the expected list above.
    EXPECT_EQ(OBJECT_CONTEXT_MENU_ORDER.size(), 27u);
    // The value 1 repeats here as well, three times among eight entries.
    EXPECT_EQ(STASH_CONTEXT_MENU_ORDER, (std::vector<int>{273, 1, 246, 1, 275, 1, 259, 260}));
}

TEST(CharacterStatusColors, OpaqueRgb)
{
    using namespace marok::uihelpers;
    // QColor equality includes the alpha channel, so the explicit 255 makes a translucent variant
    // of the same colour fail.
    EXPECT_EQ(PROGRESS_BAR_COLOR, QColor(192, 0, 0, 255));
    EXPECT_EQ(SKILL_PROGRESS_BAR_COLOR, QColor(0, 192, 0, 255));
    EXPECT_EQ(NO_STAMINA_COLOR, QColor(255, 0, 0, 255));
    EXPECT_EQ(STAMINA_COLOR, QColor(192, 96, 0, 255));
    EXPECT_EQ(BONUS_STAMINA_COLOR, QColor(0, 255, 0, 255));
}

TEST(ArrowKeys, MainBlockThenNumberBlock)
{
    using marok::input::ARROW_KEYS;
    // The flag in each pair tells the number block from the main block. The same four keys appear
    // twice in the order up, down, left, right, first with false and then with true.
    const std::vector<std::pair<int, bool>> expected{
        {Qt::Key_Up, false}, {Qt::Key_Down, false}, {Qt::Key_Left, false}, {Qt::Key_Right, false},
        {Qt::Key_Up, true},  {Qt::Key_Down, true},  {Qt::Key_Left, true},  {Qt::Key_Right, true}};
    EXPECT_EQ(ARROW_KEYS, expected);
    // A number-block digit is not an arrow key: it keeps its keypad flag.
    EXPECT_EQ(std::count(ARROW_KEYS.begin(), ARROW_KEYS.end(), std::make_pair(int(Qt::Key_1), true)), 0);
}

TEST(InventorySlotNames, ElevenSlots)
{
    // Slots are numbered from 1, so there is no entry for 0. Map equality also fails on an
    // additional slot, not just on a wrong name.
    const std::map<int, QString> expected{{1, "head"}, {2, "neck"},     {3, "back"},  {4, "torso"},
                                          {5, "right-hand"}, {6, "left-hand"}, {7, "legs"}, {8, "feet"},
                                          {9, "finger"},     {10, "hip"},      {11, "store-inbox"}};
    EXPECT_EQ(marok::shared::INVENTORY_SLOT_NAMES, expected);
}

// Both weight tables are linear ramps scaled to a sum of 1: entry i of n is (i + 1) divided by 1 +
// 2 + ... + n.
TEST(AnalyserSampling, HistoryAndWeights)
{
    using namespace marok::cyclopedia;
    // 4500 seconds are 75 minutes.
    EXPECT_EQ(SAMPLE_HISTORY_SECONDS, 4500);
    // Both sizes are asserted, not just expected, because front(), back() and the expected values
    // below depend on them.
    ASSERT_EQ(SHORT_RATE_WEIGHTS.size(), 15u);
    ASSERT_EQ(LONG_RATE_WEIGHTS.size(), 900u);
    // 120 is 1 + 2 + ... + 15. The first weight is therefore 1/120 and the last 15/120, which is
    // 1/8.
    EXPECT_DOUBLE_EQ(SHORT_RATE_WEIGHTS.front(), 1.0 / 120.0);
    EXPECT_DOUBLE_EQ(SHORT_RATE_WEIGHTS.back(), 1.0 / 8.0);
    for (size_t i = 0; i < SHORT_RATE_WEIGHTS.size(); ++i)
        EXPECT_DOUBLE_EQ(SHORT_RATE_WEIGHTS[i], static_cast<double>(i + 1) / 120.0);
    // Adding many rounded fractions leaves a small error, so the sums are compared with a
    // tolerance and not for equality.
    EXPECT_NEAR(std::accumulate(SHORT_RATE_WEIGHTS.begin(), SHORT_RATE_WEIGHTS.end(), 0.0), 1.0, 1e-12);
    EXPECT_NEAR(std::accumulate(LONG_RATE_WEIGHTS.begin(), LONG_RATE_WEIGHTS.end(), 0.0), 1.0, 1e-12);
    // Checks that no weight is smaller than the one before it, since the 900 entries are not
    // compared one by one.
    EXPECT_TRUE(std::is_sorted(LONG_RATE_WEIGHTS.begin(), LONG_RATE_WEIGHTS.end()));
    // The last of 900 weights is 900 divided by 900 * 901 / 2, or 2/901, about 0.00222.
    EXPECT_DOUBLE_EQ(LONG_RATE_WEIGHTS.back(), 2.0 * 900.0 / (900.0 * 901.0));
}

TEST(RewardWallColors, FromColourNames)
{
    EXPECT_EQ(marok::gamewindow::BONUS_LOCKED_TEXT_COLOR, QColor(0xD3, 0x3C, 0x3C));
    EXPECT_EQ(marok::gamewindow::BONUS_ACTIVE_TEXT_COLOR, QColor(0x44, 0xAD, 0x25));
    // QColor::name() gives lower-case hex digits, so the text is raised to upper case before the
    // comparison.
    EXPECT_EQ(marok::gamewindow::BONUS_LOCKED_TEXT_COLOR.name(QColor::HexRgb).toUpper(), QStringLiteral("#D33C3C"));
}

TEST(StoreCategoryNames, ExactAndCaseSensitive)
{
    using namespace marok::store;
    EXPECT_EQ(STORE_HOME_CATEGORY_NAME, QStringLiteral("Home"));
    EXPECT_EQ(STORE_SEARCH_CATEGORY_NAME, QStringLiteral("Search"));
    // QString comparison distinguishes case, so a lower-case spelling has to count as a different
    // category.
    EXPECT_NE(QStringLiteral("home"), STORE_HOME_CATEGORY_NAME);
    EXPECT_NE(QStringLiteral("search"), STORE_SEARCH_CATEGORY_NAME);
}
