// The main road through the real game client against the loopback fakes: the web login, the
// character choice, the live session with its world entry, a game action to the server, pings,
// and the session's end back to the character list.
#include "gamesessionroadfixture.h"
#include "livesession.h"
#include "main/qtprinters.h"

namespace gamesessionroad {

TEST_F(GameSessionRoadTest, FromTheWebLoginThroughTheWorldAndBackToTheCharacterList)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto& ended = recordEndedSessions();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));

    // One turn after the connecting dialog, the live session is the primary one.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    QSignalSpy loginSuccessful(pSession.get(), &IGameSession::gameLoginSuccessful);
    QSignalSpy worldEntered(pSession.get(), &IGameSession::worldEntered);
    QSignalSpy rampUpFinished(pSession.get(), &IGameSession::loginRampUpFinished);
    QSignalSpy connectionErrors(pSession.get(), &IGameSession::connectionError);
    ASSERT_TRUE(rampUpFinished.wait(waitLimitMilliseconds()));
    EXPECT_EQ(loginSuccessful.count(), 1);
    EXPECT_EQ(worldEntered.count(), 1);
    // The title follows the primary session.
    static_cast<void>(QTest::qWaitFor(
        [this] { return m_pPlaceholder->property("windowTitleExtension").toString() == CHARACTER_NAME; },
        waitLimitMilliseconds()));

    EXPECT_EQ(m_pPlaceholder->property("windowTitleExtension").toString(), CHARACTER_NAME);
    const auto report = ::shared::TCrashHandler::instance().crashReportData();
    EXPECT_EQ(report.value("Character"), CHARACTER_NAME);
    EXPECT_EQ(report.value("Server"), WORLD_NAME);
    EXPECT_EQ(pSession->getPlayerData()->getLevel(), 8);
    EXPECT_EQ(pSession->getPlayerData()->getCurrentHitpoints(), 185u);
    EXPECT_EQ(pSession->getPlayerData()->getMaxHitpoints(), 185u);

    // An action on the client's router reaches the server through the session's router.
    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionMountPlayer>());
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("d401"); }, waitLimitMilliseconds()))
        << frameBodies().join(' ').toStdString();
    // The server's Ping gets its PingBack; the client's own ping is answered and measured.
    EXPECT_TRUE(QTest::qWaitFor([this] { return frameBodies().contains("1e"); }, waitLimitMilliseconds()));
    EXPECT_TRUE(
        QTest::qWaitFor([&pSession] { return pSession->getPingInformation().Measured; }, waitLimitMilliseconds()));

    // The disconnect reaction's countdown ends a session that stopped answering this way.
    const int shownBefore = m_pCharacterSelection->shown;
    pSession->disconnectFromGameserver();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    EXPECT_EQ(connectionErrors.count(), 0);
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(ended.front(), nullptr);
    EXPECT_EQ(m_pPlaceholder->property("windowTitleExtension").toString(), QString());
    const auto reportAfter = ::shared::TCrashHandler::instance().crashReportData();
    for (const QString& field : CHARACTER_REPORT_FIELDS)
        EXPECT_FALSE(reportAfter.contains(field)) << field.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    // A reconnection starts on the event loop with a session of its own.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr) << "no reconnection";
    EXPECT_EQ(m_server.events("name").size(), 1) << "no reconnection";
}

// The game face comes one turn after the player's own creature, with the session's world in the
// map pane; the logout brings the start face back.
// The audio library keeps its device open while any of its sounds or buffers lives, and closes
// it at process exit with an error and an abort; so the client's end must end its session and
// every sound with it, even while the player is in the world.
TEST_F(GameSessionRoadTest, TheClientsEndInTheWorldEndsItsSessionAndEverySound)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(enterWorld());
    const std::weak_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    const std::weak_ptr<marok::sound::TSoundController> pSoundController = m_pClient->getSoundController();
    const std::weak_ptr<marok::sound::TSoundPlayerManager> pPlayers =
        m_pClient->getSoundController()->getSoundPlayerManager();
    ASSERT_FALSE(pPlayers.expired());

    // The engine and the window, on which the client made some of its services, stay.
    m_pClient.reset();

    EXPECT_TRUE(pSession.expired());
    EXPECT_TRUE(pSoundController.expired());
    EXPECT_TRUE(pPlayers.expired());
}

