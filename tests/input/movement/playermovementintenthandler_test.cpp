// The movement intent handler on a fake clock and a fake world of open ground, with every
// message it sends recorded in order.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/creatureactions.h"
#include "input/iplayermovementworld.h"
#include "input/pathfinderdata.h"
#include "input/playermovementgameactionhandler.h"
#include "input/playermovementintent.h"
#include "input/playermovementintenthandler.h"
#include "main/fakeclock.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using marok::creatures::ECreatureMoveDirection;
using marok::input::EPlayerMovementIntentType;
using marok::input::TPlayerMovementIntentHandler;
using marok::worldmap::TWorldMapCoordinate;

// The world's player and the handler's last known position both begin here, so that the first step
// is seen as a move to a neighbouring field and not as a jump.
const TWorldMapCoordinate START(1000, 1000, 7);

class TOpenGround : public marok::input::IPathFinderData
{
public:
    // Open fields all cost the same, so a straight target gives a straight path. The world's
    // walkability() reads the same walls, which keeps the path search and the field check in
    // agreement.
    int waypointCost(const TWorldMapCoordinate& field) const override { return walls.count(field) ? 255 : 100; }
    const std::set<TWorldMapCoordinate>& blockedFields() const override { return blocked; }

    std::set<TWorldMapCoordinate> walls;
    std::set<TWorldMapCoordinate> blocked;
};

// Answers the handler's questions with fixed or settable values and records the turns and failure
// texts it asks for. A local move calls back into the handler before the handler's own call has
// returned.
class TFakeWorld : public marok::input::IPlayerMovementWorld
{
public:
    bool hasPlayer() const override { return true; }
    TWorldMapCoordinate playerPosition() const override { return position; }
    bool isPlayerDead() const override { return false; }
    bool isPlayerStepFinished() const override { return true; }
    void turnPlayer(quint8 direction) override { turns.push_back(direction); }
    void setKeepsWalkingLook(bool keeps) override { keepsWalkingLook = keeps; }
    // Like the creature, a local move reports the new position.
    void movePlayerLocally(const TWorldMapCoordinate&, const TWorldMapCoordinate& to) override { moveTo(to); }
    // The same duration for any pair of fields, which keeps the times in the tests easy to work
    // out.
    qint64 stepDelay(const TWorldMapCoordinate&, const TWorldMapCoordinate&) const override { return stepMs; }
    bool isStored(const TWorldMapCoordinate&) const override { return true; }
    bool hasField(const TWorldMapCoordinate&) const override { return true; }
    int walkability(const TWorldMapCoordinate& field) const override { return ground.walls.count(field) ? 1 : 0; }
    int groundSpeed(const TWorldMapCoordinate&) const override { return 100; }
    bool fieldFlag(const TWorldMapCoordinate&) const override { return false; }
    std::vector<int> playerStates() const override { return states; }
    quint32 followTargetId() const override { return followId; }
    quint32 attackTargetId() const override { return attackId; }
    marok::input::TPlayerTactics tactics() const override { return {2, 1, 1, 0}; }
    void showFailureText(const QString& text) override { texts.push_back(text.toStdString()); }
    const marok::input::IPathFinderData* pathData() const override { return &ground; }
    void refreshBlockedFields() override { }

    // Tests also call this directly for moves the handler did not ask for, such as being put back
    // or jumping away.
    void moveTo(const TWorldMapCoordinate& to)
    {
        // Set before the handler is told, so that it reads the new position if it asks the world
        // during the callback.
        position = to;
        if (pHandler)
            pHandler->onPlayerPositionUpdated(to);
    }

    TWorldMapCoordinate position = START;
    TOpenGround ground;
    // Tests that measure key repetition lower this to 5, so that the step's own duration does not
    // hide the keyboard delay.
    qint64 stepMs = 100;
    std::vector<int> states;
    quint32 followId = 0;
    quint32 attackId = 0;
    std::vector<quint8> turns;
    std::vector<std::string> texts;
    bool keepsWalkingLook = false;
    // Not owned, and null until the fixture sets it; without it a move changes the position but
    // reports nothing.
    TPlayerMovementIntentHandler* pHandler = nullptr;
};

// Writes one digit per step, so the text's length is the number of steps: "2222" is four steps
// east. North is 0, south 4 and west 6.
std::string directions(const std::vector<ECreatureMoveDirection>& path)
{
    std::string text;
    for (ECreatureMoveDirection step : path)
        text += std::to_string(int(step));
    return text;
}

