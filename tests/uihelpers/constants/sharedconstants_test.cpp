/*
 * Pins the values of shared constants and defaults, namely chat and creature mark colours, object
 * categories and an empty server dialog, so that an accidental edit to one of them fails here.
 */
#include "chat/messagecolors.h"
#include "creatures/creaturemarkcolors.h"
#include "game/servermodaldialogdata.h"
#include "gamewindow/framework/accountstatuscolor.h"
#include "gamewindow/framework/qmlobjectcategory.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QVariant>

namespace {

TEST(MessageColors, HoldTheirChannels)
{
    using namespace marok::chat;
    // The first member of each pair is a reference, so the loop examines the constant itself and
    // not a copy. On a mismatch the expected colour's name identifies the row, such as "#aaaaaa"
    // for grey with its three channels of 170.
    const std::pair<const QColor&, QColor> colors[] = {
        {MESSAGE_COLOR_GREY, QColor(170, 170, 170)}, {MESSAGE_COLOR_GREEN, QColor(0, 240, 0)},
        {MESSAGE_COLOR_RED, QColor(248, 96, 96)},    {MESSAGE_COLOR_WHITE, QColor(240, 240, 240)},
        {MESSAGE_COLOR_CYAN, QColor(96, 248, 248)},  {MESSAGE_COLOR_YELLOW, QColor(240, 240, 0)},
        {MESSAGE_COLOR_ORANGE, QColor(255, 102, 0)}, {MESSAGE_COLOR_BLUE, QColor(32, 160, 255)},
        {MESSAGE_COLOR_GOLD, QColor(240, 180, 0)},   {MESSAGE_COLOR_LAVENDER, QColor(160, 160, 255)},
        {MESSAGE_COLOR_PINK, QColor(255, 104, 255)}, {MESSAGE_COLOR_DARK_BLUE, QColor(24, 114, 195)}};
    for (const auto& [color, expected] : colors) {
        EXPECT_EQ(color, expected) << expected.name().toStdString();
        EXPECT_EQ(color.alpha(), 255);
    }
}

TEST(CreatureMarkColors, UseQtsColoursAndTheLightVariants)
{
    using namespace marok::creatures;
    EXPECT_EQ(CREATURE_MARK_HIGHLIGHT_COLOR, QColor(Qt::white));
    EXPECT_EQ(CREATURE_MARK_ATTACK_COLOR, QColor(Qt::red));
    // The highlight keeps the full channel of the plain colour and raises the two zero channels to
    // 128: red (255, 0, 0) becomes (255, 128, 128). Green follows the same pattern.
    EXPECT_EQ(CREATURE_MARK_ATTACK_HIGHLIGHT_COLOR, QColor(255, 128, 128));
    EXPECT_EQ(CREATURE_MARK_FOLLOW_COLOR, QColor(Qt::green));
    EXPECT_EQ(CREATURE_MARK_FOLLOW_HIGHLIGHT_COLOR, QColor(128, 255, 128));
    EXPECT_EQ(marok::gamewindow::ACCOUNT_STATUS_TEXT_COLOR, QColor(248, 96, 96));
}

TEST(SharedObjectCategories, CarryTheirNumbersAndNames)
{
    using namespace marok::gamewindow;
    EXPECT_EQ(GOLD_OBJECT_CATEGORY->categoryIdentifier(), 30);
    EXPECT_EQ(UNSORTED_OBJECT_CATEGORY->categoryIdentifier(), 28);
    // Reading through property() goes by name through Qt's meta-object system, as QML does. A
    // renamed property would yield an invalid variant, which converts to 0 and fails the
    // comparison.
    EXPECT_EQ(ALL_OBJECT_CATEGORY->property("categoryIdentifier").toInt(), 255);
    // No translator is installed in this test, so the texts read as their ids.
    EXPECT_EQ(GOLD_OBJECT_CATEGORY->property("text").toString(), QStringLiteral("market_category_gold"));
    EXPECT_EQ(UNSORTED_OBJECT_CATEGORY->text(), QStringLiteral("market_category_unsorted"));
    EXPECT_EQ(ALL_OBJECT_CATEGORY->text(), QStringLiteral("market_category_all"));
    EXPECT_FALSE(ALL_OBJECT_CATEGORY->isHandWeaponCategory());
}

TEST(ServerModalDialogData, StartsEmpty)
{
    // Created without any initializer, so the numbers and the flag checked below must get their
    // values from the type itself; a member without a default would hold an indeterminate value.
    const marok::game::TServerModalDialogData data;
    EXPECT_EQ(data.m_dialogId, 0u);
    EXPECT_TRUE(data.m_title.isEmpty());
    EXPECT_TRUE(data.m_text.isEmpty());
    EXPECT_TRUE(data.m_selectionEntries.empty());
    EXPECT_TRUE(data.m_answerButtons.empty());
    EXPECT_EQ(data.m_defaultEnterButtonIndex, 0);
    EXPECT_EQ(data.m_defaultEscapeButtonIndex, 0u);
    EXPECT_FALSE(data.m_keepOpen);
}

}  // namespace
