// The bundled tutorial started from the command line with no network: its hints come with the
// client, so the first one becomes current and its marker shows, and no address the client asks
// lies outside the machine.

#include "clientprocessfixture.h"

#include "assetkitfiles.h"
#include "main/checkoutpaths.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QStandardPaths>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using marok::client::test::ClientProcessTest;
using marok::client::test::TClientRun;

// A loopback port that nothing listens on: a request to it fails at once on this machine.
quint16 closedLoopbackPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// Every service address of the embedded configuration, pointed at that port.
QByteArray loopbackConfiguration(quint16 port)
{
    QFile embedded(marok::test::sourcePath(QStringLiteral("src/config/conf/config.ini")));
    if (!embedded.open(QIODevice::ReadOnly))
        return {};
    QByteArray configuration;
    for (QByteArray line : embedded.readAll().split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0 && line.mid(equals + 1).startsWith("https://"))
            line = line.left(equals + 1) + "http://127.0.0.1:" + QByteArray::number(port) + "/closed";
        configuration += line + '\n';
    }
    return configuration;
}

class TutorialProcessTest : public ClientProcessTest
{
protected:
    void TearDown() override { qunsetenv("MAROK_ASSET_BASE_DIR"); }
};

TEST_F(TutorialProcessTest, WithoutANetworkTheBundledTutorialShowsItsFirstHint)
{
    if (!virtualDisplayAvailable())
        GTEST_SKIP() << "Xvfb is not installed";
    installGraphicsResources();
    const quint16 port = closedLoopbackPort();
    ASSERT_NE(port, 0);
    const QByteArray configuration = loopbackConfiguration(port);
    ASSERT_TRUE(configuration.contains("hintsUrl=http://127.0.0.1:"));
    ASSERT_TRUE(QDir().mkpath(optionsDirectory()));
    QFile config(optionsDirectory() + QStringLiteral("/config.ini"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    ASSERT_EQ(config.write(configuration), configuration.size());
    config.close();
    qputenv("MAROK_ASSET_BASE_DIR", marok::test::assetkit::kitDirectory().toUtf8());
    // The frame to keep is the game screen's, once playback has reached the first hint.
    qputenv("MAROK_SCREENSHOT_AT", "game-screen");
    qputenv("MAROK_SCREENSHOT_DELAY_MSEC", "2500");
    qputenv("ALSOFT_DRIVERS", "null");
    const TClientRun run = runClient({"--tutorial"}, EDisplay::VirtualX);
    qunsetenv("MAROK_SCREENSHOT_AT");
    qunsetenv("MAROK_SCREENSHOT_DELAY_MSEC");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();

    const QString log = QString::fromUtf8(clientLog());
    EXPECT_TRUE(log.contains(QStringLiteral("Tutorial hints 'qrc:/tutorial/tutorial-hints.json' loaded")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Tutorial hint at 1000 ms is current"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Screen: game"))) << log.toStdString();
    // Every address the client asked was the closed loopback port: no host was looked up.
    EXPECT_FALSE(log.contains(QStringLiteral("not found"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral(".invalid"))) << log.toStdString();

    const QImage screenshot(screenshotPath());
    ASSERT_FALSE(screenshot.isNull());
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/client"));
    ASSERT_TRUE(QDir().mkpath(directory));
    EXPECT_TRUE(screenshot.save(directory + QStringLiteral("/tutorial-first-hint-no-network.png")));
}

}  // namespace
