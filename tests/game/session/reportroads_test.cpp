// Rule-violation and bug reports through the live session: the reports leave as the client bytes
// of their wire layout, and the server's answers reach the dialogs as signals and game actions.
#include "serverbytesroad.h"

#include "gameactions/gameactioncontext.h"
#include "gameactions/reportactions.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <stdexcept>

namespace reportroads_test {

using marok::reporting::TBugReportProtocolMessageHandler;
using marok::reporting::TRuleViolationProtocolMessageHandler;
using namespace marok::test::wirebytes;

// A chat message of the mode with its text.
QByteArray reportServerMessage(unsigned mode)
{
    // The text is the same for every mode, so the mode byte alone makes the difference between a
    // confirmed report and an ordinary message.
    return u8(180) + u8(mode) + text("Your report has been received.");
}

// Both handlers under test belong to the one session inside m_road. Server messages go in through
// m_road.receive, requests are caught with sentDuring, and m_errors counts what the receive road
// rejects.
class ReportRoads : public ::testing::Test
{
protected:
    TRuleViolationProtocolMessageHandler& ruleViolations()
    {
        return *m_road.session().getRuleViolationProtocolMessageHandler();
    }
    TBugReportProtocolMessageHandler& bugReports() { return *m_road.session().getBugReportProtocolMessageHandler(); }
    // Gives one byte array for each client message sent while act runs; an empty vector means that
    // nothing left.
    std::vector<QByteArray> sentDuring(const std::function<void()>& act)
    {
        return m_road.session().bytesSentDuring(act);
    }

    marok::test::TServerBytesRoad m_road;
    // Spies on the road inside m_road, so it has to be declared after that member.
    QSignalSpy m_errors{&m_road.road(), &marok::protocol::TGameserverReceiveRoad::protocolError};
};

TEST_F(ReportRoads, OnlyTheReportModeConfirmsAReport)
{
    QSignalSpy confirmed(&ruleViolations(), &TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed);

    // The neighbouring mode goes first: the spy counts on across both messages, so 0 and then 1
    // ties the confirmation to mode 38.
    m_road.receive(reportServerMessage(37));
    EXPECT_EQ(confirmed.count(), 0);
    m_road.receive(reportServerMessage(38));
    EXPECT_EQ(confirmed.count(), 1);
    // Without this check, the zero for mode 37 could also come from a message that was rejected
    // before it reached a handler.
    EXPECT_EQ(m_errors.count(), 0);
}

TEST_F(ReportRoads, TheTextOfAReportOpensATextReport)
{
    // 77001 is 0x12CC9 and travels as c9 2c 01 00; being above 65535, it would not survive a
    // 16-bit read. On the wire the reported text comes before the character name, and the getters
    // below show that the two are not swapped.
    m_road.receive(u8(129) + u32(77001) + text("buy gold cheap") + text("Spammer"));

    // published() picks by type id and then casts, so an action of another class under id 152
    // would come back as a null pointer.
    const auto reports = m_road.published<marok::gameactions::TGameActionReportText>(152);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front()->getCharacterName(), QStringLiteral("Spammer"));
    EXPECT_EQ(reports.front()->getValue(), 77001u);
    EXPECT_EQ(reports.front()->getText(), QStringLiteral("buy gold cheap"));
    EXPECT_EQ(m_errors.count(), 0);
}

// All kinds share a head of opcode, kind, reason, name and comment. The kind decides the rest: 2
// ends there, 0 adds the translation, and 1, 3 and 4 add the translation and one u32, taken from
// the statement id, the hireling reference and the text reference in that order.
TEST_F(ReportRoads, EachReportKindLeavesWithItsOwnFields)
{
    struct TCase
    {
        const char* name;
        int kind;
        int reason;
        QString comment;
        QString translation;
        quint32 statementId;
        quint32 hirelingReference;
        quint32 textReference;
        QByteArray bytes;
    };
    // Empty texts still write their length. The bot case is f2 02 0d 03 00 42 61 64 00 00, the
    // last two bytes being the empty comment; in the text case, the empty translation puts 00 00
    // before the reference 991, df 03 00 00.
    const TCase cases[] = {
        {"statement: translation and statement id", 1, 6, "spam", "buy", 4242, 0, 0,
         u8(242) + u8(1) + u8(6) + text("Bad") + text("spam") + text("buy") + u32(4242)},
        {"bot with an empty comment: no translation, no number", 2, 13, "", "", 0, 0, 0,
         u8(242) + u8(2) + u8(13) + text("Bad") + text("")},
        {"text: the text reference", 4, 0, "rude", "", 0, 0, 991,
         u8(242) + u8(4) + u8(0) + text("Bad") + text("rude") + text("") + u32(991)},
        {"hireling name: the hireling reference", 3, 3, "", "", 0, 55, 0,
         u8(242) + u8(3) + u8(3) + text("Bad") + text("") + text("") + u32(55)},
        {"name: nothing after the translation", 0, 20, "c", "", 0, 0, 0,
         u8(242) + u8(0) + u8(20) + text("Bad") + text("c") + text("")},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Comparing with a vector of one element also pins the number of messages: each report
        // leaves exactly once.
        EXPECT_EQ(sentDuring([&] {
                      ruleViolations().sendRuleViolationReport(testCase.kind, testCase.reason, "Bad", testCase.comment,
                                                               testCase.translation, testCase.statementId,
                                                               testCase.hirelingReference, testCase.textReference);
                  }),
                  std::vector<QByteArray>{testCase.bytes});
    }
}

