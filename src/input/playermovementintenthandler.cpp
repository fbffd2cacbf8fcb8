/*
 * Turns movement intents into walk and turn signals and moves the player ahead of the server's
 * answers. handleIntent and the key repeat in update lead through goTo and walkTo to
 * recomputePath, which searches a path; takeNextStep then makes the first step locally and
 * sendNextMovement emits the path. Later steps are taken one by one as update finds the previous
 * one finished, while onPlayerPositionUpdated, onSnapBack and onServerStop bring the plan in line
 * with the reported state. They share m_target, m_path, m_stepsTaken and m_pendingStep, and
 * nothing walks until setWorld has supplied a world with path data.
 */
#include "input/playermovementintenthandler.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/combatactions.h"
#include "gameactions/creatureactions.h"
#include "input/iplayermovementworld.h"
#include "input/pathfinder.h"
#include "input/pathfinderdata.h"
#include "shared/clock/clockservice.h"

#include <QDebug>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace marok::input {

namespace {

using marok::creatures::ECreatureMoveDirection;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapExtent;

constexpr int PLAYER_STATE_ROOTED = 19;
constexpr int PLAYER_STATE_FEARED = 20;
constexpr int INTENT_STOP_FOLLOWING = 36;
constexpr int STOP_ATTACKING = 34;
constexpr int DEFAULT_KEY_DELAY_MS = 250;
constexpr int REPEAT_DELAY_MS = 50;
constexpr int SNAP_BACKS_BEFORE_GIVING_UP = 16;
constexpr int PATH_FINDER_EXCEPTION = -5;

// One row per walk command: the step it makes on the map, where x grows to the east and y to the
// south, and the move direction that stands for the same step.
struct TWalkCommand
{
    int command;
    int dx;
    int dy;
    bool diagonal;
    ECreatureMoveDirection direction;
};

constexpr TWalkCommand WALK_COMMANDS[] = {
    {268, 0, -1, false, ECreatureMoveDirection::North},     {269, -1, 0, false, ECreatureMoveDirection::West},
    {270, 1, 0, false, ECreatureMoveDirection::East},       {271, 0, 1, false, ECreatureMoveDirection::South},
    {278, -1, 1, true, ECreatureMoveDirection::SouthWest},  {279, 1, 1, true, ECreatureMoveDirection::SouthEast},
    {280, -1, -1, true, ECreatureMoveDirection::NorthWest}, {281, 1, -1, true, ECreatureMoveDirection::NorthEast},
};

// Rotation directions 0 north .. 3 west, as walk commands.
constexpr int ROTATION_WALK_COMMANDS[] = {268, 270, 271, 269};

// Returns a pointer into the static table, or null for a command without a row, so callers test it
// before use.
const TWalkCommand* findWalkCommand(int command)
{
    const auto found = std::find_if(std::begin(WALK_COMMANDS), std::end(WALK_COMMANDS),
                                    [command](const TWalkCommand& entry) { return entry.command == command; });
    return found != std::end(WALK_COMMANDS) ? found : nullptr;
}

const TWalkCommand* findWalkCommand(ECreatureMoveDirection direction)
{
    const auto found = std::find_if(std::begin(WALK_COMMANDS), std::end(WALK_COMMANDS),
                                    [direction](const TWalkCommand& entry) { return entry.direction == direction; });
    return found != std::end(WALK_COMMANDS) ? found : nullptr;
}

TWorldMapExtent unitStep(ECreatureMoveDirection direction)
{
    const TWalkCommand* pCommand = findWalkCommand(direction);
    return pCommand ? TWorldMapExtent(pCommand->dx, pCommand->dy, 0) : TWorldMapExtent(0, 0, 0);
}

TWorldMapCoordinate plus(const TWorldMapCoordinate& position, int dx, int dy)
{
    return TWorldMapCoordinate(position.x + dx, position.y + dy, position.z);
}

}  // namespace

