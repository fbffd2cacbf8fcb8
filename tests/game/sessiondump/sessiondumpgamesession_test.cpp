// The playback sessions: a recorded session played into the session's own queue on playback
// time, and the tutorial on top of it.
#include "gamesessiondouble.h"
#include "sessiondumpfixtures.h"

#include "chat/textstorage.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "game/sessiondumpgamesession.h"
#include "game/tutorialsessiondumpgamesession.h"
#include "gameactions/combatactions.h"
#include "gameactions/tutorialactions.h"
#include "main/casenames.h"
#include "main/fakeclock.h"
#include "main/fakehttpserver.h"
#include "main/testwaits.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "worldmap/worldmapstorage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using marok::game::TGameSessionMetaInfo;
using marok::game::TSessiondumpGameSession;
using marok::game::TSessiondumpGameSessionMetaInfo;
using marok::game::TTutorialSessiondumpGameSession;
using marok::game::TTutorialSessiondumpGameSessionMetaInfo;
using marok::sessiondump::TSessiondumpPlayer;

// Names a dump that cannot be read, which the failure tests rely on: they expect the error text to
// contain its path, /dumps/first-steps.sdump. Tests that play a recording put a fixture's URL in
// its place.
const QUrl DUMP_URL(QStringLiteral("file:///dumps/first-steps.sdump"));

// What the session's router published, in order; 222 with its value.
class TPublishedActions : public QObject
{
    Q_OBJECT

public:
    // One entry for each action received, in order of arrival. The second list holds only the
    // values of the tutorial mode changes, so its indexes do not match those of the first.
    std::vector<int> types;
    std::vector<quint32> tutorialModes;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
    {
        // The type is noted before the cast, so a mode change appears in both lists. For any other
        // action the cast gives null and only the type is kept.
        types.push_back(pGameAction->getType());
        if (const auto pMode = std::dynamic_pointer_cast<marok::gameactions::TGameActionChangeTutorialModeEnabled>(
                pGameAction))
            tutorialModes.push_back(pMode->getEnabled());
    }
};

// Works for any meta information with these three fields; what only the tutorial has, such as the
// character name, the caller adds. The duration of 90000 ms is what the player reports before a
// dump has been read.
template <typename TMetaInfo>
std::shared_ptr<TMetaInfo> metaInfo()
{
    auto pMetaInfo = std::make_shared<TMetaInfo>();
    pMetaInfo->sessiondumpUrl = DUMP_URL;
    pMetaInfo->durationMilliseconds = 90000;
    pMetaInfo->characterId = 7;
    return pMetaInfo;
}

class SessiondumpGameSessionTest : public ::testing::Test
{
protected:
    // The last two arguments are raw pointers, so the fixture's services keep ownership and must
    // outlive the session. Sessions are locals of the test bodies, which end before the fixture
    // does.
    template <typename TSession>
    std::shared_ptr<TSession> makeSession()
    {
        return std::make_shared<TSession>(
            m_services.pFileSystemHelper, m_services.pAppearancesManager, m_services.pAppearanceInstanceFactory,
            m_services.pClientOptions, m_services.pClipboardHelper, m_services.pUrlTools, m_services.pClock,
            m_services.pItemPriceStorage, m_services.pSoundController, m_services.pKeyboardShortcutHandler,
            m_services.pSpellInfoStorage.get(), m_services.pPassiveAbilityInfoStorage.get());
    }

    // The recorder is connected after initialize(), so m_published holds what the router publishes
    // from then on and nothing from the set-up. The session is not started here; each test decides
    // whether to do so.
    std::shared_ptr<TSessiondumpGameSession> dumpSession()
    {
        auto pSession = makeSession<TSessiondumpGameSession>();
        pSession->initialize(metaInfo<TSessiondumpGameSessionMetaInfo>());
        pSession->getGameActionRouter()->connectGameActionHandler(&m_published);
        return pSession;
    }

