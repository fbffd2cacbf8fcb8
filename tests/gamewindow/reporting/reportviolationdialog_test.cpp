// The report violation dialog with its real view and the session's real rule-violation handler:
// the three steps, the fields each kind of report sends, and the wait between two reports.
#include "dialogviewfixture.h"

#include "game/gamesessionmetainfo.h"
#include "gameactions/messageactions.h"
#include "gameactions/reportactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/reporting/reportviolationcontroller.h"
#include "main/fakeclock.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace reportviolationdialog_test {

using marok::gamewindow::TReportViolationController;
using marok::protobuf::protocol::GameclientMessageRuleViolationReport;
using namespace marok::gameactions;

// Drives the controller both ways: through its public calls and through clicks and keys on the
// real view. What comes back is read from two recorders, m_actions for published game actions and
// m_reports for reports handed to the session's handler, so a test can tell a refusal from a sent
// report.
class ReportViolationDialogTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        // The base part goes first, since the controller below is built from the engine and the
        // placeholder that belong to it.
        DialogViewTest::SetUp();
        // A failed ASSERT here returns from SetUp and googletest then skips the test body, but
        // TearDown still runs, so it has to cope with m_pDialog being null.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pDialog = std::make_unique<TReportViolationController>(m_pClock, &engine(), m_pDialogPlaceholder);
        // Connected before the first session is attached, so nothing the controller publishes from
        // then on is missed. The lambda holds a bare this, which holds good because TearDown
        // destroys the sender while the fixture is still alive.
        QObject::connect(m_pDialog.get(), &TReportViolationController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_actions.push_back(std::move(pAction)); });
        m_pSession = newSession();
        m_pDialog->connectToGameSession(m_pSession);
        showWindow();
    }

    void TearDown() override
    {
        // Without this reset the controller would be destroyed only with the fixture's members,
        // after the base TearDown has already run.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // Wires the session's report signal to m_reports before handing it out, so reports sent
    // through a second session land in the same list. It does not attach the session to the
    // dialog; the caller does that with connectToGameSession.
    std::shared_ptr<marok::test::TGameSessionDouble> newSession()
    {
        auto pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // The handler has more than one sendRuleViolationReport, so QOverload names the one that
        // takes the finished report message. The lambda stores a copy, since the reference is good
        // only during the call.
        QObject::connect(pSession->getRuleViolationProtocolMessageHandler().get(),
                         QOverload<const GameclientMessageRuleViolationReport&>::of(
                             &marok::reporting::TRuleViolationProtocolMessageHandler::sendRuleViolationReport),
                         [this](const GameclientMessageRuleViolationReport& report) { m_reports.push_back(report); });
        return pSession;
    }

    QQuickItem* item(const QString& objectName) const { return findItem(m_pDialog->dialogItem(), objectName); }
    QString itemText(const QString& objectName) const
    {
        // A missing item gives "<missing>" instead of a null access, so the comparison in the test
        // fails with a readable value.
        QQuickItem* pItem = item(objectName);
        return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<missing>");
    }
    void click(const QString& objectName) { clickItem(item(objectName)); }

    // The shortest way to a sent report: it opens with action type 149, takes the first reason and
    // submits without touching the view. A test calls it to start the waiting time.
    void sendNameReport()
    {
        m_pDialog->handleGameAction(std::make_shared<TGameActionReportCharacter>(149, QStringLiteral("Bad Name")));
        m_pDialog->selectReportReason(0);
        m_pDialog->submitReport(QStringLiteral("rude"), QString());
    }

    // Lists the types in the order of publishing, so a comparison checks the sequence as well as
    // the content.
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_actions)
            types.push_back(pAction->getType());
        return types;
    }

    // Declared ahead of m_pSession, which is built from it, so it is also destroyed after that
    // member lets go of its session.
    marok::test::TGameSessionServices m_services;
    // The wait between two reports runs on this clock, so a test passes ten minutes by advancing
    // it and never has to sleep.
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(1000000);
    std::unique_ptr<TReportViolationController> m_pDialog;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::vector<std::shared_ptr<IGameAction>> m_actions;
    std::vector<GameclientMessageRuleViolationReport> m_reports;
};

