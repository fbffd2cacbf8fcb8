// The client executable run from a temporary install tree, the way a user starts it: what the
// start leaves behind (log, options, screenshot) and how it ends when it cannot start.

#include "clientprocessfixture.h"

#include "client/runningclientmarker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using marok::client::test::ClientProcessTest;
using marok::client::test::TClientRun;

TEST_F(ClientProcessTest, StartsWithTheStartScreenLogsSavesAndClosesInOrder)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    installGraphicsResources();
    // The known option is taken, an unknown one does not stop the start.
    const TClientRun run = runClient({"--package-is-up-to-date", "--no-such-option"}, EDisplay::VirtualX);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();

    const QByteArray log = clientLog();
    EXPECT_TRUE(log.contains("Starting Marok")) << log.toStdString();
    EXPECT_FALSE(log.contains("Loading of translations failed!")) << log.toStdString();
    EXPECT_FALSE(log.contains("Component creation error")) << log.toStdString();

    const QImage screenshot(screenshotPath());
    ASSERT_FALSE(screenshot.isNull());
    // The start screen's title art (a sky gradient over hills) fills the window; a window left
    // in its one plain colour would mean the graphics resource file was not reachable from QML.
    QSet<QRgb> columnColours;
    for (int y = 0; y < screenshot.height(); ++y)
        columnColours.insert(screenshot.pixel(screenshot.width() / 16, y));
    EXPECT_GT(columnColours.size(), 8);

    // The close stores the window's geometry at once; the options on disk carry it.
    QFile options(optionsPath());
    ASSERT_TRUE(options.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(options.readAll()).object();
    QJsonObject window;
    for (const QJsonValue& section : root)
        if (section.toObject().contains("clientWindowWidth"))
            window = section.toObject();
    EXPECT_EQ(window.value("clientWindowWidth").toInt(), screenshot.width());
    EXPECT_EQ(window.value("clientWindowHeight").toInt(), screenshot.height());
}

TEST_F(ClientProcessTest, MissingGraphicsResourceFileEndsTheStartWithoutAWindow)
{
    const TClientRun run = runClient();
    EXPECT_EQ(run.exitCode, 1) << run.standardError.toStdString();
    const QByteArray expected = QStringLiteral("Could not register resource 'graphics'. File '%1' not found")
                                    .arg(QFileInfo(graphicsResourcePath()).absoluteFilePath())
                                    .toUtf8();
    EXPECT_TRUE(clientLog().contains(expected)) << clientLog().toStdString();
    EXPECT_TRUE(run.standardError.contains(expected)) << run.standardError.toStdString();
    EXPECT_FALSE(QFileInfo::exists(screenshotPath()));
}

TEST_F(ClientProcessTest, UnreadableOptionsFileIsKeptAsideNotOverwritten)
{
    installGraphicsResources();
    const QByteArray damaged("{ \"clientWindowOptions\": ");
    ASSERT_TRUE(QDir().mkpath(userDataDirectory() + "/conf"));
    QFile file(optionsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    const TClientRun run = runClient();
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();

    const QStringList kept =
        QDir(userDataDirectory() + "/conf").entryList({"clientoptions.json.broken-*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile keptFile(userDataDirectory() + "/conf/" + kept.first());
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), damaged);
}

TEST_F(ClientProcessTest, SecondClientStartsWhileAnotherHoldsTheMarker)
{
    installGraphicsResources();
    const marok::client::TRunningClientMarker firstClient(runtimeDirectory(),
                                                          marok::client::RUNNING_CLIENT_MARKER_NAME);
    ASSERT_FALSE(firstClient.anotherClientWasRunning());

    const TClientRun run = runClient();
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(clientLog().contains("Another client runs already")) << clientLog().toStdString();
}

}  // namespace

namespace {

struct TPatchMarkerRunCase
{
    const char* name;
    QStringList arguments;
    QString shownText;
};

class ClientPatchMarkerProcessTest
    : public ClientProcessTest
    , public ::testing::WithParamInterface<TPatchMarkerRunCase>
{
};

// The marker beside the installation sends the start to the launcher, which is not installed
// here: the client says why it does not update and still closes in order.
TEST_P(ClientPatchMarkerProcessTest, TheMarkerInTheBaseDirectoryIsHonoured)
{
    installGraphicsResources();
    const QString marker = QDir(binDirectory()).absoluteFilePath(QStringLiteral("../FORCE_PATCH"));
    QFile markerFile(marker);
    ASSERT_TRUE(markerFile.open(QIODevice::WriteOnly));
    markerFile.close();

    const TClientRun run = runClient(GetParam().arguments);

    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(textsShownToTheUser().contains(GetParam().shownText)) << textsShownToTheUser().join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(marker));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClientPatchMarkerProcessTest,
    ::testing::Values(
        TPatchMarkerRunCase{
            "NoLauncher", {}, "The launcher could not be started. Please start it yourself to update the game."},
        TPatchMarkerRunCase{"PackageUpToDate",
                            {"--package-is-up-to-date"},
                            "The game files are up to date, so the launcher was not started."}),
    [](const ::testing::TestParamInfo<TPatchMarkerRunCase>& info) { return std::string(info.param.name); });

}  // namespace