TEST_F(GameSessionRoadTest, TheGameFaceFollowsThePlayerCreatureAndTheStartFaceTheLogout)
{
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    const auto pGameWindow = m_pClient->getGameWindowController();
    ASSERT_NE(pGameWindow, nullptr);
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
    const auto& ended = recordEndedSessions();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    QStringList statesWhenThePlayerArrived;
    QObject::connect(pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage, pGameWindow.get(),
                     [&] { statesWhenThePlayerArrived << pGameWindow->gameWindowState(); });
    QSignalSpy gameScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::gameScreenNowDisplayed);

    ASSERT_TRUE(gameScreen.wait(waitLimitMilliseconds()));
    EXPECT_EQ(statesWhenThePlayerArrived, QStringList{QString()}) << "the start face until the next turn";
    EXPECT_EQ(pGameWindow->gameWindowState(), marok::gamewindow::TGameWindowController::IN_GAME_STATE);
    QQuickItem* pPane = pGameWindow->mapWindowPaneItem();
    ASSERT_NE(pPane, nullptr);
    EXPECT_TRUE(pPane->isVisible());
    const auto* pWorldMap = pPane->findChild<marok::worldmap::TWorldMapQuickItem*>(QStringLiteral("worldmap"));
    ASSERT_NE(pWorldMap, nullptr);
    EXPECT_TRUE(pWorldMap->isReady()) << "bound to the session";

    QSignalSpy startScreen(pGameWindow.get(), &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionQuitGame>(true));
    pSession->disconnectFromGameserver();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    ASSERT_TRUE(startScreen.count() > 0 || startScreen.wait(waitLimitMilliseconds()));
    EXPECT_TRUE(pGameWindow->gameWindowState().isEmpty());
    EXPECT_EQ(gameScreen.count(), 1);
}

namespace battlelistroad_test {

constexpr quint32 GREY_RAT = 0x40000010;
constexpr quint32 MARSH_TOAD = 0x40000011;
constexpr quint32 DARA = 0x80000012;

// The creature ids a list's model shows, top down.
std::vector<quint32> shownIds(QObject* pController)
{
    std::vector<quint32> ids;
    const auto* pModel = qobject_cast<QAbstractItemModel*>(pController->property("battleListModel").value<QObject*>());
    for (int row = 0; pModel != nullptr && row < pModel->rowCount(); ++row)
        ids.push_back(pModel->index(row, 0).data(Qt::UserRole + 1).toUInt());
    return ids;
}

}  // namespace battlelistroad_test

