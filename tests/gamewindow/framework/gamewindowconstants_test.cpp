// The game window constants, one group per test.
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuorders.h"
#include "gamewindow/framework/characterstatuscolors.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/framework/textcopycontroller.h"
#include "gamewindow/rewardwall/rewardwallconstants.h"
#include "gamewindow/widgets/sidebarwidgetconstants.h"

#include <gtest/gtest.h>

// The expected values in these tests are written out a second time, so a constant can't change
// unless its test changes with it. Comparing whole sets means that a third type added, or one of 1
// and 8 dropped, fails here; the count of 0 names one type that has to stay out.
TEST(MultiInstanceWidgets, ContainerAndBattleList)
{
    EXPECT_EQ(marok::gamewindow::MULTI_INSTANCE_WIDGET_TYPES, (std::set<int>{1, 8}));
    EXPECT_EQ(marok::gamewindow::MULTI_INSTANCE_WIDGET_TYPES.count(0), 0u);
}

TEST(ContextPropertyNames, ThreeControllers)
{
    // QML finds a context property by its string at run time, so a changed name would still
    // compile.
    EXPECT_EQ(marok::gamewindow::CONTEXT_MENU_CONTROLLER_PROPERTY_NAME, QStringLiteral("marokContextMenuController"));
    EXPECT_EQ(marok::gamewindow::MOUSE_CURSOR_CONTROLLER_PROPERTY_NAME, QStringLiteral("marokMouseCursorController"));
    EXPECT_EQ(marok::gamewindow::TEXT_COPY_CONTROLLER_PROPERTY_NAME, QStringLiteral("marokTextCopyController"));
}

TEST(ContextMenuOrders, ObjectAndStash)
{
    using marok::gamewindow::OBJECT_CONTEXT_MENU_ORDER;
    using marok::gamewindow::STASH_CONTEXT_MENU_ORDER;
    // A vector comparison pins the order and the repeats as well: the value 1 stands here four
    // times, which a set would lose.
    EXPECT_EQ(OBJECT_CONTEXT_MENU_ORDER, (std::vector<int>{9,  11,  246, 3, 4,   26,  27,  28, 12,  20,  21,  1, 29, 22,
                                                           23, 144, 275, 1, 253, 259, 260, 1,  271, 268, 269, 1, 153}));
    EXPECT_EQ(OBJECT_CONTEXT_MENU_ORDER.size(), 27u);
    EXPECT_EQ(STASH_CONTEXT_MENU_ORDER, (std::vector<int>{273, 1, 246, 1, 275, 1, 259, 260}));
}

TEST(CharacterStatusColors, OpaqueRgb)
{
    using namespace marok::uihelpers;
    // QColor equality takes in the alpha value, so a half transparent bar colour would fail too.
    EXPECT_EQ(PROGRESS_BAR_COLOR, QColor(192, 0, 0, 255));
    EXPECT_EQ(SKILL_PROGRESS_BAR_COLOR, QColor(0, 192, 0, 255));
    EXPECT_EQ(NO_STAMINA_COLOR, QColor(255, 0, 0, 255));
    EXPECT_EQ(STAMINA_COLOR, QColor(192, 96, 0, 255));
    EXPECT_EQ(BONUS_STAMINA_COLOR, QColor(0, 255, 0, 255));
}

TEST(RewardWallColors, FromColourNames)
{
    EXPECT_EQ(marok::gamewindow::BONUS_LOCKED_TEXT_COLOR, QColor(0xD3, 0x3C, 0x3C));
    EXPECT_EQ(marok::gamewindow::BONUS_ACTIVE_TEXT_COLOR, QColor(0x44, 0xAD, 0x25));
    // QColor::name gives lower case hex digits, hence toUpper before the comparison.
    EXPECT_EQ(marok::gamewindow::BONUS_LOCKED_TEXT_COLOR.name(QColor::HexRgb).toUpper(), QStringLiteral("#D33C3C"));
}