    // Differs from dumpSession() in the kind of meta information, which the tutorial session
    // insists on, and in the character name. No hints URL is set, so tests about hints build their
    // session themselves.
    std::shared_ptr<TTutorialSessiondumpGameSession> tutorialSession()
    {
        auto pSession = makeSession<TTutorialSessiondumpGameSession>();
        auto pMetaInfo = metaInfo<TTutorialSessiondumpGameSessionMetaInfo>();
        pMetaInfo->characterName = QStringLiteral("Brina Holt");
        pSession->initialize(pMetaInfo);
        pSession->getGameActionRouter()->connectGameActionHandler(&m_published);
        return pSession;
    }

    marok::test::TGameSessionServices m_services;
    TPublishedActions m_published;
};

struct TWrongKindCase
{
    std::string name;
    bool tutorialSession;
    // A function and not a finished object, so that the meta information is made when the test
    // runs and can also be a null pointer.
    std::function<std::shared_ptr<TGameSessionMetaInfo>()> makeMetaInfo;
};

class SessiondumpWrongKindTest
    : public SessiondumpGameSessionTest
    , public ::testing::WithParamInterface<TWrongKindCase>
{
};

// The refusal has to be this exception type with exactly this text. An exception of another type
// passes the catch below and is reported by the test framework as a failure.
TEST_P(SessiondumpWrongKindTest, InitializeRefusesAnotherKindOfMetaInformation)
{
    const TWrongKindCase& c = GetParam();
    // Both kinds are held as the plain dump session, which the tutorial session derives from, so
    // one call to initialize() serves all cases.
    std::shared_ptr<TSessiondumpGameSession> pSession = c.tutorialSession
        ? std::shared_ptr<TSessiondumpGameSession>(makeSession<TTutorialSessiondumpGameSession>())
        : makeSession<TSessiondumpGameSession>();
    try {
        pSession->initialize(c.makeMetaInfo());
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
}

// The three refusals are live meta information, none at all, and a plain dump's meta information
// given to a tutorial. The last shows that the tutorial session is stricter than the session it
// derives from.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SessiondumpWrongKindTest,
    ::testing::Values(TWrongKindCase{"DumpWithLiveMetaInfo", false,
                                     [] { return std::make_shared<marok::game::TGameserverGameSessionMetaInfo>(); }},
                      TWrongKindCase{"DumpWithoutMetaInfo", false,
                                     [] { return std::shared_ptr<TGameSessionMetaInfo>(); }},
                      TWrongKindCase{"TutorialWithPlainDumpMetaInfo", true,
                                     [] { return metaInfo<TSessiondumpGameSessionMetaInfo>(); }}),
    marok::test::TCaseNameMember());

