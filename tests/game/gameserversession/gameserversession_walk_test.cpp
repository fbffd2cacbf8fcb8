// Walking in the live session, from the player's game actions to the bytes of the client
// messages, frame by frame on the session's fake clock. The world is arranged on the session's
// own storages; the server's answers (logins, position reports, snap-backs, stops) come through
// the session's queue and its real handlers.
#include "livesession.h"

#include "clientmessagebytes.h"
#include "kitappearances.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "chat/chatmessagemode.h"
#include "chat/textstorage.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gameactionrouter.h"
#include "game/playerdata.h"
#include "gameactions/creatureactions.h"
#include "input/playermovementintent.h"
#include "input/playermovementintenthandler.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolmessagequeue.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QColor>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace marok::protobuf::protocol;
using marok::creatures::ECreatureMoveDirection;
using marok::worldmap::TWorldMapCoordinate;

constexpr quint32 PLAYER_ID = 0x10000001;
constexpr quint32 OTHER_ID = 0x40000002;
// Ground of the kit that the player enters at once (speed 150, steps of 20 ms below).
constexpr quint32 FLAGSTONE = 101;
// Ground that automatic walking does not enter before the server has moved the player (speed
// 300, steps of 40 ms): each step waits for the server's position report.
constexpr quint32 MARSH = 125;
constexpr quint32 STONE_WALL = 119;
const TWorldMapCoordinate HOME(1000, 1000, 7);
constexpr int WORLD_RADIUS = 20;
constexpr qint64 FRAME_MS = 10;

const char* const GO_NORTH = "65";
const char* const GO_SOUTH = "67";
const char* const STOP = "69";
const char* const ROTATE_NORTH = "6f";
const char* const FOUR_EAST = "640401010101";
const char* const EIGHT_EAST = "64080101010101010101";

std::shared_ptr<marok::appearances::TAppearancesManager> kitAppearances()
{
    return marok::test::appearances::sharedKitAppearances();
}

template <typename Body>
marok::protobuf::TGameserverMessagePointer serverEnvelope(const Body& body)
{
    auto pEnvelope = std::make_shared<GameserverMessage>();
    pEnvelope->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(Body::kExtensionFieldNumber));
    *pEnvelope->MutableExtension(Body::extension) = body;
    return pEnvelope;
}

// One client message as it left the session, at the session clock's time.
struct TSent
{
    qint64 at;
    QString bytes;
    bool operator==(const TSent& other) const { return at == other.at && bytes == other.bytes; }
};

void PrintTo(const TSent& sent, std::ostream* pStream)
{
    *pStream << sent.at << ":" << sent.bytes.toStdString();
}

class GameserverGameSessionWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.pAppearancesManager = kitAppearances();
        m_services.pAppearanceInstanceFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
            m_services.pAppearancesManager);
        m_services.pClock->setMilliseconds(START);
        m_sent.clear();
        m_pPlayer.reset();
        m_pSession = std::make_shared<marok::test::TLiveSession>(m_services);
        m_pSession->initialize(marok::test::liveMetaInfo());
        m_pTiles = std::make_shared<marok::minimap::TMinimapTileStorage>();
        m_pSession->setMinimapStorages(m_pTiles, nullptr, nullptr);
        QObject::connect(
            m_pSession->getProtocolMessageQueue().get(),
            &marok::protocol::TProtocolMessageQueue::clientMessageReadyToProcess, m_pSession.get(),
            [this](const marok::protobuf::TGameclientMessagePointer& pEnvelope) {
                m_sent.push_back(
                    {now() - START, QString::fromLatin1(marok::test::translatedClientMessage(pEnvelope).toHex())});
            });
    }

    // A square of one ground around HOME with the player standing on HOME; the server's login
    // names the player and a speed formula that makes every step last ground speed / 7.5 ms.
    void buildWorld(quint32 ground)
    {
        const auto pMap = m_pSession->getWorldMapStorage();
        pMap->setStoredVolume(marok::worldmap::TWorldMapCuboid(
            TWorldMapCoordinate(HOME.x - WORLD_RADIUS, HOME.y - WORLD_RADIUS, HOME.z),
            marok::worldmap::TWorldMapExtent(2 * WORLD_RADIUS + 1, 2 * WORLD_RADIUS + 1, 1)));
        for (int y = HOME.y - WORLD_RADIUS; y <= HOME.y + WORLD_RADIUS; ++y)
            for (int x = HOME.x - WORLD_RADIUS; x <= HOME.x + WORLD_RADIUS; ++x)
                putObject(TWorldMapCoordinate(x, y, HOME.z), ground);

        GameserverMessageLoginSuccess login;
        login.set_player_creature_id(PLAYER_ID);
        login.set_beat_duration(1);
        login.set_speed_formula_a(0);
        login.set_speed_formula_b(1);
        login.set_speed_formula_c(7500);
        receive(login);
        m_pPlayer = m_pSession->getCreatureStorage()->createCreature(PLAYER_ID);
        m_pPlayer->setSpeed(100);
        // As the creature handler does when the server first shows the player.
        m_pSession->getCreatureStorage()->announcePlayer(m_pPlayer);
        pMap->addCreaturePlaceholder(m_pPlayer->getPlaceholderInstance(), HOME);
        ASSERT_EQ(m_pSession->m_pPlayerMovementIntentHandler->getPlayerCreature().lock(), m_pPlayer);
        // What the login itself sent (the character's tactics) is not walking.
        m_sent.clear();
    }

    void putObject(const TWorldMapCoordinate& field, quint32 type)
    {
        const auto pField = m_pSession->getWorldMapStorage()->getOrCreateField(field);
        ASSERT_TRUE(pField);
        pField->addAppearanceInstance(m_services.pAppearanceInstanceFactory->createObject(type, field, {}));
    }

    template <typename Body>
    void receive(const Body& body)
    {
        m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(serverEnvelope(body));
    }

    // The server reports the player one field further: the creature's own move message.
    void reportPlayerAt(const TWorldMapCoordinate& to)
    {
        const TWorldMapCoordinate from = m_pPlayer->getPosition();
        const auto pField = m_pSession->getWorldMapStorage()->getField(from);
        ASSERT_TRUE(pField);
        GameserverMessageMoveCreature move;
        marok::protocol::setProtobufCoordinate(*move.mutable_from_position(), from);
        move.set_from_stack_position(pField->getStackPosition(m_pPlayer->getPlaceholderInstance()));
        marok::protocol::setProtobufCoordinate(*move.mutable_to_position(), to);
        receive(move);
        ASSERT_EQ(m_pPlayer->getPosition(), to);
    }

    void snapBack(CREATURE_DIRECTION direction)
    {
        GameserverMessageSnapBack message;
        message.set_direction(direction);
        receive(message);
    }

    void publish(std::shared_ptr<marok::gameactions::IGameAction> pAction)
    {
        m_pSession->getGameActionRouter()->handleGameAction(std::move(pAction));
    }

    void click(int dx, int dy, int dz = 0)
    {
        publish(marok::input::createMoveToCoordinateGameAction(
            TWorldMapCoordinate(HOME.x + dx, HOME.y + dy, HOME.z + dz), false));
    }

    void clickAt(const TWorldMapCoordinate& field)
    {
        publish(marok::input::createMoveToCoordinateGameAction(field, false));
    }

    void intent(std::shared_ptr<marok::input::TPlayerMovementIntent> pIntent)
    {
        publish(std::make_shared<marok::input::TGameActionPlayerMovementIntent>(std::move(pIntent)));
    }

    qint64 now() const { return m_services.pClock->currentTimestampMilliseconds(); }

    // One frame as the game client runs it: the session's frame (whose hook updates the
    // movement), the client's two wake-ups of the movement and the wake-up after the swap.
    void frame()
    {
        m_services.pClock->advanceMilliseconds(FRAME_MS);
        m_pSession->onPrepareNextFrameToRender(now());
        m_pSession->wakeUpPlayerMovementIntentHandler();
        m_pSession->wakeUpPlayerMovementIntentHandler();
        m_pSession->wakeUpPlayerMovementIntentHandler();
    }

    void framesFor(qint64 milliseconds)
    {
        for (const qint64 end = now() + milliseconds; now() < end;)
            frame();
    }

    QStringList bytesSent() const
    {
        QStringList bytes;
        for (const TSent& sent : m_sent)
            bytes << sent.bytes;
        return bytes;
    }

    // The first byte of each message sent.
    QStringList opcodesSent() const
    {
        QStringList opcodes;
        for (const TSent& sent : m_sent)
            opcodes << sent.bytes.left(2);
        return opcodes;
    }

    static constexpr qint64 START = 100000;
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TLiveSession> m_pSession;
    std::shared_ptr<marok::minimap::TMinimapTileStorage> m_pTiles;
    std::shared_ptr<marok::creatures::TCreature> m_pPlayer;
    std::vector<TSent> m_sent;
};

