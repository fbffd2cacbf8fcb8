// The game client: its start with and without the patch marker, the user-interface start once
// the first appearances data is there, the asset and launcher paths, the option hooks, the
// dialogs of the user-interface start and the client's game-action wiring.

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
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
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

namespace {

using marok::client::TGameClient;
using marok::gameactions::IGameAction;
using marok::gamewindow::EMessageDialogButtonIdentifier;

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
    QList<marok::authentication::TCharacterLoginData> characterLoginQueue() const override { return {}; }

    QStringList clearedTutorials;
};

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

    bool assetsComplete = false;
    std::vector<int> handledTypes;
    std::vector<bool> reconnectFlagWhenHandled;

    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction) override
    {
        handledTypes.push_back(pGameAction->getType());
        const auto pReaction = getGameSessionDisconnectReactionController();
        reconnectFlagWhenHandled.push_back(pReaction && pReaction->reconnect);
    }

protected:
    bool assetsAreComplete() const override { return assetsComplete; }
};

struct TLauncherCall
{
    marok::shared::ELauncherMode mode;
    QString argument;
};

class GameClientTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        marok::client::test::prepareClientQml();
        // The panels draw the client's placeholder art, as the started client finds it.
        static const bool graphicsRegistered = QResource::registerResource(marok::test::graphicsResourcesFile());
        ASSERT_TRUE(graphicsRegistered);
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_baseDirectory.isValid());
        ASSERT_TRUE(m_userDataDirectory.isValid());
        marok::config::initConfigResources();
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_baseDirectory.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pFileSystemHelper->setUserDataDirectory(QDir(m_userDataDirectory.path()));
        m_pOptions = std::make_shared<marok::config::TClientOptions>();
        m_pPlaceholder = new QQuickItem(m_window.contentItem());
        m_pPlaceholder->setObjectName(QStringLiteral("placeholder"));
        m_savedDisplayValues = marok::shared::displayValues;
        m_savedRenderer = marok::config::activeRenderer();
    }

    void TearDown() override
    {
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
        if (QFile::exists(m_userDataDirectory.filePath(QStringLiteral("conf/config.ini"))))
            return;
        QFile embedded(marok::config::EMBEDDED_CONFIG_INI_PATH);
        ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
        QByteArray text = embedded.readAll();
        const QByteArray key = marok::config::CLIENT_WEB_SERVICE_KEY.toUtf8() + '=';
        const int start = text.indexOf("\n" + key) + 1;
        ASSERT_GT(start, 0);
        const int end = text.indexOf('\n', start);
        text.replace(start, (end < 0 ? text.size() : end) - start, key + "http://127.0.0.1:9/clientservices.php");
        writeUserConfig(text);
    }

    // The user's config.ini, read by the configuration the client is given.
    void writeUserConfig(const QByteArray& text)
    {
        ASSERT_TRUE(QDir(m_userDataDirectory.path()).mkpath(QStringLiteral("conf")));
        QFile file(m_userDataDirectory.filePath(QStringLiteral("conf/config.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    TTestGameClient& makeClient(bool withLoginUserInterface = true)
    {
        keepClientWebServiceOnLoopback();
        auto pConfiguration = std::make_shared<marok::config::TMarokConfig>(m_pFileSystemHelper->loadConfigIni());
        m_pClient = std::make_unique<TTestGameClient>(&m_engine, m_pPlaceholder, m_pFileSystemHelper, m_pOptions,
                                                      pConfiguration, nullptr);
        if (withLoginUserInterface)
            m_pClient->setAuthenticationUserInterface({m_pCharacterSelection, m_pDialogs});
        m_pClient->setLauncherStarter([this](marok::shared::ELauncherMode mode, const QString& argument) {
            m_launcherCalls.push_back({mode, argument});
            return m_launcherStarts;
        });
        return *m_pClient;
    }

    QString markerPath() const { return QDir(m_baseDirectory.path()).filePath(QStringLiteral("FORCE_PATCH")); }

    void createMarker() const
    {
        QFile marker(markerPath());
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    static void feedAsset(TGameClient& client, int type)
    {
        client.onAssetFinishedLoading(marok::assets::TAsset(type, QStringLiteral("asset-%1.dat").arg(type)), nullptr);
    }

    static bool waitForUserInterface(const TGameClient& client)
    {
        return QTest::qWaitFor([&client] { return client.hasUserInterface(); }, marok::test::waitLimitMilliseconds());
    }

    // Runs what the event loop has queued, without a timed wait.
    static void runPendingEvents()
    {
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }

    // Starts the client normally and lets the first appearances start its user interface.
    TTestGameClient& startedClientWithUserInterface(bool withLoginUserInterface = true)
    {
        TTestGameClient& client = makeClient(withLoginUserInterface);
        client.start(0);
        // The tests install no assets: both catalogues fail, which is reported once and shown.
        QSignalSpy assetErrors(client.getAssetManager().get(), &marok::assets::TAssetManager::error);
        feedAsset(client, marok::assets::AssetTypeAppearances);
        EXPECT_TRUE(waitForUserInterface(client));
        EXPECT_TRUE(
            QTest::qWaitFor([&assetErrors] { return assetErrors.count() >= 1; }, marok::test::waitLimitMilliseconds()));
        m_launcherCalls.clear();
        return client;
    }

    QTemporaryDir m_baseDirectory;
    QTemporaryDir m_userDataDirectory;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem* m_pPlaceholder = nullptr;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    std::shared_ptr<TFakeCharacterSelection> m_pCharacterSelection = std::make_shared<TFakeCharacterSelection>();
    std::shared_ptr<TFakeAuthenticationDialogs> m_pDialogs = std::make_shared<TFakeAuthenticationDialogs>();
    std::vector<TLauncherCall> m_launcherCalls;
    bool m_launcherStarts = false;
    std::unique_ptr<TTestGameClient> m_pClient;
    marok::shared::TDisplayValues m_savedDisplayValues;
    marok::config::EQtRenderer m_savedRenderer = marok::config::EQtRenderer::Auto;
};

// --- start and the patch marker --------------------------------------------------------------

struct TPatchStartCase
{
    std::string name;
    bool packageIsUpToDate;
    bool launcherStarts;
    bool launcherCalled;
    bool markerKept;
    int assetState;  // where the asset manager stands after the start
    int readyToClose;
    const char* errorTextId;  // the text shown, or null
};

class GameClientPatchStartTest
    : public GameClientTest
    , public ::testing::WithParamInterface<TPatchStartCase>
{
};

// The marker hands the start to the launcher only when there is one to patch the files: a stale
// marker or a missing launcher never keeps the client from loading its assets.
TEST_P(GameClientPatchStartTest, TheMarkerTakesThePatchPathOnlyWhileALauncherCanPatch)
{
    const TPatchStartCase& testCase = GetParam();
    createMarker();
    m_launcherStarts = testCase.launcherStarts;
    TTestGameClient& client = makeClient();
    client.setPackageIsUpToDate(testCase.packageIsUpToDate);
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    QStringList shownTexts;
    QObject::connect(&client, &TGameClient::showErrorAsPopupAndCriticalLog,
                     [&shownTexts](const QString& text) { shownTexts << text; });

    client.start(0);
    runPendingEvents();

    EXPECT_EQ(client.getAssetManager()->getState(), testCase.assetState);
    EXPECT_EQ(QFileInfo::exists(markerPath()), testCase.markerKept);
    EXPECT_EQ(readyToClose.count(), testCase.readyToClose);
    if (testCase.errorTextId != nullptr) {
        EXPECT_EQ(shownTexts.value(0), qtTrId(testCase.errorTextId)) << shownTexts.join('|').toStdString();
    } else {
        EXPECT_FALSE(shownTexts.contains(qtTrId("launcher_start_failed"))) << shownTexts.join('|').toStdString();
    }
    EXPECT_TRUE(client.getPendingStartupMessage().isEmpty());
    if (testCase.launcherCalled) {
        ASSERT_EQ(m_launcherCalls.size(), 1u);
        EXPECT_EQ(m_launcherCalls[0].mode, marok::shared::PATCH);
        EXPECT_EQ(QFileInfo(m_launcherCalls[0].argument).fileName(), QStringLiteral("client_launcher.exe"));
        EXPECT_TRUE(QFileInfo(m_launcherCalls[0].argument).isAbsolute());
    } else {
        EXPECT_TRUE(m_launcherCalls.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameClientPatchStartTest,
    ::testing::Values(
        // The launcher that started the client found its files up to date: the marker is stale.
        TPatchStartCase{"UpToDatePackage", true, false, false, false, marok::assets::LOADING_CATALOGS, 0, nullptr},
        TPatchStartCase{"LauncherMissing", false, false, true, true, marok::assets::LOADING_CATALOGS, 0,
                        "launcher_start_failed"},
        TPatchStartCase{"LauncherStarted", false, true, true, true, marok::assets::INITIAL, 1, nullptr}),
    marok::test::TCaseNameMember());

TEST_F(GameClientTest, WithoutALauncherBesideTheClientThePatchPathReportsTheFailure)
{
    createMarker();
    TTestGameClient& client = makeClient();
    // The real launcher layer: the test programs' directories hold no launcher.
    client.setLauncherStarter(&marok::shared::startLauncher);
    QSignalSpy shown(&client, &TGameClient::showErrorAsPopupAndCriticalLog);
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);

    client.start(0);

    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), qtTrId("launcher_start_failed"));
    EXPECT_EQ(readyToClose.count(), 0);
}

TEST_F(GameClientTest, WithoutTheMarkerTheAssetsLoadAndTheWindowWaitsForTheUserInterface)
{
    TTestGameClient& client = makeClient();
    QSignalSpy initialized(&client, &TGameClient::initialized);
    QSignalSpy mainWindowInitialized(&client, &TGameClient::mainWindowInitialized);

    client.start(0);

    EXPECT_EQ(initialized.count(), 1);
    EXPECT_EQ(client.getAssetManager()->getState(), marok::assets::LOADING_CATALOGS);
    EXPECT_TRUE(m_launcherCalls.empty());
    EXPECT_EQ(mainWindowInitialized.count(), 0);
    EXPECT_EQ(m_pPlaceholder->property("windowTitle").toString(), qtTrId("startscreen_client_title_regular"));

    // The asset manager's delivery of the appearances starts the user interface, which hands
    // the client window to the composition root.
    feedAsset(client, marok::assets::AssetTypeAppearances);
    ASSERT_TRUE(waitForUserInterface(client));
    EXPECT_EQ(mainWindowInitialized.count(), 1);
    EXPECT_EQ(client.getMainWindow(), &m_window);
    EXPECT_NE(client.getSoundController(), nullptr);
}

// --- the user-interface start ---------------------------------------------------------------

TEST_F(GameClientTest, OnlyAppearancesStartTheUserInterfaceOnceOnTheNextTurn)
{
    TTestGameClient& client = makeClient();
    client.start(0);
    QSignalSpy mainWindowInitialized(&client, &TGameClient::mainWindowInitialized);
    QSignalSpy userInterfaceStarted(&client, &TGameClient::userInterfaceStarted);

    for (int type :
         {marok::assets::AssetTypeSprite, marok::assets::AssetTypeContentCatalog, marok::assets::AssetTypeSoundCatalog,
          marok::assets::AssetTypeStaticData, marok::assets::AssetTypeStaticMapData, marok::assets::AssetTypeMap,
          marok::assets::AssetTypeSounds})
        feedAsset(client, type);
    runPendingEvents();
    EXPECT_FALSE(client.hasUserInterface());
    EXPECT_FALSE(client.getNetworkTickTimer().isActive());

    feedAsset(client, marok::assets::AssetTypeAppearances);
    feedAsset(client, marok::assets::AssetTypeAppearances);
    EXPECT_FALSE(client.hasUserInterface());
    ASSERT_TRUE(waitForUserInterface(client));
    runPendingEvents();

    EXPECT_EQ(mainWindowInitialized.count(), 1);
    EXPECT_EQ(userInterfaceStarted.count(), 1);
    EXPECT_TRUE(client.getNetworkTickTimer().isActive());
    EXPECT_EQ(client.getNetworkTickTimer().interval(), 50);
    EXPECT_EQ(client.getNetworkTickTimer().timerType(), Qt::PreciseTimer);
    EXPECT_NE(client.getAuthenticationProcessController(), nullptr);
    EXPECT_NE(marok::gamewindow::contextMenuControllerInstance, nullptr);
}

TEST_F(GameClientTest, TheUserInterfaceStartRecordsTheLoginHostAndPublishesTheStartScreenSound)
{
    writeUserConfig("[URLS]\nloginWebService=http://127.0.0.1:9/login.php\n");
    TTestGameClient& client = makeClient();
    client.start(0);
    TRecordingConsumer consumer;
    client.getGameActionRouter()->connectGameActionHandler(&consumer);
    QSignalSpy published(&client, &TGameClient::publishGameAction);

    feedAsset(client, marok::assets::AssetTypeAppearances);
    ASSERT_TRUE(waitForUserInterface(client));

    EXPECT_EQ(::shared::TCrashHandler::instance().crashReportData().value(QStringLiteral("LoginHost")),
              QStringLiteral("127.0.0.1"));
    ASSERT_EQ(published.count(), 1);
    // Through the wiring it reaches the router's consumers.
    ASSERT_EQ(consumer.actions.size(), 1u);
    const auto* pTrigger = dynamic_cast<const marok::sound::TGameActionSoundTrigger*>(consumer.actions[0].get());
    ASSERT_NE(pTrigger, nullptr);
    EXPECT_EQ(pTrigger->getType(), 302);
    const auto* pStartScreen = std::get_if<marok::sound::TGameWindowState>(&pTrigger->getSound());
    ASSERT_NE(pStartScreen, nullptr);
    EXPECT_TRUE(*pStartScreen);
}

TEST_F(GameClientTest, AStartModeOtherThanZeroStopsTheUserInterfaceStartWithACriticalLine)
{
    TTestGameClient& client = makeClient();
    client.start(1);
    marok::test::TMessageCapture capture;

    feedAsset(client, marok::assets::AssetTypeAppearances);
    runPendingEvents();

    EXPECT_FALSE(client.hasUserInterface());
    // The missing assets of the test log their own critical lines; the start's is one of them.
    const QStringList critical =
        capture.messages(QtCriticalMsg).filter(QStringLiteral("Starting the user interface failed"));
    ASSERT_EQ(critical.size(), 1);
    EXPECT_TRUE(critical[0].contains(QStringLiteral("can't happen"))) << critical[0].toStdString();
}

TEST_F(GameClientTest, WithoutASuppliedLoginUserInterfaceTheClientMakesItsOwnAndLogsTheStartScreen)
{
    marok::test::TMessageCapture capture;
    TTestGameClient& client = startedClientWithUserInterface(false);
    EXPECT_NE(client.getAuthenticationProcessController(), nullptr);
    EXPECT_NE(client.getGameSessionDisconnectReactionController(), nullptr);
    EXPECT_EQ(capture.messages(QtInfoMsg).filter(QStringLiteral("Screen: start")).size(), 1);
}

// --- asset completion, asset errors and corrupt spritesheets ---------------------------------

// The asset base setting points the client at the synthetic kit: the whole start, from the
// catalogues to the user interface, logs no error and no warning and shows the player nothing.
TEST_F(GameClientTest, OnTheAssetKitTheStartLogsNoErrorOrWarning)
{
    // The pictures of the views, which the application registers from beside the client. Only
    // here: the file also bundles the tutorial, which would change how other tests log in.
    ASSERT_TRUE(QResource::registerResource(marok::test::graphicsResourcesFile()));
    const std::unique_ptr<void, void (*)(void*)> unregisterPictures(
        this, [](void*) { QResource::unregisterResource(marok::test::graphicsResourcesFile()); });
    m_pFileSystemHelper->setAssetBaseDirectory(QDir(marok::test::assetkit::kitDirectory()));
    marok::test::TMessageCapture capture;
    TTestGameClient& client = makeClient();
    QSignalSpy shown(&client, &TGameClient::showErrorAsPopupAndCriticalLog);
    client.start(0);

    ASSERT_TRUE(QTest::qWaitFor([&client] { return client.getAssetManager()->getState() == marok::assets::COMPLETE; },
                                marok::test::waitLimitMilliseconds()))
        << capture.messages(QtCriticalMsg).join('\n').toStdString();
    EXPECT_TRUE(waitForUserInterface(client));
    runPendingEvents();
    EXPECT_EQ(capture.messages(QtCriticalMsg), QStringList());
    // The start screen's web services are unreachable here (a closed loopback port, an address
    // that cannot resolve): their refusals are expected, any other warning is not.
    static const QRegularExpression UNREACHABLE_SERVICE(
        QStringLiteral("^(The \"[a-z]+\" request failed: |The event schedule request failed: |The hints could "
                       "not be downloaded: )"));
    QStringList warnings = capture.messages(QtWarningMsg);
    warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                  [](const QString& warning) { return UNREACHABLE_SERVICE.match(warning).hasMatch(); }),
                   warnings.end());
    EXPECT_EQ(warnings, QStringList());
    EXPECT_EQ(shown.count(), 0);
}

// On the audio library's null output: the start screen's trigger reaches the client's sound
// controller, which chooses the kit's title music at the next frame and starts it at the one after.
TEST_F(GameClientTest, OnTheAssetKitTheStartScreensTitleMusicPlaysFromTheSecondFrame)
{
    constexpr marok::sound::TSoundEffectID KIT_TITLE_MUSIC = 400;
    constexpr int KIT_TITLE_SOUND = 20;
    m_pFileSystemHelper->setAssetBaseDirectory(QDir(marok::test::assetkit::kitDirectory()));
    TTestGameClient& client = makeClient();
    // The frames are the test's: on a slow machine the waits below outlast the watchdog's period,
    // and its frame would move the music on before the test looks.
    const QSignalBlocker noWatchdogFrames(const_cast<QTimer&>(client.getFrameWatchdogTimer()));
    client.assetsComplete = true;
    client.start(0);
    ASSERT_TRUE(QTest::qWaitFor([&client] { return client.getAssetManager()->getState() == marok::assets::COMPLETE; },
                                marok::test::waitLimitMilliseconds()));
    ASSERT_TRUE(waitForUserInterface(client));
    runPendingEvents();
    const marok::sound::TSoundControllerMusic& music = client.getSoundController()->music();
    ASSERT_EQ(client.getSoundController()->getLastUpdateTimestamp(), -1) << "the frames are the test's";
    ASSERT_TRUE(music.requestedMusic().has_value());
    EXPECT_EQ(music.requestedMusic()->id, KIT_TITLE_MUSIC);

    client.onUpdateWithTimestamp(1000);
    ASSERT_TRUE(music.pendingMusic().has_value());
    EXPECT_EQ(music.pendingMusic()->id, KIT_TITLE_MUSIC);
    EXPECT_FALSE(music.musicPlayer().isPlaying());

    client.onUpdateWithTimestamp(1016);
    const auto* pPlayer = music.musicPlayer().currentPlayer();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->currentSound().id, KIT_TITLE_SOUND);
    EXPECT_TRUE(pPlayer->isPlaying());
}