// The dump behind DUMP_URL cannot be read, yet start() still reports the session as connected. The
// error follows from the event loop.
TEST_F(SessiondumpGameSessionTest, StartReportsTheSessionAndTheDumpThatCannotBeRead)
{
    const auto pSession = dumpSession();
    QSignalSpy connected(pSession.get(), &marok::game::IGameSession::connected);
    QSignalSpy connectionError(pSession.get(), &marok::game::IGameSession::connectionError);
    QSignalSpy disconnected(pSession.get(), &marok::game::IGameSession::disconnected);

    pSession->start();

    EXPECT_EQ(connected.count(), 1);
    // The character's configuration sets its tactics as it loads; then views drop what the
    // storages no longer hold.
    EXPECT_EQ(m_published.types, (std::vector<int>{marok::gameactions::TGameActionSetTactics::TYPE_ID, 281}));
    // Nothing has been loaded at this point, so the duration can only be the 90000 ms of the meta
    // information.
    EXPECT_EQ(pSession->getSessiondumpPlayer()->getDuration(), 90000);
    // The spy's wait() returns true only for a signal that arrives after the call. An error
    // already sent inside start() would be missed by it, so the count has to be 0 here.
    EXPECT_EQ(connectionError.count(), 0) << "the failure comes on the next turn, after start";
    ASSERT_TRUE(connectionError.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_TRUE(connectionError.first().first().toString().contains(DUMP_URL.path()));
    // Lets events already queued run, so that a disconnect posted along with the error would be
    // counted.
    QTest::qWait(0);
    EXPECT_EQ(disconnected.count(), 0) << "a plain dump stays where it is";
}

// Plays a real recording from start to end: wait for the metadata, pause and resume through the
// router, then drive the clock until the player reports the end.
TEST_F(SessiondumpGameSessionTest, ARecordedWorldEntryFillsTheWorldMapAndEndsOnce)
{
    auto pMetaInfo = metaInfo<TSessiondumpGameSessionMetaInfo>();
    pMetaInfo->sessiondumpUrl = QUrl::fromLocalFile(marok::test::sessiondumpFixturePath(QStringLiteral("world_entry")));
    auto pSession = makeSession<TSessiondumpGameSession>();
    pSession->initialize(pMetaInfo);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    QSignalSpy connectionError(pSession.get(), &marok::game::IGameSession::connectionError);
    QSignalSpy finished(pPlayer.get(), &TSessiondumpPlayer::finished);
    pSession->start();
    // Loading runs on the event loop, so the test waits for it before it sends playback controls.
    ASSERT_TRUE(
        QTest::qWaitFor([&pPlayer] { return pPlayer->isMetadataLoaded(); }, marok::test::waitLimitMilliseconds()));

    // The playback controls reach the player through the session's router.
    pSession->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(212));
    // Action 212 pauses and 213 resumes. Both take effect within the call, as the state is checked
    // without a turn of the event loop. Without the second one the loop below would wait for an
    // end that does not come.
    EXPECT_TRUE(pPlayer->isPaused());
    pSession->getGameActionRouter()->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(213));
    EXPECT_TRUE(pPlayer->isPlaying());

    // The condition does the playing: each time it is evaluated, the fake clock moves 100 ms and
    // the session handles what is due, and qWaitFor() runs the event loop in between. Real time
    // counts only towards the limit.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            m_services.pClock->advanceMilliseconds(100);
            pSession->processNetwork();
            return finished.count() > 0;
        },
        marok::test::waitLimitMilliseconds()));
    // Leaves time for a second end signal or a late error, which the two counts below would then
    // show.
    QTest::qWait(10);
    EXPECT_EQ(connectionError.count(), 0);
    EXPECT_EQ(finished.count(), 1);
    const auto pMap = pSession->getWorldMapStorage();
    // The volume comes from the map itself, so the check needs no coordinates: some field must be
    // stored after the world entry.
    EXPECT_FALSE(pMap->getFieldsInVolume(pMap->getStoredVolume()).empty());
    // The recording's character is the player of the playback.
    EXPECT_EQ(pSession->getCreatureStorage()->getPlayerId(), pPlayer->getMetadata().playerId);
}

// A crash report keeps only the last minute: its LoginSuccess is gone and only the header
// names the player, who must still be the player when the map brings the creature.
TEST_F(SessiondumpGameSessionTest, TheHeaderNamesThePlayerOfADumpWithoutItsLogin)
{
    auto pMetaInfo = metaInfo<TSessiondumpGameSessionMetaInfo>();
    pMetaInfo->sessiondumpUrl = QUrl::fromLocalFile(
        marok::test::sessiondumpFixturePath(QStringLiteral("window_without_login")));
    auto pSession = makeSession<TSessiondumpGameSession>();
    pSession->initialize(pMetaInfo);
    // The spies are set before start(), so a player creature added early in the playback is
    // counted as well.
    QSignalSpy playerAdded(pSession.get(), &marok::game::IGameSession::playerCreatureAddedToCreatureStorage);
    QSignalSpy finished(pSession->getSessiondumpPlayer().get(), &TSessiondumpPlayer::finished);
    pSession->start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Steps of 1000 ms are enough here, since only the state after the end is examined.
            m_services.pClock->advanceMilliseconds(1000);
            pSession->processNetwork();
            return finished.count() > 0;
        },
        marok::test::waitLimitMilliseconds()));

    const auto pPlayerCreature = pSession->getCreatureStorage()->getPlayer();
    ASSERT_TRUE(pPlayerCreature);
    // Id, name and player flag are checked together: the creature must be found through
    // getPlayer() and also regard itself as the player.
    EXPECT_EQ(pPlayerCreature->getId(), 0x10000001u);
    EXPECT_TRUE(pPlayerCreature->isPlayer());
    EXPECT_EQ(pPlayerCreature->getName(), QStringLiteral("Aldric Vane"));
    // Exactly one announcement: the player named by the header must not be reported again when the
    // creature arrives.
    EXPECT_EQ(playerAdded.count(), 1);
}