// Starts with a Stop intent so that a current intent exists before the first handleIntent call.
// The world is not among the arguments; it comes through setWorld.
TPlayerMovementIntentHandler::TPlayerMovementIntentHandler(
    std::shared_ptr<marok::game::TPlayerMovementIntentHandlerConfiguration> pConfiguration,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<marok::chat::TTextStorage> pTextStorage,
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
    std::shared_ptr<QObject> pCharacterSettingsSection, std::shared_ptr<marok::game::TPlayerData> pPlayerData,
    QObject* pParent)
    : QObject(pParent)
    , m_pConfiguration(std::move(pConfiguration))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pCharacterSettingsSection(std::move(pCharacterSettingsSection))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pCurrentIntent(std::make_shared<TMovementIntentStop>())
{
}

TPlayerMovementIntentHandler::~TPlayerMovementIntentHandler() = default;

void TPlayerMovementIntentHandler::setMinimapTileStorage(
    std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage)
{
    m_pMinimapTileStorage = std::move(pTileStorage);
}

void TPlayerMovementIntentHandler::setWorld(std::shared_ptr<IPlayerMovementWorld> pWorld)
{
    m_pWorld = std::move(pWorld);
}

void TPlayerMovementIntentHandler::onTimedCallback() { }

// Without a clock the time stands at 0, so no time passes and a held key does not repeat.
qint64 TPlayerMovementIntentHandler::now() const
{
    return m_pClockService ? m_pClockService->currentTimestampMilliseconds() : 0;
}

void TPlayerMovementIntentHandler::handleIntent(std::shared_ptr<TPlayerMovementIntent> pIntent)
{
    if (!pIntent)
        return;
    const std::shared_ptr<TPlayerMovementIntent> pPrevious = m_pCurrentIntent;
    const bool hasPathData = m_pWorld && m_pWorld->pathData();
    // Without path data the request becomes a Stop, which also guarantees that the
    // TargetCoordinate case below has a world to call.
    m_pCurrentIntent = hasPathData ? pIntent : std::make_shared<TMovementIntentStop>();
    switch (m_pCurrentIntent->getIntentType()) {
    // Ends only the key repeat; a path already sent runs on.
    case Stop:
        m_repeatCommand = 0;
        break;
    case Direction: {
        // A walk in the direction just turned to counts as a repeat. After Rotate 1 (east),
        // m_repeatCommand becomes 270; a step east then raises m_repeatCount and the next repeat
        // waits 50 ms instead of the initial delay. For a step elsewhere executeWalkCommand
        // overwrites the value and starts at 0.
        if (pPrevious && pPrevious->getIntentType() == Rotate) {
            const int rotation = static_cast<const TMovementIntentRotate&>(*pPrevious).getDirection();
            if (rotation >= 0 && rotation < 4)
                m_repeatCommand = ROTATION_WALK_COMMANDS[rotation];
        }
        const auto& direction = static_cast<const TMovementIntentDirection&>(*m_pCurrentIntent);
        if (const TWalkCommand* pCommand = findWalkCommand(direction.getDirection()))
            executeWalkCommand(pCommand->command);
        break;
    }
    case Rotate:
        emitRotate(quint8(static_cast<const TMovementIntentRotate&>(*m_pCurrentIntent).getDirection()));
        m_repeatCommand = 0;
        break;
    case TargetCoordinate: {
        const auto& target = static_cast<const TMovementIntentTargetCoordinate&>(*m_pCurrentIntent);
        // Comes before goTo, which may search the path at once.
        m_pWorld->refreshBlockedFields();
        goTo(target.getTarget().x, target.getTarget().y, target.getTarget().z, target.getEnterUnpassableTarget(),
             false);
        break;
    }
    }
    updateWalkingLook(m_pCurrentIntent->getIntentType());
}

// Serves both a new key press and the repeat in update. A command equal to the last one raises
// m_repeatCount, which switches update from the initial delay to the short one; a different
// command starts over at 0.
void TPlayerMovementIntentHandler::executeWalkCommand(int command)
{
    m_repeatStart = now();
    if (command == m_repeatCommand) {
        ++m_repeatCount;
    } else {
        m_repeatCommand = command;
        m_repeatCount = 0;
    }
    performWalkCommand(command);
}

