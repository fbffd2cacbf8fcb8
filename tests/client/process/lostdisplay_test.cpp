// The X server of a running client goes away: Qt ends the process from inside its event loop,
// and the client ends in order (the options saved, a log line, exit code 1) instead of crashing
// in its static destruction. A termination signal, as a system that shuts down sends, ends it in
// order too.
#include "clientprocessfixture.h"

#include "assetkitfiles.h"
#include "main/casenames.h"
#include "main/testwaits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using marok::client::test::ClientProcessTest;

struct TLostDisplayCase
{
    const char* name;
    // The bundled sample recording brings the game screen.
    bool playTheSample;
    const char* screenLine;
};
MAROK_PRINT_CASE_AS(TLostDisplayCase, testCase.name)

class LostDisplayProcessTest
    : public ClientProcessTest
    , public ::testing::WithParamInterface<TLostDisplayCase>
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is missing: scripts/setup installs it";
        ClientProcessTest::SetUp();
        if (HasFatalFailure())
            return;
        installGraphicsResources();
        ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_temporary.filePath(QStringLiteral("install"))));
    }

    // The client on the case's screen; its options, saved at the start, removed, so that a file
    // afterwards is the save of the end.
    void startOnTheScreenWithoutOptionsFile()
    {
        ASSERT_TRUE(m_display.start(VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT));
        const QStringList arguments = GetParam().playTheSample
            ? QStringList{QStringLiteral("--sessiondump"), sampleRecordingPath()}
            : QStringList();
        QProcessEnvironment environment = clientEnvironmentOn(m_display.name());
        ASSERT_TRUE(QDir().mkpath(temporaryFolder()));
        environment.insert(QStringLiteral("TMPDIR"), temporaryFolder());
        ASSERT_TRUE(startClientProcess(m_client, environment, arguments));
        ASSERT_TRUE(waitForLogLineOf(m_client, QString::fromLatin1(GetParam().screenLine)))
            << clientLog().toStdString();
        ASSERT_TRUE(QFile::remove(optionsPath()));
    }

    // The client's own temporary folder: the played recording's download lies there.
    QString temporaryFolder() const { return m_temporary.filePath(QStringLiteral("tmp")); }
    QStringList leftTemporaryFiles() const { return QDir(temporaryFolder()).entryList(QDir::Files); }

    marok::client::test::TVirtualXDisplay m_display;
    marok::client::test::TProcessGroupProcess m_client;
};

TEST_P(LostDisplayProcessTest, EndsInOrderWithTheOptionsSavedAndALogLine)
{
    ASSERT_NO_FATAL_FAILURE(startOnTheScreenWithoutOptionsFile());

    m_display.stop();
    ASSERT_TRUE(m_client.waitForFinished(marok::test::waitLimitMilliseconds())) << clientLog().toStdString();
    EXPECT_EQ(m_client.exitStatus(), QProcess::NormalExit) << "ended by a signal: " << clientLog().toStdString();
    EXPECT_EQ(m_client.exitCode(), 1) << standardErrorOf(m_client);
    EXPECT_TRUE(clientLog().contains("The display is lost: Qt's \"xcb\" platform ended the client from inside its "
                                     "event loop. Marok saves its options and ends with exit code 1."))
        << clientLog().toStdString();
    EXPECT_TRUE(QFileInfo::exists(optionsPath()));
    const QDir crashDumps(m_temporary.filePath(QStringLiteral("install/crashdump")));
    EXPECT_TRUE(crashDumps.entryList(QDir::Files).isEmpty())
        << crashDumps.entryList(QDir::Files).join(' ').toStdString();
    EXPECT_TRUE(leftTemporaryFiles().isEmpty()) << leftTemporaryFiles().join(' ').toStdString();
}

// SIGTERM's default end left the options unsaved and a played session without its end.
TEST_P(LostDisplayProcessTest, ATerminationSignalClosesInOrderWithoutAsking)
{
    ASSERT_NO_FATAL_FAILURE(startOnTheScreenWithoutOptionsFile());

    m_client.terminate();
    ASSERT_TRUE(m_client.waitForFinished(marok::test::waitLimitMilliseconds())) << clientLog().toStdString();
    EXPECT_EQ(m_client.exitStatus(), QProcess::NormalExit) << "ended by the signal: " << clientLog().toStdString();
    EXPECT_EQ(m_client.exitCode(), 0);
    EXPECT_TRUE(clientLog().contains("asks the client to end: it closes in order")) << clientLog().toStdString();
    EXPECT_TRUE(QFileInfo::exists(optionsPath()));
    EXPECT_TRUE(leftTemporaryFiles().isEmpty()) << leftTemporaryFiles().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, LostDisplayProcessTest,
                         ::testing::Values(TLostDisplayCase{"StartScreen", false, "Screen: start"},
                                           TLostDisplayCase{"GameScreen", true, "Screen: game"}),
                         [](const ::testing::TestParamInfo<TLostDisplayCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
