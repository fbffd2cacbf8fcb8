// The client executable run from a temporary install tree, the way a user starts it: what the
// start leaves behind (log, options, screenshot) and how it ends when it cannot start.

#include "clientprocessfixture.h"

#include "assetkitfiles.h"
#include "client/runningclientmarker.h"
#include "main/testwaits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using marok::client::test::ClientProcessTest;
using marok::client::test::TClientRun;
using marok::client::test::TProcessGroupProcess;
using marok::client::test::TVirtualXDisplay;

TEST_F(ClientProcessTest, StartsWithTheStartScreenLogsSavesAndClosesInOrder)
{
    if (!virtualDisplayAvailable())
        GTEST_SKIP() << "Xvfb is not installed";
    installGraphicsResources();
    const TClientRun run = runClient({"--package-is-up-to-date"}, EDisplay::VirtualX);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();

    const QByteArray log = clientLog();
    EXPECT_TRUE(log.contains("Starting Marok 13.")) << log.toStdString();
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

// The start without assets fails to load them; the player reads why in the message dialog of
// the component library, over the start screen, in the first frame.
TEST_F(ClientProcessTest, AStartFailureShowsTheMessageDialogInTheFirstFrame)
{
    if (!virtualDisplayAvailable())
        GTEST_SKIP() << "Xvfb is not installed";
    installGraphicsResources();
    const TClientRun run = runClient({"--package-is-up-to-date"}, EDisplay::VirtualX);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QStringList shown = textsShownToTheUser();
    ASSERT_FALSE(shown.isEmpty()) << clientLog().toStdString();
    // The content and sound catalogues load side by side: either may be the first to fail.
    EXPECT_TRUE(shown.front().startsWith("Failed to load asset 'catalog-content.json'")
                || shown.front().startsWith("Failed to load asset 'catalog-sound.json'"))
        << shown.front().toStdString();
    EXPECT_FALSE(clientLog().contains("Component creation error")) << clientLog().toStdString();

    const QImage screenshot(screenshotPath());
    ASSERT_FALSE(screenshot.isNull());
    // MarokStyle's dialog body and border; the start screen's art has neither grey nor that gold.
    const QRgb dialogBackground = qRgb(0x2b, 0x2b, 0x2b);
    const QRgb dialogBorder = qRgb(0x8a, 0x6d, 0x3b);
    int bodyPixels = 0;
    int borderPixels = 0;
    for (int y = screenshot.height() / 3; y < screenshot.height() * 2 / 3; ++y) {
        const QRgb pixel = screenshot.pixel(screenshot.width() / 2, y);
        bodyPixels += pixel == dialogBackground;
        borderPixels += pixel == dialogBorder;
    }
    EXPECT_GT(bodyPixels, 20) << "the dialog's body crosses the middle of the window";
    EXPECT_GE(borderPixels, 2) << "framed above and below";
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

QString patchMarkerIn(const QString& binDirectory)
{
    return QDir(binDirectory).absoluteFilePath(QStringLiteral("../FORCE_PATCH"));
}

void createEmptyFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The marker beside the installation sends the start to the launcher, which is not installed
// here: the client says why it does not update and goes on to load its assets.
TEST_F(ClientProcessTest, TheMarkerWithoutALauncherIsReportedAndTheStartGoesOn)
{
    installGraphicsResources();
    const QString marker = patchMarkerIn(binDirectory());
    createEmptyFile(marker);

    const TClientRun run = runClient();

    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(textsShownToTheUser().contains(
        "The launcher could not be started. Please start it yourself to update the game."))
        << textsShownToTheUser().join('|').toStdString();
    EXPECT_TRUE(clientLog().contains("catalog-content.json")) << clientLog().toStdString();
    EXPECT_TRUE(QFileInfo::exists(marker));
}

// The launcher started the client because the files are up to date: a marker left behind is
// stale, and neither this start nor any later one is refused for it.
TEST_F(ClientProcessTest, AStaleMarkerNeverBlocksTheStart)
{
    installGraphicsResources();
    const QString marker = patchMarkerIn(binDirectory());
    createEmptyFile(marker);

    for (int start = 0; start < 2; ++start) {
        const TClientRun run = runClient({"--package-is-up-to-date"});
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_FALSE(QFileInfo::exists(marker)) << start;
        EXPECT_FALSE(textsShownToTheUser().contains("The game files are up to date, so the launcher was not started."))
            << textsShownToTheUser().join('|').toStdString();
        EXPECT_TRUE(clientLog().contains("catalog-content.json")) << clientLog().toStdString();
        if (start == 0) {
            EXPECT_TRUE(clientLog().contains("Removed the stale patch marker")) << clientLog().toStdString();
        }
    }
}

}  // namespace

namespace {

TEST_F(ClientProcessTest, ADamagedTranslationsFileGivesTheBuiltInEnglishTextsWithALogLine)
{
    installGraphicsResources();
    const QString translations = binDirectory() + "/client.en";
    QFile file(translations);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(2048, '\x5a'));
    file.close();

    const TClientRun run = runClient();

    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(clientLog().contains(
        QStringLiteral("Could not read '%1'; the built-in English texts are used").arg(translations).toUtf8()))
        << clientLog().toStdString();
}

}  // namespace