TEST_F(GameClientTest, CompleteAssetsPublishTheStartScreenSound)
{
    TTestGameClient& client = makeClient();
    client.start(0);
    client.assetsComplete = true;
    QSignalSpy published(&client, &TGameClient::publishGameAction);
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);

    client.onAssetsComplete();

    ASSERT_EQ(published.count(), 1);
    const auto pAction = published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->getType(), marok::sound::TGameActionSoundTrigger::TYPE_ID);
    EXPECT_EQ(readyToClose.count(), 0);
    EXPECT_TRUE(client.getAssetManager()->hasLoader());
}

TEST_F(GameClientTest, IncompleteAssetsStopTheLoaderAndCloseOnce)
{
    TTestGameClient& client = makeClient();
    client.start(0);
    QSignalSpy published(&client, &TGameClient::publishGameAction);
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);

    // The real asset manager has not delivered everything.
    client.TGameClient::onAssetsComplete();
    client.TGameClient::onAssetsComplete();

    EXPECT_FALSE(client.getAssetManager()->hasLoader());
    EXPECT_EQ(readyToClose.count(), 1);
    EXPECT_EQ(published.count(), 0);
}

TEST_F(GameClientTest, AnAssetErrorIsShownWithoutThePatchPath)
{
    TTestGameClient& client = makeClient();
    client.start(0);
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    QSignalSpy shown(&client, &TGameClient::showErrorAsPopupAndCriticalLog);
    m_launcherCalls.clear();

    Q_EMIT client.getAssetManager()->error(QStringLiteral("catalog-content.json is damaged"));

    EXPECT_EQ(readyToClose.count(), 0);
    EXPECT_TRUE(m_launcherCalls.empty());
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("catalog-content.json is damaged"));
    EXPECT_FALSE(QFileInfo::exists(markerPath()));
}