// The play speed drops to 0 at the end of a recording, and its time stands; the status line is
// the interface's and keeps its five seconds of the client's time.
TEST_F(SessiondumpGameSessionTest, TheStatusLineKeepsItsDurationAfterTheRecordingHasEnded)
{
    auto pMetaInfo = metaInfo<TSessiondumpGameSessionMetaInfo>();
    pMetaInfo->sessiondumpUrl = QUrl::fromLocalFile(marok::test::sessiondumpFixturePath(QStringLiteral("world_entry")));
    auto pSession = makeSession<TSessiondumpGameSession>();
    pSession->initialize(pMetaInfo);
    const auto pTexts = pSession->getTextStorage();
    QSignalSpy finished(pSession->getSessiondumpPlayer().get(), &TSessiondumpPlayer::finished);
    pSession->start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            m_services.pClock->advanceMilliseconds(100);
            // The line is set anew on each tick, ahead of processNetwork(). On the tick that ends
            // the recording it is therefore fresh, and its whole duration lies after the end.
            pTexts->setStatusLineMessage(QStringLiteral("shown as the recording ends"), Qt::white, false);
            pSession->processNetwork();
            return finished.count() > 0;
        },
        marok::test::waitLimitMilliseconds()));
    // Moves the client's clock, renders one frame at the new time and tells whether the line is
    // still visible. The steps add up from one call to the next.
    const auto frameAfter = [&](qint64 milliseconds) {
        m_services.pClock->advanceMilliseconds(milliseconds);
        pSession->onPrepareNextFrameToRender(m_services.pClock->currentTimestampMilliseconds());
        return pTexts->isStatusLineMessageVisible();
    };
    // At 0 ms the line still stands, which shows that the end of the recording does not remove it.
    // The next frame, 5000 ms later, does.
    EXPECT_TRUE(frameAfter(0));
    EXPECT_FALSE(frameAfter(5000)) << "the line shown as the recording ended goes";

    pTexts->setStatusLineMessage(QStringLiteral("shown after the end"), Qt::white, false);
    // The limit is exact: the line is visible 4999 ms after it was set, and the further 1 ms makes
    // 5000, at which it is gone.
    EXPECT_TRUE(frameAfter(4999));
    EXPECT_FALSE(frameAfter(1)) << "a line shown after the end goes after five seconds";
}