class TMovementIntentHandlerTest : public testing::Test
{
protected:
    // Wires handler and world in both directions and turns every connected signal into a line of
    // m_sent. The lambdas run directly when a signal is emitted, so the lines stand in the order
    // of sending.
    TMovementIntentHandlerTest()
        : m_pClock(std::make_shared<marok::test::TFakeClock>(10000))
        , m_pOptions(std::make_shared<marok::config::TClientOptions>())
        , m_pWorld(std::make_shared<TFakeWorld>())
        , m_handler(nullptr, m_pOptions, m_pClock, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
        m_pWorld->pHandler = &m_handler;
        m_handler.setWorld(m_pWorld);
        m_handler.setLastKnownPosition(START);
        using H = TPlayerMovementIntentHandler;
        const std::pair<void (H::*)(), const char*> singles[] = {
            {&H::sendGoNorth, "GoNorth"},
            {&H::sendGoEast, "GoEast"},
            {&H::sendGoSouth, "GoSouth"},
            {&H::sendGoWest, "GoWest"},
            {&H::sendGoNorthEast, "GoNorthEast"},
            {&H::sendGoSouthEast, "GoSouthEast"},
            {&H::sendGoSouthWest, "GoSouthWest"},
            {&H::sendGoNorthWest, "GoNorthWest"},
            {&H::sendStop, "Stop"},
            {&H::sendRotateNorth, "RotateNorth"},
        };
        // The init-capture gives each lambda its own copy of the name; a structured binding cannot
        // be captured by name alone in C++17.
        for (const auto& [signal, name] : singles)
            QObject::connect(&m_handler, signal, [this, name = std::string(name)] { log(name); });
        QObject::connect(&m_handler, &H::sendGoPath,
                         [this](std::vector<ECreatureMoveDirection> path) { log("GoPath:" + directions(path)); });
        QObject::connect(&m_handler, &H::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             // An action is recorded by its type number alone.
                             log("Action:" + std::to_string(pAction->getType()));
                         });
    }

    void log(const std::string& message) { m_sent.push_back(message); }

    // Offsets count from where the player stands now and not from START. A click that starts a
    // walk moves the player one field at once, so a second click is measured from there.
    void click(int dx, int dy, int dz = 0)
    {
        const TWorldMapCoordinate target(m_pWorld->position.x + dx, m_pWorld->position.y + dy,
                                         m_pWorld->position.z + dz);
        m_handler.handleIntent(std::make_shared<marok::input::TMovementIntentTargetCoordinate>(target, true));
    }

    void press(ECreatureMoveDirection direction)
    {
        m_handler.handleIntent(std::make_shared<marok::input::TMovementIntentDirection>(direction));
    }

    // Frames every `stepMs` milliseconds; returns the clock offsets of the messages sent.
    std::vector<std::pair<qint64, std::string>> runFrames(qint64 durationMs, qint64 stepMs = 10)
    {
        std::vector<std::pair<qint64, std::string>> timed;
        const qint64 begin = m_pClock->currentTimestampMilliseconds();
        for (qint64 t = 0; t < durationMs; t += stepMs) {
            // The clock moves before the update, so the first frame is at `stepMs` and not at 0:
            // runFrames(420) has frames at 10, 20 and so on up to 420.
            m_pClock->advanceMilliseconds(stepMs);
            // Remembers how many messages there were, so that the ones this update added can be
            // given the frame's time.
            const std::size_t before = m_sent.size();
            m_handler.update();
            for (std::size_t i = before; i < m_sent.size(); ++i)
                timed.emplace_back(m_pClock->currentTimestampMilliseconds() - begin, m_sent[i]);
        }
        return timed;
    }

    std::shared_ptr<marok::test::TFakeClock> m_pClock;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    std::shared_ptr<TFakeWorld> m_pWorld;
    // Must stay below the clock and the options: members are initialized in the order of
    // declaration, and the handler's constructor receives both.
    TPlayerMovementIntentHandler m_handler;
    std::vector<std::string> m_sent;
};

using TSent = std::vector<std::string>;
using TTimed = std::vector<std::pair<qint64, std::string>>;

TEST_F(TMovementIntentHandlerTest, ClickFourFieldsAwaySendsOnePathAndANeighbourOneStep)
{
    click(4, 0);
    EXPECT_EQ(m_sent, (TSent{"GoPath:2222"}));
    EXPECT_TRUE(m_pWorld->keepsWalkingLook);
    m_sent.clear();
    // Without this the first walk would still be on, and the second click would ask for a stop
    // instead of sending a step.
    m_handler.resetWalk();
    click(0, 1);
    EXPECT_EQ(m_sent, (TSent{"GoSouth"}));
}

// One message carries at most eight steps. The first step is made locally at once, which is why
// the player stands on 1001 before any frame has run.
TEST_F(TMovementIntentHandlerTest, FarClickSendsEightStepsThenTheNextPieceWithoutANewClick)
{
    click(30, 0);
    EXPECT_EQ(m_sent, (TSent{"GoPath:22222222"}));
    EXPECT_EQ(m_pWorld->position, TWorldMapCoordinate(1001, 1000, 7));
    // Frames of 101 ms are a little longer than the step's 100 ms, so a step can be over by each
    // following frame.
    runFrames(1000, 101);
    ASSERT_GE(m_sent.size(), 2u);
    EXPECT_EQ(m_sent[1], "GoPath:22222222");
    // 1009 lies beyond the first piece, which ends at 1008, so the second piece is really being
    // walked.
    EXPECT_GE(m_pWorld->position.x, 1009);
}

