/*
 * Checks the handler that takes over Qt's messages: each message becomes one line, the same in the
 * log file and on standard output, and is kept for crash reports as well. Since the log file is
 * shared by the whole process, a test first makes sure that logging is configured, notes the
 * file's size and then looks only at what was added. Standard output is captured by redirecting
 * its file descriptor while the messages are emitted. The last test fills the file to its limit
 * and expects it to start again from empty.
 */
#include "main/casenames.h"
#include "shared/crash/crashhandler.h"
#include "shared/logging/logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

namespace {

// Logging is configured once per process (a second configuration throws): every test of this
// executable shares the one log file, in a directory that does not exist yet.
const QString& logFilePath()
{
    // The statics are initialised in this order on the first call: the directory, the path inside
    // it, then the configuration that uses the path. Later calls only return the path.
    static QTemporaryDir s_directory;
    static const QString s_path = s_directory.filePath(QStringLiteral("log/client.log"));
    static const bool s_configured = [] {
        marok::logging::configureLogging(s_path);
        return true;
    }();
    Q_UNUSED(s_configured);
    return s_path;
}

QByteArray readLogFile()
{
    QFile file(logFilePath());
    // A file that cannot be opened reads as empty, the same as an emptied log.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `emit` with standard output going to a file; returns what was written there.
QByteArray captureStandardOutput(const std::function<void()>& emitMessages)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("stdout"));
    // Text still buffered from before must go out now, or it would end up in the capture.
    std::cout.flush();
    std::fflush(stdout);
    // A second descriptor for the real standard output, needed to put it back afterwards.
    const int savedStandardOutput = dup(STDOUT_FILENO);
    FILE* pCapture = std::fopen(QFile::encodeName(path).constData(), "w");
    // Redirecting the descriptor itself catches what is written through std::cout and through
    // stdio alike.
    dup2(fileno(pCapture), STDOUT_FILENO);
    emitMessages();
    // Flushed before the descriptor is put back; buffered text would otherwise reach the real
    // output and be missing from the capture.
    std::cout.flush();
    std::fflush(stdout);
    dup2(savedStandardOutput, STDOUT_FILENO);
    close(savedStandardOutput);
    std::fclose(pCapture);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Time, process id (two clients may write one log) and text.
const QRegularExpression LOG_LINE(QStringLiteral(R"(^\[ (\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2},\d{3}) (\d+) \] (.*)$)"));

// One way to emit a message. The name also becomes part of the message text and names the test.
struct TMessageCase
{
    const char* name;
    std::function<void(const char*)> emitMessage;
};
MAROK_PRINT_CASE_AS(TMessageCase, testCase.name)

class LoggingMessageTypes : public ::testing::TestWithParam<TMessageCase>
{
};

TEST_P(LoggingMessageTypes, EveryTypeGivesTheSameLineInTheFileAndOnStandardOutput)
{
    // Configures logging if no earlier test has, so that the file size read below is that of the
    // log in use.
    logFilePath();
    const QByteArray text = QByteArrayLiteral("message of type ") + GetParam().name;
    const qint64 fileSizeBefore = QFileInfo(logFilePath()).size();
    // The log writes local time, which the test main pins to UTC: read back as UTC, the written
    // time is unambiguous even in the hour after a daylight-saving change.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    const QByteArray standardOutput = captureStandardOutput([&] { GetParam().emitMessage(text.constData()); });
    // A margin of one millisecond, as for `before`, around the time the log writes in whole
    // milliseconds.
    const QDateTime after = QDateTime::currentDateTimeUtc().addMSecs(1);

    // Everything behind the old size belongs to this one message.
    const QByteArray fileLine = readLogFile().mid(int(fileSizeBefore));
    EXPECT_EQ(fileLine, standardOutput);
    ASSERT_TRUE(fileLine.endsWith('\n'));
    const QRegularExpressionMatch match = LOG_LINE.match(QString::fromLocal8Bit(fileLine.chopped(1)));
    ASSERT_TRUE(match.hasMatch()) << fileLine.constData();
    EXPECT_EQ(match.captured(2), QString::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(match.captured(3), QString::fromLatin1(text));
    QDateTime written = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss,zzz"));
    // The parsed time counts as local time; this relabels it as UTC without shifting its digits,
    // so that it compares correctly with the two bounds.
    written.setTimeSpec(Qt::UTC);
    ASSERT_TRUE(written.isValid());
    EXPECT_GE(written, before);
    EXPECT_LE(written, after);
}

// The fatal type has no row, because qFatal ends the process.
INSTANTIATE_TEST_SUITE_P(Types, LoggingMessageTypes,
                         ::testing::Values(TMessageCase{"debug", [](const char* text) { qDebug("%s", text); }},
                                           TMessageCase{"info", [](const char* text) { qInfo("%s", text); }},
                                           TMessageCase{"warning", [](const char* text) { qWarning("%s", text); }},
                                           TMessageCase{"critical", [](const char* text) { qCritical("%s", text); }}),
                         marok::test::TCaseNameMember());

TEST(Logging, EveryMessageIsKeptUnconvertedForCrashReports)
{
    logFilePath();
    // Characters outside ASCII, a tab and quotes: each would show if the text were escaped or
    // converted on its way to the crash report.
    const QString text = QStringLiteral("crash context \u2603 \u00e9\t\"quoted\"");
    const qint64 fileSizeBefore = QFileInfo(logFilePath()).size();
    // Without noquote, QDebug would put the string in quotes and escape its special characters.
    captureStandardOutput([&] { qWarning().noquote() << text; });

    EXPECT_TRUE(readLogFile().mid(int(fileSizeBefore)).contains(text.toLocal8Bit()));
    const QString logMessages = shared::TCrashHandler::instance().crashReportData().value(
        QStringLiteral("LogMessages"));
    // The report holds the messages as a string that is itself a JSON array, hence the second
    // parse. The newest message is the last.
    const QJsonArray messages = QJsonDocument::fromJson(logMessages.toUtf8()).array();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last().toObject().value(QStringLiteral("Message")).toString(), text);
}

TEST(Logging, ConfiguringTwiceThrows)
{
    logFilePath();
    try {
        marok::logging::configureLogging(logFilePath());
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "CurrentQtMessageHandler != nullptr");
    }
    // Still the same handler and file.
    const qint64 sizeBefore = QFileInfo(logFilePath()).size();
    captureStandardOutput([] { qDebug("still logging"); });
    EXPECT_GT(QFileInfo(logFilePath()).size(), sizeBefore);
}

