// The skills widget in the real sidebars with its real view: after world entry it shows the
// character's level, experience and gain rate, hides the rows of the other world kind, shows the
// store's boost button only while the server says so, and its context menu hides bars for the
// character, who finds them hidden again at the next login.
#include "widgetsmanagerfixture.h"

#include "config/sidebaroptions.h"
#include "game/playerdata.h"
#include "game/skillswidgetentrydata.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/skills/skillswidgetcontroller.h"
#include "input/eventfiltermanager.h"
#include "main/casenames.h"
#include "store/storegameactions.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace {

using game::TSkillsWidgetEntryData;

// Tests start with openAfterWorldEntry() and then look at the controller's rows, the view's items
// or the saved options. The context menu is shared, not part of the widget, so SetUp() creates it
// before a right click can ask for it.
class SkillsWidgetTest : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        createSharedContextMenu();
    }

    // The widget opened by its toggle after the world entry of a character at level 8.
    TSkillsWidgetController& openAfterWorldEntry(game::EWorldTournamentType world = game::WorldTournamentTypeNone)
    {
        // The order is that of a login: the manager first, then the world kind and the end of the
        // login messages, then the character's data. The widget is toggled last, so it has to
        // build its rows from a state that is already complete.
        createWidgetsManager();
        m_pSession->onWorldTournamentTypeReceived(world);
        m_pSession->onMessageAtEndOfLoginRampUpReceived();
        enterWorld();
        toggle(WIDGET_SKILLS);
        auto* pSkills = qobject_cast<TSkillsWidgetController*>(m_pWidgets->openWidget(WIDGET_SKILLS));
        EXPECT_NE(pSkills, nullptr);
        return *pSkills;
    }

    // Sets the values the tests expect back: level 8, experience 4200 and a gain of 100%. It
    // returns nothing because ASSERT_TRUE can be used just in void functions, and a failure there
    // leaves this helper, not the calling test.
    void enterWorld()
    {
        const auto pPlayerData = m_pSession->getPlayerData();
        QSignalSpy changed(pPlayerData.get(), &game::TPlayerData::playerDataChanged);
        pPlayerData->setLevel(8);
        pPlayerData->setLevelPercent(40);
        pPlayerData->setExperience(4200);
        pPlayerData->setExperienceGainFactors(1.0, 0.0, 0.0, 1.0, 0.0);
        // playerDataChanged comes from the event loop after the setters have returned, so one wait
        // covers the values set above.
        ASSERT_TRUE(changed.wait());
    }

    // The visible rows' "caption value" texts from the view, top to bottom.
    std::vector<QString> shownValues(const TSkillsWidgetController& skills) const
    {
        // Keeps the rows that are visible and are not separators, so positions here differ from
        // those in the model. Model row 3, the boost button, is left out, for example.
        std::vector<QString> values;
        for (QObject* pObject : skills.skillsModel()) {
            const auto* pRow = static_cast<TSkillsWidgetEntryData*>(pObject);
            if (pRow->isEntryVisible() && pRow->getSeparatorType() == TSkillsWidgetEntryData::NONE)
                values.push_back(pRow->getCaption() + " " + pRow->getValueString());
        }
        return values;
    }

    // Static because the menu is shared and its texts do not depend on the widget under test.
    static std::vector<QString> menuTexts() { return sharedMenuTexts(); }

    // Finds an entry by its translated text and gives null when the menu has none. The menu must
    // have been opened first, since the entries are those of its current content.
    TContextMenuEntryItem* menuEntry(const QString& text) const
    {
        for (QObject* pObject : contextMenuControllerInstance->entries()) {
            auto* pEntry = static_cast<TContextMenuEntryItem*>(pObject);
            if (pEntry->text() == text)
                return pEntry;
        }
        return nullptr;
    }

    // What the menu view does on a click of a checkable entry: toggle it, then close the menu.
    void switchEntry(const QString& text, bool checked)
    {
        // `checked` is the state after the click, so false on "level" hides the level bar. The
        // menu is closed afterwards, which is why tests right-click again before they look at
        // another entry.
        TContextMenuEntryItem* pEntry = menuEntry(text);
        ASSERT_NE(pEntry, nullptr) << text.toStdString();
        Q_EMIT pEntry->toggled(checked);
        Q_EMIT pEntry->triggered();
    }

    // Clicks the centre of the view's own right-click area with a real mouse event, so the way
    // from the view to the controller's menu is covered too.
    void rightClick(TSkillsWidgetController& skills)
    {
        QQuickItem* pArea = findItem(skills.getWidgetQuickItem(), QStringLiteral("skillsRightClickArea"));
        ASSERT_NE(pArea, nullptr);
        QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                          pArea->mapToScene(QPointF(pArea->width() / 2, pArea->height() / 2)).toPoint());
    }

    // Qt's separator between the long and the short form of a text that the view picks by width.
    static QString longAndShort(const char* longId, const char* shortId)
    {
        // The separator is the character U+009C. Qt's text items split a string there and take the
        // first variant that fits, so the model holds both forms and a test has to expect both.
        return englishText(longId) + QChar(0x9c) + englishText(shortId);
    }
};

