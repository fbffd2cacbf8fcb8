/*
 * Feeds fields and log messages into a crash handler and checks both the data it collects in
 * memory and the files it writes next to a dump. The log messages travel as JSON text inside one
 * report field, so the helpers parse them separately from the report around them. The file tests
 * call the minidump callbacks directly with a fixed dump id and a temporary directory, so no
 * process has to crash. Fields, messages, the session provider and the pass-on flag must be set
 * before that call, because the files are written during it.
 */
#include "main/casenames.h"
#include "shared/crash/crashhandler.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

namespace {

// A fixed base second. Tests add their delays to it, which makes message ages exact without
// waiting or reading the clock.
constexpr quint32 T0 = 1700000000;

// The field value is itself a JSON document stored as a string, so it needs a parse of its own.
QJsonArray logMessages(const shared::TCrashHandler& handler)
{
    const QString json = handler.crashReportData().value(QStringLiteral("LogMessages"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns one. A parse error leaves an empty array for the caller.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    return document.array();
}

QJsonObject readJsonObject(const QString& path)
{
    QFile file(path);
    // If the file can't be opened, the function goes on with empty contents, so the parse check
    // below fails too and the caller gets an empty object.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

struct TWindowCase
{
    const char* name;
    // Seconds between the first and the second message, added to the base time.
    quint32 secondMessageDelay;
    int expectedCount;
};
MAROK_PRINT_CASE_AS(TWindowCase, testCase.name)

class CrashHandlerRecentMessages : public ::testing::TestWithParam<TWindowCase>
{
};

// Adding a newer message decides whether the older one survives. A gap of 60 seconds still keeps
// both, while 61 leaves just the second.
TEST_P(CrashHandlerRecentMessages, KeepsTheLastSixtySeconds)
{
    shared::TCrashHandler handler;
    handler.addRecentLogMessage(QStringLiteral("first"), T0);
    handler.addRecentLogMessage(QStringLiteral("second"), T0 + GetParam().secondMessageDelay);

    const QJsonArray messages = logMessages(handler);
    // The count is asserted first, so that the message read next is known to exist.
    ASSERT_EQ(messages.size(), GetParam().expectedCount);
    const QJsonObject newest = messages.last().toObject();
    EXPECT_EQ(newest.value(QStringLiteral("Message")).toString(), QStringLiteral("second"));
    // JSON numbers are doubles in Qt. A 32-bit second count fits into one exactly, so comparing
    // for equality is fine.
    EXPECT_EQ(newest.value(QStringLiteral("Timestamp")).toDouble(), double(T0 + GetParam().secondMessageDelay));
}

INSTANTIATE_TEST_SUITE_P(Ages, CrashHandlerRecentMessages,
                         ::testing::Values(TWindowCase{"sameSecond", 0, 2}, TWindowCase{"sixtySeconds", 60, 2},
                                           TWindowCase{"sixtyOneSeconds", 61, 1}, TWindowCase{"anHourLater", 3600, 1}),
                         marok::test::TCaseNameMember());

TEST(CrashHandler, LogMessagesFieldIsCompactWithMembersInNameOrder)
{
    shared::TCrashHandler handler;
    // Before the first message the field is absent, not an empty array.
    EXPECT_FALSE(handler.crashReportData().contains(QStringLiteral("LogMessages")));
    handler.addRecentLogMessage(QStringLiteral("a \"b\"\n"), T0);
    // The raw string shows the exact text: no spaces, Message before Timestamp, and the quotes and
    // line break escaped once.
    EXPECT_EQ(handler.crashReportData().value(QStringLiteral("LogMessages")),
              QStringLiteral(R"([{"Message":"a \"b\"\n","Timestamp":1700000000}])"));
}

TEST(CrashHandler, FieldsCanBeSetAndRemoved)
{
    shared::TCrashHandler handler;
    handler.setReportField(QStringLiteral("Server"), QStringLiteral("Northmere"));
    EXPECT_EQ(handler.crashReportData().value(QStringLiteral("Server")), QStringLiteral("Northmere"));
    // The return value counts the removed entries, so the second removal of the same name gives 0
    // and is not an error.
    EXPECT_EQ(handler.removeReportField(QStringLiteral("Server")), 1);
    EXPECT_EQ(handler.removeReportField(QStringLiteral("Server")), 0);
    EXPECT_TRUE(handler.crashReportData().isEmpty());
}

// The crash callback's files, written here without crashing.
class CrashHandlerReportFiles : public ::testing::Test
{
protected:
    // Builds the name of a file beside the dump: the fixed id plus a suffix such as ".dmp.json".
    QString path(const char* suffix) const
    {
        return m_directory.filePath(QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0") + QLatin1String(suffix));
    }
    bool writeReport()
    {
        // The encoded path is a temporary that lives until the end of this full expression, so its
        // pointer stays valid for the whole call.
        return m_handler.onMinidumpWritten(QFile::encodeName(m_directory.path()).constData(),
                                           "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
    }

    QTemporaryDir m_directory;
    shared::TCrashHandler m_handler;
};

TEST_F(CrashHandlerReportFiles, ReportHoldsEveryFieldTheLogMessagesAndTheTimestamp)
{
    // Names and values that need escaping, and names that sort around the filled-in members.
    m_handler.setReportField(QStringLiteral("Character"), QStringLiteral("Sir \"Q\" \\ \u2603\t"));
    m_handler.setReportField(QStringLiteral("A name with\nnew line"), QStringLiteral("x"));
    m_handler.setReportField(QStringLiteral("Version"), QStringLiteral("13.10.12892"));
    m_handler.setReportField(QStringLiteral("Position"), QStringLiteral("[32000,31000,7]"));
    m_handler.addRecentLogMessage(QStringLiteral("line one"));
    m_handler.addRecentLogMessage(QStringLiteral("line \"two\" \\"));

    // The handler reads the clock itself, so the exact second isn't known. Reading it before and
    // after the write gives the range it must fall into.
    const qint64 before = std::time(nullptr);
    ASSERT_TRUE(writeReport());
    const qint64 after = std::time(nullptr);

    const QJsonObject report = readJsonObject(path(".dmp.json"));
    // The expected object is built from the handler's own data, which includes LogMessages as a
    // string. Timestamp is left out, since it is added for the file and is not among the fields.
    QJsonObject expected;
    const auto fields = m_handler.crashReportData().fields();
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        expected.insert(it.key(), it.value());
    // The timestamp is stored as text. A missing or non-numeric value converts to 0 and fails the
    // lower bound.
    const qint64 timestamp = report.value(QStringLiteral("Timestamp")).toString().toLongLong();
    EXPECT_GE(timestamp, before);
    EXPECT_LE(timestamp, after);
    QJsonObject withoutTimestamp = report;
    withoutTimestamp.remove(QStringLiteral("Timestamp"));
    EXPECT_EQ(withoutTimestamp, expected);
    EXPECT_EQ(logMessages(m_handler).size(), 2);
    // No provider was set, so there must be no session file, not even an empty one.
    EXPECT_FALSE(QFile::exists(path(".dmp.session")));
}

TEST_F(CrashHandlerReportFiles, WithoutMessagesTheReportHasNoLogMessages)
{
    // A handler without fields still writes a report, and Timestamp is then its single member.
    ASSERT_TRUE(writeReport());
    const QJsonObject report = readJsonObject(path(".dmp.json"));
    EXPECT_EQ(report.keys(), QStringList{QStringLiteral("Timestamp")});
}

TEST_F(CrashHandlerReportFiles, SessionProviderAddsTheSessionFile)
{
    // The length is given because the bytes contain a NUL: 8 + 1 + 7 = 16. Without it the array
    // would end after "recorded".
    const QByteArray session("recorded\0session", 16);
    m_handler.setSessionDataProvider([session] { return session; });
    ASSERT_TRUE(writeReport());
    QFile file(path(".dmp.session"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), session);
}

TEST_F(CrashHandlerReportFiles, ThrowingProviderLeavesTheReport)
{
    // The return type is spelled out because the body just throws, and a deduced type would be
    // void.
    m_handler.setSessionDataProvider([]() -> QByteArray { throw std::runtime_error("session gone"); });
    // The provider's exception must not reach the caller or cost the report: the call succeeds and
    // just the session file is missing.
    EXPECT_TRUE(writeReport());
    EXPECT_TRUE(QFile::exists(path(".dmp.json")));
    EXPECT_FALSE(QFile::exists(path(".dmp.session")));
}

TEST_F(CrashHandlerReportFiles, UnwritableDirectoryIsReportedNotThrown)
{
    // A failed write has to come back as false. An exception leaving this call would fail the test
    // as well.
    EXPECT_FALSE(m_handler.onMinidumpWritten("/nonexistent/directory", "id"));
}

// The crash is reported as handled only once start-up has cleared the pass-on flag; the dump is
// recorded for the report either way.
TEST_F(CrashHandlerReportFiles, TheMinidumpCallbackAnswersByThePassOnFlagAndRecordsTheDump)
{
    struct TCase
    {
        const char* name;
        bool passOn;
        bool succeeded;
        bool expectedHandled;
    };
    // All four combinations of the two inputs. Handled is expected in one row, where the flag is
    // cleared and the dump was written.
    const TCase cases[] = {
        {"during start-up, dump written", true, true, false},
        {"during start-up, dump failed", true, false, false},
        {"after start-up, dump written", false, true, true},
        {"after start-up, dump failed", false, false, false},
    };
    const QByteArray directory = QFile::encodeName(m_directory.path());
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Removes the report of the previous row, so that the existence check at the end proves
        // this row wrote its own.
        QFile::remove(path(".dmp.json"));
        m_handler.setPassOnFlag(testCase.passOn);
        // The handler is passed as the callback's context pointer, which is how a free function
        // reaches its state.
        EXPECT_EQ(shared::minidumpWrittenCallback(directory.constData(), "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0",
                                                  &m_handler, testCase.succeeded),
                  testCase.expectedHandled);
        EXPECT_TRUE(QFile::exists(path(".dmp.json")));
    }
}

// The flag starts out set, so a crash before start-up finishes is passed on without anyone having
// to ask for it.
TEST(CrashHandler, ThePassOnFlagIsSetUntilStartUpClearsIt)
{
    shared::TCrashHandler handler;
    EXPECT_TRUE(handler.isPassOnFlagSet());
    handler.setPassOnFlag(false);
    EXPECT_FALSE(handler.isPassOnFlagSet());
}

}  // namespace