namespace {

struct TBlockedFolderCase
{
    const char* name;
    const char* folder;  // below the base directory
};

class ClientBlockedFolderProcessTest
    : public ClientProcessTest
    , public ::testing::WithParamInterface<TBlockedFolderCase>
{
};

// A folder the client can do without is not worth refusing the start for: the start goes on,
// and the log says which folder could not be made and what is missing for it.
TEST_P(ClientBlockedFolderProcessTest, AFolderThatCannotBeMadeIsLoggedAndTheStartGoesOn)
{
    installGraphicsResources();
    const QString folder = m_temporary.filePath(QStringLiteral("install/") + GetParam().folder);
    createEmptyFile(folder);  // a file where the folder belongs

    const TClientRun run = runClient();

    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString() << clientLog().toStdString();
    EXPECT_TRUE(clientLog().contains(QStringLiteral("Failed to create folder: '%1'.").arg(folder).toUtf8()))
        << clientLog().toStdString();
    EXPECT_TRUE(QFileInfo(folder).isFile());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ClientBlockedFolderProcessTest,
    ::testing::Values(TBlockedFolderCase{"CrashDumps", "crashdump"}, TBlockedFolderCase{"Cache", "cache"},
                      TBlockedFolderCase{"Minimap", "minimap"}, TBlockedFolderCase{"Screenshots", "screenshots"}),
    [](const ::testing::TestParamInfo<TBlockedFolderCase>& info) { return std::string(info.param.name); });

// The scripts' end after the game screen's screenshot (the README's sample recording) meets a
// running session: it leaves without the quit dialog that nobody would answer.
TEST_F(ClientProcessTest, AScriptedEndAfterTheGameScreenLeavesWithoutAsking)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is missing: scripts/setup installs it";
    installGraphicsResources();
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_temporary.filePath(QStringLiteral("install"))));
    TVirtualXDisplay display;
    ASSERT_TRUE(display.start(VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT));
    QProcessEnvironment environment = clientEnvironmentOn(display.name());
    environment.insert(QStringLiteral("MAROK_EXIT_AFTER_START"), QStringLiteral("1"));
    environment.insert(QStringLiteral("MAROK_SCREENSHOT_PATH"), screenshotPath());
    environment.insert(QStringLiteral("MAROK_SCREENSHOT_AT"), QStringLiteral("game-screen"));
    TProcessGroupProcess client;
    ASSERT_TRUE(startClientProcess(client, environment, {QStringLiteral("--sessiondump"), sampleRecordingPath()}));

    ASSERT_TRUE(client.waitForFinished(marok::test::waitLimitMilliseconds())) << clientLog().toStdString();
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit) << standardErrorOf(client);
    EXPECT_EQ(client.exitCode(), 0) << standardErrorOf(client);
    EXPECT_TRUE(clientLog().contains("Saved a screenshot of the main window")) << clientLog().toStdString();
    EXPECT_FALSE(QImage(screenshotPath()).isNull());
}

}  // namespace

namespace {

// The first start on the README's own virtual display, which is smaller than the window's default
// size: with nothing stored the whole window, title bar to chat line, lies on the screen.
TEST_F(ClientProcessTest, TheFirstWindowFitsASmallScreen)
{
    for (const char* tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is missing: scripts/setup installs it";
    }
    installGraphicsResources();
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_temporary.filePath(QStringLiteral("install"))));
    const QRect screen(0, 0, 1024, 768);
    TVirtualXDisplay display;
    ASSERT_TRUE(display.start(screen.width(), screen.height()));
    TProcessGroupProcess client;
    ASSERT_TRUE(startClientProcess(client, clientEnvironmentOn(display.name())));
    ASSERT_TRUE(waitForLogLineOf(client, QStringLiteral("Screen: start"))) << clientLog().toStdString();
    const QString window = display.visibleWindowOf(client);
    ASSERT_FALSE(window.isEmpty());

    QByteArray shellLines;
    ASSERT_TRUE(display.xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, &shellLines));
    QMap<QByteArray, int> values;
    for (const QByteArray& line : shellLines.split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1).toInt());
    }
    const QRect geometry(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
    EXPECT_FALSE(geometry.isEmpty()) << shellLines.toStdString();
    EXPECT_TRUE(screen.contains(geometry)) << shellLines.toStdString();
    client.killGroup();
}

}  // namespace
