/*
 * Uploads stored crash files to a local fake server and checks the request, the reported outcome
 * and what remains on disk. The fixture puts a dump, its report and optionally a session file into
 * a temporary crash directory, where the pending report is looked up. Sending is asynchronous:
 * send() tells whether the upload started, and a finished signal later carries success or failure.
 * Success removes the files, while failure keeps them. The last tests use the sender alone, for
 * its address rule and its timeout.
 */
#include "shared/crash/crashreportsender.h"
#include "shared/crash/pendingcrashreport.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include "main/fakehttpserver.h"
#include "main/testsupport.h"
#include "main/testwaits.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "main/casenames.h"

#include <gtest/gtest.h>

namespace {

const QString DUMP_NAME = QStringLiteral("5d0b1c2e-3f4a-4b5c-8d6e-7f8091a2b3c4.dmp");
// Both byte strings contain a NUL, so their lengths are explicit: 4 + 1 + 5 = 10 here and 7 + 1 +
// 5 = 13 below. A transfer that treats them as text would cut them short.
const QByteArray DUMP_BYTES("dump\0bytes", 10);
const QByteArray SESSION_BYTES("session\0bytes", 13);

struct TPart
{
    QByteArray disposition;
    QByteArray contentType;
    QByteArray body;
};

// The parts of a multipart body as python's e-mail parser sees them.
std::vector<TPart> parseMultipart(const QByteArray& contentType, const QByteArray& body)
{
    // The multipart boundary is in the Content-Type header, so the script puts that header back in
    // front of the body before parsing. The body goes through standard input, because it may
    // contain NUL bytes. The parts return as hex, since JSON can't carry raw bytes.
    const marok::test::TProcessResult result = marok::test::runPython(
        QStringLiteral(
            "import sys, json, email\n"
            "raw = b'Content-Type: ' + sys.argv[1].encode() + b'\\r\\n\\r\\n' + sys.stdin.buffer.read()\n"
            "message = email.message_from_bytes(raw)\n"
            "assert message.is_multipart() and message.get_content_type() == 'multipart/form-data'\n"
            "print(json.dumps([{'disposition': p.get('Content-Disposition'), 'type': p.get('Content-Type'),\n"
            "                   'body': p.get_payload(decode=True).hex()} for p in message.get_payload()]))\n"),
        {QString::fromLatin1(contentType)}, body);
    // An assertion in the script also ends in a non-zero exit code. The list of parts is then
    // empty, and the caller's checks fail too.
    EXPECT_EQ(result.exitCode, 0) << result.standardError.constData();
    std::vector<TPart> parts;
    for (const QJsonValue& value : QJsonDocument::fromJson(result.standardOutput).array()) {
        const QJsonObject part = value.toObject();
        // Undoes the script's hex encoding, which gives back the exact bytes of the part.
        parts.push_back({part.value(QStringLiteral("disposition")).toString().toUtf8(),
                         part.value(QStringLiteral("type")).toString().toUtf8(),
                         QByteArray::fromHex(part.value(QStringLiteral("body")).toString().toLatin1())});
    }
    return parts;
}

class CrashReportUpload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.listen());
        // Both roots are temporary directories, so the tests don't touch real user data.
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_pBase.path()), std::make_shared<shared::TFileSystemHelper>());
        m_pFileSystemHelper->setUserDataDirectory(QDir(m_userData.path()));
        m_crashDirectory = m_pFileSystemHelper->getCrashDumpDirectory();
        // Creates the directory itself together with missing parents. Opening a file for writing
        // wouldn't do that.
        m_crashDirectory.mkpath(QStringLiteral("."));
    }

    // An ASSERT in here leaves just this helper, not the calling test, which then goes on without
    // the file.
    void writeCrashFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_crashDirectory.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void writeCrash(bool withSession)
    {
        writeCrashFile(DUMP_NAME, DUMP_BYTES);
        // The report covers three needs: LogMessages for the full and minimal variants, a field
        // name with a space and quotes for header encoding, and an escaped letter for UTF-8
        // output.
        writeCrashFile(DUMP_NAME + QStringLiteral(".json"),
                       R"({"Version": "13.10.12892", "LogMessages": "[]", "Odd \"name\"": "\u00e9"})");
        if (withSession)
            writeCrashFile(DUMP_NAME + QStringLiteral(".session"), SESSION_BYTES);
    }

    // Sorted by name, so that lists taken before and after an upload can be compared directly.
    QStringList crashFiles() const { return m_crashDirectory.entryList(QDir::Files, QDir::Name); }

    // Sends the pending report and waits for its end; false when it did not start.
    bool sendAndWait(const QUrl& url, bool fullReport, bool& succeeded)
    {
        // The report object lives until this function returns, so it has to stay here while the
        // upload runs.
        const std::unique_ptr<marok::shared::TPendingCrashReport> pReport =
            marok::shared::TPendingCrashReport::findOldest(m_pFileSystemHelper);
        EXPECT_NE(pReport, nullptr);
        if (!pReport)
            return false;
        EXPECT_EQ(pReport->reportData().value(QStringLiteral("Version")), QStringLiteral("13.10.12892"));
        // The spy is connected before send(), so that a signal can't be missed.
        QSignalSpy finished(pReport.get(), &marok::shared::TPendingCrashReport::finished);
        // When send() refuses, no end is awaited and succeeded keeps the caller's value.
        if (!pReport->send(url, QStringLiteral("it crashed"), fullReport))
            return false;
        EXPECT_TRUE(finished.wait(marok::test::waitLimitMilliseconds()));
        // After a timeout the spy is empty, and first() on an empty list is not allowed. The
        // result then counts as a failure.
        succeeded = !finished.isEmpty() && finished.first().first().toBool();
        return true;
    }

    QTemporaryDir m_pBase;
    QTemporaryDir m_userData;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    QDir m_crashDirectory;
    marok::test::TFakeHttpServer m_server;
};

