// The main road's playbacks: a character that asks for the tutorial, recorded sessions played
// into the client and the logouts that end a playback.
#include "gamesessionroadfixture.h"

namespace gamesessionroad {

// --- playbacks and the tutorial ------------------------------------------------------------

// The sessions the client hands to the sound controller and the store helper are its primary one.
void expectPrimaryHandedOn(marok::client::TGameClient& client)
{
    const auto pPrimary = client.getPrimaryGameSession();
    if (const auto pSoundController = client.getSoundController()) {
        EXPECT_EQ(pSoundController->getGameSession(), std::shared_ptr<marok::sound::ISoundGameSessionSource>(pPrimary));
    }
    EXPECT_EQ(client.getStoreAndResourceBalanceHelperController()->getGameSession(), pPrimary);
}

struct TTutorialRoadCase
{
    std::string name;
    bool catalogHasEntry;
    std::vector<quint32> tutorialModes;
};

class GameSessionRoadTutorialTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TTutorialRoadCase>
{
};

TEST_P(GameSessionRoadTutorialTest, ACharacterThatAsksForTheTutorialPlaysItFirstThenEntersTheGameServer)
{
    const TTutorialRoadCase& c = GetParam();
    if (c.catalogHasEntry) {
        m_pFileSystemHelper->tutorialCatalog = QJsonDocument(QJsonObject{
            {"sessiondumps",
             QJsonArray{QJsonObject{{"url", "file:///tutorial/first-steps.sdump"}, {"durationMilliseconds", 90000}}}}});
    }
    ASSERT_TRUE(startRoad(QJsonObject{}, QStringLiteral("success"), TUTORIAL_CHARACTER_NAME));
    TTutorialModeConsumer consumer;
    m_pClient->getGameActionRouter()->connectGameActionHandler(&consumer);

    ASSERT_TRUE(loginAndChoose(TUTORIAL_CHARACTER_NAME));

    // The tutorial's dump is not there: it ends, and the game server follows by itself.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return dynamic_cast<marok::game::TGameserverGameSession*>(m_pClient->getPrimaryGameSession().get())
                != nullptr;
        },
        waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    QSignalSpy rampUpFinished(pSession.get(), &IGameSession::loginRampUpFinished);
    ASSERT_TRUE(rampUpFinished.wait(waitLimitMilliseconds()));
    EXPECT_EQ(consumer.tutorialModes, c.tutorialModes);
    EXPECT_EQ(m_server.events("name").size(), 1);
    EXPECT_EQ(m_pService->requests().size(), 1) << "no second web login";
    expectPrimaryHandedOn(*m_pClient);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, GameSessionRoadTutorialTest,
                         ::testing::Values(TTutorialRoadCase{"WithATutorialEntry", true, {1, 0}},
                                           TTutorialRoadCase{"WithAnEmptyCatalogue", false, {}}),
                         marok::test::TCaseNameMember());

struct TPlaybackCase
{
    std::string name;
    quint32 kind;
    bool tutorial;
};

class GameSessionRoadPlaybackTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TPlaybackCase>
{
};

TEST_P(GameSessionRoadPlaybackTest, ASessiondumpStartPlaysAtOnceAndEndsLikeASession)
{
    const TPlaybackCase& c = GetParam();
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto& ended = recordEndedSessions();
    marok::gameactions::TGameActionSessiondumpStart::TEntry entry;
    entry.sessiondumpUrl = QUrl(QStringLiteral("file:///dumps/raid.sdump"));
    entry.durationMilliseconds = 120000;
    entry.characterId = 11;

    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSessiondumpStart>(entry, c.kind));

    const auto pSession = std::dynamic_pointer_cast<marok::game::TSessiondumpGameSession>(
        m_pClient->getPrimaryGameSession());
    ASSERT_NE(pSession, nullptr);
    EXPECT_EQ(dynamic_cast<marok::game::TTutorialSessiondumpGameSession*>(pSession.get()) != nullptr, c.tutorial);
    const auto pMetaInfo = pSession->getSessiondumpMetaInfo();
    EXPECT_EQ(pMetaInfo->sessiondumpUrl, entry.sessiondumpUrl);
    EXPECT_EQ(pMetaInfo->characterId, 11);
    EXPECT_TRUE(pMetaInfo->startedBySessiondumpStartAction);
    EXPECT_EQ(pMetaInfo->movementConfiguration->minPercentageOfCurrentMovementBeforeSendNext, 1.0);
    expectPrimaryHandedOn(*m_pClient);

    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(ended.front(), nullptr);
    expectPrimaryHandedOn(*m_pClient);
    // A second end or a connection would start on the event loop.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr) << "nothing connects after a playback";
    EXPECT_EQ(m_server.events("name").size(), 0) << "nothing connects after a playback";
}