void TPlayerMovementIntentHandler::performWalkCommand(int command)
{
    const TWalkCommand* pCommand = findWalkCommand(command);
    if (!pCommand)
        return;
    int x = 0;
    int y = 0;
    int z = 0;
    // The target is counted from the predicted position, so a key pressed during an unconfirmed
    // step aims one field further: at (100,100) with (1,0) pending, command 270 asks for
    // (102,100).
    getPredictedPosition(x, y, z);
    goTo(x + pCommand->dx, y + pCommand->dy, z, true, pCommand->diagonal);
}

// Drives both the key repeat and the walk along the path, so it has to be called regularly.
void TPlayerMovementIntentHandler::update()
{
    if (!m_repeatStart)
        m_repeatStart = now();
    // With the default delay, a key newly pressed at 1000 ms repeats at the first update after
    // 1250 ms. That repeat sets m_repeatCount to 1, so the next one follows as soon as more than
    // 50 ms have passed since it.
    int delay = DEFAULT_KEY_DELAY_MS;
    if (m_pClientOptions && !m_pClientOptions->getBoolOption(marok::config::EClientOption::KeyboardDelayUseDefault))
        delay = m_pClientOptions->getIntOption(marok::config::EClientOption::KeyboardDelayMs);
    if (m_repeatCount > 0)
        delay = REPEAT_DELAY_MS;
    if (m_repeatCommand != 0 && now() - *m_repeatStart > delay)
        executeWalkCommand(m_repeatCommand);
    if (isTimeForNextStep())
        sendNextMovement();
}

// Adds the step still awaiting confirmation, so that new requests start where the player is about
// to be. Without a player the base is a default coordinate.
void TPlayerMovementIntentHandler::getPredictedPosition(int& x, int& y, int& z) const
{
    const TWorldMapCoordinate position = m_pWorld && m_pWorld->hasPlayer() ? m_pWorld->playerPosition()
                                                                           : TWorldMapCoordinate();
    x = position.x + m_pendingStep.dx;
    y = position.y + m_pendingStep.dy;
    z = position.z;
}

void TPlayerMovementIntentHandler::goTo(int x, int y, int z, bool enterUnpassableTarget, bool allowDirectDiagonal)
{
    const int result = walkTo(x, y, z, enterUnpassableTarget, allowDirectDiagonal);
    if (result == 1) {
        sendNextMovement();
    } else if (result == 2) {
        cancelChaseAndFollow();
        Q_EMIT sendStop();
    }
}

// Returns 1 when a new path has been prepared and must be sent, 2 when the path under way has to
// be stopped first, and 0 when there is nothing to send.
int TPlayerMovementIntentHandler::walkTo(int x, int y, int z, bool enterUnpassableTarget, bool allowDirectDiagonal)
{
    if (!m_pWorld)
        return 0;
    int px = 0;
    int py = 0;
    int pz = 0;
    getPredictedPosition(px, py, pz);
    const TWorldMapCoordinate requested(x, y, z);
    // Asking again for the current target, or for the field the player is about to stand on,
    // neither restarts the search nor stops the walk.
    if (requested == m_target || requested == TWorldMapCoordinate(px, py, pz))
        return 0;
    const std::vector<int> states = m_pWorld->playerStates();
    if (std::find(states.begin(), states.end(), PLAYER_STATE_ROOTED) != states.end()
        || std::find(states.begin(), states.end(), PLAYER_STATE_FEARED) != states.end())
        return 0;
    // Stored before the stop check below: while a stop is pending, a newer request still replaces
    // the target, and recomputePath heads for the latest one unless the target is cleared first.
    m_target = requested;
    m_enterUnpassableTarget = enterUnpassableTarget;
    m_allowDirectDiagonal = allowDirectDiagonal;

    int walkability = m_pWorld->walkability(requested);
    if (m_pWorld->hasPlayer()) {
        const TWorldMapCoordinate position = m_pWorld->playerPosition();
        const int dx = x - position.x;
        const int dy = y - position.y;
        if (z == position.z && std::abs(dx) + std::abs(dy) == 1) {
            // With |dx| + |dy| equal to 1 the offset matches one of the four straight rows, so an
            // entry is always found and pStep needs no end check.
            const TWalkCommand* pStep = std::find_if(
                std::begin(WALK_COMMANDS), std::end(WALK_COMMANDS),
                [dx, dy](const TWalkCommand& entry) { return entry.dx == dx && entry.dy == dy; });
            if (canStepInto(pStep->direction))
                walkability = 0;
        }
        if (m_pWorld->isStored(requested) && z == position.z && !(requested == position) && walkability == 1) {
            showFailureText("sorry_not_possible");
            // Clears the target, so that the same request is judged anew next time instead of
            // being dropped as a duplicate.
            m_target.x = 0;
            return 0;
        }
    }
    if (m_stopRequested)
        return 0;
    if (m_path.empty())
        return recomputePath();
    // The steps are used up, so there is nothing to stop. Once the last one has finished,
    // isTimeForNextStep searches a path to the new target.
    if (m_stepsTaken >= int(m_path.size()))
        return 0;
    // Until recomputePath or clearPathAndTarget resets this flag, takeNextStep does nothing, so
    // the player makes no more local steps along the old path.
    m_stopRequested = true;
    return 2;
}

