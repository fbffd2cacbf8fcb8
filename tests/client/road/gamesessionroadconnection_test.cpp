// The main road's lost and refused connections: the reconnect countdown, an outdated client, the
// login queue, a silent game server and repeated logins.
#include "gamesessionroadfixture.h"

namespace gamesessionroad {

// --- lost and refused connections ------------------------------------------------------------

namespace {

// Runs a countdown out through its step slot, as its timer would, without waiting for it.
void runCountdownOut(marok::gamewindow::TWaitDialogController& countdown)
{
    // The slot is invoked by name through the meta-object, so the countdown's final step runs
    // exactly as a timer tick would. The cap of 100000 steps keeps a countdown that never stops
    // from hanging the test; the callers' later checks then fail instead.
    for (int step = 0; step < 100000 && countdown.isCounting(); ++step)
        QMetaObject::invokeMethod(&countdown, "reduceRemainingWaitDurationByOneSecond");
}

// An ephemeral loopback port with nothing listening on it any more.
quint16 closedLoopbackPort()
{
    // Listening on port 0 lets the system pick a free port. Once the listener is closed, a
    // connection to that port is refused at once instead of running into a timeout.
    QTcpServer server;
    // 0 stands for failure, which is why callers assert a non-zero port before they start the
    // road.
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

}  // namespace

// Ten connections mean the first one plus one after each of nine countdowns. Each refusal raises
// reconnectionAttempts and opens the next countdown; the refusal after the ninth countdown opens
// the error dialog instead.
TEST_F(GameSessionRoadTest, TenRefusedConnectionsCountDownNineTimesThenShowConnectionFailed)
{
    m_gamePortOverride = closedLoopbackPort();
    ASSERT_NE(m_gamePortOverride, 0);
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    marok::gamewindow::TWaitDialogController& countdown = pReaction->reconnectWaitDialog();
    // The expected delay before each retry, indexed by attempt - 1: attempt 4 reads entry 3, so 2
    // seconds or 2000 ms. Together they come to 29 seconds, which the test skips by running each
    // countdown out by hand.
    const std::vector<int> delaySeconds{1, 1, 1, 2, 4, 5, 5, 5, 5};
    std::shared_ptr<IGameSession> pPreviousSession;
    for (int attempt = 1; attempt <= 9; ++attempt) {
        // Both conditions are needed: the counter still holds the previous attempt's number until
        // the new session has been refused, and the delay can only be read while that attempt's
        // countdown is running.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return countdown.isCounting() && pReaction->reconnectionAttempts == attempt; },
                            waitLimitMilliseconds()))
            << "attempt " << attempt << " at " << pReaction->reconnectionAttempts;
        EXPECT_EQ(countdown.remainingWaitDurationMs(), delaySeconds[attempt - 1] * 1000) << attempt;
        runCountdownOut(countdown);
        // The stored credentials make a new session.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto pSession = m_pClient->getPrimaryGameSession();
                return pSession != nullptr && pSession != pPreviousSession;
            },
            waitLimitMilliseconds()))
            << attempt;
        // Holding the old session here also keeps its address from being reused, so the pointer
        // comparison in the next round can't mistake a new session for the old one.
        pPreviousSession = m_pClient->getPrimaryGameSession();
    }
    // The spy counts only from here on, so the check below covers what giving up does, not the
    // earlier display of the start screen.
    QSignalSpy startScreen(m_pClient->getGameWindowController().get(),
                           &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pReaction->connectionErrorDialog().isDialogOpen(); }, waitLimitMilliseconds()));
    EXPECT_FALSE(countdown.isDialogOpen());
    // Giving up clears the count instead of leaving it at the last attempt.
    EXPECT_EQ(pReaction->reconnectionAttempts, 0);
    // The login never left the start screen: it stays, without a second round of its requests.
    EXPECT_TRUE(m_pClient->getGameWindowController()->gameWindowState().isEmpty());
    EXPECT_EQ(startScreen.count(), 0);
    // The caption is looked up by its object name anywhere below the dialog item. Comparing it
    // with the translated id keeps the check independent of the language in use.
    const QObject* pCaption = pReaction->connectionErrorDialog().dialogItem()->findChild<QObject*>(
        QStringLiteral("captionText"));
    ASSERT_NE(pCaption, nullptr);
    EXPECT_EQ(pCaption->property("text").toString(), qtTrId("connection_failed_caption"));
}

