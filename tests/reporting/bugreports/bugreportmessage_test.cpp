/*
 * Checks how bug reports are turned into protobuf messages. The first test calls
 * fillBugReportMessage directly with a table of raw classification numbers, covering both accepted
 * and refused ones. The second goes through the handler, collecting the messages its signal emits
 * and checking that each carries the details belonging to its kind of report.
 */
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "reporting/bugreportmessage.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

namespace pb = marok::protobuf::protocol;
using marok::reporting::fillBugReportMessage;

TEST(BugReportMessage, FillsClassificationAndCommentOrRefusesAndLeavesTheMessage)
{
    struct TCase
    {
        const char* name;
        quint32 classification;
        QString comment;
        // Empty when the classification is refused.
        std::optional<pb::BUG_REPORT_CLASSIFICATION> expected;
    };
    const TCase cases[] = {
        {"map", 0, "wall missing", pb::BUG_REPORT_CLASSIFICATION_MAP},
        {"typo", 1, "teh", pb::BUG_REPORT_CLASSIFICATION_TYPO},
        {"technical", 2, "crash on login", pb::BUG_REPORT_CLASSIFICATION_TECHNICAL},
        {"other", 3, QStringLiteral("\u00FC"), pb::BUG_REPORT_CLASSIFICATION_OTHER},
        {"empty comment", 2, "", pb::BUG_REPORT_CLASSIFICATION_TECHNICAL},
        {"four", 4, "x", std::nullopt},
        {"highest", 0xFFFFFFFF, "x", std::nullopt},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        pb::GameclientMessageBugReport message;
        // Gives the message content before the call, so a fill that cleared it would show up in
        // both the refused and the accepted cases.
        message.mutable_typo()->set_text("kept");
        const std::string before = message.SerializeAsString();
        if (!testCase.expected) {
            // Caught by hand because the text of the exception is checked too, for instance when 4
            // is passed.
            try {
                fillBugReportMessage(message, testCase.classification, testCase.comment);
                ADD_FAILURE() << "no exception";
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Invalid enum value");
            }
            EXPECT_EQ(message.SerializeAsString(), before);
            continue;
        }
        fillBugReportMessage(message, testCase.classification, testCase.comment);
        EXPECT_EQ(message.classification(), *testCase.expected);
        // An unset comment also reads as "", so only the presence check proves that the empty
        // comment row was stored.
        ASSERT_TRUE(message.has_comment());
        // toStdString encodes as UTF-8, so the single character U+00FC is expected as the two
        // bytes C3 BC.
        EXPECT_EQ(message.comment(), testCase.comment.toStdString());
        EXPECT_EQ(message.typo().text(), "kept");
    }
}

TEST(BugReportHandler, MapAndTypoReportsCarryTheirClassificationCommentAndDetails)
{
    marok::reporting::TBugReportProtocolMessageHandler handler;
    std::vector<pb::GameclientMessageBugReport> sent;
    // With no receiver object the lambda runs directly during the emit, so sent is filled when
    // each send call returns.
    QObject::connect(&handler, &marok::reporting::TBugReportProtocolMessageHandler::sendBugReport,
                     [&sent](const pb::GameclientMessageBugReport& report) { sent.push_back(report); });

    handler.sendMapBugReport("hole in the wall", marok::worldmap::TWorldMapCoordinate(32000, 31000, 7));
    handler.sendTypoReport("", "Gorn", "Welcom");

    // Must stop the test on a mismatch, since the lines below index both elements.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].classification(), pb::BUG_REPORT_CLASSIFICATION_MAP);
    EXPECT_EQ(sent[0].comment(), "hole in the wall");
    // Reading a details member that is not set yields default values, so the active case is
    // checked first.
    ASSERT_EQ(sent[0].details_case(), pb::GameclientMessageBugReport::kPosition);
    EXPECT_EQ((std::vector<quint32>{sent[0].position().x(), sent[0].position().y(), sent[0].position().z()}),
              (std::vector<quint32>{32000, 31000, 7}));
    EXPECT_EQ(sent[1].classification(), pb::BUG_REPORT_CLASSIFICATION_TYPO);
    EXPECT_TRUE(sent[1].has_comment());
    ASSERT_EQ(sent[1].details_case(), pb::GameclientMessageBugReport::kTypo);
    EXPECT_EQ(sent[1].typo().speaker_name(), "Gorn");
    EXPECT_EQ(sent[1].typo().text(), "Welcom");
}

}  // namespace
