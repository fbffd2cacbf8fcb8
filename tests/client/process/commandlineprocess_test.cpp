// What the client answers before it opens a window: its options, its version, an option it does
// not know, and a machine without a display. None of these needs a display, and each ends with
// a clear text and exit code rather than a silent start or Qt's abort.

#include "clientprocessfixture.h"

#include <gtest/gtest.h>

namespace {

using marok::client::test::ClientProcessTest;
using marok::client::test::TClientRun;

TEST_F(ClientProcessTest, HelpPrintsTheOptionsAndExitsWithoutADisplay)
{
    const TClientRun run = runClient({"--help"}, EDisplay::NoDisplay);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    for (const char* option : {"--package-is-up-to-date", "--help", "--version", "Usage: marok-client"})
        EXPECT_TRUE(run.standardOutput.contains(option)) << option << "\n" << run.standardOutput.toStdString();
    EXPECT_TRUE(clientLog().isEmpty());
}

TEST_F(ClientProcessTest, VersionPrintsTheVersion)
{
    const TClientRun run = runClient({"--version"}, EDisplay::NoDisplay);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardOutput.startsWith("Marok 13.")) << run.standardOutput.toStdString();
}

TEST_F(ClientProcessTest, AnUnknownOptionIsNamedAndRefusesTheStart)
{
    installGraphicsResources();
    const TClientRun run = runClient({"--package-is-up-to-date", "--no-such-option"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.standardError.contains("Unknown option 'no-such-option'")) << run.standardError.toStdString();
    EXPECT_FALSE(clientLog().contains("Starting Marok")) << clientLog().toStdString();
}

TEST_F(ClientProcessTest, NoDisplayEndsTheStartWithOneLineOnStandardErrorAndInTheLog)
{
    installGraphicsResources();
    const TClientRun run = runClient({}, EDisplay::NoDisplay);
    EXPECT_EQ(run.exitCode, 1) << run.standardError.toStdString();
    const QByteArray line = "Marok could not start: no display could be opened (platform \"xcb\", DISPLAY \"\").";
    EXPECT_EQ(run.standardError.trimmed(), line);
    EXPECT_TRUE(clientLog().contains(line)) << clientLog().toStdString();
}

}  // namespace
