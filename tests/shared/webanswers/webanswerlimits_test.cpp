// A web answer without end, or one that inflates a thousandfold, is refused while it comes: the
// probe, a child process that fetches it as the client does, ends it with its reason, and its
// memory never grew by much more than the limit of what it reads.
#include "fakeloginservice.h"
#include "main/checkoutpaths.h"
#include "main/processmemory.h"
#include "main/testwaits.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

using marok::test::waitLimitMilliseconds;

constexpr qint64 KILOBYTE = 1024;
constexpr qint64 MEGABYTE = 1024 * KILOBYTE;
// Whatever else the probe's answer costs beside the document it keeps: Qt's buffers, the inflater.
constexpr qint64 MEMORY_MARGIN = 24 * MEGABYTE;
// The client's own limits: the login answer's default, the download pool's default, and the
// recording loader's read buffer (a recording goes to a file, not into the memory).
constexpr qint64 LOGIN_LIMIT = 1 * MEGABYTE;
constexpr qint64 DOWNLOAD_LIMIT = 8 * MEGABYTE;
constexpr qint64 RECORDING_BUFFER = 5 * MEGABYTE;
// Far above what the probe needs with its limits, and far below what takes a machine down: a
// probe that reads without a limit ends at it, not with the machine.
constexpr rlim_t PROBE_ADDRESS_SPACE = rlim_t(3) * 1024 * MEGABYTE;

// The probe, with an address space of its own that no runaway answer can pass. The address
// sanitizer reserves terabytes of address space for its shadow memory and cannot start under such
// a cap: there the test watches what the probe holds instead and ends it at the same bound.
class TCappedProcess : public QProcess
{
protected:
    void setupChildProcess() override
    {
        if (marok::test::ADDRESS_SANITIZED)
            return;
        const rlimit limit{PROBE_ADDRESS_SPACE, PROBE_ADDRESS_SPACE};
        setrlimit(RLIMIT_AS, &limit);
    }
};

struct TAnswerCase
{
    const char* name;
    // "login", "download" or "recording".
    const char* kind;
    // The fault of the fake service: a login user or a folder of its documents.
    const char* fault;
    qint64 limit;
    // What the probe's outcome text says.
    const char* reason;
};

class WebAnswerLimits : public ::testing::TestWithParam<TAnswerCase>
{
protected:
    static void SetUpTestSuite()
    {
        s_pService = new marok::test::TFakeLoginService();
        s_pService->setPlainHttp(true);
        ASSERT_TRUE(s_pService->start());
    }
    static void TearDownTestSuite()
    {
        delete s_pService;
        s_pService = nullptr;
    }

    QStringList probeArguments()
    {
        const TAnswerCase& answer = GetParam();
        const QString kind = QString::fromLatin1(answer.kind);
        const QString fault = QString::fromLatin1(answer.fault);
        const QUrl service = s_pService->url();
        if (kind == QLatin1String("login")) {
            const QString config = m_directory.filePath(QStringLiteral("config.ini"));
            QFile file(config);
            if (file.open(QIODevice::WriteOnly))
                file.write(QStringLiteral("[URLS]\nloginWebService=%1\n").arg(service.toString()).toUtf8());
            return {kind, config, fault + QStringLiteral("@players.example")};
        }
        const QString document = kind == QLatin1String("download") ? QStringLiteral("hints.json")
                                                                   : QStringLiteral("recording.sdump");
        return {kind, service.resolved(QUrl(QStringLiteral("/%1/%2").arg(fault, document))).toString()};
    }

    static marok::test::TFakeLoginService* s_pService;
    QTemporaryDir m_directory;
};

marok::test::TFakeLoginService* WebAnswerLimits::s_pService = nullptr;

TEST_P(WebAnswerLimits, EndsTheAnswerWithItsReasonAndAMemoryWithinTheLimit)
{
    TCappedProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(marok::test::buildPath(QStringLiteral("tests/bin/web_answer_probe")), probeArguments());
    ASSERT_TRUE(probe.waitForStarted(waitLimitMilliseconds()));
    bool ranAway = false;
    // Whether the probe still runs within the bound; a probe past it is ended.
    const auto runningWithinTheBound = [&] {
        ranAway = ranAway || marok::test::processMemoryBytes(probe.processId(), "VmRSS") > qint64(PROBE_ADDRESS_SPACE);
        if (ranAway && probe.state() == QProcess::Running)
            probe.kill();
        return !ranAway && probe.state() == QProcess::Running;
    };
    QList<QJsonObject> lines;
    const auto readLines = [&] {
        while (probe.canReadLine())
            lines.append(QJsonDocument::fromJson(probe.readLine()).object());
        return lines;
    };
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !readLines().isEmpty() || !runningWithinTheBound(); }, waitLimitMilliseconds()));
    ASSERT_TRUE(lines.value(0).value("ready").toBool());
    const qint64 startingMemory = marok::test::processMemoryBytes(probe.processId(), "VmRSS");
    ASSERT_GT(startingMemory, 0);

    const bool ended = QTest::qWaitFor([&] { return readLines().size() >= 2 || !runningWithinTheBound(); },
                                       waitLimitMilliseconds());
    // Read while the probe waits for its end: the peak of the whole answer.
    const qint64 peakMemory = marok::test::processMemoryBytes(probe.processId(), "VmHWM");
    probe.closeWriteChannel();
    const bool exited = probe.waitForFinished(waitLimitMilliseconds());
    if (!exited)
        probe.kill();
    ASSERT_FALSE(ranAway) << "the probe's memory passed " << PROBE_ADDRESS_SPACE / MEGABYTE << " MB";
    ASSERT_TRUE(ended) << "the answer did not end";
    ASSERT_EQ(lines.size(), 2) << "the probe ended without an outcome, exit code " << probe.exitCode();
    const QJsonObject outcome = lines.at(1);
    EXPECT_EQ(outcome.value("outcome").toString(), "failed");
    EXPECT_TRUE(outcome.value("text").toString().contains(QString::fromLatin1(GetParam().reason)))
        << outcome.value("text").toString().toStdString();
    EXPECT_LE(peakMemory - startingMemory, GetParam().limit + MEMORY_MARGIN + marok::test::SANITIZER_MEMORY_MARGIN)
        << "peak " << peakMemory / MEGABYTE << " MB, from " << startingMemory / MEGABYTE << " MB";
    EXPECT_TRUE(exited);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WebAnswerLimits,
    ::testing::Values(TAnswerCase{"EndlessLogin", "login", "endless", LOGIN_LIMIT,
                                  "is larger than the 1,048,576 bytes the client "
                                  "reads of it (the setting "
                                  "NETWORK/loginAnswerLimitKilobytes"},
                      TAnswerCase{"CompressedLogin", "login", "gzipbomb", LOGIN_LIMIT,
                                  "is larger than the 1,048,576 bytes the client reads of it (the setting "
                                  "NETWORK/loginAnswerLimitKilobytes"},
                      TAnswerCase{"EndlessDownload", "download", "endless", DOWNLOAD_LIMIT,
                                  "is larger than the 8,388,608 bytes the client reads of it"},
                      TAnswerCase{"CompressedDownload", "download", "gzipbomb", DOWNLOAD_LIMIT,
                                  "is larger than the 8,388,608 bytes the client reads of it"},
                      // Neither is a recording; the endless one, read as it comes, is refused at its start.
                      TAnswerCase{"EndlessRecording", "recording", "endless", RECORDING_BUFFER, "Magic"},
                      TAnswerCase{"CompressedRecording", "recording", "gzipbomb", RECORDING_BUFFER, "Magic"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