TEST_F(GameSessionRoadTest, AbortingTheReconnectCountdownReturnsToTheLoginScreen)
{
    m_gamePortOverride = closedLoopbackPort();
    ASSERT_NE(m_gamePortOverride, 0);
    ASSERT_TRUE(startRoad(QJsonObject{}));
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pReaction->reconnectWaitDialog().isCounting(); }, waitLimitMilliseconds()));
    const auto pLogin = m_pClient->getAuthenticationProcessController();
    // Being logged in at this point is what gives the wait below its meaning: it is the abort that
    // ends the authentication, not a login that never happened.
    ASSERT_TRUE(pLogin->isAuthenticated());
    pReaction->reconnectWaitDialog().abortWait();
    EXPECT_EQ(pReaction->reconnectionAttempts, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pLogin->isAuthenticated(); }, waitLimitMilliseconds()));
    // A further attempt would start on the event loop.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_EQ(pReaction->reconnectionAttempts, 0) << "no further attempt";
    EXPECT_FALSE(pReaction->reconnectWaitDialog().isCounting()) << "no further attempt";
}

// One way of answering the dialog: accept true presses Return, false presses Escape. The name
// labels the test instance, so it must be unique and hold only letters, digits and underscores.
struct TOutdatedClientKeyCase
{
    const char* name;
    bool accept;
};

// Adds a parameter to the shared fixture, so the same test body runs once for each key case and
// reads it through GetParam().
class OutdatedClientRoadTest
    : public GameSessionRoadTest
    , public ::testing::WithParamInterface<TOutdatedClientKeyCase>
{
};

TEST_P(OutdatedClientRoadTest, TheServersOutdatedVersionTextOffersTheUpdate)
{
    // The refusal arrives as an ordinary login error; this text is what must lead to the update
    // dialog instead of the general login error dialog.
    m_loginErrorText = QStringLiteral("Your client version is outdated");
    ASSERT_TRUE(startRoad(QJsonObject{}, QStringLiteral("error")));
    std::vector<marok::shared::ELauncherMode> launches;
    // The replaced starter only records the requested mode and reports success, so no launcher
    // process is started by the test.
    m_pClient->setLauncherStarter([&launches](marok::shared::ELauncherMode mode, const QString&) {
        launches.push_back(mode);
        return true;
    });
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    marok::gamewindow::TMessageDialogController& dialog = pReaction->clientTooOldDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isDialogOpen(); }, waitLimitMilliseconds()));
    EXPECT_FALSE(pReaction->loginErrorDialog().isDialogOpen());
    // Taken before the key press, so that only a character list shown after it satisfies the wait
    // in the Escape case.
    const int shownBefore = m_pCharacterSelection->shown;
    QSignalSpy startScreen(m_pClient->getGameWindowController().get(),
                           &marok::gamewindow::TGameWindowController::startScreenNowDisplayed);
    if (GetParam().accept) {
        dialog.onDialogReturnKeyPressed();
        // Comparing the whole vector checks the mode and also that the launcher was asked for
        // exactly once.
        EXPECT_EQ(launches, std::vector<marok::shared::ELauncherMode>{marok::shared::PATCH});
    } else {
        dialog.onDialogEscapeKeyPressed();
        EXPECT_TRUE(launches.empty());
        // The login never left the start screen: it stays, without a second round of its requests.
        EXPECT_TRUE(m_pClient->getGameWindowController()->gameWindowState().isEmpty());
        EXPECT_EQ(startScreen.count(), 0);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    }
    EXPECT_FALSE(dialog.isDialogOpen());
}

INSTANTIATE_TEST_SUITE_P(Keys, OutdatedClientRoadTest,
                         ::testing::Values(TOutdatedClientKeyCase{"return_patches", true},
                                           TOutdatedClientKeyCase{"esc_returns_to_the_character_list", false}),
                         marok::test::TCaseNameMember());