// The key is reported once and the handler repeats it in update(). A repetition goes out on the
// first frame after the wait has passed, so with frames of 10 ms a wait of 50 shows as 60: 260,
// 320, 380 and so on.
TEST_F(TMovementIntentHandlerTest, HeldKeyStepsAtOnceThenAfterTheDelayThenEveryFiftyMilliseconds)
{
    m_pWorld->stepMs = 5;
    press(ECreatureMoveDirection::North);
    EXPECT_EQ(m_sent, (TSent{"GoNorth"}));
    const TTimed timed = runFrames(500);
    EXPECT_EQ(timed,
              (TTimed{{260, "GoNorth"}, {320, "GoNorth"}, {380, "GoNorth"}, {440, "GoNorth"}, {500, "GoNorth"}}));
}

TEST_F(TMovementIntentHandlerTest, WithoutTheDefaultDelayTheUsersDelayHolds)
{
    m_pWorld->stepMs = 5;
    // The user's value counts once the default is switched off. A delay of 400 then shows as 410,
    // and the 420 ms of frames end before the next repetition could come.
    m_pOptions->setBoolOption(marok::config::EClientOption::KeyboardDelayUseDefault, false);
    m_pOptions->setIntOption(marok::config::EClientOption::KeyboardDelayMs, 400);
    press(ECreatureMoveDirection::North);
    const TTimed timed = runFrames(420);
    EXPECT_EQ(timed, (TTimed{{410, "GoNorth"}}));
}

// The turn counts as the first press, so the step after it goes out at once and the next one
// follows after the short repetition wait, at 60 and not at 260.
TEST_F(TMovementIntentHandlerTest, TurningThenWalkingOnCountsAsARepetition)
{
    m_pWorld->stepMs = 5;
    m_handler.handleIntent(std::make_shared<marok::input::TMovementIntentRotate>(0));
    press(ECreatureMoveDirection::North);
    EXPECT_EQ(m_sent, (TSent{"RotateNorth", "GoNorth"}));
    const TTimed timed = runFrames(60);
    EXPECT_EQ(timed, (TTimed{{60, "GoNorth"}}));
}

TEST_F(TMovementIntentHandlerTest, SecondClickDuringAWalkSendsOneStopAndIgnoresClicksUntilAnswered)
{
    click(30, 0);
    runFrames(101, 101);
    m_sent.clear();
    // The first of these clicks asks for the stop. The other two come before an answer and send
    // nothing, not even a second Stop.
    click(0, 10);
    click(0, 12);
    click(3, 3);
    EXPECT_EQ(m_sent, (TSent{"Stop"}));
    // Plays the part of the answer to the stop; after it a click starts a walk again.
    m_handler.clearPathAndTarget();
    m_sent.clear();
    click(0, 3);
    EXPECT_EQ(m_sent, (TSent{"GoPath:444"}));
}

TEST_F(TMovementIntentHandlerTest, SnapBackTurnsTheCreatureAndResends)
{
    click(4, 0);
    ASSERT_EQ(m_sent, (TSent{"GoPath:2222"}));
    // Undoes the local first step, so that the player is four fields from the target again and the
    // full path "2222" is sent a second time. The position has to be back before the snap back is
    // reported.
    m_pWorld->moveTo(START);
    m_handler.onSnapBack(1);
    runFrames(200);
    EXPECT_EQ(m_pWorld->turns, (std::vector<quint8>{1}));
    ASSERT_GE(m_sent.size(), 2u);
    EXPECT_EQ(m_sent[1], "GoPath:2222");
}

TEST_F(TMovementIntentHandlerTest, SixteenthSnapBackOnOneFieldEndsTheWalkAndStopsFollowing)
{
    click(30, 0);
    m_pWorld->moveTo(START);
    // Reports fifteen snap backs on the same field, one short of the limit.
    for (int i = 1; i < 16; ++i)
        m_handler.onSnapBack(2);
    EXPECT_EQ(std::count(m_sent.begin(), m_sent.end(), "Action:36"), 0);
    // The sixteenth ends the walk and publishes action 36 once. The quiet frames afterwards show
    // that the far target was forgotten too.
    m_handler.onSnapBack(2);
    EXPECT_EQ(std::count(m_sent.begin(), m_sent.end(), "Action:36"), 1);
    m_sent.clear();
    runFrames(500);
    EXPECT_EQ(m_sent, TSent{});
}