// The live scenario of the battle list: the server introduces a rat, a toad and an NPC after the
// world data; the restored primary list shows them in the order they came, a left click on the
// rat attacks it and a second one stops, and the attack-next and attack-previous keys go round
// the monsters in the list's order, passing over the NPC.
TEST_F(GameSessionRoadTest, TheRestoredBattleListShowsTheArrivingCreaturesAndAttacksThem)
{
    using namespace battlelistroad_test;
    m_serverAnswers = QJsonArray{QJsonObject{
        {"on", "1e"},
        {"once", true},
        {"bodies",
         QJsonArray{"6a6500650007016100000000001000004001080047726579205261746402c900000000000000000000dc00000000000"
                    "100ff0000",
                    "6a63006400070161000000000011000040010a004d6172736820546f61646402c90000000000000000000"
                    "0dc00000000000100ff0000",
                    "6a64006700070161000000000012000080020400446172616402c900000000000000000000dc00000000000"
                    "200ff0000"}}}};
    ASSERT_TRUE(startRoad(QJsonObject{{"player_creature", true}}));
    m_pClient->getMouseInputMapper()->setControlScheme(marok::input::CONTROL_SCHEME_CLASSIC);
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();

    QQuickItem* pList = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pList = findRoadItem(m_window.contentItem(), QStringLiteral("battlelist"));
            return pList != nullptr && pSession->getCreatureStorage()->getCreature(DARA) != nullptr
                && shownIds(pList->property("widgetController").value<QObject*>()).size() == 3;
        },
        waitLimitMilliseconds()));
    QObject* pController = pList->property("widgetController").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    EXPECT_TRUE(pController->property("isPrimary").toBool());
    EXPECT_EQ(shownIds(pController), (std::vector<quint32>{GREY_RAT, MARSH_TOAD, DARA}));

    const auto sentAfter = [this](int index, const QString& body) {
        return QTest::qWaitFor([&] { return frameBodies().mid(index).contains(body); }, waitLimitMilliseconds());
    };
    // Clicks reach the controller as the row's signal carries them.
    int sent = frameBodies().size();
    ASSERT_TRUE(
        QMetaObject::invokeMethod(pList, "creatureClicked", Q_ARG(int, int(GREY_RAT)), Q_ARG(int, 1), Q_ARG(int, 0)));
    EXPECT_TRUE(sentAfter(sent, QStringLiteral("a11000004010000040"))) << frameBodies().join(' ').toStdString();
    sent = frameBodies().size();
    ASSERT_TRUE(
        QMetaObject::invokeMethod(pList, "creatureClicked", Q_ARG(int, int(GREY_RAT)), Q_ARG(int, 1), Q_ARG(int, 0)));
    EXPECT_TRUE(sentAfter(sent, QStringLiteral("a10000000000000000"))) << frameBodies().join(' ').toStdString();

    // With the chat off, as its button turns it, the default set's keys: Space (attack next)
    // three times, then Ctrl+Space (attack previous) on the rat.
    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSwitchChatMode>(marok::config::CHAT_MODE_OFF));
    const QStringList expected{"a11000004010000040", "a11100004011000040", "a11000004010000040"};
    for (const QString& body : expected) {
        sent = frameBodies().size();
        QTest::keyClick(&m_window, Qt::Key_Space);
        EXPECT_TRUE(sentAfter(sent, body)) << frameBodies().mid(sent).join(' ').toStdString();
    }
    sent = frameBodies().size();
    QTest::keyClick(&m_window, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(sentAfter(sent, QStringLiteral("a11100004011000040")))
        << frameBodies().mid(sent).join(' ').toStdString();
}

struct TQuitCase
{
    std::string name;
    bool logout;
    int sessionsAfterTheEnd;
};

class GameSessionRoadQuitTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TQuitCase>
{
};

TEST_P(GameSessionRoadQuitTest, OnlyAQuitThatKeepsTheLoginReconnectsWithTheStoredLogin)
{
    const TQuitCase& c = GetParam();
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto& ended = recordEndedSessions();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pFirst = m_pClient->getPrimaryGameSession();
    QSignalSpy rampUpFinished(pFirst.get(), &IGameSession::loginRampUpFinished);
    ASSERT_TRUE(rampUpFinished.wait(waitLimitMilliseconds()));

    m_pClient->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionQuitGame>(c.logout));
    // The server ends the session.
    pFirst->disconnectFromGameserver();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    if (c.sessionsAfterTheEnd > 0) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_server.events("name").size() == 2; }, waitLimitMilliseconds()));
        const std::shared_ptr<IGameSession> pSecond = m_pClient->getPrimaryGameSession();
        ASSERT_NE(pSecond, nullptr);
        EXPECT_NE(pSecond, pFirst);
        EXPECT_EQ(m_pService->requests().size(), 1) << "no second web login";
        // The replaced session is stopped, and its router hears the client no more.
        EXPECT_EQ(pFirst->getConnectionsUsed(), marok::network::EConnectionsUsed::None);
        TRecordingConsumer oldSessionConsumer;
        pFirst->getGameActionRouter()->connectGameActionHandler(&oldSessionConsumer);
        m_pClient->getGameActionRouter()->handleGameAction(
            std::make_shared<marok::gameactions::TGameActionMountPlayer>());
        EXPECT_EQ(oldSessionConsumer.received, 0);
    }
    // A further session starts on the event loop.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_EQ(int(m_server.events("name").size()), 1 + c.sessionsAfterTheEnd);
    EXPECT_EQ(m_pClient->getPrimaryGameSession() != nullptr, c.sessionsAfterTheEnd > 0);
    EXPECT_FALSE(m_pClient->getGameSessionDisconnectReactionController()->reconnect);
}