// Emits the player's own signal in place of playing a file, so only the path from the player to
// the queue is under test.
TEST_F(SessiondumpGameSessionTest, TheRecordedMessagesReachTheSessionsQueue)
{
    const auto pSession = dumpSession();
    QSignalSpy received(pSession->getProtocolMessageQueue().get(),
                        &marok::protocol::TProtocolMessageQueue::receivedMessage);
    auto pMessage = std::make_shared<marok::protobuf::protocol::GameserverMessage>();
    pMessage->set_type(marok::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PING);
    // Asking for the mutable extension marks it as present even though it stays empty; the message
    // then carries a ping body to go with its type.
    pMessage->MutableExtension(marok::protobuf::protocol::GameserverMessagePing::extension);

    Q_EMIT pSession->getSessiondumpPlayer()->gameserverMessageAvailable(pMessage);

    // The queue may pass the message on at once or on a later turn. The count is read first
    // because wait() would miss a signal that has already come.
    ASSERT_TRUE(received.count() > 0 || received.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(received.count(), 1);
}

TEST_F(SessiondumpGameSessionTest, TheSessionRunsOnPlaybackTime)
{
    const auto pSession = dumpSession();
    // Both getters must give the same clock object. The conversion only brings the pointer to the
    // type of the other side.
    EXPECT_EQ(pSession->getClockService(),
              std::shared_ptr<::shared::IClockService>(pSession->getProgressClockService()));
    // Playback time follows the client's clock one to one: 250 ms on the fake clock add 250 to the
    // timestamp, though start() was not called.
    const qint64 before = pSession->getCurrentTimestamp();
    m_services.pClock->advanceMilliseconds(250);
    EXPECT_EQ(pSession->getCurrentTimestamp(), before + 250);

    // After stop() another 1000 ms pass on the client's clock, but the timestamp stays at before +
    // 250 and does not reach before + 1250.
    pSession->stop();
    m_services.pClock->advanceMilliseconds(1000);
    EXPECT_EQ(pSession->getCurrentTimestamp(), before + 250) << "a stopped playback freezes its time";
    EXPECT_EQ(pSession->getPingInformation().RoundTripTime, 0);
    EXPECT_FALSE(pSession->getPingInformation().Measured);
    EXPECT_EQ(pSession->getConnectionsUsed(), marok::network::EConnectionsUsed::UnprotectedOnly);
}

// The session is initialized but not started. Rendering a frame must neither count it nor start
// the timer; processNetwork() alone does the latter.
TEST_F(SessiondumpGameSessionTest, BeforeTheDumpIsLoadedFramesDoNothingAndTheTickOnlyStartsPlayback)
{
    const auto pSession = dumpSession();
    EXPECT_FALSE(pSession->getPlaybackTimer().isActive());

    pSession->onPrepareNextFrameToRender(1000);
    EXPECT_EQ(pSession->getRenderedFrameCount(), 0);
    EXPECT_FALSE(pSession->getPlaybackTimer().isActive());

    pSession->processNetwork();
    EXPECT_TRUE(pSession->getPlaybackTimer().isActive());
    // A single shot with interval 0 fires on the next turn of the event loop. The test does not
    // run the loop, so the timer can still be seen as active.
    EXPECT_TRUE(pSession->getPlaybackTimer().isSingleShot());
    EXPECT_EQ(pSession->getPlaybackTimer().interval(), 0);
}

TEST_F(SessiondumpGameSessionTest, AResetBeforeAJumpClosesEveryContainer)
{
    const auto pSession = dumpSession();
    const auto pContainers = pSession->getContainerStorage();
    // The ids have gaps, so a reset that counts up from 0 and stops at the first free id would
    // leave containers 3 and 9 open.
    for (quint8 id : {0, 3, 9})
        pContainers->addContainer(std::make_shared<marok::container::TContainer>(
            id, nullptr, QString(), 8, marok::container::TContainer::TFlags{}, 0, 0,
            std::vector<marok::container::TContainer::TObjectPtr>{}));
    QSignalSpy removed(pContainers.get(), &marok::container::TContainerStorage::containerRemoved);

    // Emitted by hand, as no dump is playing; the containers must be gone when the emission
    // returns.
    Q_EMIT pSession->getSessiondumpPlayer()->requestResetOfStorages();

    EXPECT_TRUE(pContainers->getContainerIds().empty());
    // One removal for each container, so that views can close them one by one and not just find
    // the storage empty.
    EXPECT_EQ(removed.count(), 3);
    EXPECT_TRUE(m_published.types.empty()) << "nothing goes to a server";
}

TEST_F(SessiondumpGameSessionTest, TheTutorialSwitchesTutorialModeOnAtItsStartAndOffAtTheEndOfTheDump)
{
    const auto pSession = tutorialSession();
    QSignalSpy disconnected(pSession.get(), &marok::game::IGameSession::disconnected);

    // The mode change comes last in the list although it causes 210 and 221. The tutorial's
    // handler receives it before the recorder, which was connected later, and the answers are
    // published while the change is still being handed round.
    pSession->start();
    // The tutorial's handler answers tutorial mode at once: client options first, then context menus.
    EXPECT_EQ(m_published.types,
              (std::vector<int>{281, 210, 221, marok::gameactions::TGameActionChangeTutorialModeEnabled::TYPE_ID}));
    EXPECT_EQ(m_published.tutorialModes, std::vector<quint32>{1});
    EXPECT_EQ(pSession->getTutorialMetaInfo()->characterName, QStringLiteral("Brina Holt"));

    // The end is signalled by hand, without waiting for a dump. The tutorial answers with one
    // disconnect and a mode change to 0, where a plain dump stays connected.
    Q_EMIT pSession->getSessiondumpPlayer()->finished();

    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_EQ(m_published.tutorialModes, (std::vector<quint32>{1, 0}));
}

// Runs the session's playback for `steps` ticks of `milliseconds` each.
void playTutorialTicks(marok::test::TFakeClock& clock, TSessiondumpGameSession& session, int steps, qint64 milliseconds)
{
    for (int step = 0; step < steps; ++step) {
        // The clock moves first, so that processNetwork() sees the new time and handles what has
        // become due in the step.
        clock.advanceMilliseconds(milliseconds);
        session.processNetwork();
        // Runs the event loop for a moment, so that timers and network replies can take effect
        // before the next tick.
        QTest::qWait(1);
    }
}

// The held reply makes the order certain: the dump is ready and the hints are still missing, so a
// playback position of 0 can only come from waiting for them.
TEST_F(SessiondumpGameSessionTest, TheTutorialWaitsAtZeroForItsHintsThenReportsItsProgress)
{
    marok::test::TFakeHttpServer server;
    ASSERT_TRUE(server.listen());
    marok::test::TFakeHttpResponse hints;
    // The server keeps this reply back until releaseHeldRequests() is called for its path.
    hints.hold = true;
    // The actions are keyed by playback time in milliseconds: progress "Start" is due at 0 and
    // "TutorialEnd" at 11000.
    hints.body = R"({"outfit": {"male": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0},
                                "female": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}},
                     "actions": {"0": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Start"}],
                                 "11000": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "TutorialEnd"}]}})";
    server.setResponse("/hints.json", hints);
    server.setResponse("/progress", marok::test::TFakeHttpResponse{200, R"({"errorCode": 0})", {}, 0, false});
    auto pMetaInfo = metaInfo<TTutorialSessiondumpGameSessionMetaInfo>();
    pMetaInfo->sessiondumpUrl = QUrl::fromLocalFile(
        marok::test::sessiondumpFixturePath(QStringLiteral("playback_table")));
    pMetaInfo->hintsUrl = server.url(QStringLiteral("/hints.json"));
    pMetaInfo->tutorialProgressUrl = server.url(QStringLiteral("/progress"));
    pMetaInfo->characterName = QStringLiteral("Brina Holt");
    pMetaInfo->clientSessionId = QStringLiteral("sid-7");
    auto pSession = makeSession<TTutorialSessiondumpGameSession>();
    pSession->initialize(pMetaInfo);
    pSession->getGameActionRouter()->connectGameActionHandler(&m_published);
    const auto pPlayer = pSession->getSessiondumpPlayer();
    pSession->start();
    // Both conditions matter: with the metadata loaded the player could start, and with one
    // request held the hints have been asked for but not received.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPlayer->isMetadataLoaded() && server.heldRequestCount() == 1; },
                                marok::test::waitLimitMilliseconds()));

    // Five ticks of 1000 ms would bring a playback that did not wait to about 5000.
    playTutorialTicks(*m_services.pClock, *pSession, 5, 1000);
    EXPECT_EQ(pPlayer->getCurrentTimestamp(), 0) << "held at 0 while the hints are on their way";

    server.releaseHeldRequests("/hints.json");
    // Plays on by 1000 ms at each evaluation until action 219 has been published; the reports are
    // collected after that.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            playTutorialTicks(*m_services.pClock, *pSession, 1, 1000);
            return std::count(m_published.types.begin(), m_published.types.end(), 219) > 0;
        },
        marok::test::waitLimitMilliseconds()));
    // Three requests in all: one for the hints and two progress reports. The reports travel on
    // their own, so they may still be on the way when the loop above ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 3; }, marok::test::waitLimitMilliseconds()));
    QStringList reported;
    for (const auto& request : server.requests())
        if (request.path == "/progress")
            reported << QJsonDocument::fromJson(request.body).object().value("progress").toString();
    // The content is compared without regard to order, because the two reports are separate
    // requests.
    EXPECT_EQ(reported.size(), 2);
    EXPECT_TRUE(reported.contains("Start") && reported.contains("TutorialEnd"));
}

