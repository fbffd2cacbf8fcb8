// The close of a running client by its window: the options are saved while the log and the
// window are still there, so a save that fails is logged and shown, and the close waits until
// the player has read it.
#include "clientprocessfixture.h"
#include "xwindowclose.h"

#include "assetkitfiles.h"
#include "main/casenames.h"
#include "main/testwaits.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using marok::client::test::ClientProcessTest;

struct TFailedSaveCase
{
    const char* name;
    // How the player gets past the message: Return on its button, or closing the window again.
    bool closeTheWindowAgain;
};
MAROK_PRINT_CASE_AS(TFailedSaveCase, testCase.name)

class FailedSaveAtCloseProcessTest
    : public ClientProcessTest
    , public ::testing::WithParamInterface<TFailedSaveCase>
{
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is missing: scripts/setup installs it";
        }
        ClientProcessTest::SetUp();
        if (HasFatalFailure())
            return;
        installGraphicsResources();
        ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_temporary.filePath(QStringLiteral("install"))));
    }

    void closeTheWindow(const QString& window)
    {
        ASSERT_TRUE(marok::client::test::askXWindowToClose(m_display.name(), window.toULong()));
    }

    marok::client::test::TVirtualXDisplay m_display;
    marok::client::test::TProcessGroupProcess m_client;
};

TEST_P(FailedSaveAtCloseProcessTest, IsLoggedAndShownAndTheCloseWaitsForThePlayer)
{
    ASSERT_TRUE(m_display.start(VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT));
    ASSERT_TRUE(startClientProcess(m_client, clientEnvironmentOn(m_display.name())));
    ASSERT_TRUE(waitForLogLineOf(m_client, QStringLiteral("Screen: start"))) << clientLog().toStdString();
    // A directory where the file goes fails the write for every user, root included, as a
    // read-only or full disk would.
    ASSERT_TRUE(QFile::remove(optionsPath()));
    ASSERT_TRUE(QDir().mkpath(optionsPath()));
    const QString window = m_display.visibleWindowOf(m_client);
    ASSERT_FALSE(window.isEmpty());

    closeTheWindow(window);
    ASSERT_TRUE(
        waitForLogLineOf(m_client, QStringLiteral("Shown to the user: Marok could not save your configuration:")))
        << clientLog().toStdString();
    ASSERT_TRUE(
        waitForLogLineOf(m_client, QStringLiteral("The close waits until the player has read the error messages")))
        << clientLog().toStdString();
    EXPECT_TRUE(clientLog().contains("Saving the client options failed:")) << clientLog().toStdString();
    EXPECT_EQ(m_client.state(), QProcess::Running);

    if (GetParam().closeTheWindowAgain) {
        closeTheWindow(window);
    } else {
        ASSERT_TRUE(m_display.xdotool({"windowfocus", "--sync", window}));
        ASSERT_TRUE(m_display.xdotool({"key", "--clearmodifiers", "Return"}));
    }
    ASSERT_TRUE(m_client.waitForFinished(marok::test::waitLimitMilliseconds())) << clientLog().toStdString();
    EXPECT_EQ(m_client.exitStatus(), QProcess::NormalExit) << clientLog().toStdString() << standardErrorOf(m_client);
    EXPECT_EQ(m_client.exitCode(), 0) << standardErrorOf(m_client);
    // Shown once: the game client passes the options' failure on no more beside the application.
    EXPECT_EQ(textsShownToTheUser().filter(QStringLiteral("could not save your configuration")).size(), 1)
        << clientLog().toStdString();
}

INSTANTIATE_TEST_SUITE_P(PastTheMessage, FailedSaveAtCloseProcessTest,
                         ::testing::Values(TFailedSaveCase{"ReturnOnItsButton", false},
                                           TFailedSaveCase{"WindowClosedAgain", true}),
                         [](const ::testing::TestParamInfo<TFailedSaveCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
