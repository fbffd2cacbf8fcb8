// The game client's test fixture: the fakes of the login's collaborators, the client with the
// asset state under the test's control and the fixture that makes and ends it. It is shared by the
// client's case files, so its types live in one named namespace.
#pragma once

#include "client/clientoptionsmodeswitchhandler.h"
#include "client/fpstracking.h"
#include "client/gameclient.h"

#include "assetkitfiles.h"
#include "assets/assetmanager.h"
#include "authentication/authenticationcollaborators.h"
#include "authentication/authenticationprocesscontroller.h"
#include "chat/chatmodemanager.h"
#include "clientqmlsetup.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "config/marokconfigkeys.h"
#include "config/rendererchoice.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/qmlblessingdialogdata.h"
#include "game/webinformationuploaders.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/messageactions.h"
#include "gameactions/optionsactions.h"
#include "gameactions/sessionactions.h"
#include "gameactions/tutorialactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/blessings/blessingsdialogcontroller.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/crashreport/crashreportdialogcontroller.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/panels/premiumpanelcontroller.h"
#include "gamewindow/window/gamewindowcontroller.h"
#include "input/eventfiltermanager.h"
#include "input/keyboardstatusstorage.h"
#include "input/mouseinputmapper.h"
#include "input/playermovementintent.h"
#include "main/casenames.h"
#include "main/checkoutpaths.h"
#include "main/fakehttpserver.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "news/newsstorage.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "qmlcomponents/registerqmltypes.h"
#include "shared/clock/clockinstance.h"
#include "shared/clock/clockservice.h"
#include "shared/crash/crashhandler.h"
#include "shared/crash/pendingcrashreport.h"
#include "shared/displayvalues.h"
#include "shared/files/filesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"
#include "shared/product/marokfilesystemhelper.h"
#include "sound/activesoundplayer.h"
#include "sound/gameactionsoundtrigger.h"
#include "sound/soundcontroller.h"
#include "sound/soundcontrollermusic.h"
#include "sound/soundplayer.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/storegameactions.h"
#include "store/storeprotocolmessagehandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
namespace gameclienttest {

using marok::client::TGameClient;
using marok::gameactions::IGameAction;
using marok::gamewindow::EMessageDialogButtonIdentifier;

// Takes the place of the character list in the login. Its calls do nothing, apart from the cleared
// tutorial flags, which it records so that a test can see an action arrive.
class TFakeCharacterSelection : public marok::authentication::ICharacterSelection
{
    Q_OBJECT

public:
    void show() override { }
    void close() override { }
    void setLastSelectedCharacterName(const QString&) override { }
    void loginCharacterByName(const QString&) override { }
    void clearTutorialFlag(const QString& name) override { clearedTutorials << name; }
    void setAccountPremiumStatus(int, quint32) override { }
    void setCharacters(const marok::authentication::TCharacterList&, const marok::authentication::TWorldList&,
                       const marok::authentication::TPlaySessionData&) override
    {
    }
    void setAccountStatus(int) override { }
    // Always empty, so no character is waiting to be logged in.
    QList<marok::authentication::TCharacterLoginData> characterLoginQueue() const override { return {}; }

    // Names in the order they were cleared, duplicates included, so a flag cleared twice shows up
    // as two entries.
    QStringList clearedTutorials;
};

// Swallows the login's dialogs: nothing is shown, and no signal is emitted in answer. The text
// getters return empty strings, as if the player had typed nothing.
class TFakeAuthenticationDialogs : public marok::authentication::IAuthenticationDialogs
{
    Q_OBJECT

public:
    void showMessage(const QString&, const QString&, EMessageButtons) override { }
    void closeMessage() override { }
    void showTwoFactorTokenInput(const QString&) override { }
    void closeTwoFactorTokenInput() override { }
    QString twoFactorTokenText() const override { return {}; }
    void showEMailCodeInput(const QString&, bool) override { }
    void setEMailCodeResendButtonVisible(bool) override { }
    void showEMailCodeAdditionalInfo(const QString&) override { }
    QString eMailCodeText() const override { return {}; }
    void showReturnerReward() override { }
    void showEmergencyMessage() override { }
    void showCharacterTradeDuePayments(const marok::authentication::TCharacterTradeDuePayments&) override { }
    void showSurveyInvitation(const marok::authentication::TSurveyInvitationData&, bool) override { }
};

// A consumer on a router: the actions it received, in order.
class TRecordingConsumer : public QObject
{
    Q_OBJECT

public:
    // Holds shared pointers, so the actions stay alive for the checks after their publisher has
    // let go of them.
    std::vector<std::shared_ptr<IGameAction>> actions;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
    {
        actions.push_back(pGameAction);
    }
};

// The game client with the asset state under the test's control, recording the actions it
// receives and how far the others had got when it received them.
class TTestGameClient : public TGameClient
{
    Q_OBJECT

public:
    using TGameClient::TGameClient;