TEST_F(GameClientTest, ACorruptSpritesheetIsReportedWithoutMarkingLaterStartsForPatching)
{
    TTestGameClient& client = startedClientWithUserInterface();
    TRecordingConsumer consumer;
    client.getGameActionRouter()->connectGameActionHandler(&consumer);
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    QSignalSpy shown(&client, &TGameClient::showErrorAsPopupAndCriticalLog);

    client.onSpritesheetUncompressFailed(QStringLiteral("sprites-17.bmp.lzma"));

    const QString text = qtTrId("asset_file_corrupted_please_restart");
    ASSERT_EQ(consumer.actions.size(), 2u);
    const auto* pStatus = dynamic_cast<const marok::gameactions::TGameActionSetStatusLine*>(consumer.actions[0].get());
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->getText(), text);
    EXPECT_EQ(pStatus->getColour(), QColor(248, 96, 96, 255));
    const auto* pMessage = dynamic_cast<const marok::gameactions::TGameActionAddTextMessage*>(
        consumer.actions[1].get());
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(pMessage->getType(), 157);
    EXPECT_EQ(pMessage->getText(), text);
    // One damaged sheet must not refuse every later start.
    EXPECT_FALSE(QFileInfo::exists(markerPath()));
    EXPECT_EQ(readyToClose.count(), 0);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), text);
}

// --- launcher requests and closing -----------------------------------------------------------

TEST_F(GameClientTest, TheLauncherWithItsUserInterfaceClosesTheClientOnlyWhenItStarted)
{
    TTestGameClient& client = startedClientWithUserInterface();
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    QSignalSpy shown(&client, &TGameClient::showErrorAsPopupAndCriticalLog);

    client.onOpenLauncherRequested();
    EXPECT_EQ(readyToClose.count(), 0);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), qtTrId("launcher_start_failed"));

    m_launcherStarts = true;
    client.onOpenLauncherRequested();
    EXPECT_EQ(readyToClose.count(), 1);
    ASSERT_EQ(m_launcherCalls.size(), 2u);
    EXPECT_EQ(m_launcherCalls[1].mode, marok::shared::SHOW_UI);
    EXPECT_TRUE(m_launcherCalls[1].argument.isEmpty());
}

TEST_F(GameClientTest, ClosingFlushesTheStoresInOrder)
{
    TTestGameClient& client = makeClient();
    client.start(0);
    QObject::connect(client.getNewsStorage().get(), &marok::news::TNewsStorage::startSavingNewsDataToDisk,
                     [] { qDebug() << "News storage started saving"; });
    // One tile read from disk, so that the tile storage has something to hand over.
    const auto pTiles = client.getMinimapTileStorage();
    pTiles->ensureTile({0, 0, 7});
    pTiles->loadingMinimapTileFailed({0, 0, 7});
    QObject::connect(pTiles.get(), &marok::minimap::TMinimapTileStorage::startSavingMinimapTileToDisk,
                     [] { qDebug() << "Minimap tile storage wrote its pending tiles"; });
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    marok::test::TMessageCapture capture;

    client.onExitClientRequested();

    EXPECT_EQ(capture.messages(QtDebugMsg),
              (QStringList{QStringLiteral("Minimap tile storage wrote its pending tiles"),
                           QStringLiteral("News storage started saving"),
                           QStringLiteral("Minimap disk I/O finished its pending work"),
                           QStringLiteral("News disk I/O finished its pending work")}));
    // The news snapshot is on disk when the close returns.
    EXPECT_TRUE(QFile::exists(client.getMarokFileSystemHelper()->getCompendiumPath()));
    EXPECT_EQ(readyToClose.count(), 1);
    EXPECT_EQ(client.getPrimaryGameSession(), nullptr);
}

TEST_F(GameClientTest, TheMarkersFileIsReadOnceAtInitialisationAndReplacesTheStoragesMarkers)
{
    // A markers file as an earlier run left it.
    {
        auto pEarlierMarkers = std::make_shared<marok::minimap::TMinimapMarkerStorage>();
        marok::minimap::TMinimapDiskIOAsync earlierDiskIO(m_pFileSystemHelper);
        QObject::connect(
            pEarlierMarkers.get(), &marok::minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
            &earlierDiskIO, &marok::minimap::TMinimapDiskIOAsync::saveMinimapMarkerFileContentToDiskIfPossible);
        pEarlierMarkers->setMarker(marok::minimap::TMinimapMarker{
            {32100, 32200, 7}, 4, QStringLiteral("Old camp"), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)});
        pEarlierMarkers->saveMarkers();
        earlierDiskIO.waitForPendingDiskOperations();
    }

    TTestGameClient& client = makeClient();
    client.initialize();
    // The file arrives on a later turn of the event loop; what the storage holds by then goes.
    const auto pMarkers = client.getMinimapMarkerStorage();
    pMarkers->setMarker(marok::minimap::TMinimapMarker{{100, 100, 7}, 1, QString(), QDateTime()});
    QSignalSpy read(client.getMinimapTileDiskIO().get(),
                    &marok::minimap::TMinimapDiskIOAsync::loadingMinimapMarkersSucceeded);

    ASSERT_TRUE(read.wait(marok::test::waitLimitMilliseconds()));
    client.getMinimapTileDiskIO()->waitForPendingDiskOperations();
    QCoreApplication::processEvents();
    EXPECT_EQ(read.count(), 1);
    const auto markers = pMarkers->getAllMarkers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->coordinate, marok::worldmap::TWorldMapCoordinate(32100, 32200, 7));
    EXPECT_EQ(markers[0]->description, QStringLiteral("Old camp"));
}

// --- option hooks ----------------------------------------------------------------------------

struct TFrameFlagCase
{
    std::string name;
    marok::config::EClientOption option;
    bool marok::shared::TDisplayValues::*flag;
};

class GameClientFrameFlagTest
    : public GameClientTest
    , public ::testing::WithParamInterface<TFrameFlagCase>
{
};

TEST_P(GameClientFrameFlagTest, CreatureFrameFlagsFollowTheOptions)
{
    const TFrameFlagCase& testCase = GetParam();
    makeClient().initialize();
    EXPECT_TRUE(marok::shared::displayValues.*testCase.flag);

    m_pOptions->setBoolOption(testCase.option, false);
    // The options announce their area once control returns to the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(marok::shared::displayValues.*testCase.flag); },
                                marok::test::waitLimitMilliseconds()));
    m_pOptions->setBoolOption(testCase.option, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return marok::shared::displayValues.*testCase.flag; },
                                marok::test::waitLimitMilliseconds()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameClientFrameFlagTest,
    ::testing::Values(TFrameFlagCase{"CombatShowFrames", marok::config::EClientOption::CombatShowFrames,
                                     &marok::shared::TDisplayValues::showCreatureFrames},
                      TFrameFlagCase{"CombatShowPvpFrames", marok::config::EClientOption::CombatShowPvpFrames,
                                     &marok::shared::TDisplayValues::showPvpFrames},
                      TFrameFlagCase{"GameWindowShowTargetFrame",
                                     marok::config::EClientOption::GameWindowShowTargetFrame,
                                     &marok::shared::TDisplayValues::showTargetFrame}),
    marok::test::TCaseNameMember());