TEST_F(ReportRoads, AReasonOrKindOutsideTheTablesThrowsAndSendsNothing)
{
    struct TCase
    {
        const char* name;
        int kind;
        int reason;
    };
    // Each case breaks one bound and keeps the other value valid. Reason 20 and kind 4 are sent in
    // the test above, so 21 and 5 are the first values past the end, and -1 is the first below the
    // start.
    const TCase cases[] = {{"reason 21", 0, 21}, {"reason -1", 1, -1}, {"kind 5", 5, 0}};
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::vector<QByteArray> sent;
        // Either exception is accepted, provided it carries its own text. std::invalid_argument
        // derives from std::logic_error and not from std::runtime_error, so one handler could not
        // catch both.
        try {
            sent = sentDuring([&] {
                ruleViolations().sendRuleViolationReport(testCase.kind, testCase.reason, "Bad", "", "", 0, 0, 0);
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Invalid enum value");
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "unhandled enum value");
        }
        EXPECT_TRUE(sent.empty());
    }
}

TEST_F(ReportRoads, TheFourBugReportsLeaveWithTheirClassification)
{
    // The senders take different arguments, so each case wraps its call in a function that needs
    // only the handler.
    struct TCase
    {
        const char* name;
        std::function<void(TBugReportProtocolMessageHandler&)> send;
        QByteArray bytes;
    };
    // The byte after the opcode is the classification, 0 to 3, and the fields after it depend on
    // it. "lag" as a technical report is e6 02 03 00 6c 61 67.
    const TCase cases[] = {
        {"map bug at its field",
         [](TBugReportProtocolMessageHandler& handler) {
             // Only the map report carries a place: x and y as u16, z as one byte, so this field
             // ends the message with 00 7d 18 79 07.
             handler.sendMapBugReport("hole", marok::worldmap::TWorldMapCoordinate(32000, 31000, 7));
         },
         u8(230) + u8(0) + text("hole") + u16(32000) + u16(31000) + u8(7)},
        {"typo with speaker and text",
         [](TBugReportProtocolMessageHandler& handler) { handler.sendTypoReport("typo", "Npc", "Helo"); },
         u8(230) + u8(1) + text("typo") + text("Npc") + text("Helo")},
        {"technical", [](TBugReportProtocolMessageHandler& handler) { handler.sendBugReportCategory2("lag"); },
         u8(230) + u8(2) + text("lag")},
        {"other", [](TBugReportProtocolMessageHandler& handler) { handler.sendBugReportCategory3("idea"); },
         u8(230) + u8(3) + text("idea")},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(sentDuring([&] { testCase.send(bugReports()); }), std::vector<QByteArray>{testCase.bytes});
    }
}

TEST_F(ReportRoads, TheTextOfAWrittenObjectIsAskedForAtItsPlace)
{
    // One context holds both the field and the stack position, yet they are not adjacent in the
    // message: 6400 c800 07 is the field, b80b the object 3000, and 01 the stack position.
    const auto pField = std::make_shared<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(
        marok::worldmap::TWorldMapCoordinate(100, 200, 7), 1);
    const auto pObject = std::make_shared<marok::gameactions::TObjectApperanceTypeGameActionContext>(3000);

    // Field (100, 200, 7), object 3000, stack position 1.
    EXPECT_EQ(sentDuring([&] { ruleViolations().sendGetTextForReport(pField, pObject); }),
              std::vector<QByteArray>{u8(157) + QByteArray::fromHex("6400c80007b80b01")});
}

}  // namespace reportroads_test
