// The button bar's state behind its view: the button list from the options, the highlights the
// game asks for, the bosstiary button and the widget flags.
#include "sidebarpanelsfixture.h"

#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "config/clientoption.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/dialogactions.h"
#include "skillwheel/skillwheelstorage.h"

#include <QAbstractItemModel>
#include <QSignalSpy>

namespace marok::gamewindow::test {

namespace buttonbarcontroller_test {

// Type ids for actions that have no fields of their own; simpleAction() wraps them for
// handleGameAction().
constexpr int REWARD_COLLECTABLE_ACTION = 244;
constexpr int NO_REWARD_COLLECTABLE_ACTION = 245;

std::shared_ptr<gameactions::IGameAction> simpleAction(int typeId)
{
    return std::make_shared<gameactions::TGameActionSimple>(typeId);
}

std::shared_ptr<gameactions::IGameAction> tournamentHighlight(bool highlight)
{
    return std::make_shared<gameactions::TGameActionHighlightTournamentButton>(highlight ? 1 : 0);
}

}  // namespace buttonbarcontroller_test

// Tests the controller through its methods, signals and options, without clicking the view.
// Published actions are kept as objects, so a test can cast one and read its fields.
class ButtonBarControllerTest : public SidebarPanelsTest
{
protected:
    void SetUp() override
    {
        SidebarPanelsTest::SetUp();
        createPanels().connectToGameSession(m_pSession);
        QObject::connect(&bar(), &TGameActionPanelController::publishGameAction,
                         [this](std::shared_ptr<gameactions::IGameAction> pAction) { m_published.push_back(pAction); });
    }

    TButtonBarController& bar() { return m_pPanels->buttonBarPanel(); }
    QAbstractItemModel& model() { return *qobject_cast<QAbstractItemModel*>(bar().buttonsModel()); }