TEST_F(GameSessionRoadTest, TheLoginQueueWaitsItsTimeThenLogsInAgainOrReturnsToTheCharacterListOnAbort)
{
    m_loginErrorText = QStringLiteral("Too many players online. You are number 4 in the queue.");
    ASSERT_TRUE(startRoad(QJsonObject{}, QStringLiteral("wait")));
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
    marok::gamewindow::TWaitDialogController& queue = pReaction->loginWaitDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.isCounting(); }, waitLimitMilliseconds()));
    // The server's own text is shown to the player unchanged.
    EXPECT_EQ(queue.dialogText(), m_loginErrorText);
    EXPECT_EQ(queue.remainingWaitDurationMs(), 30000);
    // The queue's closed link is no error of its own.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() == nullptr; }, waitLimitMilliseconds()));
    EXPECT_FALSE(pReaction->connectionErrorDialog().isDialogOpen());
    EXPECT_FALSE(pReaction->reconnectWaitDialog().isDialogOpen());
    // One login so far is the baseline: a second one can then only come from the countdown running
    // out.
    ASSERT_EQ(m_server.events("login").size(), 1);

    runCountdownOut(queue);
    ASSERT_TRUE(m_server.waitForEvents("login", 2)) << "the end of the queue logs in again";
    // The server gives the second login the same answer, so the queue counts again. That provides
    // a running countdown for the abort below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.isCounting(); }, waitLimitMilliseconds()));
    // A second connection would start on the event loop.
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_EQ(m_server.events("login").size(), 2) << "one connection per end of the queue";

    const int shownBefore = m_pCharacterSelection->shown;
    queue.abortWait();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    // Aborting returns to the list without another login: the count stays at the two from before.
    EXPECT_EQ(m_server.events("login").size(), 2);
}

TEST_F(GameSessionRoadTest, ASilentGameServerIsWarnedAboutThenLeftForTheCharacterListWithoutAnError)
{
    // The local pointer keeps the fake clock's own type for the helper, while the fixture's member
    // shares the same object. It is set before the road starts, so the client runs on it from the
    // beginning.
    const auto pClock = std::make_shared<marok::test::TFakeClock>(1000000);
    m_pClock = pClock;
    ASSERT_TRUE(startRoad(QJsonObject{{"silent", true}}));
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    ASSERT_NE(playUntilThePingWarning(*pClock, &IGameSession::gameLoginSuccessful), nullptr);
    marok::gamewindow::TWaitDialogController& warning = pReaction->pingTimeoutWaitDialog();
    EXPECT_EQ(warning.remainingWaitDurationMs(), 60000);
    const int shownBefore = m_pCharacterSelection->shown;

    // The warning's minute is stepped through its slot and does not depend on the fake clock:
    // 60000 ms take 60 steps.
    runCountdownOut(warning);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_pClient->getPrimaryGameSession() == nullptr; }, waitLimitMilliseconds()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pCharacterSelection->shown > shownBefore; }, waitLimitMilliseconds()));
    // Leaving after an expired warning is a deliberate end, so neither the error dialog nor a
    // reconnect countdown may follow the closed session.
    EXPECT_FALSE(pReaction->connectionErrorDialog().isDialogOpen());
    EXPECT_FALSE(pReaction->reconnectWaitDialog().isDialogOpen());
    EXPECT_FALSE(warning.isDialogOpen());
}