TEST_F(GameserverGameSessionWalk, AClickSendsOnePathMessageAndANeighbourTheSingleStep)
{
    buildWorld(FLAGSTONE);
    click(4, 0);
    framesFor(500);
    click(4, 1);
    framesFor(500);

    EXPECT_EQ(bytesSent(), QStringList({FOUR_EAST, GO_SOUTH}));
    EXPECT_EQ(m_pPlayer->getPosition(), TWorldMapCoordinate(HOME.x + 4, HOME.y + 1, HOME.z));
}

TEST_F(GameserverGameSessionWalk, AFarClickSendsEightStepsAndTheNextPieceWhenTheServerHasWalkedUpToTheLast)
{
    buildWorld(MARSH);
    click(30, 0);
    EXPECT_EQ(bytesSent(), QStringList({EIGHT_EAST}));

    // Without the server's reports the player stays and nothing more is sent.
    framesFor(1000);
    EXPECT_EQ(bytesSent(), QStringList({EIGHT_EAST}));
    EXPECT_EQ(m_pPlayer->getPosition(), HOME);

    // Each report lets the next step start; once the eighth has started, the next piece is
    // asked for from where it ends.
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        reportPlayerAt(TWorldMapCoordinate(HOME.x + step, HOME.y, HOME.z));
        framesFor(100);
        EXPECT_EQ(m_sent.size(), step < 7 ? 1u : 2u);
    }
    EXPECT_EQ(bytesSent(), QStringList({EIGHT_EAST, EIGHT_EAST}));
}

TEST_F(GameserverGameSessionWalk, HoldingAKeyRepeatsTheStepAfterTheDelayAndThenEveryFiftyMilliseconds)
{
    struct TCase
    {
        const char* name;
        bool defaultDelay;
        int delayMs;
        std::vector<qint64> sentAt;
    };
    for (const TCase& testCase :
         {TCase{"default delay", true, 1000, {0, 260, 320, 380}}, TCase{"own delay", false, 300, {0, 310, 370}}}) {
        SCOPED_TRACE(testCase.name);
        TearDown();
        SetUp();
        m_services.pClientOptions->setBoolOption(marok::config::EClientOption::KeyboardDelayUseDefault,
                                                 testCase.defaultDelay);
        m_services.pClientOptions->setIntOption(marok::config::EClientOption::KeyboardDelayMs, testCase.delayMs);
        buildWorld(FLAGSTONE);

        intent(std::make_shared<marok::input::TMovementIntentDirection>(ECreatureMoveDirection::North));
        framesFor(400);
        intent(std::make_shared<marok::input::TMovementIntentStop>());
        framesFor(400);

        std::vector<TSent> expected;
        for (const qint64 at : testCase.sentAt)
            expected.push_back({at, GO_NORTH});
        EXPECT_EQ(m_sent, expected);
        EXPECT_EQ(m_pPlayer->getPosition(), TWorldMapCoordinate(HOME.x, HOME.y - int(testCase.sentAt.size()), HOME.z));
    }
}

TEST_F(GameserverGameSessionWalk, WalkingOnInTheDirectionJustTurnedToRepeatsAtOnce)
{
    buildWorld(FLAGSTONE);
    intent(std::make_shared<marok::input::TMovementIntentRotate>(0));
    frame();
    intent(std::make_shared<marok::input::TMovementIntentDirection>(ECreatureMoveDirection::North));
    framesFor(100);
    intent(std::make_shared<marok::input::TMovementIntentStop>());
    framesFor(200);

    EXPECT_EQ(m_sent, (std::vector<TSent>{{0, ROTATE_NORTH}, {10, GO_NORTH}, {70, GO_NORTH}}));
}