INSTANTIATE_TEST_SUITE_P(Quits, GameSessionRoadQuitTest,
                         ::testing::Values(TQuitCase{"Logout", true, 0}, TQuitCase{"KeepTheLogin", false, 1}),
                         marok::test::TCaseNameMember());

struct TEndingCase
{
    std::string name;
    QJsonObject worldEntry;
    QString outcome;
    int connectionErrors;  // -1: not counted
    bool rampUpFinished;
    // The dialog that explains the end; its button sends the login back to the character list.
    bool explainedAsLoginError;
    // Lines of the configuration's network section.
    QString networkLines = {};
    // How long the client's reader takes for each message; a fast machine reads the server's
    // messages before the close is looked at, a slow one does not.
    int readerMicrosecondsPerMessage = 0;
};
MAROK_PRINT_CASE_AS(TEndingCase, testCase.name)

class GameSessionRoadEndingTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TEndingCase>
{
};

TEST_P(GameSessionRoadEndingTest, TheSessionEndsOnceAndNothingReconnects)
{
    const TEndingCase& c = GetParam();
    m_extraNetworkLines = c.networkLines;
    ASSERT_TRUE(startRoad(c.worldEntry, c.outcome));
    const auto& ended = recordEndedSessions();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    QSignalSpy connectionErrors(pSession.get(), &IGameSession::connectionError);
    const int shownBefore = m_pCharacterSelection->shown;
    if (c.readerMicrosecondsPerMessage > 0)
        marok::test::slowTheReader(*pSession, std::chrono::microseconds(c.readerMicrosecondsPerMessage));

    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    if (c.connectionErrors >= 0) {
        EXPECT_EQ(connectionErrors.count(), c.connectionErrors);
    }
    EXPECT_EQ(pSession->isLoginRampUpFinished(), c.rampUpFinished);
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(m_pClient->getConnectingDialog()->dialogItem(), nullptr) << "the connecting dialog closed";
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    marok::gamewindow::TMessageDialogController& explanation = c.explainedAsLoginError
        ? pReaction->loginErrorDialog()
        : pReaction->connectionErrorDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return explanation.isDialogOpen(); }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pCharacterSelection->shown, shownBefore) << "the dialog's button decides";
    explanation.onDialogReturnKeyPressed();
    EXPECT_FALSE(explanation.isDialogOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    // A reconnection starts on the event loop with a session of its own.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr) << "no reconnection";
    EXPECT_EQ(m_server.events("name").size(), 1) << "no reconnection";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, GameSessionRoadEndingTest,
    ::testing::Values(
        // Nothing after the bad packet is read: the player data behind it never arrive.
        TEndingCase{"UndecodableMessage", QJsonObject{{"undecodable", true}}, "success", 1, false, false},
        TEndingCase{"ServerClosesAfterWorldEntry", QJsonObject{{"close", true}}, "success", -1, true, false},
        // What the server sent before it closed is read, also where it takes the client more
        // than a turn: the player data come behind the notices.
        TEndingCase{"ServerClosesBehindMoreThanATurnOfMessages",
                    QJsonObject{{"close", true}, {"notices", 3000}},
                    "success",
                    -1,
                    true,
                    false,
                    {},
                    500},
        TEndingCase{"LoginError", QJsonObject{}, "error", -1, false, true},
        // Half a frame in answer to the login used to leave "Connecting" open for ever.
        TEndingCase{"IncompleteLoginAnswer", QJsonObject{}, "incomplete", 1, false, false,
                    QStringLiteral("gameserverLoginTimeoutMsec=1000\n")}),
    marok::test::TCaseNameMember());

