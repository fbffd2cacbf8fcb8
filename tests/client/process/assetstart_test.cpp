// The running client loads the asset set of its installation in the background: the kit's
// small set completes, a damaged copy ends with its reason logged and shown, and neither ends
// the process.

#include "clientprocessfixture.h"

#include "assetkitfiles.h"
#include "main/casenames.h"
#include "main/testwaits.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using marok::client::test::ClientProcessTest;
using marok::client::test::TProcessGroupProcess;
using marok::client::test::TVirtualXDisplay;

// Where no asset is installed at all.
const QString ASSET_START_WITHOUT_ASSETS = QStringLiteral("none");

struct AssetStartCase
{
    std::string name;
    QString variant;  // empty: the kit's own set
    // What the run must log; "%ASSETS%" and "%SOUNDS%" stand for the folders the client looks in.
    QString logged;
    bool shown;                       // whether it is also shown to the user, in one dialog
    QString audioDriver = QString();  // the only audio output OpenAL may use; empty: the test's
    // Nothing is installed; the asset base setting points the client at the kit instead.
    bool kitThroughTheSetting = false;
};

class AssetStartProcessTest
    : public ClientProcessTest
    , public ::testing::WithParamInterface<AssetStartCase>
{
protected:
    // Runs the client on a virtual display until its log holds `text` or the process ends;
    // true when the text came while the client was still running. The client is then ended.
    QString withFolders(QString text) const
    {
        const QDir install(m_temporary.filePath(QStringLiteral("install")));
        return text.replace(QStringLiteral("%ASSETS%"), install.absoluteFilePath(QStringLiteral("assets")))
            .replace(QStringLiteral("%SOUNDS%"), install.absoluteFilePath(QStringLiteral("sounds")));
    }

    bool runUntilLogged(const QString& text, const QString& audioDriver, const QString& assetBase,
                        const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!audioDriver.isEmpty())
            environment.insert("ALSOFT_DRIVERS", audioDriver);
        environment.remove("MAROK_ASSET_BASE_DIR");
        if (!assetBase.isEmpty())
            environment.insert("MAROK_ASSET_BASE_DIR", assetBase);
        environment.insert("MAROK_USER_DATA_DIR", userDataDirectory());
        environment.insert("XDG_RUNTIME_DIR", runtimeDirectory());
        environment.remove("MAROK_EXIT_AFTER_START");
        TVirtualXDisplay display;
        if (!display.start(VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT))
            return false;
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", display.name());
        TProcessGroupProcess client;
        client.setProcessEnvironment(environment);
        client.setWorkingDirectory(m_temporary.path());
        client.start(binDirectory() + "/marok-client", arguments);
        const bool logged = QTest::qWaitFor(
            [&] { return clientLog().contains(text.toUtf8()) || client.state() == QProcess::NotRunning; },
            marok::test::waitLimitMilliseconds(2));
        const bool running = client.state() != QProcess::NotRunning;
        client.killGroup();
        return logged && running && clientLog().contains(text.toUtf8());
    }
};