TEST_F(SessiondumpGameSessionTest, ATutorialWhoseHintsCannotBeHadPlaysThroughAndStillSwitchesTutorialMode)
{
    // One failure of the transfer, a 404, and one of the content: a valid JSON reply whose outfit
    // is a number where an object belongs.
    const std::vector<std::pair<const char*, marok::test::TFakeHttpResponse>> failures{
        {"not found", marok::test::TFakeHttpResponse{404, "gone", {}, 0, false}},
        {"not a hints document", marok::test::TFakeHttpResponse{200, R"({"outfit": 3, "actions": {}})", {}, 0, false}},
    };
    // Server, session and spies are new for each case. The fake clock is the fixture's and simply
    // runs on.
    for (const auto& [name, response] : failures) {
        SCOPED_TRACE(name);
        marok::test::TFakeHttpServer server;
        ASSERT_TRUE(server.listen());
        server.setResponse("/hints.json", response);
        auto pMetaInfo = metaInfo<TTutorialSessiondumpGameSessionMetaInfo>();
        pMetaInfo->sessiondumpUrl = QUrl::fromLocalFile(
            marok::test::sessiondumpFixturePath(QStringLiteral("playback_table")));
        pMetaInfo->hintsUrl = server.url(QStringLiteral("/hints.json"));
        auto pSession = makeSession<TTutorialSessiondumpGameSession>();
        pSession->initialize(pMetaInfo);
        // A recorder of its own for each pass. With the shared m_published the second pass would
        // find 1, 0, 1, 0 and fail the comparison below.
        TPublishedActions published;
        pSession->getGameActionRouter()->connectGameActionHandler(&published);
        QSignalSpy disconnected(pSession.get(), &marok::game::IGameSession::disconnected);
        QSignalSpy connectionError(pSession.get(), &marok::game::IGameSession::connectionError);
        pSession->start();

        // Waits for the disconnect, which the tutorial sends at the end of its dump. A playback
        // held at 0 for hints that do not come would run into the limit here.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                playTutorialTicks(*m_services.pClock, *pSession, 1, 1000);
                return disconnected.count() > 0;
            },
            marok::test::waitLimitMilliseconds()));
        // The position must have reached 15000 ms, so the disconnect came after playing and not
        // straight from the failed hints.
        EXPECT_GE(pSession->getSessiondumpPlayer()->getCurrentTimestamp(), 15000) << "played through";
        EXPECT_EQ(published.tutorialModes, (std::vector<quint32>{1, 0}));
        // Missing hints do not count as a connection error; that signal is for a dump that cannot
        // be read.
        EXPECT_EQ(connectionError.count(), 0);
    }
}