// Pins the model's shape: of 37 rows 30 are plain, which leaves 7 of other kinds, such as the
// boost button in row 3.
TEST_F(SkillsWidgetTest, HasThirtySevenRowsOfWhichThirtyArePlain)
{
    TSkillsWidgetController& skills = openAfterWorldEntry();
    const QList<QObject*> rows = skills.skillsModel();
    // The size is asserted, not just expected, because the fixed indexes up to 36 below would
    // otherwise run past the end.
    ASSERT_EQ(rows.size(), 37);
    int plain = 0;
    for (QObject* pObject : rows)
        plain += static_cast<TSkillsWidgetEntryData*>(pObject)->getSeparatorType() == TSkillsWidgetEntryData::NONE;
    // Each comparison adds 1 for a plain row and 0 for another, so the sum is their count.
    EXPECT_EQ(plain, 30);
    EXPECT_EQ(static_cast<TSkillsWidgetEntryData*>(rows[0])->getKind(), game::SkillKindLevel);
    EXPECT_EQ(static_cast<TSkillsWidgetEntryData*>(rows[3])->getSeparatorType(),
              TSkillsWidgetEntryData::XP_BOOST_BUTTON);
    EXPECT_EQ(static_cast<TSkillsWidgetEntryData*>(rows[36])->getKind(), game::SkillKindMomentum);
}

TEST_F(SkillsWidgetTest, ShowsLevelExperienceAndGainAfterWorldEntryWithoutTournamentRowsOrBoostButton)
{
    TSkillsWidgetController& skills = openAfterWorldEntry();

    EXPECT_EQ(captionOf(skills), englishText("skills_caption"));
    const std::vector<QString> values = shownValues(skills);
    // The first three shown rows are level, experience and gain. The rest depend on the character,
    // so they are not compared, and the size is checked just far enough for the indexes 0 to 2.
    ASSERT_GE(values.size(), 3u);
    EXPECT_EQ(values[0], englishText("level") + " 8");
    // The value is grouped in thousands, so 4200 reads "4,200". The caption before it carries both
    // its long and its short form.
    EXPECT_EQ(values[1], longAndShort("experience", "experience_short") + " 4,200");
    EXPECT_EQ(values[2], englishText("experience_gain") + " 100%");
    // A gain of 100% is the normal rate and has the default colour.
    EXPECT_EQ(skills.plainRow(game::SkillKindExperienceGain)->getValueStringColor(), TSkillsWidgetEntryData::DEFAULT);
    EXPECT_TRUE(skills.plainRow(game::SkillKindStamina)->isEntryVisible());
    EXPECT_FALSE(skills.plainRow(game::SkillKindDailyRemainingTournamentPlaytime)->isEntryVisible());
    EXPECT_FALSE(skills.plainRow(game::SkillKindEntireRemainingTournamentPlaytime)->isEntryVisible());

    // The view shows the same texts the rows hold.
    QQuickItem* pFirstValue = findItem(skills.getWidgetQuickItem(), QStringLiteral("skillsEntryValue"));
    // The first value found in the view belongs to the level row, hence "8". It is compared with
    // what the screen item holds, so a broken binding shows here even when the model is right.
    ASSERT_NE(pFirstValue, nullptr);
    EXPECT_EQ(pFirstValue->property("text").toString(), QStringLiteral("8"));
    QQuickItem* pBoost = findItem(skills.getWidgetQuickItem(), QStringLiteral("skillsXpBoostButton"));
    ASSERT_NE(pBoost, nullptr);
    EXPECT_FALSE(pBoost->isVisible());
    saveScreenshot(QStringLiteral("skills"), QStringLiteral("skills_widget"));
}