TEST_F(GameserverGameSessionWalk, ASecondClickStopsTheWalkOnceAndFurtherClicksWaitForTheServer)
{
    buildWorld(FLAGSTONE);
    click(30, 0);
    framesFor(50);

    click(0, 10);
    click(0, -10);
    framesFor(100);
    EXPECT_EQ(bytesSent(), QStringList({EIGHT_EAST, STOP}));

    receive(GameserverMessageStop());
    const TWorldMapCoordinate position = m_pPlayer->getPosition();
    clickAt(TWorldMapCoordinate(position.x, position.y - 1, position.z));
    EXPECT_EQ(bytesSent(), QStringList({EIGHT_EAST, STOP, GO_NORTH}));
}

// The server's stop ends the walk where the server has the player: steps predicted on the
// client that the server never confirmed are taken back, wherever the walk had got to.
TEST_F(GameserverGameSessionWalk, AServerStopTakesBackThePredictedStepsTheServerNeverConfirmed)
{
    for (const int confirmedSteps : {0, 1}) {
        SCOPED_TRACE(confirmedSteps);
        TearDown();
        SetUp();
        buildWorld(FLAGSTONE);
        TWorldMapCoordinate serverPosition = HOME;
        for (int step = 0; step < confirmedSteps; ++step) {
            serverPosition = TWorldMapCoordinate(serverPosition.x, serverPosition.y + 1, serverPosition.z);
            reportPlayerAt(serverPosition);
        }
        clickAt(TWorldMapCoordinate(serverPosition.x + 4, serverPosition.y, serverPosition.z));
        framesFor(100);
        ASSERT_NE(m_pPlayer->getPosition(), serverPosition) << "the client predicted no step";

        receive(GameserverMessageStop());
        EXPECT_EQ(m_pPlayer->getPosition(), serverPosition);
        int x = 0, y = 0, z = 0;
        m_pSession->m_pPlayerMovementIntentHandler->getPredictedPosition(x, y, z);
        EXPECT_EQ(TWorldMapCoordinate(x, y, z), serverPosition);
        const auto pField = m_pSession->getWorldMapStorage()->getField(serverPosition);
        EXPECT_NE(pField->getStackPosition(m_pPlayer->getPlaceholderInstance()),
                  marok::worldmap::TWorldMapField::NO_STACK_POSITION);
    }
}

TEST_F(GameserverGameSessionWalk, ASnapBackTurnsThePlayerAndResendsUntilTheSixteenthOnTheSameField)
{
    buildWorld(MARSH);
    click(4, 0);
    for (int count = 1; count <= 16; ++count) {
        snapBack(CREATURE_DIRECTION_NORTH);
        frame();
    }
    framesFor(500);

    // The click's path and one for each of the first fifteen snap-backs.
    QStringList expected;
    for (int count = 0; count < 16; ++count)
        expected << FOUR_EAST;
    EXPECT_EQ(bytesSent(), expected);
    EXPECT_EQ(m_pPlayer->getDirection(), 0u);
    EXPECT_EQ(m_pPlayer->getPosition(), HOME);
    // A new click starts a new walk.
    click(0, 1);
    EXPECT_EQ(bytesSent().last(), GO_SOUTH);
}

TEST_F(GameserverGameSessionWalk, AJumpReportedByTheServerEndsTheWalk)
{
    buildWorld(MARSH);
    click(30, 0);
    reportPlayerAt(TWorldMapCoordinate(HOME.x + 5, HOME.y + 3, HOME.z));
    framesFor(1000);
    EXPECT_EQ(bytesSent(), QStringList({EIGHT_EAST}));

    clickAt(TWorldMapCoordinate(HOME.x + 5, HOME.y + 4, HOME.z));
    EXPECT_EQ(bytesSent(), QStringList({EIGHT_EAST, GO_SOUTH}));
}