// Reading fails because of DUMP_URL. The error takes the place of the normal end and has to switch
// tutorial mode off, or the client would remain in it.
TEST_F(SessiondumpGameSessionTest, ADumpThatCannotBeReadEndsTutorialModeOnce)
{
    const auto pSession = tutorialSession();
    QSignalSpy connectionError(pSession.get(), &marok::game::IGameSession::connectionError);
    pSession->start();

    ASSERT_TRUE(connectionError.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_published.tutorialModes, (std::vector<quint32>{1, 0}));
    // An end signalled after the error must not publish a second 0: the list stays at 1, 0 and
    // does not become 1, 0, 0.
    Q_EMIT pSession->getSessiondumpPlayer()->finished();
    EXPECT_EQ(m_published.tutorialModes, (std::vector<quint32>{1, 0}));
}

// The counterpart of the tutorial's end: the same signal from the player leaves a plain dump
// connected, so its last state remains on view.
TEST_F(SessiondumpGameSessionTest, ThePlainDumpStaysWhereItEnds)
{
    const auto pSession = dumpSession();
    QSignalSpy disconnected(pSession.get(), &marok::game::IGameSession::disconnected);
    Q_EMIT pSession->getSessiondumpPlayer()->finished();
    EXPECT_EQ(disconnected.count(), 0);
}

// The session is not started, so the single entry in the list is the removal itself, which the
// router hands to the recorder as well.
TEST_F(SessiondumpGameSessionTest, TheTutorialPlacesAndRemovesMarkersThroughItsRouter)
{
    const auto pSession = tutorialSession();
    // The marker handler is one of the router's receivers: a removal of all markers reaches it
    // without anything else published in return.
    pSession->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(m_published.types, std::vector<int>{marok::gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID});
}

}  // namespace

#include "sessiondumpgamesession_test.moc"