    void setEnabledButtons(std::vector<int> buttons)
    {
        // Changes a copy of the current options, so that the other button bar settings survive the
        // write.
        config::TButtonBarOptions options = m_pClientOptions->getButtonBarOptions();
        options.enabledButtons = std::move(buttons);
        m_pClientOptions->setButtonBarOptions(options);
    }

    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
};

TEST_F(ButtonBarControllerTest, TheModelListsTheEnabledButtonsInTheirOrder)
{
    // The unknown 99 stands between valid ids, so the test also shows that later buttons move up:
    // row 0 is LENSHELP, row 1 SKILLS_WIDGET and row 2 HIGHSCORES_DIALOG.
    setEnabledButtons({TButtonBarController::LENSHELP, TButtonBarController::SKILLS_WIDGET, 99,
                       TButtonBarController::HIGHSCORES_DIALOG});

    ASSERT_EQ(model().rowCount(), 3) << "a number that is no button is left out";
    EXPECT_EQ(model().roleNames().value(TButtonBarController::BUTTON_ID_ROLE), QByteArray("buttonId"));
    // Pins the role's number, which is Qt::UserRole (256) plus 1.
    EXPECT_EQ(TButtonBarController::BUTTON_ID_ROLE, 257);
    EXPECT_EQ(model().data(model().index(0, 0), TButtonBarController::BUTTON_ID_ROLE).toInt(),
              TButtonBarController::LENSHELP);
    EXPECT_EQ(model().data(model().index(2, 0), TButtonBarController::BUTTON_ID_ROLE).toInt(),
              TButtonBarController::HIGHSCORES_DIALOG);
    // The model answers only for its own role, and row 3, one past the last, gives an invalid
    // QVariant instead of data.
    EXPECT_FALSE(model().data(model().index(0, 0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model().data(model().index(3, 0), TButtonBarController::BUTTON_ID_ROLE).isValid());
}

TEST_F(ButtonBarControllerTest, AShrinkingListRemovesTheTailAndAGrowingOneFromNothingOnlyInserts)
{
    setEnabledButtons({0, 1, 2, 3, 4});
    // The spies start after the first list is set, so its insertions are not counted.
    QSignalSpy removed(&model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);

    setEnabledButtons({4, 3, 2});

    // Going from five buttons to three removes rows 3 to 4 in one step and reports rows 0 to 2 as
    // changed in another. In the removal signal, argument 0 is the parent, 1 the first row and 2
    // the last.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 3);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 4);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 2);
    EXPECT_EQ(inserted.count(), 0);

    // Emptying the list removes rows, and those signals are cleared before the list grows again.
    // The insert spy needs no clearing because it was just found to be at 0.
    setEnabledButtons({});
    removed.clear();
    changed.clear();
    setEnabledButtons({7, 8});

    // Two buttons put into an empty list arrive as one insertion of rows 0 to 1, with no change
    // signal, since no earlier row exists to be updated.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(removed.count(), 0);
}

TEST_F(ButtonBarControllerTest, RewardWallHighlightFollowsTheCollectionStateOnce)
{
    QSignalSpy changed(&bar(), &TButtonBarController::highlightRewardWallButtonChanged);

    for (const int action :
         {buttonbarcontroller_test::REWARD_COLLECTABLE_ACTION, buttonbarcontroller_test::REWARD_COLLECTABLE_ACTION,
          buttonbarcontroller_test::NO_REWARD_COLLECTABLE_ACTION,
          buttonbarcontroller_test::NO_REWARD_COLLECTABLE_ACTION})
        bar().handleGameAction(buttonbarcontroller_test::simpleAction(action));

    // The sequence is on, on, off, off. Only the first of each pair changes the state, which gives
    // 2 signals and ends with the highlight off.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(bar().highlightRewardWallButton());
}

TEST_F(ButtonBarControllerTest, TheEndOfATournamentHighlightIsRememberedWithTheClocksLocalTime)
{
    // The clock and the stored option start at clearly different times, so the checks can tell an
    // untouched option from one written with the clock's time.
    m_services.pClock->setMilliseconds(1700000000000);
    const QDateTime before(QDate(2001, 2, 3), QTime(4, 5, 6));
    m_pClientOptions->setDateTimeOption(config::EClientOption::TournamentButtonLastHighlightDateTime, before);
    QSignalSpy changed(&bar(), &TButtonBarController::highlightTournamentButtonChanged);

    // Switching the highlight on, even twice, must not write the time; the repeat must not signal
    // either.
    bar().handleGameAction(buttonbarcontroller_test::tournamentHighlight(true));
    bar().handleGameAction(buttonbarcontroller_test::tournamentHighlight(true));
    EXPECT_EQ(m_pClientOptions->getDateTimeOption(config::EClientOption::TournamentButtonLastHighlightDateTime),
              before);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(bar().highlightTournamentButton());

    bar().handleGameAction(buttonbarcontroller_test::tournamentHighlight(false));

    EXPECT_EQ(changed.count(), 2);
    const QDateTime stored = m_pClientOptions->getDateTimeOption(
        config::EClientOption::TournamentButtonLastHighlightDateTime);
    // The instant and the time spec are checked separately, because a QDateTime in UTC could hold
    // the same milliseconds and still not be local time.
    EXPECT_EQ(stored.toMSecsSinceEpoch(), 1700000000000);
    EXPECT_EQ(stored.timeSpec(), Qt::LocalTime);
}

TEST_F(ButtonBarControllerTest, TheBosstiaryButtonOpensTheHighlightedBossOnceAndANewSessionForgetsIt)
{
    TBosstiaryButtonController& bosstiary = *bar().bosstiaryButtonController();
    QSignalSpy changed(&bosstiary, &TBosstiaryButtonController::changed);
    // Reads the newest published action with an unchecked cast, so it may be called only after a
    // click has published a cyclopedia action.
    const auto opened = [this] {
        const auto& open = static_cast<const gameactions::TGameActionOpenCyclopedia&>(*m_published.back());
        return std::make_pair(open.getTab(), open.getValue());
    };

    // With no boss highlighted, the button still opens tab 6, with value 0, and there is no state
    // change to signal.
    bosstiary.onOpenBosstiaryButtonClicked();
    ASSERT_EQ(m_published.size(), 1u);
    EXPECT_EQ(opened(), std::make_pair(6, 0u));
    EXPECT_EQ(changed.count(), 0);

    Q_EMIT m_pSession->getBossBestiaryProtocolMessageHandler()->requestBosstiaryButtonHighlight(42);
    EXPECT_TRUE(bosstiary.isHighlighted());
    // The click uses up the highlight: it passes on boss 42 and then clears it. The 2 signals are
    // one for setting and one for clearing.
    bosstiary.onOpenBosstiaryButtonClicked();
    EXPECT_EQ(opened(), std::make_pair(6, 42u));
    EXPECT_FALSE(bosstiary.isHighlighted());
    EXPECT_EQ(changed.count(), 2);

    Q_EMIT m_pSession->getBossBestiaryProtocolMessageHandler()->requestBosstiaryButtonHighlight(7);
    // The fixture still holds the old session after the panels let go of it, so the next emit
    // comes from a living handler and tests only that the connection is gone.
    m_pPanels->connectToGameSession(nullptr);
    EXPECT_FALSE(bosstiary.isHighlighted());
    Q_EMIT m_pSession->getBossBestiaryProtocolMessageHandler()->requestBosstiaryButtonHighlight(9);
    EXPECT_FALSE(bosstiary.isHighlighted()) << "the old session's server is no longer heard";
}

TEST_F(ButtonBarControllerTest, TheSkillWheelHighlightFollowsTheUnspentPoints)
{
    const auto pSkillWheel = m_pSession->getSkillWheelStorage();
    ASSERT_NE(pSkillWheel, nullptr);
    QSignalSpy changed(&bar(), &TButtonBarController::highlightSkillWheelButtonChanged);

    pSkillWheel->setUnspentSkillPoints(2);
    EXPECT_TRUE(bar().highlightSkillWheelButton());
    pSkillWheel->setUnspentSkillPoints(0);
    EXPECT_FALSE(bar().highlightSkillWheelButton());
    EXPECT_EQ(changed.count(), 2);

    // Leaves a point unspent before disconnecting, so the final false must come from dropping the
    // session and not from the points.
    pSkillWheel->setUnspentSkillPoints(1);
    m_pPanels->connectToGameSession(nullptr);
    EXPECT_FALSE(bar().highlightSkillWheelButton());
}

TEST_F(ButtonBarControllerTest, WidgetSignalsSetTheFlagsOfTheBarsWidgetsOnly)
{
    QSignalSpy buttonDown(&bar(), &TButtonBarController::buttonDownChanged);

    // The loot analyser stands for a widget without a flag in the bar: showing it must leave
    // isWidgetVisible() false.
    bar().onWidgetVisible(WIDGET_IMBUEMENT_TRACKER);
    bar().onWidgetVisible(WIDGET_LOOT_ANALYSER);
    EXPECT_TRUE(bar().imbuementTrackerVisible());
    EXPECT_FALSE(bar().isWidgetVisible(WIDGET_LOOT_ANALYSER));
    bar().onWidgetHidden(WIDGET_IMBUEMENT_TRACKER);
    EXPECT_FALSE(bar().imbuementTrackerVisible());
    // Three calls, three signals: the call for the loot analyser is counted too, although it sets
    // no flag.
    EXPECT_EQ(buttonDown.count(), 3);
}

}  // namespace marok::gamewindow::test