TEST_F(GameClientTest, TheMouseHighlightFlagIsTheNegatedOption)
{
    m_pOptions->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, false);
    makeClient().initialize();
    EXPECT_TRUE(marok::shared::displayValues.noMouseHighlight);

    for (bool highlight : {true, false, true}) {
        m_pOptions->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, highlight);
        EXPECT_EQ(marok::shared::displayValues.noMouseHighlight, !highlight) << highlight;
    }
}

TEST_F(GameClientTest, UiCachingIsOffOnlyWithTheSoftwareRenderer)
{
    for (const auto renderer :
         {marok::config::EQtRenderer::Software, marok::config::EQtRenderer::OpenGL, marok::config::EQtRenderer::Auto}) {
        marok::config::setActiveRenderer(renderer);
        makeClient().initialize();
        EXPECT_EQ(m_engine.rootContext()->contextProperty(QStringLiteral("UICachingEnabled")).toBool(),
                  renderer != marok::config::EQtRenderer::Software)
            << int(renderer);
        m_pClient.reset();
    }
}

TEST_F(GameClientTest, DisplayDurationsComeFromTheConfiguration)
{
    writeUserConfig("[GRAPHICS]\nmissileFlyDelayMsec=210\nnumericalEffectDisplayDurationMsec=1500\n"
                    "numericalEffectMergeDurationMsec=40\ntemporaryMarkDisplayDurationMsec=2500\n"
                    "[DEBUG]\nshowSpeechBubbleBoundingRect=true\n");
    makeClient().initialize();

    const auto& values = marok::shared::displayValues;
    EXPECT_EQ(values.missileFlyDelayMsec, 210);
    EXPECT_EQ(values.numericalEffectDisplayDurationMsec, 1500);
    EXPECT_EQ(values.numericalEffectMergeDurationMsec, 40);
    EXPECT_EQ(values.temporaryMarkDisplayDurationMsec, 2500);
    EXPECT_TRUE(values.showSpeechBubbleBoundingRect);
    EXPECT_NE(marok::gamewindow::dialogStackControllerInstance, nullptr);
    EXPECT_EQ(::shared::clockServiceInstance, m_pClient->getClock());
}

TEST_F(GameClientTest, TheControlSchemeSelectsItsMouseMappingAndTheLootSchemeFollows)
{
    TTestGameClient& client = makeClient();
    client.initialize();
    const auto pMapper = client.getMouseInputMapper();
    EXPECT_EQ(pMapper->getControlScheme(), int(m_pOptions->getControlScheme()));

    const std::vector<std::pair<marok::config::EControlScheme, marok::config::ELootScheme>> choices{
        {marok::config::EControlScheme::Legacy, marok::config::ELootScheme::Left},
        {marok::config::EControlScheme::LeftSmartClick, marok::config::ELootScheme::ShiftRight},
        {marok::config::EControlScheme::Classic, marok::config::ELootScheme::Right}};
    for (const auto& [scheme, loot] : choices) {
        m_pOptions->setControlScheme(scheme);
        m_pOptions->setLootScheme(loot);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pMapper->getControlScheme() == int(scheme); },
                                    marok::test::waitLimitMilliseconds()))
            << int(scheme);
        EXPECT_EQ(pMapper->getLootScheme(), int(loot));
        EXPECT_FALSE(pMapper->getActiveBindings().empty());
    }
    // The last choice, classic with right-click looting, edits the classic table.
    EXPECT_EQ(pMapper->getGameActionTypes(0, Qt::RightButton, Qt::NoModifier),
              (std::vector<int>{33, 34, 3, 12, 5, 4, 26, 27, 158}));
}

// --- movement keys ---------------------------------------------------------------------------

// One step of the player at the keyboard: a key event, or the application losing or regaining
// the keyboard. A modifier key's press carries the modifiers held before it, as the platforms
// send it; the event adds the pressed modifier itself.
struct TKeyboardStep
{
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool autoRepeat = false;
    Qt::ApplicationState applicationState = Qt::ApplicationActive;
};

TKeyboardStep keyPress(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    return {QEvent::KeyPress, key, modifiers, autoRepeat};
}

TKeyboardStep keyRelease(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {QEvent::KeyRelease, key, modifiers};
}

TKeyboardStep applicationState(Qt::ApplicationState state)
{
    return {QEvent::ApplicationStateChange, 0, Qt::NoModifier, false, state};
}

std::string describeMovementIntent(const marok::gameactions::IGameAction& action)
{
    const auto& movement = static_cast<const marok::input::TGameActionPlayerMovementIntent&>(action);
    const auto pIntent = movement.getIntent();
    switch (pIntent->getIntentType()) {
    case marok::input::Direction:
        return "Direction "
            + std::to_string(static_cast<const marok::input::TMovementIntentDirection&>(*pIntent).getDirection());
    case marok::input::Rotate:
        return "Rotate "
            + std::to_string(static_cast<const marok::input::TMovementIntentRotate&>(*pIntent).getDirection());
    case marok::input::Stop:
        return "Stop";
    case marok::input::TargetCoordinate:
        break;
    }
    return "TargetCoordinate";
}

struct TMovementKeysCase
{
    std::string name;
    std::vector<TKeyboardStep> steps;
    std::vector<std::string> published;
};

class GameClientMovementKeysTest
    : public GameClientTest
    , public ::testing::WithParamInterface<TMovementKeysCase>
{
};

TEST_P(GameClientMovementKeysTest, KeyEventsThroughTheFiltersPublishTheChangedIntents)
{
    TTestGameClient& client = makeClient();
    client.initialize();
    // What the game window sets while the game screen is shown.
    client.getEventFilterManager()->setShortcutsEnabled(true);
    client.getEventFilterManager()->setMovementKeysEnabled(true);
    std::vector<std::string> published;
    QObject::connect(&client, &TGameClient::publishGameAction,
                     [&published](const std::shared_ptr<IGameAction>& pAction) {
                         if (pAction->getType() == marok::input::TGameActionPlayerMovementIntent::TYPE_ID)
                             published.push_back(describeMovementIntent(*pAction));
                     });
    QObject receiver;

    for (const TKeyboardStep& step : GetParam().steps) {
        if (step.type == QEvent::ApplicationStateChange) {
            Q_EMIT qGuiApp->applicationStateChanged(step.applicationState);
            continue;
        }
        QKeyEvent event(step.type, step.key, step.modifiers, QString(), step.autoRepeat);
        QCoreApplication::sendEvent(&receiver, &event);
    }

    EXPECT_EQ(published, GetParam().published);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameClientMovementKeysTest,
    ::testing::Values(TMovementKeysCase{"HoldingUpWalksNorthOnce",
                                        {keyPress(Qt::Key_Up), keyPress(Qt::Key_Up, Qt::NoModifier, true),
                                         keyPress(Qt::Key_Up, Qt::NoModifier, true), keyRelease(Qt::Key_Up)},
                                        {"Direction 0", "Stop"}},
                      TMovementKeysCase{"TheKeyPressedLastDecides",
                                        {keyPress(Qt::Key_Up), keyPress(Qt::Key_Left), keyRelease(Qt::Key_Up),
                                         keyRelease(Qt::Key_Left)},
                                        {"Direction 0", "Direction 6", "Stop"}},
                      TMovementKeysCase{"CtrlUpTurnsNorth",
                                        {keyPress(Qt::Key_Control), keyPress(Qt::Key_Up, Qt::ControlModifier),
                                         keyRelease(Qt::Key_Up, Qt::ControlModifier)},
                                        {"Rotate 0", "Stop"}},
                      TMovementKeysCase{"CtrlShiftUpDoesNotTurnWhileRotationWithShiftIsOff",
                                        {keyPress(Qt::Key_Control), keyPress(Qt::Key_Shift, Qt::ControlModifier),
                                         keyPress(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier)},
                                        {}},
                      TMovementKeysCase{"NumLockForgetsTheNumberBlockKeys",
                                        {keyPress(Qt::Key_Home, Qt::KeypadModifier), keyPress(Qt::Key_NumLock),
                                         keyRelease(Qt::Key_Home, Qt::KeypadModifier)},
                                        {"Direction 7", "Stop"}},
                      TMovementKeysCase{"ANumberBlockArrowIsTheArrowKey",
                                        {keyPress(Qt::Key_Up, Qt::KeypadModifier), keyPress(Qt::Key_Up),
                                         keyRelease(Qt::Key_Up, Qt::KeypadModifier)},
                                        {"Direction 0", "Stop"}},
                      TMovementKeysCase{"OnlyTheNumberBlocksHomeWalks",
                                        {keyPress(Qt::Key_Home), keyRelease(Qt::Key_Home),
                                         keyPress(Qt::Key_Home, Qt::KeypadModifier),
                                         keyRelease(Qt::Key_Home, Qt::KeypadModifier)},
                                        {"Direction 7", "Stop"}},
                      TMovementKeysCase{"AnotherApplicationTakesEveryHeldKey",
                                        {applicationState(Qt::ApplicationActive), keyPress(Qt::Key_Right),
                                         applicationState(Qt::ApplicationInactive), keyPress(Qt::Key_Down),
                                         applicationState(Qt::ApplicationActive), keyRelease(Qt::Key_Right)},
                                        {"Direction 2", "Stop"}}),
    marok::test::TCaseNameMember());