bool TPlayerMovementIntentHandler::canStepInto(ECreatureMoveDirection direction) const
{
    if (!m_pWorld || !m_pWorld->hasPlayer())
        return false;
    if (direction != ECreatureMoveDirection::North && direction != ECreatureMoveDirection::East
        && direction != ECreatureMoveDirection::South && direction != ECreatureMoveDirection::West)
        return false;
    const TWorldMapCoordinate position = m_pWorld->playerPosition();
    const TWorldMapExtent step = unitStep(direction);
    // A missing field does not rule the step out; walkTo then treats it as walkability 0 and skips
    // its refusal.
    if (!m_pWorld->hasField(plus(position, step.dx(), step.dy())))
        return true;
    return m_pWorld->fieldFlag(position);
}

// Searches from the predicted position and takes the first step at once. Returns 1 when the caller
// has to send m_path, otherwise 0. A failed search drops the target, so it is not tried again by
// itself.
int TPlayerMovementIntentHandler::recomputePath()
{
    m_path.clear();
    m_stopRequested = false;
    if (!hasTarget() || !m_pWorld || !m_pWorld->pathData())
        return 0;
    // A pending diagonal such as (1,-1), with a sum of 2, puts the search off. Marking a step in
    // flight makes isTimeForNextStep call here again later, since the path is empty by now.
    if (std::abs(m_pendingStep.dx) + std::abs(m_pendingStep.dy) > 1) {
        if (m_pWorld->hasPlayer())
            m_stepInFlight = true;
        return 0;
    }
    int x = 0;
    int y = 0;
    int z = 0;
    getPredictedPosition(x, y, z);
    int result = PATH_FINDER_EXCEPTION;
    try {
        result = findPath(x, y, z, m_target.x, m_target.y, m_target.z, m_enterUnpassableTarget, m_path,
                          m_allowDirectDiagonal, *m_pWorld->pathData());
    } catch (...) {
        // Anything the search throws (a broken container invariant, no memory) ends the walk.
        qWarning() << "The path finder failed from" << x << y << z << "to" << m_target.x << m_target.y << m_target.z;
        // The search may have filled part of the path before it threw.
        m_path.clear();
        result = PATH_FINDER_EXCEPTION;
    }
    if (result == PATH_FOUND || result == PATH_CUT_SHORT) {
        // A path of one step gives up its target before the step is made: a position update equal
        // to m_target runs resetWalk, which would empty m_path before the caller sends it. A path
        // cut short keeps its target, so the rest is searched once its steps are taken.
        if (result == PATH_FOUND && m_path.size() < 2)
            m_target.x = 0;
        m_stepsTaken = 0;
        takeNextStep();
        return 1;
    }
    m_target.x = 0;
    switch (result) {
    case PATH_TARGET_UPSTAIRS:
        showFailureText("first_go_upstairs");
        break;
    case PATH_TARGET_DOWNSTAIRS:
        showFailureText("first_go_downstairs");
        break;
    case PATH_TARGET_OUT_OF_RANGE:
        showFailureText("destination_out_of_range");
        break;
    case PATH_NO_WAY:
        showFailureText("there_is_no_way");
        break;
    case PATH_FINDER_EXCEPTION:
        showFailureText("error_code_internal");
        break;
    default:
        break;
    }
    return 0;
}