TEST_F(GameSessionRoadTest, AGameServerThatAnswersAgainWithinTheMinuteClosesTheWarningAndKeepsTheSession)
{
    const auto pClock = std::make_shared<marok::test::TFakeClock>(1000000);
    m_pClock = pClock;
    // In the world the server answers no ping, until the client's mount request wakes it.
    ASSERT_TRUE(startRoad(QJsonObject{{"ignore_pings", true}, {"wake_on", "d4"}}));
    const auto pReaction = m_pClient->getGameSessionDisconnectReactionController();
    const std::shared_ptr<IGameSession> pSession = playUntilThePingWarning(*pClock, &IGameSession::loginRampUpFinished);
    ASSERT_NE(pSession, nullptr);
    marok::gamewindow::TWaitDialogController& warning = pReaction->pingTimeoutWaitDialog();
    // Both spies are attached before the mount request, so a recovery that follows it immediately
    // is still counted.
    QSignalSpy recovered(pSession.get(), &IGameSession::pingTimeoutRecovered);
    QSignalSpy connectionErrors(pSession.get(), &IGameSession::connectionError);

    m_pClient->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionMountPlayer>());
    // The count is checked first because wait() only notices a signal emitted after it starts; a
    // recovery that had already happened would otherwise run into the time limit.
    ASSERT_TRUE(recovered.count() > 0 || recovered.wait(waitLimitMilliseconds()));
    // The reaction may close it on a later turn of the event loop than the one that recovered.
    EXPECT_TRUE(QTest::qWaitFor([&warning] { return !warning.isDialogOpen(); }, waitLimitMilliseconds()));
    EXPECT_GT(warning.remainingWaitDurationMs(), 0) << "the warning closed before its minute was out";
    // Moves time on after the recovery: if the old silence still counted, the next network tick
    // would raise the warning again.
    pClock->advanceMilliseconds(1000);
    // The network tick that reads the clock, as the client's tick timer runs it, and what it
    // hands on through the event loop.
    pSession->processNetwork();
    ASSERT_TRUE(waitForEarlierEventsAndFrame(m_window));
    EXPECT_FALSE(warning.isDialogOpen()) << "the warning came back although the server answers";
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), pSession);
    EXPECT_EQ(connectionErrors.count(), 0);
    EXPECT_FALSE(pReaction->connectionErrorDialog().isDialogOpen());
    EXPECT_FALSE(pReaction->reconnectWaitDialog().isDialogOpen());
}

// A player who logs out and in again must not keep the earlier sessions: each ended session, with
// everything it owns, is freed.
TEST_F(GameSessionRoadTest, TenLoginsAndLogoutsLeaveNoEarlierSessionAlive)
{
    constexpr int ROUNDS = 10;
    ASSERT_TRUE(startRoad(QJsonObject{}));
    // Weak pointers observe the sessions without keeping them alive, which the final check relies
    // on.
    std::vector<std::weak_ptr<IGameSession>> rounds;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        const int shownBefore = m_pCharacterSelection->shown;
        if (round == 0) {
            ASSERT_TRUE(loginAndChoose(CHARACTER_NAME));
        } else {
            // Only the first round logs in to the account; later rounds choose again from the
            // character list that the previous logout brought back.
            m_pCharacterSelection->choose({CHARACTER_NAME});
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto pPrimary = m_pClient->getPrimaryGameSession();
                // In round 0 the list is empty and back() must not be called, hence the check
                // before it. If the previous session is already freed, lock() gives null and any
                // new session passes.
                return pPrimary != nullptr && (rounds.empty() || pPrimary != rounds.back().lock());
            },
            waitLimitMilliseconds()));
        // This strong reference ends with the round's scope, so the test itself holds no session
        // when the weak pointers are checked.
        const std::shared_ptr<IGameSession> pSession = m_pClient->getPrimaryGameSession();
        rounds.push_back(pSession);
        QSignalSpy rampUpFinished(pSession.get(), &IGameSession::loginRampUpFinished);
        ASSERT_TRUE(rampUpFinished.count() > 0 || rampUpFinished.wait(waitLimitMilliseconds()));
        m_pClient->onExitClientRequested();
        m_pClient->getQuitDialog()->onDialogButtonClicked(
            int(marok::gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED), false);
        // The server closes the link after the quit.
        pSession->disconnectFromGameserver();
        // Both conditions close the round: the session must be gone before the next one is looked
        // for, and the list must be back before the next choice.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m_pClient->getPrimaryGameSession() == nullptr && m_pCharacterSelection->shown > shownBefore; },
            waitLimitMilliseconds()));
    }
    EXPECT_EQ(m_server.events("name").size(), ROUNDS) << "each round logs in on the server";
    // Objects released with deleteLater() live until their deferred delete event is handled and
    // may still hold a session, so those events are delivered before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int round = 0; round < ROUNDS; ++round)
        EXPECT_TRUE(rounds[size_t(round)].expired())
            << "the session of round " << round << " is still held " << rounds[size_t(round)].use_count() << " times";
}

}  // namespace gamesessionroad