// The counterpart of the test above: with a tournament world set before the widget opens, the
// stamina row is hidden and the two play time rows appear.
TEST_F(SkillsWidgetTest, OnATournamentWorldStaminaGivesWayToThePlayTimeRows)
{
    TSkillsWidgetController& skills = openAfterWorldEntry(game::WorldTournamentTypeRegular);

    EXPECT_FALSE(skills.plainRow(game::SkillKindStamina)->isEntryVisible());
    EXPECT_TRUE(skills.plainRow(game::SkillKindDailyRemainingTournamentPlaytime)->isEntryVisible());
    EXPECT_TRUE(skills.plainRow(game::SkillKindEntireRemainingTournamentPlaytime)->isEntryVisible());
}

TEST_F(SkillsWidgetTest, TheBoostButtonShowsWhileTheServerSetsItsByteAndOpensTheStoreOnTheBoostCategory)
{
    TSkillsWidgetController& skills = openAfterWorldEntry();
    // The actions are kept as shared pointers, so they are still alive after the click when their
    // type and parameters are checked.
    std::vector<std::shared_ptr<gameactions::IGameAction>> published;
    QObject::connect(
        &skills, &TSidebarWidgetControllerBase::publishGameAction,
        [&published](const std::shared_ptr<gameactions::IGameAction>& pAction) { published.push_back(pAction); });
    const auto pPlayerData = m_pSession->getPlayerData();
    QSignalSpy changed(pPlayerData.get(), &game::TPlayerData::playerDataChanged);
    pPlayerData->setStoreExperienceBoostByte(1);
    // The button follows the player data, which reports its change through the event loop. Without
    // this wait the view could still show the old state.
    ASSERT_TRUE(changed.wait());

    QQuickItem* pBoost = findItem(skills.getWidgetQuickItem(), QStringLiteral("skillsXpBoostButton"));
    ASSERT_NE(pBoost, nullptr);
    ASSERT_TRUE(pBoost->isVisible());
    saveScreenshot(QStringLiteral("skills"), QStringLiteral("skills_widget_xp_boost"));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                      pBoost->mapToScene(QPointF(pBoost->width() / 2, pBoost->height() / 2)).toPoint());

    // One click must publish one action. The assertion also guards the access to the first element
    // below.
    ASSERT_EQ(published.size(), 1u);
    const auto* pOpenStore = dynamic_cast<const gameactions::TGameActionOpenStore*>(published[0].get());
    ASSERT_NE(pOpenStore, nullptr);
    EXPECT_EQ(pOpenStore->getParameters().openType, 1);
    EXPECT_EQ(pOpenStore->getParameters().categoryDeeplink, 1);
    EXPECT_EQ(pOpenStore->getParameters().offerDeeplink, -1);

    changed.clear();
    // The same item is checked again: the button is not removed from the view, it just turns
    // invisible when the byte returns to 0.
    pPlayerData->setStoreExperienceBoostByte(0);
    ASSERT_TRUE(changed.wait());
    EXPECT_FALSE(pBoost->isVisible());
}

// `name` ends up in the test's name and in the screenshot's file name, so it has to be unique and
// made of letters and digits.
struct TMenuCase
{
    std::string name;
    game::EWorldTournamentType world;
    bool listsStamina;
};

// Takes WithParamInterface and not TestWithParam, because SkillsWidgetTest already derives from
// testing::Test and a second copy of that base would be ambiguous.
class SkillsWidgetMenu
    : public SkillsWidgetTest
    , public ::testing::WithParamInterface<TMenuCase>
{
};