void TPlayerMovementIntentHandler::takeNextStep()
{
    if (!m_pWorld || !m_pWorld->hasPlayer() || m_stopRequested || m_pWorld->isPlayerDead())
        return;
    // Only one step may await confirmation. The flag makes update try again later.
    if (!m_pendingStep.isZero()) {
        m_stepInFlight = true;
        return;
    }
    if (m_stepsTaken < 0 || m_stepsTaken >= int(m_path.size()))
        return;
    const TWorldMapExtent step = unitStep(m_path[std::size_t(m_stepsTaken)]);
    const TWorldMapCoordinate position = m_pWorld->playerPosition();
    const TWorldMapCoordinate destination = plus(position, step.dx(), step.dy());
    // 1 keeps the step from being made, 0 lets the player be moved at once, and with other values
    // the step stays pending without a local move.
    const int walkability = m_pWorld->walkability(destination);
    if (walkability == 1)
        return;
    // Runs while m_pendingStep is still zero, so the step counts as a new one and raises
    // m_stepsTaken, unless the ground speed is 0.
    countStep(step.dx(), step.dy(), m_pWorld->groundSpeed(destination));
    // Set before predictStep, so that a position update for the same step is taken as its
    // confirmation and not counted a second time.
    m_pendingStep = {step.dx(), step.dy()};
    if (walkability == 0)
        predictStep(step);
    m_nextStepTime = now() + computeStepDelay(position, destination);
}

// Called for steps about to be made and for steps reported. With (1,0) pending, a reported (1,0)
// only clears it, as takeNextStep has counted it already; a reported (0,1) is a different step, so
// it is counted and the pending one is forgotten. A ground speed of 0 leaves both values alone and
// only marks a step in flight.
void TPlayerMovementIntentHandler::countStep(int dx, int dy, int groundSpeed)
{
    if (groundSpeed != 0) {
        if (m_pendingStep == TStep{dx, dy}) {
            // The server confirmed the predicted step.
            m_pendingStep = {};
            return;
        }
        ++m_stepsTaken;
        m_pendingStep = {};
    }
    m_stepInFlight = true;
}

qint64 TPlayerMovementIntentHandler::computeStepDelay(const TWorldMapCoordinate& from,
                                                      const TWorldMapCoordinate& to) const
{
    return m_pWorld ? m_pWorld->stepDelay(from, to) : 0;
}

void TPlayerMovementIntentHandler::predictStep(const TWorldMapExtent& step)
{
    if (!m_pWorld || !m_pWorld->hasPlayer())
        return;
    const TWorldMapCoordinate position = m_pWorld->playerPosition();
    // While this is set, onPlayerPositionUpdated does not take the position for the server's, so
    // onServerStop can still go back to the last one reported.
    m_movingLocally = true;
    m_pWorld->movePlayerLocally(position, plus(position, step.dx(), step.dy()));
    m_movingLocally = false;
}

// Returns true only when a new path has been found and must be sent. Steps within the current path
// return false, because the path was sent as a whole and only the local move is due.
bool TPlayerMovementIntentHandler::isTimeForNextStep()
{
    if (!m_pWorld || !m_pWorld->hasPlayer() || !m_stepInFlight)
        return false;
    if (!m_pWorld->isPlayerStepFinished() || m_nextStepTime >= now())
        return false;
    m_stepInFlight = false;
    if (m_stepsTaken < int(m_path.size())) {
        takeNextStep();
        return false;
    }
    return recomputePath() == 1;
}