TEST_F(CrashReportUpload, FullReportCarriesDumpSessionAndEveryFieldThenTheFilesGo)
{
    writeCrash(true);
    bool succeeded = false;
    ASSERT_TRUE(sendAndWait(m_server.url(QStringLiteral("/crash")), true, succeeded));
    EXPECT_TRUE(succeeded);
    // A successful upload has to clear all three files. A failure lists the names that are left.
    EXPECT_TRUE(crashFiles().isEmpty()) << crashFiles().join(QLatin1Char(' ')).toStdString();

    ASSERT_EQ(m_server.requests().size(), 1);
    const marok::test::TFakeHttpRequest& request = m_server.requests().first();
    EXPECT_EQ(request.method, QByteArray("POST"));
    const std::vector<TPart> parts = parseMultipart(request.headers.value("content-type"), request.body);
    // The order matters: dump, session, then the fields by name. Comment and ReportType come from
    // the send and are sorted in among the stored fields. In the field name a space becomes %20
    // and a quote %22, because a bare quote would end the header value. The letter in the value is
    // sent as two UTF-8 bytes.
    const std::vector<std::pair<QByteArray, QByteArray>> expected{
        {"form-data; name=\"minidump\"; filename=\"" + DUMP_NAME.toUtf8() + "\"", DUMP_BYTES},
        {"form-data; name=\"sessiondump\"; filename=\"" + DUMP_NAME.toUtf8() + ".session\"", SESSION_BYTES},
        {"form-data; name=\"Comment\"", "it crashed"},
        {"form-data; name=\"LogMessages\"", "[]"},
        {"form-data; name=\"Odd%20%22name%22\"", "\xc3\xa9"},
        {"form-data; name=\"ReportType\"", "Full"},
        {"form-data; name=\"Version\"", "13.10.12892"},
    };
    // Asserted, because the loop indexes both lists with the same counter.
    ASSERT_EQ(parts.size(), expected.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].disposition, expected[i].first) << i;
        EXPECT_EQ(parts[i].body, expected[i].second) << i;
        // The first two parts are the files and are sent as raw bytes. The parts from index 2 on
        // are text fields.
        EXPECT_EQ(parts[i].contentType,
                  i < 2 ? QByteArray("application/octet-stream") : QByteArray("text/plain; charset=utf-8"))
            << i;
    }
}

TEST_F(CrashReportUpload, MinimalReportHasNoFilesAndNoLogMessages)
{
    // A session file is written on purpose: its absence from the request must come from the
    // minimal mode, not from a missing file.
    writeCrash(true);
    bool succeeded = false;
    ASSERT_TRUE(sendAndWait(m_server.url(QStringLiteral("/crash")), false, succeeded));
    EXPECT_TRUE(succeeded);
    ASSERT_EQ(m_server.requests().size(), 1);
    const marok::test::TFakeHttpRequest& request = m_server.requests().first();
    QList<QByteArray> dispositions;
    for (const TPart& part : parseMultipart(request.headers.value("content-type"), request.body))
        dispositions << part.disposition;
    // The dump, the session and LogMessages are gone, but the other stored fields, the comment and
    // the report type are still sent.
    EXPECT_EQ(dispositions,
              (QList<QByteArray>{"form-data; name=\"Comment\"", "form-data; name=\"Odd%20%22name%22\"",
                                 "form-data; name=\"ReportType\"", "form-data; name=\"Version\""}));
}