TEST_F(GameClientTest, ADelayedCheckPublishesWhatChangedMeanwhile)
{
    TTestGameClient& client = makeClient();
    client.initialize();
    std::vector<std::string> published;
    QObject::connect(&client, &TGameClient::publishGameAction,
                     [&published](const std::shared_ptr<IGameAction>& pAction) {
                         if (pAction->getType() == marok::input::TGameActionPlayerMovementIntent::TYPE_ID)
                             published.push_back(describeMovementIntent(*pAction));
                     });
    const auto pStorage = client.getKeyboardStatusStorage();
    pStorage->blockSignals(true);
    pStorage->onKeyPressed(Qt::Key_Left, false, Qt::NoModifier);
    pStorage->blockSignals(false);

    Q_EMIT pStorage->checkForChangeAfterDelay(0);
    EXPECT_TRUE(published.empty()) << "the check waits for its timer";
    EXPECT_TRUE(QTest::qWaitFor([&published] { return !published.empty(); }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(published, std::vector<std::string>{"Direction 6"});
}

TEST_F(GameClientTest, ChecksWithNoKeyHeldPublishNothing)
{
    TTestGameClient& client = makeClient();
    client.initialize();
    QSignalSpy published(&client, &TGameClient::publishGameAction);

    client.onKeyboardStatusStorageChanged();
    client.checkKeyboardStatusStorageAfterDelay(0);
    runPendingEvents();

    EXPECT_EQ(published.count(), 0);
}

// --- dialogs and the pending start-up message ------------------------------------------------

TEST_F(GameClientTest, APendingStartupMessageIsShownOnceTheLoginExists)
{
    TTestGameClient& client = makeClient();
    client.setPackageIsUpToDate(true);
    QStringList shownTexts;
    bool loginExistedWhenShown = false;
    const QString pointless = qtTrId("launcher_start_pointless_due_to_files_uptodate");
    QObject::connect(&client, &TGameClient::showErrorAsPopupAndCriticalLog, [&](const QString& text) {
        if (text != pointless)
            return;  // the test installs no assets
        shownTexts << text;
        loginExistedWhenShown = client.getAuthenticationProcessController() != nullptr && client.hasUserInterface();
    });

    client.start(0);
    // The patch path asked for before the user interface exists.
    client.onPatchClient();
    ASSERT_TRUE(waitForUserInterface(client));
    runPendingEvents();

    ASSERT_FALSE(shownTexts.isEmpty());
    EXPECT_EQ(shownTexts.first(), pointless);
    EXPECT_TRUE(loginExistedWhenShown);
    // The message stays stored.
    EXPECT_EQ(client.getPendingStartupMessage(), shownTexts.value(0));
}

TEST_F(GameClientTest, TheConnectingDialogsDiscardAbortsTheConnection)
{
    TTestGameClient& client = startedClientWithUserInterface();
    const auto pController = client.getAuthenticationProcessController();
    ASSERT_NE(pController, nullptr);

    // The character choice asks for the connection, which shows the connecting dialog.
    Q_EMIT pController->requestCharacterGameserverLogin();
    ASSERT_NE(client.getConnectingDialog(), nullptr);
    ASSERT_NE(client.getConnectingDialog()->dialogItem(), nullptr);
    // Under the game window's dialog placeholder, above both of its faces.
    EXPECT_EQ(client.getConnectingDialog()->mouseShieldItem()->parentItem(),
              client.getGameWindowController()->dialogPlaceholderItem());

    client.getGameSessionDisconnectReactionController()->reconnect = true;
    Q_EMIT client.getConnectingDialog()->discardClicked(false);
    EXPECT_FALSE(client.getGameSessionDisconnectReactionController()->reconnect);
    EXPECT_EQ(client.getConnectingDialog()->dialogItem(), nullptr);
}

struct TQuitButtonCase
{
    std::string name;
    EMessageDialogButtonIdentifier button;
    int readyToClose;
    bool publishesLogout;
};

class GameClientQuitDialogTest
    : public GameClientTest
    , public ::testing::WithParamInterface<TQuitButtonCase>
{
};

TEST_P(GameClientQuitDialogTest, TheQuitDialogsButtonsDecide)
{
    const TQuitButtonCase& testCase = GetParam();
    TTestGameClient& client = startedClientWithUserInterface();
    ASSERT_NE(client.getQuitDialog(), nullptr);
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    QSignalSpy published(&client, &TGameClient::publishGameAction);

    Q_EMIT client.getQuitDialog()->buttonClicked(testCase.button, false);

    EXPECT_EQ(readyToClose.count(), testCase.readyToClose);
    ASSERT_EQ(published.count(), testCase.publishesLogout ? 1 : 0);
    if (testCase.publishesLogout) {
        const auto pAction = published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
        const auto* pQuit = dynamic_cast<const marok::gameactions::TGameActionQuitGame*>(pAction.get());
        ASSERT_NE(pQuit, nullptr);
        EXPECT_TRUE(pQuit->isLogout());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameClientQuitDialogTest,
                         ::testing::Values(TQuitButtonCase{"Exit", EMessageDialogButtonIdentifier::OK, 1, false},
                                           TQuitButtonCase{"Logout", EMessageDialogButtonIdentifier::USER_DEFINED, 0,
                                                           true},
                                           TQuitButtonCase{"Cancel", EMessageDialogButtonIdentifier::CANCEL, 0, false}),
                         marok::test::TCaseNameMember());

TEST_F(GameClientTest, TheAdviceAndInvalidConfigurationDialogsCloseOnAnyButton)
{
    TTestGameClient& client = startedClientWithUserInterface();
    ASSERT_NE(client.getLoginAdviceDialog(), nullptr);
    ASSERT_NE(client.getConfigurationInvalidDialog(), nullptr);
    EXPECT_TRUE(client.getLoginAdviceDialog()->m_CloseDialogOnButtonClick);
    EXPECT_TRUE(client.getConfigurationInvalidDialog()->m_CloseDialogOnButtonClick);
    EXPECT_FALSE(client.getConnectingDialog()->m_CloseDialogOnButtonClick);
    EXPECT_FALSE(client.getQuitDialog()->m_CloseDialogOnButtonClick);
}

TEST_F(GameClientTest, AnInvalidOptionsFileShowsItsMessageUnderTheGameWindow)
{
    ASSERT_TRUE(QDir(m_userDataDirectory.path()).mkpath(QStringLiteral("conf")));
    QFile broken(m_pFileSystemHelper->getConfigFilePath(marok::shared::CLIENT_OPTIONS_FILE_NAME));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ this is no options document");
    broken.close();
    m_pOptions = std::make_shared<marok::config::TClientOptions>(m_pFileSystemHelper);
    ASSERT_TRUE(m_pOptions->hasLoadFailed());

    TTestGameClient& client = startedClientWithUserInterface();
    runPendingEvents();

    auto* pDialog = client.getConfigurationInvalidDialog();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    EXPECT_TRUE(pDialog->dialogItem()->property("message").toString().contains(qtTrId("configuration_invalid")));
    EXPECT_EQ(pDialog->mouseShieldItem()->parentItem(), client.getGameWindowController()->dialogPlaceholderItem());
    ASSERT_EQ(pDialog->buttons().size(), 1U);
    EXPECT_EQ(pDialog->buttons().front()->identifier(), EMessageDialogButtonIdentifier::OK);
}

struct TRendererAnswerCase
{
    std::string name;
    EMessageDialogButtonIdentifier answer;
    int rendererAfterwards;
};

class GameClientRendererQuestionTest
    : public GameClientTest
    , public ::testing::WithParamInterface<TRendererAnswerCase>
{
};

// The file holds the automatic renderer while the question is open; only Yes writes the new
// one back.
TEST_P(GameClientRendererQuestionTest, APendingRendererQuestionAsksYesOrNo)
{
    const int software = int(marok::config::EQtRenderer::Software);
    {
        marok::config::TClientOptions stored(m_pFileSystemHelper);
        stored.setIntOption(marok::config::EClientOption::RendererIndex, software);
        stored.setRendererChangeConfirmationRequired(true);
        stored.saveToJsonFile();
    }
    m_pOptions = std::make_shared<marok::config::TClientOptions>(m_pFileSystemHelper);
    ASSERT_TRUE(m_pOptions->isRendererChangeConfirmationRequired());

    TTestGameClient& client = startedClientWithUserInterface();
    runPendingEvents();

    auto* pDialog = client.getGameWindowController()->messageDialogOnShow();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    EXPECT_EQ(pDialog->dialogItem()->property("message").toString(),
              qtTrId("keep_renderer_after_restart").arg(qtTrId("renderer_software")));
    std::vector<EMessageDialogButtonIdentifier> identifiers;
    for (const auto* pButton : pDialog->buttons())
        identifiers.push_back(pButton->identifier());
    EXPECT_EQ(identifiers,
              (std::vector<EMessageDialogButtonIdentifier>{EMessageDialogButtonIdentifier::YES,
                                                           EMessageDialogButtonIdentifier::NO}));
    {
        const marok::config::TClientOptions whileAsking(m_pFileSystemHelper);
        EXPECT_EQ(whileAsking.getIntOption(marok::config::EClientOption::RendererIndex), 0);
        EXPECT_FALSE(whileAsking.isRendererChangeConfirmationRequired());
    }

    pDialog->onDialogButtonClicked(int(GetParam().answer), false);
    runPendingEvents();

    const marok::config::TClientOptions afterwards(m_pFileSystemHelper);
    EXPECT_EQ(afterwards.getIntOption(marok::config::EClientOption::RendererIndex), GetParam().rendererAfterwards);
    EXPECT_FALSE(afterwards.isRendererChangeConfirmationRequired());
    EXPECT_EQ(client.getGameWindowController()->messageDialogOnShow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GameClientRendererQuestionTest,
    ::testing::Values(TRendererAnswerCase{"Yes", EMessageDialogButtonIdentifier::YES, int(marok::config::EQtRenderer::Software)},
                      TRendererAnswerCase{"No", EMessageDialogButtonIdentifier::NO, 0}),
    marok::test::TCaseNameMember());

TEST_F(GameClientTest, TheDisconnectReactionReconnectsLaterAndPatchesOnRequest)
{
    TTestGameClient& client = startedClientWithUserInterface();
    const auto pReaction = client.getGameSessionDisconnectReactionController();
    ASSERT_NE(pReaction, nullptr);

    // Queued: the connection starts from the event loop.
    Q_EMIT pReaction->loginAgainAfterLoginWaitElapsed();
    EXPECT_EQ(client.getConnectingDialog()->dialogItem(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&client] { return client.getConnectingDialog()->dialogItem() != nullptr; },
                                marok::test::waitLimitMilliseconds()));

    m_launcherStarts = true;
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    Q_EMIT pReaction->quitAndPatchClient();
    EXPECT_EQ(readyToClose.count(), 1);
    ASSERT_EQ(m_launcherCalls.size(), 1u);
    EXPECT_EQ(m_launcherCalls[0].mode, marok::shared::PATCH);
}

// --- leaving the game ---------------------------------------------------------------------------

TEST_F(GameClientTest, WithoutASessionExitClosesAtOnceWithoutADialog)
{
    TTestGameClient& client = startedClientWithUserInterface();
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);

    client.onExitClientRequested();
    client.onExitClientRequested();

    EXPECT_EQ(client.getQuitDialog()->dialogItem(), nullptr);
    EXPECT_EQ(readyToClose.count(), 1);
}

struct TShownButton
{
    int identifier;
    QString label;
    // The button's keys, joined by ", ".
    QString keys;

    bool operator==(const TShownButton& other) const
    {
        return identifier == other.identifier && label == other.label && keys == other.keys;
    }
};

void PrintTo(const TShownButton& button, std::ostream* pStream)
{
    *pStream << button.identifier << " " << button.label.toStdString() << " keys '" << button.keys.toStdString() << "'";
}

// The buttons the dialog item shows, as objects of the controller.
std::vector<TShownButton> shownButtons(const QQuickItem& dialogItem)
{
    std::vector<TShownButton> buttons;
    for (const QVariant& value : dialogItem.property("buttons").toList()) {
        const auto* pButton = qobject_cast<const marok::gamewindow::TMessageDialogButton*>(value.value<QObject*>());
        if (pButton == nullptr)
            continue;
        QStringList keys;
        for (const QKeySequence& key : pButton->keys())
            keys << key.toString();
        buttons.push_back({int(pButton->identifier()), pButton->label(), keys.join(QStringLiteral(", "))});
    }
    return buttons;
}

class GameClientWithSessionTest : public GameClientTest
{
protected:
    TTestGameClient& clientWithSession()
    {
        TTestGameClient& client = startedClientWithUserInterface();
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_sessionServices);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        client.setPrimaryGameSession(m_pSession);
        return client;
    }

    void TearDown() override
    {
        GameClientTest::TearDown();
        m_pSession.reset();
    }

    marok::test::TGameSessionServices m_sessionServices;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
};

TEST_F(GameClientWithSessionTest, WithASessionExitAsksWithExitLogoutAndCancel)
{
    TTestGameClient& client = clientWithSession();
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);

    client.onExitClientRequested();

    EXPECT_EQ(readyToClose.count(), 0);
    EXPECT_EQ(client.getPrimaryGameSession(), m_pSession);
    const QQuickItem* pItem = client.getQuitDialog()->dialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("caption").toString(), qtTrId("warning"));
    EXPECT_EQ(pItem->property("message").toString(), qtTrId("quit_game_logout_warning"));
    EXPECT_EQ(shownButtons(*pItem),
              (std::vector<TShownButton>{
                  {int(EMessageDialogButtonIdentifier::OK), qtTrId("quit_game_exit_button"), QStringLiteral("E")},
                  {int(EMessageDialogButtonIdentifier::USER_DEFINED), qtTrId("quit_game_logout_button"),
                   QStringLiteral("Return, Enter")},
                  {int(EMessageDialogButtonIdentifier::CANCEL), qtTrId("cancel"), QStringLiteral("Esc")}}));
}

