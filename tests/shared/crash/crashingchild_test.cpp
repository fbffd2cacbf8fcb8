/*
 * Starts a helper program that crashes in a chosen way and examines what it leaves in a temporary
 * directory. The exit status shows that the process really died. The dump is found by its
 * extension, and its name leads to the report and, if requested, the session file. The child has
 * to finish before the directory is read, since the files are written while it crashes.
 */
#include "main/checkoutpaths.h"
#include "main/testwaits.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One way to crash: the kind is passed to the child and returns in its log message, and the signal
// text must appear in the dump.
struct TCrashCase
{
    const char* kind;
    const char* signalText;
    bool withSession;
};
MAROK_PRINT_CASE_AS(TCrashCase, std::string(testCase.kind) + (testCase.withSession ? " with session" : ""))

class CrashingChild : public ::testing::TestWithParam<TCrashCase>
{
protected:
    // A file that can't be opened gives empty bytes, so the content checks after it fail with a
    // message.
    QByteArray readFile(const QString& name) const
    {
        QFile file(m_directory.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_directory;
};

TEST_P(CrashingChild, LeavesDumpReportAndRecentLines)
{
    const TCrashCase& crashCase = GetParam();
    QStringList arguments{m_directory.path(), QString::fromLatin1(crashCase.kind)};
    // The third argument is what makes the child provide session data.
    if (crashCase.withSession)
        arguments << QStringLiteral("session");
    // Whole seconds before the start and after the end enclose the child's own timestamp.
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    QProcess child;
    child.start(marok::test::buildPath(QStringLiteral("tests/bin/marok_crashing_child")), arguments);
    // Also false when the child couldn't be started or ran past the limit. Nothing below would
    // make sense then.
    ASSERT_TRUE(child.waitForFinished(marok::test::waitLimitMilliseconds()));
    const qint64 finished = QDateTime::currentSecsSinceEpoch();
    // Writing the files must not turn the crash into a normal exit: the process still has to end
    // by a signal.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().constData();

    const QStringList dumps = QDir(m_directory.path()).entryList({QStringLiteral("*.dmp")}, QDir::Files);
    // Exactly one dump per crash. The assertion also protects the first() call below from an empty
    // list.
    ASSERT_EQ(dumps.size(), 1) << child.readAllStandardError().constData();
    const QString dumpName = dumps.first();
    // The file name is a lower-case UUID in groups of 8, 4, 4, 4 and 12 hex digits, without
    // braces.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.dmp$"))
            .match(dumpName)
            .hasMatch())
        << dumpName.toStdString();
    const QByteArray dump = readFile(dumpName);
    // The dump is searched as text here. A mismatch prints its first 300 bytes.
    EXPECT_TRUE(dump.contains(crashCase.signalText)) << dump.left(300).constData();
    EXPECT_TRUE(dump.contains("fault address: 0x"));
    EXPECT_TRUE(dump.contains("backtrace:\n"));
    EXPECT_TRUE(dump.contains("marok_crashing_child")) << "no frame of the child in the backtrace";

    QJsonParseError error{};
    // The suffix is added to the full dump name, giving "<id>.dmp.json".
    const QJsonObject report = QJsonDocument::fromJson(readFile(dumpName + QStringLiteral(".json")), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(report.value(QStringLiteral("ProductName")).toString(), QStringLiteral("Marok Client"));
    EXPECT_EQ(report.value(QStringLiteral("Version")).toString(), QStringLiteral("13.10.12892"));
    EXPECT_EQ(report.value(QStringLiteral("Character")).toString(), QStringLiteral("Sir \"Quote\" \\ Backslash"));
    const qint64 timestamp = report.value(QStringLiteral("Timestamp")).toString().toLongLong();
    EXPECT_GE(timestamp, started);
    EXPECT_LE(timestamp, finished);
    // LogMessages holds JSON inside a JSON string, so it is parsed a second time.
    const QJsonArray messages =
        QJsonDocument::fromJson(report.value(QStringLiteral("LogMessages")).toString().toUtf8()).array();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first().toObject().value(QStringLiteral("Message")).toString(),
              QStringLiteral("about to crash with ") + QLatin1String(crashCase.kind));

    const QString sessionName = dumpName + QStringLiteral(".session");
    // Compares in both directions: the file must exist when a session was requested and must be
    // absent otherwise.
    EXPECT_EQ(QFile::exists(m_directory.filePath(sessionName)), crashCase.withSession);
    if (crashCase.withSession) {
        // The explicit length keeps the bytes after the NUL: 7 + 1 + 9 = 17.
        EXPECT_EQ(readFile(sessionName), QByteArray("session\0recording", 17));
    }
}

// The signal numbers are those of Linux; SIGBUS, for example, differs on other systems. The
// "fatal" kind ends in SIGABRT, like "abort".
INSTANTIATE_TEST_SUITE_P(Signals, CrashingChild,
                         ::testing::Values(TCrashCase{"segv", "signal: 11 (SIGSEGV)", true},
                                           TCrashCase{"segv", "signal: 11 (SIGSEGV)", false},
                                           TCrashCase{"abort", "signal: 6 (SIGABRT)", false},
                                           TCrashCase{"fpe", "signal: 8 (SIGFPE)", false},
                                           TCrashCase{"ill", "signal: 4 (SIGILL)", false},
                                           TCrashCase{"bus", "signal: 7 (SIGBUS)", true},
                                           TCrashCase{"fatal", "signal: 6 (SIGABRT)", false}),
                         [](const ::testing::TestParamInfo<TCrashCase>& info) {
                             // Test names must be unique within a suite. "segv" runs twice, so the
                             // suffix separates segvWithSession from segv.
                             return std::string(info.param.kind) + (info.param.withSession ? "WithSession" : "");
                         });

}  // namespace