void TPlayerMovementIntentHandler::sendNextMovement()
{
    cancelChaseAndFollow();
    // A single step has its own signal; a longer path is sent whole, including the step already
    // made locally.
    if (m_path.size() != 1) {
        emitGoPath(m_path);
        return;
    }
    switch (m_path.front()) {
    case ECreatureMoveDirection::North:
        Q_EMIT sendGoNorth();
        break;
    case ECreatureMoveDirection::NorthEast:
        Q_EMIT sendGoNorthEast();
        break;
    case ECreatureMoveDirection::East:
        Q_EMIT sendGoEast();
        break;
    case ECreatureMoveDirection::SouthEast:
        Q_EMIT sendGoSouthEast();
        break;
    case ECreatureMoveDirection::South:
        Q_EMIT sendGoSouth();
        break;
    case ECreatureMoveDirection::SouthWest:
        Q_EMIT sendGoSouthWest();
        break;
    case ECreatureMoveDirection::West:
        Q_EMIT sendGoWest();
        break;
    case ECreatureMoveDirection::NorthWest:
        Q_EMIT sendGoNorthWest();
        break;
    }
}

// Walking takes precedence over chasing and following. The tactics change only in the chase mode,
// set to 0, while the other modes are passed back as they are. Missing client options count as
// auto chase being off.
void TPlayerMovementIntentHandler::cancelChaseAndFollow()
{
    if (!m_pWorld)
        return;
    const bool autoChase = m_pClientOptions
        && m_pClientOptions->getBoolOption(marok::config::EClientOption::AutoChaseEnabled);
    if (!autoChase && m_pWorld->attackTargetId() != 0) {
        const TPlayerTactics tactics = m_pWorld->tactics();
        if (tactics.chaseMode != 0)
            Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSetTactics>(
                tactics.attackMode, 0, tactics.secureMode, tactics.pvpMode));
    }
    if (m_pWorld->followTargetId() != 0) {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionCreature>(INTENT_STOP_FOLLOWING, 0));
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionCreature>(STOP_ATTACKING, 0));
    }
}

void TPlayerMovementIntentHandler::onPlayerPositionUpdated(const TWorldMapCoordinate& position)
{
    if (!m_movingLocally)
        m_serverPosition = position;
    if (m_lastKnownPosition && !(position == *m_lastKnownPosition)) {
        const int dx = position.x - m_lastKnownPosition->x;
        const int dy = position.y - m_lastKnownPosition->y;
        const int dz = position.z - m_lastKnownPosition->z;
        // A jump, a change of floor or arrival at the target ends the walk. From (100,100,7), a
        // report of (102,100,7) resets it, while (101,101,7) counts as one diagonal step.
        if (std::abs(dx) > 1 || std::abs(dy) > 1 || dz != 0 || position == m_target)
            resetWalk();
        else
            countStep(dx, dy, m_pWorld ? m_pWorld->groundSpeed(position) : 255);
    }
    // Comes last because the offsets above need the previous position. The first report has none
    // to compare with and is only stored.
    setLastKnownPosition(position);
}

void TPlayerMovementIntentHandler::setLastKnownPosition(const TWorldMapCoordinate& position)
{
    m_lastKnownPosition = position;
}

void TPlayerMovementIntentHandler::updateWalkingLook(EPlayerMovementIntentType intentType)
{
    if (m_pWorld && m_pWorld->hasPlayer())
        m_pWorld->setKeepsWalkingLook(intentType != Stop);
}

// Unlike clearPathAndTarget, this also forgets the pending step and, with a player, the step in
// flight, so update does not carry the walk on.
void TPlayerMovementIntentHandler::resetWalk()
{
    clearPathAndTarget();
    m_pendingStep = {};
    if (m_pWorld && m_pWorld->hasPlayer())
        m_stepInFlight = false;
}

void TPlayerMovementIntentHandler::clearPathAndTarget()
{
    m_target.x = 0;
    m_path.clear();
    m_stepsTaken = 0;
    m_stopRequested = false;
}