TEST_F(GameClientWithSessionTest, ThePremiumAndBlessingsControllersFollowThePrimarySession)
{
    TTestGameClient& client = clientWithSession();
    auto* pPremiumPanel = client.getPremiumPanelController();
    ASSERT_NE(pPremiumPanel, nullptr);
    ASSERT_NE(client.getBlessingsDialogController(), nullptr);
    int blessingsRequests = 0;
    QObject::connect(m_pSession->getBlessingsProtocolMessageHandler().get(),
                     &marok::game::TBlessingsProtocolMessageHandler::sendBlessingsDialog,
                     [&blessingsRequests] { ++blessingsRequests; });
    marok::protobuf::protocol::GameserverMessagePremiumTrigger trigger;
    trigger.add_features(marok::protobuf::protocol::PREMIUM_TRIGGER_MARKET);

    m_pSession->getPremiumProtocolMessageHandler()->handlePremiumTriggerMessage(trigger);
    client.getBlessingsDialogController()->requestBlessingsDialog();
    EXPECT_EQ(pPremiumPanel->premiumMessages().size(), 1);
    EXPECT_EQ(blessingsRequests, 1);

    client.setPrimaryGameSession(nullptr);
    trigger.add_features(marok::protobuf::protocol::PREMIUM_TRIGGER_ARENA);
    m_pSession->getPremiumProtocolMessageHandler()->handlePremiumTriggerMessage(trigger);
    client.getBlessingsDialogController()->requestBlessingsDialog();
    EXPECT_EQ(pPremiumPanel->premiumMessages().size(), 1);
    EXPECT_EQ(blessingsRequests, 1);
}

TEST_F(GameClientWithSessionTest, TheBlessingsDialogFollowsThePremiumStorageAndPublishesToTheRouter)
{
    TTestGameClient& client = clientWithSession();
    auto* pBlessings = client.getBlessingsDialogController();
    ASSERT_NE(pBlessings, nullptr);
    TRecordingConsumer consumer;
    client.getGameActionRouter()->connectGameActionHandler(&consumer);
    client.getPremiumTimeStorage()->setPremiumData(false, 0);
    m_pSession->getBlessingsProtocolMessageHandler()->handleBlessingsDialogMessage({});
    ASSERT_NE(pBlessings->getBlessingDialogData(), nullptr);
    EXPECT_TRUE(pBlessings->isDialogOpen());

    client.getPremiumTimeStorage()->setPremiumData(true, 0);
    EXPECT_TRUE(pBlessings->getBlessingDialogData()->isPremium());

    // The dialog's opening sound travels the same router.
    consumer.actions.clear();
    pBlessings->requestOpenStoreWithPremiumCategory();
    ASSERT_EQ(consumer.actions.size(), 1U);
    EXPECT_EQ(consumer.actions[0]->getType(), marok::gameactions::TGameActionOpenStore::TYPE_ID);
    EXPECT_FALSE(pBlessings->isDialogOpen());
}

TEST_F(GameClientWithSessionTest, TheStoreImagesComeFromTheBaseThePrimarySessionsLoginNames)
{
    TTestGameClient& client = clientWithSession();
    const auto pImageManager = client.getDynamicallyLoadedImageManager();
    ASSERT_NE(pImageManager, nullptr);
    const auto pStoreHandler = m_pSession->getStoreProtocolMessageHandler();
    ASSERT_NE(pStoreHandler, nullptr);
    marok::protobuf::protocol::GameserverMessageLoginSuccess login;
    login.set_store_image_base_url("https://static.invalid/store/");

    pStoreHandler->handleLoginSuccessMessage(login);
    EXPECT_EQ(pImageManager->baseUrl(), QUrl(QStringLiteral("https://static.invalid/store/")));
    EXPECT_FALSE(QObject::disconnect(pStoreHandler.get(), &marok::store::TStoreProtocolMessageHandler::storeImageBaseUrlChanged,
                                     pImageManager.get(), &marok::store::TDynamicallyLoadedImageManager::setBaseUrl))
        << "the store dialog alone hands the base on; a second link set it twice per login";

    client.setPrimaryGameSession(nullptr);
    login.set_store_image_base_url("https://other.invalid/store/");
    pStoreHandler->handleLoginSuccessMessage(login);
    EXPECT_EQ(pImageManager->baseUrl(), QUrl(QStringLiteral("https://static.invalid/store/")))
        << "a session that is no longer primary names no base";
    EXPECT_EQ(client.getDynamicallyLoadedImageManager(), pImageManager) << "one manager for the client's life";
}

class GameClientQuitWithSessionTest
    : public GameClientWithSessionTest
    , public ::testing::WithParamInterface<TQuitButtonCase>
{
};