TEST_F(ReportViolationDialogTest, AStatementReportWalksTheThreeStepsAndSendsWhatThePlayerChose)
{
    // Name and statement both carry tags, so the checks further down show that text from other
    // players is displayed and sent character for character.
    m_pDialog->handleGameAction(std::make_shared<TGameActionReportStatement>(QStringLiteral("Bad <b>Guy</b>"), 4242u,
                                                                             QStringLiteral("buy <i>gold</i> here")));
    // Must hold before the view is read: the lines below use items of the open dialog, some of
    // them through an unchecked pointer.
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(itemText("captionText"),
              englishText("report_violation_caption").arg(englishText("report_violation_type_statement")));
    EXPECT_EQ(itemText("stepText"), englishText("step_x_of_3").arg(1));
    EXPECT_EQ(itemText("stepCaptionText"), englishText("select_violated_rule"));
    EXPECT_EQ(itemText("reasonDescriptionText"), englishText("select_reason"));
    // No reason is chosen on opening, and until one is there the first step cannot be left.
    EXPECT_FALSE(item("nextButton")->isEnabled());
    // The number of reasons depends on the kind: a statement offers 27, while for a bot report
    // index 1 is already outside the list, as the last test shows.
    EXPECT_EQ(item("reasonList")->property("count").toInt(), 27);
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("report-violation-step1"));

    // The row's number is not what gets sent: this row, named 1, ends up as reason 5 in the
    // report.
    click(QStringLiteral("reasonRow1"));
    EXPECT_EQ(m_pDialog->selectedReportReasonName(), englishText("racist_reason_caption"));
    EXPECT_EQ(itemText("reasonDescriptionText"), englishText("racist_statement_example"));
    // Return moves on like "next".
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(itemText("stepCaptionText"), englishText("add_details_statement"));
    EXPECT_EQ(itemText("reportedStatementText"), QStringLiteral("buy <i>gold</i> here"));
    // The text property would hold the same string in a rich text item, so the format is checked
    // too; only plain text shows the tags as characters.
    EXPECT_EQ(item("reportedStatementText")->property("textFormat").toInt(), int(Qt::PlainText));
    click(QStringLiteral("commentArea"));
    typeLatin1(QStringLiteral("spam"));
    click(QStringLiteral("translationArea"));
    typeLatin1(QStringLiteral("buy"));
    // 496 is 500 less the four characters of "spam"; the three typed into the translation take
    // nothing off this number.
    EXPECT_EQ(itemText("charactersLeftText"), englishText("characters_left").arg(496));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("report-violation-step2"));

    click(QStringLiteral("nextButton"));
    EXPECT_EQ(itemText("stepCaptionText"), englishText("verify_report"));
    // The summary has to show the name with its tags, just as it came in with the opening action.
    EXPECT_EQ(itemText("summaryNameText"), QStringLiteral("Bad <b>Guy</b>"));
    EXPECT_EQ(itemText("summaryReasonText"), englishText("racist_reason_caption"));
    EXPECT_EQ(itemText("summaryCommentText"), QStringLiteral("spam"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("report-violation-step3"));
    click(QStringLiteral("sendButton"));

    // Guards the front() below, which is undefined on an empty vector, and also shows that one
    // click on send gives one report.
    ASSERT_EQ(m_reports.size(), 1u);
    const GameclientMessageRuleViolationReport& report = m_reports.front();
    // The report type is the same number as the controller's reportKind; 1 stands for a statement,
    // as in the table of the next test.
    EXPECT_EQ(report.report_type(), 1);
    EXPECT_EQ(report.reason(), 5u);
    EXPECT_EQ(report.character_name(), "Bad <b>Guy</b>");
    EXPECT_EQ(report.comment(), "spam");
    EXPECT_EQ(report.translation(), "buy");
    EXPECT_EQ(report.statement_id(), 4242u);
    // Sending closes the dialog by itself, with no further step for the player.
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

TEST_F(ReportViolationDialogTest, EachKindSendsItsOwnFields)
{
    // One kind of report with the fields it must send. An unset protobuf field reads as 0 or as an
    // empty string, so those expected values mean "not filled in" for the kinds that have no such
    // reference.
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> pOpening;
        int kind;
        std::string translation;
        quint32 statementId;
        quint32 hirelingReference;
        quint32 textReference;
    };
    // The first and the third row use the same action class and differ by type alone: 149 opens
    // kind 0 and 150 opens kind 2. In the last row 991 has to arrive as text_id while statement_id
    // stays 0.
    const TCase cases[] = {
        {"name", std::make_shared<TGameActionReportCharacter>(149, "Bad"), 0, "t", 0, 0, 0},
        {"statement", std::make_shared<TGameActionReportStatement>("Bad", 11u, "hi"), 1, "t", 11, 0, 0},
        {"bot: no translation, three zeros", std::make_shared<TGameActionReportCharacter>(150, "Bad"), 2, "", 0, 0, 0},
        {"hireling", std::make_shared<TGameActionReportHireling>(151, 77u, "Bad"), 3, "t", 0, 77, 0},
        {"text from the server's answer: the statement id as text reference",
         std::make_shared<TGameActionReportText>("Bad", 991u, "words"), 4, "t", 0, 0, 991},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Emptied in each round so that the size check below counts this round's report alone.
        m_reports.clear();
        m_pDialog->handleGameAction(testCase.pOpening);
        ASSERT_TRUE(m_pDialog->isDialogOpen());
        EXPECT_EQ(m_pDialog->reportKind(), testCase.kind);
        m_pDialog->selectReportReason(0);
        // A translation is passed for every kind, also for the bot, where the report must still
        // come out with an empty one.
        m_pDialog->submitReport(QStringLiteral("c"), QStringLiteral("t"));
        ASSERT_EQ(m_reports.size(), 1u);
        EXPECT_EQ(m_reports.front().report_type(), testCase.kind);
        EXPECT_EQ(m_reports.front().character_name(), "Bad");
        EXPECT_EQ(m_reports.front().translation(), testCase.translation);
        EXPECT_EQ(m_reports.front().statement_id(), testCase.statementId);
        EXPECT_EQ(m_reports.front().hireling_id(), testCase.hirelingReference);
        EXPECT_EQ(m_reports.front().text_id(), testCase.textReference);
        // The server's confirmation lets the next one start at once.
        marok::protobuf::protocol::GameserverMessageMessage confirmation;
        confirmation.set_mode(marok::protobuf::protocol::CHATMESSAGE_MODE_REPORT);
        // Handed straight to the handler of the connected session. Without it the second round
        // would fall into the ten minutes' wait and its dialog would not open.
        m_pSession->getRuleViolationProtocolMessageHandler()->handleMessageMessage(confirmation);
    }
}