TEST(Logging, FileIsEmptiedAfterTheLineThatReachesTheLimit)
{
    logFilePath();
    const QString payload(1000, QLatin1Char('x'));
    // The assertions inside leave only this lambda, so standard output is put back even when one
    // of them fails.
    captureStandardOutput([&] {
        bool rolledOver = false;
        // The bound of 2000 lines, about 2 MB, ends the loop if the file is never emptied.
        for (int line = 0; line < 2000 && !rolledOver; ++line) {
            const qint64 sizeBefore = QFileInfo(logFilePath()).size();
            qDebug().noquote() << payload;
            // A new QFileInfo for each reading, since one object may keep the size it has read.
            // The size is right at once only if the log writes each line out immediately.
            const qint64 sizeAfter = QFileInfo(logFilePath()).size();
            // The sample prefix stands for 29 characters without the process id. With an id of
            // five digits a line has 29 + 5 + 1000 + 1 = 1035 bytes, the last being the line
            // break.
            const qint64 lineLength = qint64(sizeof("[ 2024-01-31 13:45:07,042  ] ") - 1)
                + QByteArray::number(QCoreApplication::applicationPid()).size() + payload.size() + 1;
            // The line that reaches the limit is still written and the file is emptied after it,
            // so the size is 0 and not the length of that line.
            if (sizeBefore + lineLength >= marok::logging::MAXIMUM_LOG_FILE_SIZE) {
                EXPECT_EQ(sizeAfter, 0) << "after " << sizeBefore << " bytes";
                rolledOver = true;
            } else {
                ASSERT_EQ(sizeAfter, sizeBefore + lineLength);
            }
        }
        ASSERT_TRUE(rolledOver);
        qDebug("first line of the new file");
    });
    const QByteArray contents = readLogFile();
    EXPECT_TRUE(contents.endsWith(" ] first line of the new file\n")) << contents.left(200).constData();
    EXPECT_EQ(contents.count('\n'), 1);
}

}  // namespace