TEST_F(GameSessionRoadTest, TheFrameDropsLoggerNamesTheChosenCharacterAndWorld)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(loginOnTheWeb());
    // As a login that asks for FPS tracking switches it on, before the character is chosen.
    m_pClient->onFpsTrackingActiveChanged(true);
    const marok::logging::FPSDropsLogger* pLogger = m_pClient->getFpsTracking()->getFrameDropsLogger();
    ASSERT_NE(pLogger, nullptr);
    m_pCharacterSelection->choose({CHARACTER_NAME});
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    EXPECT_EQ(pLogger->getCharacterName(), CHARACTER_NAME);
    EXPECT_EQ(pLogger->getWorldName(), WORLD_NAME);
}

TEST_F(GameSessionRoadTest, ALogoutThroughTheQuitDialogEndsTheSessionWithoutReconnecting)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto& ended = recordEndedSessions();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    QSignalSpy rampUpFinished(pSession.get(), &IGameSession::loginRampUpFinished);
    ASSERT_TRUE(rampUpFinished.wait(waitLimitMilliseconds()));
    QSignalSpy readyToClose(m_pClient.get(), &marok::client::TGameClient::clientReadyToClose);
    const int shownBefore = m_pCharacterSelection->shown;

    m_pClient->onExitClientRequested();
    QQuickItem* pDialog = m_pClient->getQuitDialog()->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    m_pClient->getQuitDialog()->onDialogButtonClicked(
        int(marok::gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED), false);
    // The server closes the link after the quit.
    pSession->disconnectFromGameserver();

    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    // A reconnection starts on the event loop with a session of its own.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_EQ(m_server.events("name").size(), 1) << "no reconnection";
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(readyToClose.count(), 0);
    EXPECT_FALSE(m_pClient->getGameSessionDisconnectReactionController()->reconnect);
}

// An end asked from outside the window (a termination signal) or with the quit dialog's exit, in
// the world: the server hears the logout that the quit dialog's logout sends, and only then does
// the client close.
class GameSessionRoadCloseTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<const char*>
{
};

