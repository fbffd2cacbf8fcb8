// The client executable run from a temporary install tree, the way a user starts it: what the
// start leaves behind (log, options, screenshot) and how it ends when it cannot start.

#include "client/runningclientmarker.h"
#include "main/testwaits.h"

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

const QString CLIENT_EXECUTABLE = QStringLiteral(MAROK_CLIENT_EXECUTABLE);

struct TClientRun
{
    int exitCode = -1;
    QByteArray standardError;
};

class ClientProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temporary.isValid());
        ASSERT_TRUE(QDir().mkpath(binDirectory()));
        ASSERT_TRUE(QDir().mkpath(runtimeDirectory()));
        // Qt accepts a runtime directory only when it is private to the user.
        QFile::setPermissions(runtimeDirectory(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(QFile::copy(CLIENT_EXECUTABLE, binDirectory() + "/marok-client"));
        QFile::setPermissions(binDirectory() + "/marok-client",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QDir builtBin = QFileInfo(CLIENT_EXECUTABLE).dir();
        ASSERT_TRUE(QFile::copy(builtBin.filePath("client.en"), binDirectory() + "/client.en"));
    }

    void installGraphicsResources()
    {
        const QString source = QFileInfo(CLIENT_EXECUTABLE).dir().filePath("graphics_resources.rcc");
        ASSERT_TRUE(QFile::copy(source, graphicsResourcePath()));
    }

    enum class EDisplay { Offscreen, VirtualX };

    // Offscreen draws no frame that can be grabbed; the start screen is checked on a virtual X
    // display, as the run script starts the client on a machine without one.
    TClientRun runClient(const QStringList& arguments = {}, EDisplay display = EDisplay::Offscreen)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MAROK_EXIT_AFTER_START", "1");
        environment.insert("MAROK_SCREENSHOT_PATH", screenshotPath());
        environment.insert("MAROK_USER_DATA_DIR", userDataDirectory());
        environment.insert("XDG_RUNTIME_DIR", runtimeDirectory());
        QString program = binDirectory() + "/marok-client";
        QStringList programArguments = arguments;
        if (display == EDisplay::VirtualX) {
            environment.remove("QT_QPA_PLATFORM");
            environment.remove("DISPLAY");
            programArguments = QStringList{"-a", "-s", "-screen 0 1280x1024x24", program} + arguments;
            program = QStringLiteral("xvfb-run");
        } else {
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        }
        QProcess client;
        client.setProcessEnvironment(environment);
        client.setWorkingDirectory(m_temporary.path());
        client.start(program, programArguments);
        TClientRun run;
        if (!client.waitForFinished(marok::test::waitLimitMilliseconds(2))) {
            client.kill();
            client.waitForFinished();
            return run;
        }
        run.exitCode = client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -2;
        run.standardError = client.readAllStandardError();
        return run;
    }

    QByteArray clientLog() const
    {
        QFile file(m_temporary.filePath("install/log/client.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString binDirectory() const { return m_temporary.filePath("install/bin"); }
    QString graphicsResourcePath() const { return binDirectory() + "/graphics_resources.rcc"; }
    QString userDataDirectory() const { return m_temporary.filePath("userdata"); }
    QString optionsPath() const { return userDataDirectory() + "/conf/clientoptions.json"; }
    QString runtimeDirectory() const { return m_temporary.filePath("runtime"); }
    QString screenshotPath() const { return m_temporary.filePath("window.png"); }

    QTemporaryDir m_temporary;
};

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
