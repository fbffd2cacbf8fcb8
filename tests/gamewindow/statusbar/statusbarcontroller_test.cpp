// The status bar's controller: where the bar goes, which skills it shows in which place, its
// numbers from the server's player data, and its context menu.
#include "statusbarfixture.h"

#include "config/clientoptions.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/progressstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/skillswidgetentrydata.h"
#include "game/statusbarstorage.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/statusbar/statusbarcontroller.h"
#include "shared/player/playerdataprovider.h"

#include <QSignalSpy>

namespace marok::gamewindow::test {

namespace statusbarcontroller_test {

using game::TSkillsWidgetEntryData;
using game::TStatusbarStorage;

// Reduces the controller's entry objects to their kinds, so that a grid can be compared with a
// plain vector, order included. The cast is unchecked: the list must hold nothing but
// TSkillsWidgetEntryData.
std::vector<int> kindsOf(const QList<QObject*>& entries)
{
    std::vector<int> kinds;
    for (QObject* pEntry : entries)
        kinds.push_back(static_cast<TSkillsWidgetEntryData*>(pEntry)->getKind());
    return kinds;
}

// Makes the shown skills exactly the given flags, whatever the defaults or the previous case left
// behind. Each flag is set through its own storage call, so one showOnly() can make the controller
// announce its skills several times; callers therefore expect at least one signal and not an exact
// count.
void showOnly(TStatusbarStorage& storage, std::initializer_list<TStatusbarStorage::EShowFlag> flags)
{
    // Counting up to SHOW_FLAG_COUNT relies on the enumerators running from 0 without gaps. A flag
    // outside that range would stay on and turn up in the next case.
    for (int flag = 0; flag < TStatusbarStorage::SHOW_FLAG_COUNT; ++flag)
        storage.setShowFlag(TStatusbarStorage::EShowFlag(flag), false);
    for (TStatusbarStorage::EShowFlag flag : flags)
        storage.setShowFlag(flag, true);
}

}  // namespace statusbarcontroller_test

using namespace statusbarcontroller_test;

// The bar's first place comes from the client option at the moment the character's configuration
// is loaded: with the option on, TOP is stored and the anchor is Top; with it off, OFF is stored
// and the anchor is Invalid.
TEST_F(StatusBarTest, ANewCharacterGetsTheBarAtTheTopOnlyWhileTheOptionIsOn)
{
    struct TCase
    {
        bool optionOn;
        quint32 characterId;
        TStatusBarController::DialogAnchor anchor;
        TStatusbarStorage::EPosition stored;
    };
    // Each case has its own character id, so the second cannot pick up a configuration that
    // belongs to the first and is a new character too.
    for (const TCase& testCase : {TCase{true, 1, TStatusBarController::Top, TStatusbarStorage::TOP},
                                  TCase{false, 2, TStatusBarController::Invalid, TStatusbarStorage::OFF}}) {
        SCOPED_TRACE(testCase.optionOn);
        makeCharacterSession(testCase.optionOn, testCase.characterId);
        EXPECT_EQ(m_pStatusBar->dialogAnchor(), testCase.anchor);
        EXPECT_EQ(storage().position(), testCase.stored);
        EXPECT_EQ(m_pStatusBar->dialogStyle(), TStatusBarController::Default);
        // Detaching ends the case without a session, so the next one does not begin with the
        // anchor of the last character still in place.
        m_pStatusBar->setGameSession(nullptr);
    }
}

// One style change gives two dialogAnchorChanged signals although the anchor is Top before and
// after. Code bound to the signal must therefore not take it as proof of a move.
TEST_F(StatusBarTest, ApplyingTheConfigurationNotifiesTheAnchorTwiceEvenWhenItStays)
{
    makeCharacterSession(true);
    // The spy is made after the session, so the signals sent while the configuration was loaded do
    // not count towards the two.
    QSignalSpy anchorChanged(m_pStatusBar.get(), &TStatusBarController::dialogAnchorChanged);
    storage().setStyle(TStatusbarStorage::LARGE);
    EXPECT_EQ(anchorChanged.count(), 2);
    EXPECT_EQ(m_pStatusBar->dialogAnchor(), TStatusBarController::Top);
    EXPECT_EQ(m_pStatusBar->dialogStyle(), TStatusBarController::Large);
}

// The grid takes skills in pairs, and with an odd number the last one goes to remainingSkill().
// Magic level, axe and club give a grid of magic level and axe, with club left over; a single
// skill gives an empty grid and is itself the leftover.
TEST_F(StatusBarTest, AnOddNumberOfSkillsLeavesTheLastOneOutOfTheGrid)
{
    makeCharacterSession(true);
    struct TCase
    {
        const char* name;
        // The lists' backing arrays live as long as `cases`, because the array is initialised in
        // place. A TCase copied out of this scope would hold a list that points at nothing.
        std::initializer_list<TStatusbarStorage::EShowFlag> flags;
        std::vector<int> grid;
        int remaining;
    };
    const TCase cases[] = {
        {"three",
         {TStatusbarStorage::SHOW_MAGIC_LEVEL, TStatusbarStorage::SHOW_AXE_FIGHTING,
          TStatusbarStorage::SHOW_CLUB_FIGHTING},
         {game::SkillKindMagicLevel, game::SkillKindAxeFighting},
         game::SkillKindClubFighting},
        {"two and experience",
         {TStatusbarStorage::SHOW_EXPERIENCE, TStatusbarStorage::SHOW_MAGIC_LEVEL, TStatusbarStorage::SHOW_FISHING},
         {game::SkillKindMagicLevel, game::SkillKindFishing},
         0},
        {"one", {TStatusbarStorage::SHOW_SHIELDING}, {}, game::SkillKindShielding},
        {"none", {}, {}, 0},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new spy for each case keeps the signals of earlier cases out of the count, so the case
        // has to cause its own.
        QSignalSpy skillsChanged(m_pStatusBar.get(), &TStatusBarController::skillsChanged);
        showOnly(storage(), testCase.flags);
        EXPECT_GE(skillsChanged.count(), 1);
        EXPECT_EQ(kindsOf(m_pStatusBar->skillList()), testCase.grid);
        auto* pRemaining = static_cast<TSkillsWidgetEntryData*>(m_pStatusBar->remainingSkill());
        // A missing leftover is null and is read as 0, which is what 0 stands for in the table's
        // last column.
        EXPECT_EQ(pRemaining ? pRemaining->getKind() : 0, testCase.remaining);
    }
}

// Hiding experience makes xpSkill() return null but does not destroy or clear the entry. The
// pointer taken before the flag is switched off is read again at the end, so the entry has to
// outlive being hidden.
TEST_F(StatusBarTest, TurningExperienceOffHidesTheEntryWhichKeepsItsValues)
{
    makeCharacterSession(true);
    receivePlayerData(150, 200, 50, 100);
    auto* pExperience = static_cast<TSkillsWidgetEntryData*>(m_pStatusBar->xpSkill());
    ASSERT_NE(pExperience, nullptr);
    // The fixture's message carries experience 4200 and level 8: the first is written with a group
    // separator, the second is the entry's additional value.
    EXPECT_EQ(pExperience->getValueString(), "4,200");
    EXPECT_EQ(pExperience->getAdditionalValueString(), "8");
    EXPECT_EQ(pExperience->getIconSource(), "image://skills-icons/1");

    storage().setShowFlag(TStatusbarStorage::SHOW_EXPERIENCE, false);
    EXPECT_EQ(m_pStatusBar->xpSkill(), nullptr);
    EXPECT_EQ(pExperience->getValueString(), "4,200");
}

// The experience row's tooltip gives the pace of the character's experience analyser once it has
// one, and the short form before.
TEST_F(StatusBarTest, TheExperienceTooltipGivesTheAnalysersPace)
{
    makeCharacterSession(true);
    receivePlayerData(150, 200, 50, 100);
    auto* pExperience = static_cast<TSkillsWidgetEntryData*>(m_pStatusBar->xpSkill());
    ASSERT_NE(pExperience, nullptr);
    // Taken before the tracker has been fed, so this is the text to compare against.
    const QString shortForm = pExperience->getTooltip();
    EXPECT_FALSE(shortForm.isEmpty());

    const auto pPace =
        m_pSession->getCharacterConfigurationManager()->getProgressStorage()->getActualExperienceTracker();
    ASSERT_NE(pPace, nullptr);
    // Feeds 50 experience for each of 120 simulated seconds, 6000 in all. The time is handed in,
    // from 1000 up to 120000 milliseconds, so the test does not have to wait for it.
    for (qint64 second = 1; second <= 120; ++second) {
        pPace->advance(::shared::TMilliseconds(second * 1000));
        pPace->add(50);
    }
    // Without a positive pace the tooltip would have no reason to change, and the comparison below
    // would fail for the wrong cause.
    ASSERT_GT(pPace->getExperiencePerHour(), 0.0);
    // Mana goes from 50 to 60 so that the message differs from the first one. Experience stays at
    // 4200, so a new tooltip comes from the tracker's pace and not from a new figure.
    receivePlayerData(150, 200, 60, 100);
    EXPECT_NE(pExperience->getTooltip(), shortForm) << pExperience->getTooltip().toStdString();
}

// The share is current divided by maximum, held between 0 and 1: 150 of 200 gives 0.75, 300 of 200
// gives 1 instead of 1.5, and a maximum of 0 gives 0 instead of a division by zero.
TEST_F(StatusBarTest, PercentagesStayWithinZeroAndOne)
{
    makeCharacterSession(true);
    struct TCase
    {
        quint32 current;
        quint32 maximum;
        float share;
    };
    for (const TCase& testCase :
         {TCase{150, 200, 0.75f}, TCase{150, 0, 0.0f}, TCase{300, 200, 1.0f}, TCase{0, 200, 0.0f}}) {
        SCOPED_TRACE(testCase.current);
        QSignalSpy valuesChanged(m_pStatusBar.get(), &TStatusBarController::hitpiontManaValuesChanged);
        // The same pair is sent as hit points, mana and mana shield, so one expected share serves
        // all three.
        receivePlayerData(testCase.current, testCase.maximum, testCase.current, testCase.maximum, testCase.current,
                          testCase.maximum);
        EXPECT_GE(valuesChanged.count(), 1);
        // Just the share is limited; the number itself is passed on as received, so 300 of 200
        // still reports 300.
        EXPECT_EQ(m_pStatusBar->currentHitpoints(), int(testCase.current));
        EXPECT_FLOAT_EQ(m_pStatusBar->hitpointsPercent(), testCase.share);
        EXPECT_FLOAT_EQ(m_pStatusBar->manaPercent(), testCase.share);
        EXPECT_FLOAT_EQ(m_pStatusBar->manaShieldPercent(), testCase.share);
    }
}

// The colour follows from comparing the value with its base: 65 over 60 is positive, 55 is
// negative, and equal values keep the default. A value of 0 has a colour of its own, although it
// is below the base as well.
TEST_F(StatusBarTest, SkillValuesAreColouredAgainstTheirBaseAndTheTooltipIsPrecise)
{
    makeCharacterSession(true);
    // Two skills make one full pair, so both are in the grid, with axe fighting at index 0.
    showOnly(storage(), {TStatusbarStorage::SHOW_AXE_FIGHTING, TStatusbarStorage::SHOW_CLUB_FIGHTING});
    struct TCase
    {
        quint32 axe;
        quint32 base;
        TSkillsWidgetEntryData::EValueColorType colour;
    };
    for (const TCase& testCase :
         {TCase{60, 60, TSkillsWidgetEntryData::DEFAULT}, TCase{65, 60, TSkillsWidgetEntryData::MODIFIER_POSITIVE},
          TCase{55, 60, TSkillsWidgetEntryData::MODIFIER_NEGATIVE},
          TCase{0, 60, TSkillsWidgetEntryData::MODIFIER_ZERO}}) {
        SCOPED_TRACE(testCase.axe);
        receiveSkills(40, testCase.axe, testCase.base, 99.6f);
        ASSERT_EQ(m_pStatusBar->skillList().size(), 2);
        const auto* pAxe = static_cast<TSkillsWidgetEntryData*>(m_pStatusBar->skillList().at(0));
        EXPECT_EQ(pAxe->getValueStringColor(), testCase.colour);
        EXPECT_EQ(pAxe->getValueString(), QString::number(testCase.axe));
        // The tooltip ends with what is still missing to the next level, written with two
        // decimals: 100 - 99.6 gives "0.40". Rounding to whole percents would lose it.
        EXPECT_TRUE(pAxe->getTooltip().endsWith(englishText("skill_progress_tooltip").arg("0.40")))
            << pAxe->getTooltip().toStdString();
        EXPECT_EQ(pAxe->getProgressBarColor(), QColor(0, 192, 0));
        EXPECT_EQ(pAxe->getIconSource(), "image://skills-icons/6");
    }
}

// The session is filled first, so that the empty values afterwards show a reset and not merely a
// controller that never had data.
TEST_F(StatusBarTest, WithoutASessionTheBarIsEmptyAndOff)
{
    makeCharacterSession(true);
    receivePlayerData(150, 200, 50, 100);
    showOnly(storage(),
             {TStatusbarStorage::SHOW_EXPERIENCE, TStatusbarStorage::SHOW_MAGIC_LEVEL,
              TStatusbarStorage::SHOW_AXE_FIGHTING, TStatusbarStorage::SHOW_CLUB_FIGHTING});
    // Three skills besides experience are on, so there must be a leftover now; otherwise the null
    // check after detaching would prove nothing.
    ASSERT_NE(m_pStatusBar->remainingSkill(), nullptr);

    QSignalSpy skillsChanged(m_pStatusBar.get(), &TStatusBarController::skillsChanged);
    m_pStatusBar->setGameSession(nullptr);
    // The grid, the leftover and the experience entry all go away, yet the change is announced a
    // single time.
    EXPECT_EQ(skillsChanged.count(), 1);
    EXPECT_TRUE(m_pStatusBar->skillList().isEmpty());
    EXPECT_EQ(m_pStatusBar->remainingSkill(), nullptr);
    EXPECT_EQ(m_pStatusBar->xpSkill(), nullptr);
    EXPECT_EQ(m_pStatusBar->dialogAnchor(), TStatusBarController::Invalid);
    EXPECT_EQ(m_pStatusBar->maxHitpoints(), 0);
    EXPECT_FLOAT_EQ(m_pStatusBar->hitpointsPercent(), 0.0f);
    EXPECT_FALSE(m_pStatusBar->isSkillShown(0));

    // Asking for the menu without a session has to be harmless and must add no entries.
    m_pStatusBar->requestContextMenu();
    EXPECT_TRUE(m_pContextMenu->entries().isEmpty());
}

// Checks the menu as one ordered list. The current place and style are left out, so at LEFT in the
// default style there are three places and three styles to choose from; the show flags and the two
// options are listed whatever their state.
TEST_F(StatusBarTest, TheMenuOffersTheOtherPlacesAndStylesTheFlagsAndTheTwoOptions)
{
    makeCharacterSession(true);
    storage().setPosition(TStatusbarStorage::LEFT);
    ASSERT_EQ(m_pStatusBar->dialogAnchor(), TStatusBarController::Left);
    m_pStatusBar->requestContextMenu();

    const auto text = [](const char* id) { return englishText(id); };
    const std::vector<QString> expected = {text("statusbar_position_top"),
                                           text("statusbar_position_right"),
                                           text("statusbar_position_bottom"),
                                           "-",
                                           text("statusbar_style_compact"),
                                           text("statusbar_style_large"),
                                           text("statusbar_style_parallel"),
                                           "-",
                                           text("statusbar_show_level"),
                                           text("statusbar_show_magic_level"),
                                           text("statusbar_show_axe_fighting"),
                                           text("statusbar_show_club_fighting"),
                                           text("statusbar_show_distance_fighting"),
                                           text("statusbar_show_fist_fighting"),
                                           text("statusbar_show_shielding"),
                                           text("statusbar_show_sword_fighting"),
                                           text("statusbar_show_fishing"),
                                           "-",
                                           text("optionsmenu_statusbar_enabled"),
                                           text("optionsmenu_statuspanel_enabled")};
    EXPECT_EQ(menuTexts(), expected);
    // The check marks are collected in the same order as the texts, separators included, so the
    // indexes match `expected`: 8 to 16 are the show flags, 17 is a separator, 18 and 19 are the
    // options. An entry without the property would give false and still keep its place.
    std::vector<bool> checked;
    for (QObject* pEntry : m_pContextMenu->entries())
        checked.push_back(pEntry->property("checked").toBool());
    // Experience is shown by default and the status bar is switched on.
    EXPECT_TRUE(checked.at(8));
    // Index 9 is magic level, which this test never switched on.
    EXPECT_FALSE(checked.at(9));
    EXPECT_TRUE(checked.at(18));
}

}  // namespace marok::gamewindow::test
