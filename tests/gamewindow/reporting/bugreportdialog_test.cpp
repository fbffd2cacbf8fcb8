// The bug report dialog with its real view and the session's real bug-report handler: it opens
// only once the server allows reports, and each category leaves with its own details.
#include "dialogviewfixture.h"

#include "creatures/creature.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/messageactions.h"
#include "gameactions/reportactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/reporting/bugreportdialogcontroller.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "reporting/bugreportprotocolmessagehandler.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace bugreportdialog_test {

using marok::gamewindow::TBugReportDialogController;
using marok::protobuf::protocol::GameclientMessageBugReport;
using marok::worldmap::TWorldMapCoordinate;
using namespace marok::gameactions;

class BugReportDialogTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    // The window is shown last, once the dialog is built, both signals are recorded and the
    // session is connected. A test body therefore starts with a closed dialog and empty lists, and
    // reports are still not allowed.
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // The tests compare labels with the English texts, so the translation has to be loaded
        // before the dialog builds its view. A failed assertion here ends SetUp, and googletest
        // then skips the test body but still runs TearDown.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pDialog = std::make_unique<TBugReportDialogController>(&engine(), m_pDialogPlaceholder);
        // Records what the dialog publishes, such as the status line shown instead of the form, so
        // that tests can inspect it.
        QObject::connect(m_pDialog.get(), &TBugReportDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_actions.push_back(std::move(pAction)); });
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // Sending is observed at the handler's outgoing signal. A recorded report has therefore
        // passed through the dialog and the real handler, and holds the protocol message itself.
        QObject::connect(m_pSession->getBugReportProtocolMessageHandler().get(),
                         &marok::reporting::TBugReportProtocolMessageHandler::sendBugReport,
                         [this](const GameclientMessageBugReport& report) { m_reports.push_back(report); });
        // This field is what a map report carries when the opening action named none. It differs
        // from all coordinates used in the actions, so a test can tell which source was taken.
        m_pPlayer->setPosition(TWorldMapCoordinate(32100, 32200, 7));
        m_pSession->onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
        m_pDialog->connectToGameSession(m_pSession);
        showWindow();
    }

    void TearDown() override
    {
        // The dialog was built with the engine and placeholder of the base fixture, so it goes
        // before the base class tears down.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // As the session's game handler reports the server's setting.
    void allowReports() { Q_EMIT m_pSession->getGameProtocolMessageHandler()->canReportBugsSettingReceived(true); }
    QQuickItem* item(const QString& objectName) const { return findItem(m_pDialog->dialogItem(), objectName); }
    void click(const QString& objectName) { clickItem(item(objectName)); }

    // Declared before the session that is constructed with it, so it is destroyed after the
    // session.
    marok::test::TGameSessionServices m_services;
    std::unique_ptr<TBugReportDialogController> m_pDialog;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::shared_ptr<marok::creatures::TCreature> m_pPlayer = std::make_shared<marok::creatures::TCreature>();
    std::vector<std::shared_ptr<IGameAction>> m_actions;
    std::vector<GameclientMessageBugReport> m_reports;
};

// Leaves out allowReports() on purpose and tries the three kinds of opening action: the general
// one, a map field and a typo.
TEST_F(BugReportDialogTest, BeforeTheServerAllowsReportsEveryActionOnlyShowsTheStatusLine)
{
    const std::vector<std::shared_ptr<IGameAction>> actions{
        std::make_shared<TGameActionSimple>(170),
        std::make_shared<TGameActionReportMapBug>(TWorldMapCoordinate(1, 2, 3)),
        std::make_shared<TGameActionReportTypo>(QStringLiteral("Npc"), QStringLiteral("Helo")),
    };
    for (const auto& pAction : actions)
        m_pDialog->handleGameAction(pAction);

    EXPECT_FALSE(m_pDialog->isDialogOpen());
    // Three actions in give exactly three out, so each refusal is announced once.
    ASSERT_EQ(m_actions.size(), 3u);
    for (const auto& pAction : m_actions) {
        // Guards the cast below: an action of another type ends the test before it is read as a
        // status line.
        ASSERT_EQ(pAction->getType(), TGameActionSetStatusLine::TYPE_ID);
        const auto& line = static_cast<const TGameActionSetStatusLine&>(*pAction);
        EXPECT_EQ(line.getText(), englishText("bugreport_not_authorised"));
        EXPECT_EQ(line.getColour(), QColor(240, 240, 240));
    }
}