    // Returned by assetsAreComplete, so a test decides what the client is told. It starts as
    // false; a test that needs complete assets sets it before the client asks.
    bool assetsComplete = false;
    // Grows in step with reconnectFlagWhenHandled: entry n of both belongs to the same action, so
    // a test clears the two together.
    std::vector<int> handledTypes;
    std::vector<bool> reconnectFlagWhenHandled;

    // Records without calling the base class, so the client's own reaction to an action does not
    // run in these tests. The other receivers on the router are not affected.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction) override
    {
        handledTypes.push_back(pGameAction->getType());
        const auto pReaction = getGameSessionDisconnectReactionController();
        // False is recorded both when the flag is not set and when there is no reaction controller
        // yet, so a false entry alone does not prove that the controller existed.
        reconnectFlagWhenHandled.push_back(pReaction && pReaction->reconnect);
    }

protected:
    bool assetsAreComplete() const override { return assetsComplete; }
};

// One request to the launcher as the client made it, kept by the function that makeClient installs
// instead of starting a process.
struct TLauncherCall
{
    marok::shared::ELauncherMode mode;
    QString argument;
};

// Gives each test its own directories, options, engine and window. The client is not made in
// SetUp, so a test can first write a config.ini or crash files, then call makeClient for a client
// that has not started or startedClientWithUserInterface for a running one.
class GameClientTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Runs once for a suite and before its first fixture object exists. That matters for the
        // backend chosen below, which Qt wants set before the first window is constructed, and the
        // fixture holds a window as a member.
        marok::client::test::prepareClientQml();
        // A test that shows the window draws it without a graphics driver.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        // The panels draw the client's placeholder art, as the started client finds it.
        static const bool graphicsRegistered = QResource::registerResource(marok::test::graphicsResourcesFile());
        // Derived fixtures inherit this function and run it again for their own suites. The static
        // variable keeps the registration to one per process, while its result is still checked
        // for each suite.
        ASSERT_TRUE(graphicsRegistered);
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_baseDirectory.isValid());
        ASSERT_TRUE(m_userDataDirectory.isValid());
        // Runs before makeClient, which may read the embedded config.ini.
        marok::config::initConfigResources();
        // The base directory and the user data directory are both temporary, so a test neither
        // reads nor changes the files of an installed client.
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_baseDirectory.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pFileSystemHelper->setUserDataDirectory(QDir(m_userDataDirectory.path()));
        m_pOptions = std::make_shared<marok::config::TClientOptions>();
        // The window's content item is the parent and deletes the placeholder, so the fixture
        // keeps a plain pointer and does not free it.
        m_pPlaceholder = new QQuickItem(m_window.contentItem());
        m_pPlaceholder->setObjectName(QStringLiteral("placeholder"));
        // The display values and the renderer belong to the whole process. They are saved here and
        // put back in TearDown, so one test's changes do not reach the next.
        m_savedDisplayValues = marok::shared::displayValues;
        m_savedRenderer = marok::config::activeRenderer();
    }

    void TearDown() override
    {
        // The client goes first. Its destruction may queue further deletions, which the next step
        // then carries out, and it can no longer change the process-wide values once they are
        // restored.
        m_pClient.reset();
        // The client's items and controllers that went with deleteLater, while the engine they
        // refer to still lives.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        marok::shared::displayValues = m_savedDisplayValues;
        marok::config::setActiveRenderer(m_savedRenderer);
    }

    // The start screen asks the client web service: without a config.ini of the test's own,
    // the embedded one is used with that address on a closed loopback port.
    void keepClientWebServiceOnLoopback()
    {
        // A config.ini the test wrote is left exactly as it is, even if it does not name the
        // client web service.
        if (QFile::exists(m_userDataDirectory.filePath(QStringLiteral("conf/config.ini"))))
            return;
        QFile embedded(marok::config::EMBEDDED_CONFIG_INI_PATH);
        ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
        QByteArray text = embedded.readAll();
        const QByteArray key = marok::config::CLIENT_WEB_SERVICE_KEY.toUtf8() + '=';
        // The search includes the line break before the key, so a longer key with the same ending
        // does not match; adding 1 steps over that break. A key that is not found gives -1 + 1 =
        // 0, which the assertion below catches.
        const int start = text.indexOf("\n" + key) + 1;
        ASSERT_GT(start, 0);
        const int end = text.indexOf('\n', start);
        // Replaces the line without its line break, so the next line stays separate. With start 40
        // and end 75 that is 35 bytes; when the key is on the last line and no break follows, end
        // is -1 and the rest of the text is replaced.
        text.replace(start, (end < 0 ? text.size() : end) - start, key + "http://127.0.0.1:9/clientservices.php");
        writeUserConfig(text);
    }

    // The user's config.ini, read by the configuration the client is given.
    void writeUserConfig(const QByteArray& text)
    {
        // The directory has to exist before the file can be opened in it. A second call replaces
        // the whole file and does not add to it.
        ASSERT_TRUE(QDir(m_userDataDirectory.path()).mkpath(QStringLiteral("conf")));
        QFile file(m_userDataDirectory.filePath(QStringLiteral("conf/config.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Makes the client without starting it. The reference stays valid until m_pClient is reset or
    // replaced. On a second call the new client is constructed before the old one is destroyed, so
    // a test that must not have both at once resets m_pClient first.
    TTestGameClient& makeClient(bool withLoginUserInterface = true)
    {
        // Has to come before the configuration is loaded on the next line, or the client would be
        // given the address from the embedded file.
        keepClientWebServiceOnLoopback();
        auto pConfiguration = std::make_shared<marok::config::TMarokConfig>(m_pFileSystemHelper->loadConfigIni());
        m_pClient = std::make_unique<TTestGameClient>(&m_engine, m_pPlaceholder, m_pFileSystemHelper, m_pOptions,
                                                      pConfiguration, nullptr);
        // Without this the client has no character list and no dialogs for its login, which a test
        // can ask for by passing false.
        if (withLoginUserInterface)
            m_pClient->setAuthenticationUserInterface({m_pCharacterSelection, m_pDialogs});
        // The function captures the fixture, not the present value of m_launcherStarts, so a test
        // can still change the result after the client was made.
        m_pClient->setLauncherStarter([this](marok::shared::ELauncherMode mode, const QString& argument) {
            m_launcherCalls.push_back({mode, argument});
            return m_launcherStarts;
        });
        return *m_pClient;
    }

    QString markerPath() const { return QDir(m_baseDirectory.path()).filePath(QStringLiteral("FORCE_PATCH")); }

    // Leaves an empty file: it is the marker's presence that counts, and the file is closed again
    // on return.
    void createMarker() const
    {
        QFile marker(markerPath());
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    // Reports an asset as loaded without any file behind it: the name is made up from the type, so
    // type 3 becomes "asset-3.dat", and the content is null.
    static void feedAsset(TGameClient& client, int type)
    {
        client.onAssetFinishedLoading(marok::assets::TAsset(type, QStringLiteral("asset-%1.dat").arg(type)), nullptr);
    }

    // Runs the event loop while it waits, so queued work of the start can go on. Returns false
    // when the time limit passes first.
    static bool waitForUserInterface(const TGameClient& client)
    {
        return QTest::qWaitFor([&client] { return client.hasUserInterface(); }, marok::test::waitLimitMilliseconds());
    }

    // Runs what the event loop has queued, without a timed wait.
    static void runPendingEvents()
    {
        // Handling one event can queue another, so a single pass may not be enough. Five passes
        // follow such a chain for a few steps, and none of them waits for something new to arrive.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }

    // Starts the client normally and lets the first appearances start its user interface.
    TTestGameClient& startedClientWithUserInterface(bool withLoginUserInterface = true)
    {
        TTestGameClient& client = makeClient(withLoginUserInterface);
        // The order matters: the client is started, then the spy is connected, and the asset is
        // fed last, so that an error raised in consequence is counted.
        client.start(0);
        // The tests install no assets: both catalogues fail, which is reported once and shown.
        QSignalSpy assetErrors(client.getAssetManager().get(), &marok::assets::TAssetManager::error);
        feedAsset(client, marok::assets::AssetTypeAppearances);
        // EXPECT and not ASSERT, because the function returns a value and ASSERT works in void
        // functions alone. After a failure the test goes on with the client as it is.
        EXPECT_TRUE(waitForUserInterface(client));
        EXPECT_TRUE(
            QTest::qWaitFor([&assetErrors] { return assetErrors.count() >= 1; }, marok::test::waitLimitMilliseconds()));
        // Forgets launcher calls made during the start, so a test sees just those it causes
        // itself.
        m_launcherCalls.clear();
        return client;
    }

    // Members are destroyed in reverse order, so the directories declared first outlast the
    // window, the engine and the client that use them.
    QTemporaryDir m_baseDirectory;
    QTemporaryDir m_userDataDirectory;
    // Declared before the client, which holds a plain pointer to it, so it is still there if the
    // client is destroyed with the fixture.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem* m_pPlaceholder = nullptr;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    // Shared with the client, so a test can still read what the fake recorded after the client is
    // gone.
    std::shared_ptr<TFakeCharacterSelection> m_pCharacterSelection = std::make_shared<TFakeCharacterSelection>();
    std::shared_ptr<TFakeAuthenticationDialogs> m_pDialogs = std::make_shared<TFakeAuthenticationDialogs>();
    std::vector<TLauncherCall> m_launcherCalls;
    // What the launcher function reports back to the client: false, the default, stands for a
    // launcher that did not start.
    bool m_launcherStarts = false;
    std::unique_ptr<TTestGameClient> m_pClient;
    marok::shared::TDisplayValues m_savedDisplayValues;
    marok::config::EQtRenderer m_savedRenderer = marok::config::EQtRenderer::Auto;
};

}  // namespace gameclienttest