TEST_P(GameSessionRoadCloseTest, LogsOutBeforeTheClientCloses)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() != nullptr; }, waitLimitMilliseconds()));
    QSignalSpy rampUpFinished(m_pClient->getPrimaryGameSession().get(), &IGameSession::loginRampUpFinished);
    ASSERT_TRUE(rampUpFinished.wait(waitLimitMilliseconds()));
    QSignalSpy readyToClose(m_pClient.get(), &marok::client::TGameClient::clientReadyToClose);
    const auto logoutFrames = [this] {
        int count = 0;
        for (const QJsonValue& frame : m_server.events("frame"))
            count += frame.toObject().value("body").toString().startsWith(QLatin1String("14")) ? 1 : 0;
        return count;
    };

    if (std::string(GetParam()) == "QuitDialogsExit") {
        m_pClient->onExitClientRequested();
        ASSERT_NE(m_pClient->getQuitDialog()->dialogItem(), nullptr);
        m_pClient->getQuitDialog()->onDialogButtonClicked(int(marok::gamewindow::EMessageDialogButtonIdentifier::OK),
                                                          false);
    } else {
        m_pClient->onLogOutAndCloseRequested();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return logoutFrames() == 1; }, waitLimitMilliseconds()));
    ASSERT_TRUE(QTest::qWaitFor([&readyToClose] { return readyToClose.count() == 1; }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ends, GameSessionRoadCloseTest, ::testing::Values("EndFromOutside", "QuitDialogsExit"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(GameSessionRoadTest, WithOptionTrackingTheConnectionPostsTheOptionsWithTheAccountButNoSecret)
{
    marok::test::TFakeHttpServer statistics;
    ASSERT_TRUE(statistics.listen());
    statistics.setDefaultResponse({200, R"({"errorCode":0})", {}, 0, false});
    m_extraUrlLines =
        QStringLiteral("fpsHistoryRecipient=%1\n").arg(statistics.url(QStringLiteral("/hardware")).toString());
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(loginOnTheWeb());
    // As a login that asks for option tracking switches it on, before the character is chosen.
    m_pClient->onOptionsTrackingActiveChanged(true);
    m_pCharacterSelection->choose({CHARACTER_NAME});

    ASSERT_TRUE(QTest::qWaitFor([&] { return !statistics.requests().isEmpty(); }, waitLimitMilliseconds()));
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_EQ(statistics.requestsBeforeMarker(), 1) << "one post";
    ASSERT_EQ(statistics.requests().size(), 1);
    const QByteArray body = statistics.requests().first().body;
    const QJsonObject document = QJsonDocument::fromJson(body).object();
    EXPECT_EQ(document.value(QStringLiteral("account")).toString(), QStringLiteral("player@players.example"));
    EXPECT_EQ(document.value(QStringLiteral("config")).toString().toUtf8(), m_pOptions->toCompressedBase64());
    EXPECT_FALSE(body.contains("correct horse"));
    EXPECT_FALSE(body.contains(SESSION_KEY.toUtf8()));
}

class GameSessionRoadChoiceTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<QStringList>
{
};

TEST_P(GameSessionRoadChoiceTest, AnyChoiceButOneCharacterQueuesNothing)
{
    ASSERT_TRUE(startRoad(QJsonObject{}));
    QSignalSpy gameLogin(m_pClient->getAuthenticationProcessController().get(),
                         &marok::authentication::TAuthenticationProcessController::requestCharacterGameserverLogin);
    ASSERT_TRUE(loginOnTheWeb());
    const int shownBefore = m_pCharacterSelection->shown;
    m_pCharacterSelection->choose(GetParam());
    // The login goes back to the list instead of asking for the game server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    EXPECT_EQ(gameLogin.count(), 0);
    m_pClient->onConnectClientToGameserver();
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);
    EXPECT_EQ(m_server.events("name").size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Choices, GameSessionRoadChoiceTest,
                         ::testing::Values(QStringList{}, QStringList{CHARACTER_NAME, QStringLiteral("Brina Holt")}),
                         [](const ::testing::TestParamInfo<QStringList>& info) {
                             return info.param.isEmpty() ? std::string("None") : std::string("Two");
                         });

namespace changecharacter_test {

// Ctrl+G shows the character list over the world, whose Cancel returns to the world; a logout
// after that comes back to the list as every logout does: the cancelled list keeps the login.
TEST_F(GameSessionRoadTest, OnScreenACancelledCharacterListOverTheWorldKeepsTheLogoutsWayBackToIt)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    // As the built-in presets bind them, in either chat mode.
    bindRoadHotkey(*m_pOptions, QStringLiteral("Ctrl+G"), QStringLiteral("ChangeCharacter"));
    bindRoadHotkey(*m_pOptions, QStringLiteral("Ctrl+Q"), QStringLiteral("Logout"));
    ASSERT_TRUE(enterWorldOnScreen());
    ASSERT_NE(waitForShownMapWindow(), nullptr);
    m_window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    const auto pLogin = m_pClient->getAuthenticationProcessController();
    const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
    const auto& ended = recordEndedSessions();
    const int shownInTheWorld = m_pCharacterSelection->shown;

    QTest::keyClick(&m_window, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_pCharacterSelection->shown == shownInTheWorld + 1; }, waitLimitMilliseconds()));
    Q_EMIT m_pCharacterSelection->abort();
    // An end of the world would start on the event loop and show on the next frame.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), pSession) << "the world goes on";
    EXPECT_TRUE(pLogin->isAuthenticated());

    const int framesBeforeLogout = int(frameBodies().size());
    QTest::keyClick(&m_window, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_FALSE(sentAfter(framesBeforeLogout, QStringLiteral("14")).isEmpty()) << "no logout was sent";
    // The server closes the link after the quit.
    pSession->disconnectFromGameserver();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return !ended.empty(); }, waitLimitMilliseconds()));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_pCharacterSelection->shown == shownInTheWorld + 2; }, waitLimitMilliseconds()))
        << "the logout ended on the login screen";
    EXPECT_TRUE(pLogin->isAuthenticated());
}

}  // namespace changecharacter_test

}  // namespace gamesessionroad