TEST_P(GameClientQuitWithSessionTest, TheAnswerDecidesAndTheDialogCloses)
{
    const TQuitButtonCase& testCase = GetParam();
    TTestGameClient& client = clientWithSession();
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    client.onExitClientRequested();
    QQuickItem* pItem = client.getQuitDialog()->dialogItem();
    ASSERT_NE(pItem, nullptr);
    client.handledTypes.clear();

    // As the dialog's own button reports it.
    ASSERT_TRUE(QMetaObject::invokeMethod(client.getQuitDialog(), "onDialogButtonClicked",
                                          Q_ARG(QVariant, int(testCase.button)), Q_ARG(bool, false)));

    EXPECT_EQ(client.getQuitDialog()->dialogItem(), nullptr);
    EXPECT_EQ(readyToClose.count(), testCase.readyToClose);
    EXPECT_EQ(client.getPrimaryGameSession() == nullptr, testCase.readyToClose > 0);
    const std::vector<int> quitActions = testCase.publishesLogout
        ? std::vector<int>{marok::gameactions::TGameActionQuitGame::TYPE_ID}
        : std::vector<int>{};
    EXPECT_EQ(client.handledTypes, quitActions);
    if (testCase.publishesLogout) {
        EXPECT_FALSE(client.getGameSessionDisconnectReactionController()->reconnect);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameClientQuitWithSessionTest,
                         ::testing::Values(TQuitButtonCase{"Exit", EMessageDialogButtonIdentifier::OK, 1, false},
                                           TQuitButtonCase{"Logout", EMessageDialogButtonIdentifier::USER_DEFINED, 0,
                                                           true},
                                           TQuitButtonCase{"Cancel", EMessageDialogButtonIdentifier::CANCEL, 0, false}),
                         marok::test::TCaseNameMember());

// --- the start screen's web information ------------------------------------------------------

TEST_F(GameClientTest, TheStartedUserInterfaceAsksTheClientWebServiceForTheStartScreen)
{
    marok::test::TFakeHttpServer server;
    ASSERT_TRUE(server.listen());
    marok::test::TFakeHttpResponse reply;
    reply.body = R"({"creatureraceid": 12, "playersonline": 99})";
    server.setDefaultResponse(reply);
    writeUserConfig("[URLS]\nclientWebService=" + server.url(QStringLiteral("/clientservices")).toEncoded() + "\n");

    TTestGameClient& client = startedClientWithUserInterface();

    const auto pController = client.getGameWindowController();
    ASSERT_NE(pController, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return pController->boostedCreatureRace() == 12
                && pController->getLiveInformationRequestUploader().getInformation().PlayersOnline == 99;
        },
        marok::test::waitLimitMilliseconds()));
    // The live numbers, the boosted creature and the event schedule.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 3; }, marok::test::waitLimitMilliseconds()));
    QStringList types;
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.path, "/clientservices");
        types.append(QJsonDocument::fromJson(request.body).object().value(QStringLiteral("type")).toString());
    }
    types.sort();
    EXPECT_EQ(types, (QStringList{"boostedcreature", "cacheinfo", "eventschedule"}));
    EXPECT_TRUE(pController->getLiveInformationRequestUploader().getTimer().isActive());
}

// --- the previous run's crash report --------------------------------------------------------

const QString DUMP_NAME = QStringLiteral("0c1d2e3f-4a5b-4c6d-8e7f-8091a2b3c4d5.dmp");
const QByteArray DUMP_BYTES("dump\0of the last run", 20);
const QByteArray SESSION_BYTES("session\0of the last run", 23);

class GameClientCrashReportTest : public GameClientTest
{
protected:
    void SetUp() override
    {
        GameClientTest::SetUp();
        ASSERT_TRUE(m_server.listen());
        writeUserConfig("[URLS]\ncrashReportUrl=" + m_server.url(QStringLiteral("/crash")).toEncoded() + "\n");
        m_crashDirectory = m_pFileSystemHelper->getCrashDumpDirectory();
        ASSERT_TRUE(m_crashDirectory.mkpath(QStringLiteral(".")));
    }

    void writeCrashFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_crashDirectory.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void writeCrash()
    {
        writeCrashFile(DUMP_NAME, DUMP_BYTES);
        writeCrashFile(DUMP_NAME + QStringLiteral(".json"),
                       R"({"Version": "13.10.12892", "Character": "Brina Holt", "LogMessages": "[]"})");
        writeCrashFile(DUMP_NAME + QStringLiteral(".session"), SESSION_BYTES);
    }

    QStringList crashFiles() const { return m_crashDirectory.entryList(QDir::Files, QDir::Name); }

    // Answers the offered dialog and waits for the post's end.
    bool answerAndWait(TGameClient& client, bool fullReport)
    {
        auto* pReport = client.getPendingCrashReport();
        if (pReport == nullptr || client.getCrashReportDialogController() == nullptr)
            return false;
        QSignalSpy finished(pReport, &marok::shared::TPendingCrashReport::finished);
        Q_EMIT client.getCrashReportDialogController()->requestSendCrashReport(fullReport);
        return finished.wait(marok::test::waitLimitMilliseconds());
    }

    marok::test::TFakeHttpServer m_server;
    QDir m_crashDirectory;
};

TEST_F(GameClientCrashReportTest, WithoutADumpNothingIsOffered)
{
    writeCrashFile(DUMP_NAME + QStringLiteral(".json"), R"({"Version": "13.10.12892"})");

    TTestGameClient& client = startedClientWithUserInterface();

    EXPECT_EQ(client.getCrashReportDialogController(), nullptr);
    EXPECT_EQ(client.getPendingCrashReport(), nullptr);
}

TEST_F(GameClientCrashReportTest, ADumpIsOfferedWithItsReportAndSessionFile)
{
    writeCrash();

    TTestGameClient& client = startedClientWithUserInterface();

    const auto* pDialog = client.getCrashReportDialogController();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_NE(pDialog->dialogItem(), nullptr);
    ASSERT_NE(pDialog->getCrashReportData(), nullptr);
    EXPECT_EQ(pDialog->getCrashReportData()->value(QStringLiteral("Character")), QStringLiteral("Brina Holt"));
    EXPECT_EQ(pDialog->getCrashReportData()->value(QStringLiteral("Version")), QStringLiteral("13.10.12892"));
    ASSERT_NE(client.getPendingCrashReport(), nullptr);
    EXPECT_EQ(QFileInfo(client.getPendingCrashReport()->dumpFilePath()).fileName(), DUMP_NAME);
    EXPECT_EQ(m_pFileSystemHelper->getCrashDumpSessionFileName(client.getPendingCrashReport()->dumpFilePath()),
              DUMP_NAME + QStringLiteral(".session"));
    EXPECT_TRUE(m_server.requests().isEmpty()) << "nothing is sent before the player answers";
}

TEST_F(GameClientCrashReportTest, DecliningSendsNothingAndTheSameCrashIsNotOfferedAgain)
{
    writeCrash();
    {
        TTestGameClient& client = startedClientWithUserInterface();
        auto* pDialog = client.getCrashReportDialogController();
        ASSERT_NE(pDialog, nullptr);
        QSignalSpy requested(pDialog, &marok::gamewindow::TCrashReportDialogController::requestSendCrashReport);
        pDialog->declineReport();
        QCoreApplication::processEvents();
        EXPECT_EQ(requested.count(), 0);
        EXPECT_EQ(pDialog->dialogItem(), nullptr);
    }
    EXPECT_TRUE(m_server.requests().isEmpty());
    EXPECT_TRUE(crashFiles().isEmpty()) << crashFiles().join(' ').toStdString();
}

struct TCrashReportCase
{
    std::string name;
    bool fullReport;
    int status;
    bool filesRemain;
};

class GameClientCrashReportAnswerTest
    : public GameClientCrashReportTest
    , public ::testing::WithParamInterface<TCrashReportCase>
{
};