TEST_F(GameserverGameSessionWalk, AWalkThatCannotStartShowsWhyInTheFailureColourAndSendsNothing)
{
    struct TCase
    {
        const char* name;
        int dx;
        int dy;
        int dz;
        QString text;
    };
    for (const TCase& testCase :
         {TCase{"a wall on the map", 3, 0, 0, "sorry_not_possible"}, TCase{"a floor up", 3, 0, -1, "first_go_upstairs"},
          TCase{"a walled-in field", -5, 5, 0, "there_is_no_way"}}) {
        SCOPED_TRACE(testCase.name);
        TearDown();
        SetUp();
        buildWorld(FLAGSTONE);
        putObject(TWorldMapCoordinate(HOME.x + 3, HOME.y, HOME.z), STONE_WALL);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx != 0 || dy != 0)
                    m_pTiles->setFieldData(TWorldMapCoordinate(HOME.x - 5 + dx, HOME.y + 5 + dy, HOME.z), QColor(), 0,
                                           true, false);

        click(testCase.dx, testCase.dy, testCase.dz);
        framesFor(100);

        EXPECT_TRUE(m_sent.empty());
        const auto pTexts = m_pSession->getTextStorage();
        EXPECT_EQ(pTexts->getStatusLineMessageText(), testCase.text);
        EXPECT_EQ(pTexts->getStatusLineMessageColor(),
                  marok::chat::getTextOverlayColor(marok::chat::EChatmessageMode::FAILURE));
    }
}

TEST_F(GameserverGameSessionWalk, ARootedOrFearedPlayerIgnoresWalkRequests)
{
    for (const int state : {19, 20}) {
        SCOPED_TRACE(state);
        TearDown();
        SetUp();
        buildWorld(FLAGSTONE);
        m_pSession->getPlayerData()->setPlayerStates({state});
        click(4, 0);
        intent(std::make_shared<marok::input::TMovementIntentDirection>(ECreatureMoveDirection::North));
        framesFor(400);

        EXPECT_TRUE(m_sent.empty());
        EXPECT_EQ(m_pPlayer->getPosition(), HOME);
        EXPECT_FALSE(m_pSession->getTextStorage()->isStatusLineMessageVisible());
    }
}

TEST_F(GameserverGameSessionWalk, WalkingCancelsFollowingAndAChaseTheClientDoesNotKeep)
{
    struct TCase
    {
        const char* name;
        int creatureAction;
        bool autoChase;
        QStringList opcodes;
    };
    // Follow (a2) is dropped with a follow to nobody before the path (64); an attack (a1) with
    // chase mode on changes the tactics (a0) instead, unless the client chases on its own.
    for (const TCase& testCase :
         {TCase{"following", 35, false, {"a2", "a2", "64"}}, TCase{"attacking", 33, false, {"a1", "a0", "64"}},
          TCase{"attacking with auto chase", 33, true, {"a1", "64"}}}) {
        SCOPED_TRACE(testCase.name);
        TearDown();
        SetUp();
        m_services.pClientOptions->setBoolOption(marok::config::EClientOption::AutoChaseEnabled, testCase.autoChase);
        buildWorld(FLAGSTONE);
        m_pSession->getCreatureStorage()->createCreature(OTHER_ID);
        m_pSession->getPlayerData()->setChaseMode(1);
        publish(std::make_shared<marok::gameactions::TGameActionCreature>(testCase.creatureAction, OTHER_ID));
        click(4, 0);

        EXPECT_EQ(opcodesSent(), testCase.opcodes);
        EXPECT_EQ(bytesSent().last(), FOUR_EAST);
        EXPECT_EQ(m_pSession->getCreatureStorage()->getFollowTargetId(), 0u);
    }
}

}  // namespace

// A standing player lets the frames rest; a held key keeps them coming between the steps, as its
// repeat is taken by the frame's work, and they rest again once the walk is over.
TEST_F(GameserverGameSessionWalk, TheFramesRestWhileThePlayerStandsAndComeWhileAKeyWalksIt)
{
    // The light's clouds would change the picture by themselves.
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::LightEffectsEnabled, false);
    buildWorld(FLAGSTONE);
    framesFor(100);
    EXPECT_NE(m_pSession->msecUntilChangeByTime(), 0) << "standing";

    intent(std::make_shared<marok::input::TMovementIntentDirection>(ECreatureMoveDirection::North));
    for (const qint64 end = now() + 600; now() < end;) {
        frame();
        ASSERT_EQ(m_pSession->msecUntilChangeByTime(), 0) << "a held key, " << now() - end + 600 << " ms in";
    }
    intent(std::make_shared<marok::input::TMovementIntentStop>());
    framesFor(1000);
    EXPECT_NE(m_pSession->msecUntilChangeByTime(), 0) << "after the walk";
    EXPECT_NE(m_pPlayer->getPosition(), HOME) << "the key walked the player";
}
