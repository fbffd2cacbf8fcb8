// The game client's start: with and without the patch marker, the user-interface start once the
// first appearances data is there, the asset completion and errors, the launcher and closing.
#include "gameclienttestfixture.h"

namespace gameclienttest {
namespace {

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

}  // namespace
}  // namespace gameclienttest