TEST_P(GameClientCrashReportAnswerTest, TheAnswerPostsTheReportAndOnlyAnAcceptedOneRemovesTheFiles)
{
    const TCrashReportCase& testCase = GetParam();
    m_server.setDefaultResponse({testCase.status, "{}", {}, 0, false});
    writeCrash();
    TTestGameClient& client = startedClientWithUserInterface();

    ASSERT_TRUE(answerAndWait(client, testCase.fullReport));

    ASSERT_EQ(m_server.requests().size(), 1);
    const marok::test::TFakeHttpRequest& request = m_server.requests().first();
    EXPECT_EQ(request.path, "/crash");
    EXPECT_TRUE(request.headers.value("content-type").startsWith("multipart/form-data"));
    EXPECT_EQ(request.body.contains(DUMP_BYTES), testCase.fullReport);
    EXPECT_EQ(request.body.contains(SESSION_BYTES), testCase.fullReport);
    EXPECT_TRUE(request.body.contains("Brina Holt"));
    EXPECT_EQ(!crashFiles().isEmpty(), testCase.filesRemain) << crashFiles().join(' ').toStdString();
    if (testCase.filesRemain) {
        EXPECT_EQ(
            crashFiles(),
            (QStringList{DUMP_NAME, DUMP_NAME + QStringLiteral(".json"), DUMP_NAME + QStringLiteral(".session")}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameClientCrashReportAnswerTest,
                         ::testing::Values(TCrashReportCase{"FullAccepted", true, 200, false},
                                           TCrashReportCase{"ReducedAccepted", false, 200, false},
                                           TCrashReportCase{"FullRefused", true, 500, true}),
                         marok::test::TCaseNameMember());

// --- game-action wiring ----------------------------------------------------------------------

std::vector<std::string> rowNames(const std::vector<marok::client::TGameActionWiringRow>& rows)
{
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.name);
    return names;
}

TEST_F(GameClientTest, TheWiringRowsKeepTheTablesOrder)
{
    TTestGameClient& client = startedClientWithUserInterface();

    EXPECT_EQ(rowNames(client.gameActionPublisherRows()),
              (std::vector<std::string>{
                  "TKeyboardShortcutHandler", "TGameWindowController", "TAuthenticationProcessController",
                  "TClipboardGameActionHandler", "TContextMenuController", "TTextCopyController",
                  "TGameSessionDisconnectReactionController", "TSoundHelperService", "TGameClient"}));
    EXPECT_EQ(rowNames(client.gameActionHandlerRows()),
              (std::vector<std::string>{"TGameClient", "TKeyboardShortcutHandler", "TMinimapMarkerGameActionHandler",
                                        "TOpenWebsiteGameActionHandler", "TClipboardGameActionHandler",
                                        "TGameSessionDisconnectReactionController", "TAuthenticationProcessController",
                                        "TContextMenuController", "TChatModeManager", "TClientOptionsModeSwitcher"}));
}

TEST_F(GameClientTest, TheGameClientReceivesActionsBeforeTheOtherConsumers)
{
    TTestGameClient& client = startedClientWithUserInterface();
    client.handledTypes.clear();
    client.reconnectFlagWhenHandled.clear();

    // Published by the client itself: it receives its own action, before the disconnect
    // reaction sets its flag.
    Q_EMIT client.publishGameAction(std::make_shared<marok::gameactions::TGameActionQuitGame>(false));

    EXPECT_EQ(client.handledTypes, std::vector<int>{marok::gameactions::TGameActionQuitGame::TYPE_ID});
    EXPECT_EQ(client.reconnectFlagWhenHandled, std::vector<bool>{false});
    EXPECT_TRUE(client.getGameSessionDisconnectReactionController()->reconnect);
}

TEST_F(GameClientTest, AnActionOfTheLoginReachesTheLoginItself)
{
    TTestGameClient& client = startedClientWithUserInterface();
    const auto pController = client.getAuthenticationProcessController();
    ASSERT_NE(pController, nullptr);

    Q_EMIT pController->publishGameAction(
        std::make_shared<marok::gameactions::TGameActionFinishedTutorialForCharacter>(QStringLiteral("Brina Holt")));

    EXPECT_EQ(m_pCharacterSelection->clearedTutorials, QStringList{QStringLiteral("Brina Holt")});
    EXPECT_EQ(client.handledTypes.back(), marok::gameactions::TGameActionFinishedTutorialForCharacter::TYPE_ID);
}

TEST_F(GameClientTest, TheClientGoesWithItsProcessWideControllers)
{
    startedClientWithUserInterface();
    ASSERT_NE(marok::gamewindow::contextMenuControllerInstance, nullptr);
    m_pClient.reset();
    EXPECT_EQ(marok::gamewindow::contextMenuControllerInstance, nullptr);
    EXPECT_EQ(marok::gamewindow::dialogStackControllerInstance, nullptr);
    EXPECT_EQ(::shared::clockServiceInstance, nullptr);
    EXPECT_EQ(m_engine.rootContext()->contextProperty(QStringLiteral("marokContextMenuController")).value<QObject*>(),
              nullptr);
}

// --- frames and FPS tracking ------------------------------------------------------------------

TEST_F(GameClientTest, TheUserInterfaceStartDrivesFramesFromTheWindowAndTheWatchdog)
{
    TTestGameClient& client = startedClientWithUserInterface();
    EXPECT_TRUE(client.getFrameWatchdogTimer().isActive());
    ASSERT_EQ(client.renderDurationSampleCount(), 0u);

    // A frame before the window renders, then its swap: one render duration.
    Q_EMIT m_window.afterAnimating();
    Q_EMIT m_window.frameSwapped();

    EXPECT_EQ(client.renderDurationSampleCount(), 1u);
    EXPECT_TRUE(client.getFrameWatchdogTimer().isActive());
}

TEST_F(GameClientTest, TheLoginSwitchesFpsTracking)
{
    TTestGameClient& client = startedClientWithUserInterface();
    const auto pController = client.getAuthenticationProcessController();
    ASSERT_NE(pController, nullptr);
    ASSERT_FALSE(client.getFpsTracking()->isActive());

    Q_EMIT pController->fpsTrackingActiveChanged(true);
    EXPECT_TRUE(client.getFpsTracking()->isActive());

    Q_EMIT pController->fpsTrackingActiveChanged(false);
    EXPECT_FALSE(client.getFpsTracking()->isActive());
}

TEST_F(GameClientTest, TheLoginSwitchesOptionsTracking)
{
    TTestGameClient& client = startedClientWithUserInterface();
    const auto pController = client.getAuthenticationProcessController();
    ASSERT_NE(pController, nullptr);
    ASSERT_EQ(client.getClientOptionsUploader(), nullptr);

    Q_EMIT pController->optionsTrackingActiveChanged(true);
    EXPECT_NE(client.getClientOptionsUploader(), nullptr);

    Q_EMIT pController->optionsTrackingActiveChanged(false);
    EXPECT_EQ(client.getClientOptionsUploader(), nullptr);
}

// --- options mode and the older clients' imports ---------------------------------------------

TEST_F(GameClientTest, TheSwitchActionChangesTheOptionsModeThroughTheRouter)
{
    TTestGameClient& client = startedClientWithUserInterface();
    ASSERT_NE(client.getClientOptionsModeSwitchHandler(), nullptr);
    m_pPlaceholder->setHeight(900);
    const int height = m_pOptions->getIntOption(marok::config::EClientOption::MapWindowHeight);
    QSignalSpy configure(&client.getClientOptionsModeSwitchHandler()->getSwitcher(),
                         &marok::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions);

    Q_EMIT client.publishGameAction(std::make_shared<marok::gameactions::TGameActionSwitchClientOptions>(1));
    EXPECT_EQ(m_pOptions->getOptionsMode(), 1);
    EXPECT_EQ(m_pOptions->getIntOption(marok::config::EClientOption::MapWindowHeight), height + 300);
    // Asking for the mode in force, or an action of another kind, does nothing.
    Q_EMIT client.publishGameAction(std::make_shared<marok::gameactions::TGameActionSwitchClientOptions>(1));
    Q_EMIT client.publishGameAction(std::make_shared<marok::gameactions::TGameActionQuitGame>(false));
    EXPECT_EQ(configure.count(), 1);

    Q_EMIT client.publishGameAction(std::make_shared<marok::gameactions::TGameActionSwitchClientOptions>(0));
    EXPECT_EQ(m_pOptions->getOptionsMode(), 0);
    EXPECT_EQ(configure.count(), 2);
}

TEST_F(GameClientTest, TheConfigurationImportReplacesOptionsChannelsListsAndHotkeys)
{
    TTestGameClient& client = startedClientWithUserInterface();
    m_pOptions->setBoolOption(marok::config::EClientOption::CooldownBarEnabled, false);
    m_pOptions->setBoolOption(
        marok::config::EClientOption::ConsoleShowLevels,
        !marok::config::TClientOptions::defaults().getBoolOption(marok::config::EClientOption::ConsoleShowLevels));
    const QString path = m_baseDirectory.filePath(QStringLiteral("old.cfg"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("CooldownBar = yes\nOpenChannel = 3\nIgnore = {\"Pest\"}\nHotkey = (0,\"hi\\n\",0,0,0)\n");
    }
    QSignalSpy changed(m_pOptions.get(), &marok::config::TClientOptions::optionChanged);
    QSignalSpy hotkeys(m_pOptions.get(), &marok::config::TClientOptions::hotkeyOptionsChanged);

    client.convertStandaloneClientConfig(QString());
    client.convertStandaloneClientConfig(m_baseDirectory.filePath(QStringLiteral("missing.cfg")));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(m_pOptions->getBoolOption(marok::config::EClientOption::CooldownBarEnabled));

    client.convertStandaloneClientConfig(path);
    EXPECT_TRUE(m_pOptions->getBoolOption(marok::config::EClientOption::CooldownBarEnabled));
    // An option the file does not name is back at its default.
    EXPECT_EQ(m_pOptions->getBoolOption(marok::config::EClientOption::ConsoleShowLevels),
              marok::config::TClientOptions::defaults().getBoolOption(marok::config::EClientOption::ConsoleShowLevels));
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(m_pOptions->getChatOptions().openChannels, std::vector<uint16_t>{3});
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().blacklistedNames, std::vector<QString>{"Pest"});
    EXPECT_EQ(hotkeys.count(), 1);
    EXPECT_EQ(m_pOptions->getHotkeyOptions().hotkeySetNames(), std::set<QString>{"Default"});
}

TEST_F(GameClientTest, TheAutomapImportWritesTilesThroughTheClientsMinimap)
{
    TTestGameClient& client = startedClientWithUserInterface();
    QDir base(m_baseDirectory.path());
    ASSERT_TRUE(base.mkpath(QStringLiteral("automap")));
    {
        QFile file(base.filePath(QStringLiteral("automap/00100207.map")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(65536, char(9)) + QByteArray(65536, char(255)));
    }
    client.convertStandaloneClientMinimap(QString());
    client.convertFlashClientMinimap(base.filePath(QStringLiteral("missing.txt")));
    client.convertStandaloneClientMinimap(base.filePath(QStringLiteral("automap")));

    const auto pTile = client.getMinimapTileDiskIO()->loadTileFromDisk(
        marok::worldmap::TWorldMapCoordinate(256, 512, 7));
    ASSERT_NE(pTile, nullptr);
    EXPECT_EQ(pTile->getColorImage().pixelIndex(10, 20), 9);
    EXPECT_EQ(pTile->getWaypointCost(marok::worldmap::TWorldMapCoordinate(266, 532, 7)), 255);
}

}  // namespace

#include "gameclient_test.moc"