// Drops the plan and, if local steps have run ahead, puts the player back on the last position the
// server reported. Without such a position the player stays where it is.
void TPlayerMovementIntentHandler::onServerStop()
{
    clearPathAndTarget();
    m_pendingStep = {};
    if (!m_serverPosition || !m_pWorld || !m_pWorld->hasPlayer())
        return;
    const TWorldMapCoordinate position = m_pWorld->playerPosition();
    if (position == *m_serverPosition)
        return;
    // Copied because a position update during the move may write to m_serverPosition.
    const TWorldMapCoordinate serverPosition = *m_serverPosition;
    m_pWorld->movePlayerLocally(position, serverPosition);
    setLastKnownPosition(serverPosition);
}

// Counts the whole path, including steps already taken, and so bounds the index that getPathStep
// accepts.
int TPlayerMovementIntentHandler::getPathLength() const
{
    return int(m_path.size());
}

ECreatureMoveDirection TPlayerMovementIntentHandler::getPathStep(int index) const
{
    if (index < 0 || index >= int(m_path.size()))
        throw std::out_of_range("path step index out of range");
    return m_path[std::size_t(index)];
}

// Counts rejections in a row on the same field. The 16th clears the target and ends following, so
// the player does not run against the same obstacle without end; a rejection on another field
// starts again at 1.
void TPlayerMovementIntentHandler::onSnapBack(quint8 direction)
{
    m_nextStepTime = now() + 1;
    if (m_lastKnownPosition && *m_lastKnownPosition == m_snapBackPosition)
        ++m_snapBackCount;
    else
        m_snapBackCount = 1;
    if (m_lastKnownPosition) {
        m_snapBackPosition = *m_lastKnownPosition;
        if (m_snapBackCount >= SNAP_BACKS_BEFORE_GIVING_UP) {
            clearPathAndTarget();
            Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionCreature>(INTENT_STOP_FOLLOWING, 0));
            m_snapBackCount = 0;
        }
    }
    // After giving up there is no target left, so no new path is found and nothing is sent.
    if (onStepRejected(direction))
        sendNextMovement();
}

// Drops the rejected path, turns the player as told and searches again from the actual position.
// Returns true when the new path has to be sent.
bool TPlayerMovementIntentHandler::onStepRejected(quint8 direction)
{
    m_path.clear();
    if (!m_pWorld || !m_pWorld->hasPlayer()) {
        m_pendingStep = {};
        return false;
    }
    m_pWorld->turnPlayer(direction);
    if (!m_pendingStep.isZero()) {
        ++m_stepsTaken;
        m_stepInFlight = true;
    } else if (m_stepInFlight) {
        // No step is pending but one is still in flight, so the search waits: with the path empty,
        // isTimeForNextStep calls recomputePath when that step has finished.
        return false;
    }
    // Cleared before the search, which would otherwise start from the rejected field or be put off
    // by a pending diagonal.
    m_pendingStep = {};
    predictStep(TWorldMapExtent(0, 0, 0));
    return recomputePath() == 1;
}

// Directions above 3 send nothing.
void TPlayerMovementIntentHandler::emitRotate(quint8 direction)
{
    switch (direction) {
    case 0:
        Q_EMIT sendRotateNorth();
        break;
    case 1:
        Q_EMIT sendRotateEast();
        break;
    case 2:
        Q_EMIT sendRotateSouth();
        break;
    case 3:
        Q_EMIT sendRotateWest();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::emitGoPath(const std::vector<ECreatureMoveDirection>& path)
{
    Q_EMIT sendGoPath(path);
}

void TPlayerMovementIntentHandler::setPlayerCreature(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = std::move(pPlayer);
}

void TPlayerMovementIntentHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction>) { }

// Takes a translation id for qtTrId, not the text itself. Without a world the message is dropped.
void TPlayerMovementIntentHandler::showFailureText(const char* textId)
{
    if (m_pWorld)
        m_pWorld->showFailureText(qtTrId(textId));
}

}  // namespace marok::input