INSTANTIATE_TEST_SUITE_P(Kinds, GameSessionRoadPlaybackTest,
                         ::testing::Values(TPlaybackCase{"Sessiondump", 0, false}, TPlaybackCase{"Tutorial", 1, true}),
                         marok::test::TCaseNameMember());

// A recorded world entry, played without a server: the playback becomes the primary session
// and fills its world map as the live session would, and stays.
TEST_F(GameSessionRoadTest, ARecordedWorldEntryPlaysIntoThePrimarySessionsWorldMap)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto& ended = recordEndedSessions();

    const auto pSession = playKitDump(QStringLiteral("world_entry"));
    ASSERT_NE(pSession, nullptr);
    QSignalSpy connectionError(pSession.get(), &IGameSession::connectionError);
    QSignalSpy finished(pSession->getSessiondumpPlayer().get(), &marok::sessiondump::TSessiondumpPlayer::finished);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            return finished.count() > 0;
        },
        waitLimitMilliseconds()));
    const auto pMap = pSession->getWorldMapStorage();
    EXPECT_FALSE(pMap->getFieldsInVolume(pMap->getStoredVolume()).empty());
    EXPECT_EQ(connectionError.count(), 0);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), pSession);
    EXPECT_EQ(m_server.events("name").size(), 0) << "nothing connects for a playback";
}

// A played recording that ends, as the tutorial's ends, by announcing its disconnection: the
// client and its disconnect reaction both ask for the start screen, which switches once and
// asks the client web service once.
TEST_F(GameSessionRoadTest, AnEndedPlaybackReturnsToTheStartScreenOnceWithOneRoundOfWebRequests)
{
    // The service fails every request, so that nothing is cached and every round asks again.
    marok::test::TFakeHttpServer webService;
    ASSERT_TRUE(webService.listen());
    webService.setDefaultResponse(marok::test::TFakeHttpResponse{503, "unavailable", {}, 0, false});
    m_extraUrlLines = QStringLiteral("%1=%2\n").arg(marok::config::CLIENT_WEB_SERVICE_KEY,
                                                    webService.url(QStringLiteral("/clientservices")).toString());
    const auto liveFigureRequests = [&webService] {
        int count = 0;
        for (const auto& request : webService.requests())
            count += QJsonDocument::fromJson(request.body).object().value("type").toString() == "cacheinfo";
        return count;
    };
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveFigureRequests() == 1; }, waitLimitMilliseconds()))
        << "the first showing of the start screen";
    const auto pGameWindow = m_pClient->getGameWindowController();
    QSignalSpy gameScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::gameScreenNowDisplayed);
    QSignalSpy startScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    const auto& ended = recordEndedSessions();
    const auto pSession = playKitDump(QStringLiteral("world_entry"));
    ASSERT_NE(pSession, nullptr);
    // The game screen, as the client shows it once the recording's player is there.
    pGameWindow->showGameScreen();
    ASSERT_EQ(gameScreen.count(), 1);

    Q_EMIT pSession->disconnected();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveFigureRequests() >= 2; }, waitLimitMilliseconds()));
    // A second showing of the start screen would start on the event loop and post again.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    ASSERT_GE(webService.requestsBeforeMarker(), 0) << "the web service's marker did not come";
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
    EXPECT_EQ(startScreen.count(), 1);
    EXPECT_EQ(liveFigureRequests(), 2);
}

// The roads by which a player logs out, as in a live session.
enum class ELogoutRoad {
    ButtonBar,
    Hotkey,
    QuitDialog,
};

struct TPlaybackLogoutCase
{
    std::string name;
    ELogoutRoad road;
    // Logs out once the recording has ended (a short one) rather than while it plays.
    bool afterTheEnd = false;
};

class GameSessionRoadPlaybackLogoutTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TPlaybackLogoutCase>
{
};