TEST_F(TMovementIntentHandlerTest, JumpResetsTheWalk)
{
    click(30, 0);
    // The click's local step put the player on 1001, so this is a move of nine fields. It cannot
    // be a step of the walk, and the remaining path and target are dropped.
    m_pWorld->moveTo(TWorldMapCoordinate(1010, 1000, 7));
    EXPECT_EQ(m_handler.getPathLength(), 0);
    m_sent.clear();
    runFrames(500);
    EXPECT_EQ(m_sent, TSent{});
}

TEST_F(TMovementIntentHandlerTest, FailuresShowTheirTextAndSendNothing)
{
    m_pWorld->ground.walls.insert(TWorldMapCoordinate(1003, 1000, 7));
    // Here the target itself is a wall.
    click(3, 0);
    // This target is one floor away, as z drops from 7 to 6; the text tells the player to change
    // floors first.
    click(2, 2, -1);
    for (int x = 1019; x <= 1021; ++x)
        for (int y = 999; y <= 1001; ++y)
            if (x != 1020 || y != 1000)
                m_pWorld->ground.walls.insert(TWorldMapCoordinate(x, y, 7));
    // The target field 1020 is open, but all eight fields around it are walls, so it is the path
    // search that fails. The failed clicks did not move the player, hence the offset still counts
    // from 1000.
    click(20, 0);
    EXPECT_EQ(m_pWorld->texts,
              (std::vector<std::string>{"sorry_not_possible", "first_go_upstairs", "there_is_no_way"}));
    EXPECT_EQ(m_sent, TSent{});
}

TEST_F(TMovementIntentHandlerTest, RootedOrFearedIgnoresRequests)
{
    // Both states run on the same handler, so the second pass also relies on the first one having
    // started no walk.
    for (int state : {19, 20}) {
        m_pWorld->states = {state};
        click(4, 0);
        press(ECreatureMoveDirection::East);
        EXPECT_EQ(m_sent, TSent{}) << state;
    }
}

// The messages that end following or chasing come before the path. With a follow target they are
// 36 and 34, with an attack target 229.
TEST_F(TMovementIntentHandlerTest, WalkingCancelsFollowingAndChasing)
{
    m_pWorld->followId = 77;
    click(4, 0);
    EXPECT_EQ(m_sent, (TSent{"Action:36", "Action:34", "GoPath:2222"}));
    m_handler.resetWalk();
    m_sent.clear();
    m_pWorld->followId = 0;
    m_pWorld->attackId = 78;
    click(-3, 0);
    EXPECT_EQ(m_sent, (TSent{"Action:229", "GoPath:666"}));
    m_handler.resetWalk();
    m_sent.clear();
    // With this option on, the attack target 78 is still set, but walking sends no action for it.
    m_pOptions->setBoolOption(marok::config::EClientOption::AutoChaseEnabled, true);
    click(0, -3);
    EXPECT_EQ(m_sent, (TSent{"GoPath:000"}));
}

TEST_F(TMovementIntentHandlerTest, MovementActionsPublishWalkStartAndClearTheWalkWhenPointless)
{
    // The handler is a member of the fixture, so the shared pointer gets a deleter that does
    // nothing; the default one would delete an object that was not allocated on its own.
    auto pShared = std::shared_ptr<TPlayerMovementIntentHandler>(&m_handler, [](TPlayerMovementIntentHandler*) {});
    marok::input::TPlayerMovementGameActionHandler actions(pShared);
    // Logs into the same list as the handler's own signals, so the check below also covers the
    // order between the two objects: the action handler's 146 comes before the path.
    QObject::connect(&actions, &marok::input::TPlayerMovementGameActionHandler::publishGameAction,
                     [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                         log("Action:" + std::to_string(pAction->getType()));
                     });
    QObject::connect(&actions, &marok::input::TPlayerMovementGameActionHandler::sendCancel, [this] { log("Cancel"); });
    actions.handleGameAction(std::make_shared<marok::input::TGameActionPlayerMovementIntent>(
        std::make_shared<marok::input::TMovementIntentTargetCoordinate>(TWorldMapCoordinate(1030, 1000, 7), true)));
    EXPECT_EQ(m_sent, (TSent{"Action:146", "Action:36", "GoPath:22222222"}));
    // An action of another kind makes the walk pointless, which shows as a path length of 0.
    actions.handleGameAction(std::make_shared<marok::gameactions::TGameActionCreature>(33, 5));
    EXPECT_EQ(m_handler.getPathLength(), 0);
    m_sent.clear();
    // Action 192 sends one cancel and the null action after it is ignored, so a single line is
    // expected for both calls.
    actions.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(192));
    actions.handleGameAction(nullptr);
    EXPECT_EQ(m_sent, (TSent{"Cancel"}));
}

}  // namespace