TEST_F(BugReportDialogTest, TheViewShowsTheCategoriesAndSendsTheChosenOne)
{
    allowReports();
    m_pDialog->handleGameAction(std::make_shared<TGameActionReportTypo>(QStringLiteral("Npc"), QStringLiteral("Helo")));
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(item("captionText")->property("text").toString(), englishText("bugreport_caption"));
    EXPECT_EQ(item("descriptionText")->property("text").toString(), englishText("bugreport_description"));
    EXPECT_EQ(item("classificationList")->property("count").toInt(), 4);
    // A typo opens with row 1 chosen, while a closed form rests on 3, so the preselection comes
    // from the opening action.
    EXPECT_EQ(m_pDialog->preselectedClassificationIndex(), 1);
    // Sending is blocked while the comment is empty, which is why text is typed before the button
    // is clicked.
    EXPECT_FALSE(item("sendButton")->isEnabled());
    // The click moves the keyboard focus to the comment, so the typed letters land there.
    click(QStringLiteral("commentArea"));
    typeLatin1(QStringLiteral("spelling"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("bug-report"));
    click(QStringLiteral("sendButton"));

    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports.front().classification(), 1);
    EXPECT_EQ(m_reports.front().comment(), "spelling");
    EXPECT_EQ(m_reports.front().typo().speaker_name(), "Npc");
    EXPECT_EQ(m_reports.front().typo().text(), "Helo");
    EXPECT_FALSE(m_pDialog->isDialogOpen());

    // A typo switched to the map category reports where the player stands.
    m_reports.clear();
    // Sending closed the dialog, so it is opened again with the same typo, which preselects row 1
    // once more.
    m_pDialog->handleGameAction(std::make_shared<TGameActionReportTypo>(QStringLiteral("Npc"), QStringLiteral("Helo")));
    // Row 0 overrides the preselected typo. The action brought no field, so the position has to
    // come from the player placed in SetUp.
    click(QStringLiteral("classificationRow0"));
    click(QStringLiteral("commentArea"));
    typeLatin1(QStringLiteral("hole"));
    click(QStringLiteral("sendButton"));
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports.front().classification(), 0);
    EXPECT_EQ(m_reports.front().position().x(), 32100u);
    EXPECT_EQ(m_reports.front().position().y(), 32200u);
    EXPECT_EQ(m_reports.front().position().z(), 7u);
}

// Calls requestSendBugReport directly rather than through the view, because the list cannot offer
// indices such as 9 or -1. The typo category is covered by the test above.
TEST_F(BugReportDialogTest, EachCategoryLeavesWithItsDetails)
{
    allowReports();
    // One opening action, the index handed to the dialog and the classification expected in the
    // report. The position matters only where the classification is 0; other rows leave it at its
    // default.
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> pOpening;
        int index;
        int classification;
        TWorldMapCoordinate position;
    };
    // Indices 0 and 2 pass through unchanged, while 9 and -1 both become 3. The first two rows
    // differ only in the source of the field: 5, 6, 7 from the action, or 32100, 32200, 7 from the
    // player.
    const TCase cases[] = {
        {"map bug at its field", std::make_shared<TGameActionReportMapBug>(TWorldMapCoordinate(5, 6, 7)), 0, 0,
         TWorldMapCoordinate(5, 6, 7)},
        {"map bug chosen in the other form: the player's field", std::make_shared<TGameActionSimple>(170), 0, 0,
         TWorldMapCoordinate(32100, 32200, 7)},
        {"technical", std::make_shared<TGameActionSimple>(170), 2, 2, TWorldMapCoordinate()},
        {"an index outside the table is other", std::make_shared<TGameActionSimple>(170), 9, 3, TWorldMapCoordinate()},
        {"a negative index is other", std::make_shared<TGameActionSimple>(170), -1, 3, TWorldMapCoordinate()},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Without this, the reports of earlier rows would add up and front() would still show the
        // first one.
        m_reports.clear();
        m_pDialog->handleGameAction(testCase.pOpening);
        ASSERT_TRUE(m_pDialog->isDialogOpen());
        m_pDialog->requestSendBugReport(testCase.index, QStringLiteral("c"));
        ASSERT_EQ(m_reports.size(), 1u);
        EXPECT_EQ(m_reports.front().classification(), testCase.classification);
        // A position is present for map reports and absent otherwise, so a technical report does
        // not carry the player's field along.
        EXPECT_EQ(m_reports.front().has_position(), testCase.classification == 0);
        if (testCase.classification == 0) {
            EXPECT_EQ(int(m_reports.front().position().x()), testCase.position.x);
            EXPECT_EQ(int(m_reports.front().position().y()), testCase.position.y);
        }
        // Every close resets the form to "other".
        EXPECT_EQ(m_pDialog->preselectedClassificationIndex(), 3);
    }

    // A new session forbids reports until the server allows them again.
    m_pDialog->connectToGameSession(m_pSession);
    // Connecting the same session again is enough to withdraw the permission given at the start of
    // this test. Emptying the list makes the count below refer to the next action alone.
    m_actions.clear();
    m_pDialog->handleGameAction(std::make_shared<TGameActionSimple>(170));
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    EXPECT_EQ(m_actions.size(), 1u);
}

}  // namespace bugreportdialog_test