// A recording has no server to close the link after a logout: the logout itself ends the
// playback, which plays nothing more, and the client shows its start screen without the session.
// A recording that has ended keeps its last picture until then.
TEST_P(GameSessionRoadPlaybackLogoutTest, OnScreenALogoutEndsThePlaybackAndShowsTheStartScreen)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    const TPlaybackLogoutCase& c = GetParam();
    // Ctrl+Q as the built-in presets bind it, in either chat mode.
    bindRoadHotkey(*m_pOptions, QStringLiteral("Ctrl+Q"), QStringLiteral("Logout"));
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    const auto& ended = recordEndedSessions();
    QSignalSpy readyToClose(m_pClient.get(), &marok::client::TGameClient::clientReadyToClose);
    const auto pGameWindow = m_pClient->getGameWindowController();
    QSignalSpy startScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    auto pSession = playKitDump(c.afterTheEnd ? QStringLiteral("world_entry") : QStringLiteral("sample"));
    ASSERT_NE(pSession, nullptr);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    QSignalSpy played(pPlayer.get(), &marok::sessiondump::TSessiondumpPlayer::gameserverMessageAvailable);
    QSignalSpy finished(pPlayer.get(), &marok::sessiondump::TSessiondumpPlayer::finished);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->processNetwork();
            return c.afterTheEnd ? finished.count() > 0 : pSession->getCreatureStorage()->getPlayer() != nullptr;
        },
        waitLimitMilliseconds()));
    if (c.afterTheEnd) {
        // An end of the session would start on the event loop.
        ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
        EXPECT_EQ(m_pClient->getPrimaryGameSession(), pSession) << "an ended recording keeps its last picture";
        EXPECT_TRUE(ended.empty());
    }
    pGameWindow->showGameScreen();
    m_window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));

    switch (c.road) {
    case ELogoutRoad::ButtonBar:
        ASSERT_TRUE(clickRoadItem(QStringLiteral("logoutButton")));
        // Return answers the logout's warning once it is shown.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QQuickItem* pText = findRoadItem(m_window.contentItem(), QStringLiteral("messageText"));
                return pText != nullptr && pText->isVisible()
                    && pText->property("text").toString() == qtTrId("buttonbar_logout_warning");
            },
            waitLimitMilliseconds()))
            << "the logout's warning did not show";
        ASSERT_TRUE(waitForDrawnFrame(m_window));
        QTest::keyClick(&m_window, Qt::Key_Return);
        break;
    case ELogoutRoad::Hotkey:
        QTest::keyClick(&m_window, Qt::Key_Q, Qt::ControlModifier);
        break;
    case ELogoutRoad::QuitDialog: {
        m_pClient->onExitClientRequested();
        QQuickItem* pDialog = m_pClient->getQuitDialog()->dialogItem();
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->property("message").toString(), qtTrId("quit_game_end_playback_warning"));
        m_pClient->getQuitDialog()->onDialogButtonClicked(
            int(marok::gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED), false);
        break;
    }
    }

    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()))
        << "the playback goes on at " << pPlayer->getCurrentTimestamp() << " ms";
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    expectPrimaryHandedOn(*m_pClient);
    EXPECT_TRUE(QTest::qWaitFor([&] { return startScreen.count() > 0; }, waitLimitMilliseconds()));
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
    EXPECT_FALSE(pSession->getPlaybackTimer().isActive());

    // Nothing plays on, whatever still asks the ended session to.
    const int playedAtLogout = played.count();
    const qint64 timeAtLogout = pPlayer->getCurrentTimestamp();
    for (int step = 0; step < 5; ++step) {
        pSession->processNetwork();
        // The playback's timer is a zero-time one: a step it started would have run by then.
        ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    }
    EXPECT_EQ(played.count(), playedAtLogout);
    EXPECT_EQ(pPlayer->getCurrentTimestamp(), timeAtLogout);
    EXPECT_FALSE(pSession->getPlaybackTimer().isActive());
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(readyToClose.count(), 0) << "a logout leaves the client open";
}

INSTANTIATE_TEST_SUITE_P(Roads, GameSessionRoadPlaybackLogoutTest,
                         ::testing::Values(TPlaybackLogoutCase{"ButtonBar", ELogoutRoad::ButtonBar},
                                           TPlaybackLogoutCase{"CtrlQ", ELogoutRoad::Hotkey},
                                           TPlaybackLogoutCase{"QuitDialog", ELogoutRoad::QuitDialog},
                                           TPlaybackLogoutCase{"QuitDialogAfterTheEnd", ELogoutRoad::QuitDialog, true}),
                         marok::test::TCaseNameMember());

}  // namespace gamesessionroad