TEST_F(ReportViolationDialogTest, ASentReportLocksTheNextForTenMinutesOrUntilTheServerConfirms)
{
    sendNameReport();
    ASSERT_EQ(m_reports.size(), 1u);

    // Ten of the 600 seconds have passed, so the next opening has to be refused.
    m_pClock->advanceMilliseconds(10000);
    m_pDialog->handleGameAction(std::make_shared<TGameActionReportCharacter>(150, QStringLiteral("Other")));
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    // A refused opening publishes two actions, 157 and then 158. The loop below reads both as text
    // messages through a static_cast, which relies on these types.
    EXPECT_EQ(publishedTypes(), (std::vector<int>{157, 158}));
    for (const auto& pAction : m_actions)
        EXPECT_EQ(static_cast<const TGameActionAddTextMessage&>(*pAction).getText(),
                  englishText("new_report_too_soon_error"));

    // A new session closes nothing that is not open and keeps the lock.
    m_pSession = newSession();
    // The waiting time belongs to the controller and not to the session, so changing the session
    // is no way round it.
    m_pDialog->connectToGameSession(m_pSession);
    m_pDialog->handleGameAction(std::make_shared<TGameActionReportCharacter>(150, QStringLiteral("Other")));
    EXPECT_FALSE(m_pDialog->isDialogOpen());

    // 10,000 + 590,000 ms make 600,000 ms, ten minutes to the millisecond: at that very moment the
    // dialog opens again.
    m_pClock->advanceMilliseconds(590000);
    m_pDialog->handleGameAction(std::make_shared<TGameActionReportCharacter>(150, QStringLiteral("Other")));
    EXPECT_TRUE(m_pDialog->isDialogOpen());

    // Cancelling starts no lock; the server's confirmation ends one at once.
    m_pDialog->cancelReport();
    m_pDialog->handleGameAction(std::make_shared<TGameActionReportCharacter>(149, QStringLiteral("Other")));
    EXPECT_TRUE(m_pDialog->isDialogOpen());
    m_pDialog->selectReportReason(0);
    m_pDialog->submitReport(QString(), QString());
    marok::protobuf::protocol::GameserverMessageMessage confirmation;
    confirmation.set_mode(marok::protobuf::protocol::CHATMESSAGE_MODE_REPORT);
    // m_pSession is the second session by now, the one the dialog is connected to. A confirmation
    // to the first session's handler would test nothing here.
    m_pSession->getRuleViolationProtocolMessageHandler()->handleMessageMessage(confirmation);
    m_pDialog->handleGameAction(std::make_shared<TGameActionReportCharacter>(149, QStringLiteral("Third")));
    EXPECT_TRUE(m_pDialog->isDialogOpen());

    // A new session closes the open dialog.
    m_pDialog->connectToGameSession(newSession());
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

TEST_F(ReportViolationDialogTest, AReasonOutsideTheListChangesNothingAndNoReasonSendsNothing)
{
    m_pDialog->handleGameAction(std::make_shared<TGameActionReportCharacter>(150, QStringLiteral("Bad")));
    // Created after the dialog has opened, so changes made by the opening itself are not counted.
    QSignalSpy changed(m_pDialog.get(), &TReportViolationController::selectedReportReasonChanged);
    // A bot report has a single reason at index 0, so -1 and 1 are the nearest indexes on either
    // side of the list.
    m_pDialog->selectReportReason(-1);
    m_pDialog->selectReportReason(1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(m_pDialog->isReportReasonSelected());

    // Called directly, past the disabled button: the controller itself refuses a report without a
    // reason and leaves the dialog open for the player to go on.
    m_pDialog->submitReport(QStringLiteral("c"), QString());
    EXPECT_TRUE(m_reports.empty());
    EXPECT_TRUE(m_pDialog->isDialogOpen());
    // The dialog's type is a word where the kind is a number: "bot" belongs to kind 2, which
    // action type 150 opens.
    EXPECT_EQ(m_pDialog->dialogType(), QStringLiteral("bot"));
}

}  // namespace reportviolationdialog_test