TEST_F(CrashReportUpload, FullReportWithoutSessionFileHasNoSessionPart)
{
    // The mode is full here, so the session part is missing just because there is no file for it.
    writeCrash(false);
    bool succeeded = false;
    ASSERT_TRUE(sendAndWait(m_server.url(QStringLiteral("/crash")), true, succeeded));
    ASSERT_EQ(m_server.requests().size(), 1);
    const marok::test::TFakeHttpRequest& request = m_server.requests().first();
    const std::vector<TPart> parts = parseMultipart(request.headers.value("content-type"), request.body);
    ASSERT_GE(parts.size(), 2u);
    EXPECT_TRUE(parts[0].disposition.startsWith("form-data; name=\"minidump\""));
    // Without a session the fields follow the dump directly, with no empty part in between.
    EXPECT_EQ(parts[1].disposition, QByteArray("form-data; name=\"Comment\""));
}

// Both attempts use the same report object. If the minimal send dropped LogMessages from the
// stored data and not just from its request, the full one could no longer include it.
TEST_F(CrashReportUpload, FullReportAfterAFailedMinimalOneStillCarriesTheLogLines)
{
    writeCrash(false);
    const std::unique_ptr<marok::shared::TPendingCrashReport> pReport = marok::shared::TPendingCrashReport::findOldest(
        m_pFileSystemHelper);
    ASSERT_NE(pReport, nullptr);
    QSignalSpy finished(pReport.get(), &marok::shared::TPendingCrashReport::finished);

    // The 500 applies to this path alone, so the second attempt on the other path gets the default
    // answer.
    m_server.setResponse("/refusing", {500, "no", {}, 0, false});
    ASSERT_TRUE(pReport->send(m_server.url(QStringLiteral("/refusing")), QStringLiteral("first"), false));
    ASSERT_TRUE(finished.wait(marok::test::waitLimitMilliseconds()));
    // takeFirst() also removes the entry. Otherwise the check after the second attempt would read
    // this first result again.
    EXPECT_FALSE(finished.takeFirst().first().toBool());

    // After a failed attempt the same object has to accept another send.
    ASSERT_TRUE(pReport->send(m_server.url(QStringLiteral("/crash")), QStringLiteral("second"), true));
    ASSERT_TRUE(finished.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_TRUE(finished.takeFirst().first().toBool());

    ASSERT_EQ(m_server.requests().size(), 2);
    const marok::test::TFakeHttpRequest& request = m_server.requests().last();
    // Keyed by the whole disposition text, so that single parts can be looked up regardless of
    // their order.
    QMap<QByteArray, QByteArray> bodies;
    for (const TPart& part : parseMultipart(request.headers.value("content-type"), request.body))
        bodies.insert(part.disposition, part.body);
    EXPECT_EQ(bodies.value("form-data; name=\"LogMessages\""), QByteArray("[]"));
    EXPECT_EQ(bodies.value("form-data; name=\"ReportType\""), QByteArray("Full"));
    // The new comment replaces the one from the failed attempt.
    EXPECT_EQ(bodies.value("form-data; name=\"Comment\""), QByteArray("second"));
}

struct TFailureCase
{
    const char* name;
    // Has no effect in the case without a server, since no answer arrives there.
    int status;
    bool serverRunning;
};
MAROK_PRINT_CASE_AS(TFailureCase, testCase.name)

class CrashReportUploadFailure
    : public CrashReportUpload
    , public ::testing::WithParamInterface<TFailureCase>
{
};

TEST_P(CrashReportUploadFailure, KeepsTheFilesForTheNextStart)
{
    writeCrash(true);
    // Taken before the upload, so the comparison at the end covers all the files and not just the
    // dump.
    const QStringList filesBefore = crashFiles();
    m_server.setDefaultResponse({GetParam().status, "no", {}, 0, false});
    QUrl url = m_server.url(QStringLiteral("/crash"));
    if (!GetParam().serverRunning) {
        // Listening briefly yields a real port number. Once this object is destroyed, a connection
        // to that port finds no listener.
        marok::test::TFakeHttpServer closedServer;
        ASSERT_TRUE(closedServer.listen());
        url = closedServer.url(QStringLiteral("/crash"));
    }  // the port is closed again here
    // Starts as true, so the check below passes just when the upload has reported a failure.
    bool succeeded = true;
    // Even without a server the send has to start. The connection error arrives later through the
    // finished signal.
    ASSERT_TRUE(sendAndWait(url, true, succeeded));
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(crashFiles(), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(Failures, CrashReportUploadFailure,
                         ::testing::Values(TFailureCase{"serverError", 500, true}, TFailureCase{"notFound", 404, true},
                                           TFailureCase{"noServer", 200, false}),
                         marok::test::TCaseNameMember());

TEST_F(CrashReportUpload, NoDumpMeansNothingToOffer)
{
    // The crash directory exists but is empty, which gives a null pointer and not an empty report.
    EXPECT_EQ(marok::shared::TPendingCrashReport::findOldest(m_pFileSystemHelper), nullptr);
}

struct TAddressCase
{
    const char* url;
    bool allowed;
};
MAROK_PRINT_CASE_AS(TAddressCase, testCase.url)

class CrashReportAddresses : public ::testing::TestWithParam<TAddressCase>
{
};

// Scheme and host are judged together: plain HTTP passes for the local machine, while HTTPS passes
// for a remote host as well.
TEST_P(CrashReportAddresses, OnlyHttpsOrLoopbackHttp)
{
    EXPECT_EQ(shared::TCrashReportSender::isAllowedUploadUrl(QUrl(QString::fromLatin1(GetParam().url))),
              GetParam().allowed);
}

// The loopback host is accepted as an IPv4 address, an IPv6 address and a name. With ftp even
// loopback is refused, and so is an empty address.
INSTANTIATE_TEST_SUITE_P(Urls, CrashReportAddresses,
                         ::testing::Values(TAddressCase{"https://crash.example.org/report", true},
                                           TAddressCase{"http://crash.example.org/report", false},
                                           TAddressCase{"http://127.0.0.1:8080/report", true},
                                           TAddressCase{"http://[::1]:8080/report", true},
                                           TAddressCase{"http://localhost/report", true},
                                           TAddressCase{"ftp://127.0.0.1/report", false}, TAddressCase{"", false}),
                         [](const ::testing::TestParamInfo<TAddressCase>& info) {
                             // Addresses contain characters such as ":" and "/" that googletest
                             // doesn't accept in test names, so they are converted first.
                             return marok::test::caseName(info.param.url);
                         });

TEST(CrashReportSender, RefusedAddressPostsNothing)
{
    marok::test::TFakeHttpServer server;
    ASSERT_TRUE(server.listen());
    shared::TCrashReportSender sender(QString(), QString(), nullptr);
    QUrl url = server.url(QStringLiteral("/crash"));
    // Just the scheme changes. Host and port still belong to a listening server, so the refusal
    // must come from the address rule.
    url.setScheme(QStringLiteral("ftp"));
    EXPECT_FALSE(sender.send(url, true));
    // A refused send must not leave the sender marked as busy.
    EXPECT_FALSE(sender.isSending());
}

TEST(CrashReportSender, SilentReceiverEndsTheUploadAfterTheTimeout)
{
    marok::test::TFakeHttpServer server;
    ASSERT_TRUE(server.listen());
    // The last value makes the server hold the request instead of answering it, which the held
    // count at the end confirms.
    server.setDefaultResponse({200, "ok", {}, 0, true});
    shared::TCrashReportSender sender(QString(), QString(), nullptr);
    // Kept short, so that the timeout is reached well within the test's own wait limit.
    sender.setTransferTimeout(300);
    QSignalSpy finished(&sender, &shared::TCrashReportSender::sendingFinished);
    ASSERT_TRUE(sender.send(server.url(QStringLiteral("/crash")), false));
    ASSERT_TRUE(finished.wait(marok::test::waitLimitMilliseconds()));
    // A timeout is reported like other failures, through the same signal with false.
    EXPECT_FALSE(finished.first().first().toBool());
    // The request did reach the server, so the failure comes from the missing answer and not from
    // a failed connection.
    EXPECT_EQ(server.heldRequestCount(), 1);
    // The sender is free again for the next attempt.
    EXPECT_FALSE(sender.isSending());
}

}  // namespace