TEST_P(AssetStartProcessTest, LoadsTheInstalledAssetsAndStaysUp)
{
    if (!virtualDisplayAvailable())
        GTEST_SKIP() << "Xvfb is not installed";
    installGraphicsResources();
    const QString assetBase = GetParam().kitThroughTheSetting ? marok::test::assetkit::kitDirectory() : QString();
    if (GetParam().variant != ASSET_START_WITHOUT_ASSETS && assetBase.isEmpty())
        installAssets(GetParam().variant.isEmpty() ? marok::test::assetkit::kitDirectory()
                                                   : marok::test::assetkit::variantDirectory(GetParam().variant));
    const QString logged = withFolders(GetParam().logged);
    // The error popup is the last step of a failure, the completion line the last of a success;
    // sound effects are decoded in the background and may come later.
    const QString last = GetParam().shown  ? QStringLiteral("Shown to the user: ") + logged
        : GetParam().audioDriver.isEmpty() ? QStringLiteral("All assets are loaded (assetsComplete)")
                                           : logged;
    ASSERT_TRUE(runUntilLogged(last, GetParam().audioDriver, assetBase)) << clientLog().toStdString();
    const QByteArray log = clientLog();
    EXPECT_TRUE(log.contains(logged.toUtf8())) << log.toStdString();
    EXPECT_EQ(log.contains("Failed to "), GetParam().shown) << log.toStdString();
    if (GetParam().shown) {
        // One dialog says all, and the log says it once.
        EXPECT_EQ(textsShownToTheUser(), QStringList{logged}) << log.toStdString();
        for (const QString& line : logged.split(QLatin1Char('\n')))
            EXPECT_EQ(log.count(line.toUtf8()), 1) << line.toStdString() << "\n" << log.toStdString();
    }
}

// A recording asked for on the command line cannot be played without the appearances: the
// player is told why, and the log does not claim the appearances loaded.
TEST_F(AssetStartProcessTest, DamagedAppearancesRefuseTheAskedForRecordingWithItsReason)
{
    if (!virtualDisplayAvailable())
        GTEST_SKIP() << "Xvfb is not installed";
    installGraphicsResources();
    installAssets(marok::test::assetkit::variantDirectory(QStringLiteral("truncated-appearances")));
    const QString refused = QStringLiteral("'%1' is not played: the game's files could not be loaded.")
                                .arg(QDir::cleanPath(QFileInfo(sampleRecordingPath()).absoluteFilePath()));
    ASSERT_TRUE(runUntilLogged(QStringLiteral("Shown to the user: ") + refused, QString(), QString(),
                               {QStringLiteral("--sessiondump"), sampleRecordingPath()}))
        << clientLog().toStdString();
    EXPECT_FALSE(clientLog().contains("The appearances are loaded")) << clientLog().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AssetSets, AssetStartProcessTest,
    ::testing::Values(AssetStartCase{"kit", QString(), QStringLiteral("Asset loading complete"), false},
                      AssetStartCase{"damaged appearances", QStringLiteral("truncated-appearances"),
                                     QStringLiteral("Failed to load asset 'appearances.dat' from '%ASSETS%': The "
                                                    "appearances asset does not parse completely"),
                                     true},
                      AssetStartCase{"catalogue without appearances", QStringLiteral("no-appearances-entry"),
                                     QStringLiteral("Failed to decode data from 'catalog-content.json' in '%ASSETS%': "
                                                    "The catalogue lists no appearances."),
                                     true},
                      AssetStartCase{"invalid sound catalogue", QStringLiteral("invalid-sound-catalog"),
                                     QStringLiteral("Failed to decode data from 'catalog-sound.json' in '%SOUNDS%': "
                                                    "Invalid catalog data."),
                                     true},
                      // Both catalogues fail: one dialog names both files and their folders.
                      AssetStartCase{"nothing installed", ASSET_START_WITHOUT_ASSETS,
                                     QStringLiteral("Failed to load asset 'catalog-content.json' from '%ASSETS%': I/O "
                                                    "error on file '%ASSETS%/catalog-content.json': File does not "
                                                    "exist\nFailed to load asset 'catalog-sound.json' from "
                                                    "'%SOUNDS%': I/O error on file '%SOUNDS%/catalog-sound.json': "
                                                    "File does not exist"),
                                     true},
                      AssetStartCase{"kit through the asset base setting", QString(),
                                     QStringLiteral("Asset loading complete"), false, QString(), true},
                      // Without any audio output the client loads its sounds and runs silent.
                      AssetStartCase{"kit without an audio output", QString(),
                                     QStringLiteral("All sound assets loaded"), false,
                                     QStringLiteral("marok-no-such-driver")}),
    marok::test::TCaseNameMember(marok::test::caseName));

}  // namespace