TEST_P(SkillsWidgetMenu, ListsTheBarKindsInDisplayOrderAndLeavesStaminaOutOnTournamentWorlds)
{
    TSkillsWidgetController& skills = openAfterWorldEntry(GetParam().world);
    rightClick(skills);

    // Stamina and offline training come before the skills in display order.
    std::vector<QString> expected = englishTexts({"rest_exp_counter", "-", "level"});
    // Stamina stands between level and offline training, so the list is built in three steps. It
    // comes to 3 + 1 + 11 = 15 entries on a regular world and 3 + 11 = 14 on a tournament world,
    // separators included.
    if (GetParam().listsStamina)
        expected.push_back(englishText("stamina"));
    for (const QString& text :
         englishTexts({"offline_training", "magic_level", "fist_fighting", "club_fighting", "sword_fighting",
                       "axe_fighting", "distance_fighting", "shielding", "fishing", "-", "show_all_skill_bars"}))
        expected.push_back(text);
    EXPECT_EQ(menuTexts(), expected);
    // No bar has been hidden yet, so the entry for all bars starts checked.
    EXPECT_TRUE(menuEntry(englishText("show_all_skill_bars"))->property("checked").toBool());
    saveScreenshot(QStringLiteral("skills"), QString::fromStdString("skills_widget_menu_" + GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Worlds, SkillsWidgetMenu,
                         ::testing::Values(TMenuCase{"Regular", game::WorldTournamentTypeNone, true},
                                           TMenuCase{"Tournament", game::WorldTournamentTypeRegular, false}),
                         marok::test::TCaseNameMember());

// Follows one hidden bar through the row, the saved options and the menu, and then through a
// second login.
TEST_F(SkillsWidgetTest, AHiddenLevelBarIsSavedForTheCharacterAndRestoredAtTheNextLogin)
{
    TSkillsWidgetController& skills = openAfterWorldEntry();
    rightClick(skills);
    switchEntry(englishText("level"), false);

    EXPECT_FALSE(skills.plainRow(game::SkillKindLevel)->isProgressBarVisible());
    // Options store the bars that are hidden, not those shown, by the number of their kind; level
    // has 2.
    EXPECT_EQ(sidebarOptions()->getSkillsWidgetOptions().invisibleProgressBars, std::set<qint32>{2});
    rightClick(skills);
    // A single hidden bar is enough to uncheck the entry for all bars.
    EXPECT_FALSE(menuEntry(englishText("show_all_skill_bars"))->property("checked").toBool());
    EXPECT_FALSE(menuEntry(englishText("level"))->property("checked").toBool());

    // A new login of the same character: its options come back from the stored JSON.
    const QJsonObject stored = sidebarOptions()->toJson();
    // The stored options are put into the new session before the widgets connect to it, so the
    // widget finds them when it is opened again. The rows are then read from the controller
    // fetched anew, not from the earlier reference.
    m_pSession = makeSession();
    sidebarOptions()->fromJson(stored);
    m_pWidgets->connectToGameSession(m_pSession);
    toggle(WIDGET_SKILLS);
    auto* pReopened = qobject_cast<TSkillsWidgetController*>(m_pWidgets->openWidget(WIDGET_SKILLS));
    ASSERT_NE(pReopened, nullptr);
    EXPECT_FALSE(pReopened->plainRow(game::SkillKindLevel)->isProgressBarVisible());
    // Magic level was not hidden, so its bar must be back: the restored options hide what was
    // saved and nothing more.
    EXPECT_TRUE(pReopened->plainRow(game::SkillKindMagicLevel)->isProgressBarVisible());
}

// A tournament world is the harder case here, as its menu has no stamina entry and yet the entry
// for all bars has to cover stamina too.
TEST_F(SkillsWidgetTest, ShowAllSwitchesEveryBarBothWaysStaminaIncludedOnATournamentWorld)
{
    TSkillsWidgetController& skills = openAfterWorldEntry(game::WorldTournamentTypeRegular);
    rightClick(skills);
    switchEntry(englishText("show_all_skill_bars"), false);

    // These are 11 kinds, as many as the bars in a regular world's menu with stamina counted. On
    // this world the menu itself lists 10.
    const std::set<qint32> allBars = {2, 4, 10, 11, 12, 13, 14, 15, 16, 19, 22};
    EXPECT_EQ(sidebarOptions()->getSkillsWidgetOptions().invisibleProgressBars, allBars);
    // The number of the kind is printed with a failure, since the loop would not otherwise tell
    // which bar was wrong.
    for (const int kind : allBars)
        EXPECT_FALSE(skills.plainRow(kind)->isProgressBarVisible()) << kind;

    rightClick(skills);
    switchEntry(englishText("show_all_skill_bars"), true);
    // With all bars shown again nothing is left to store, so the set is empty and does not hold
    // entries for visible bars.
    EXPECT_TRUE(sidebarOptions()->getSkillsWidgetOptions().invisibleProgressBars.empty());
    for (const int kind : allBars)
        EXPECT_TRUE(skills.plainRow(kind)->isProgressBarVisible()) << kind;
}

}  // namespace

}  // namespace marok::gamewindow::test
