/*
 * Answers the movement code's questions about the player, the map and the current targets, and
 * carries out its local changes, by forwarding to the session's storages. The player creature is
 * fetched through m_playerSource on each call and never cached, so a replaced creature is picked
 * up without notice. Path data exists only after setTileStorage has been given a tile storage. The
 * methods called here change the client's own view; none of them sends a message itself.
 */
#include "game/playermovementworld.h"

#include "appearances/creatureplaceholderappearanceinstance.h"
#include "chat/chatmessagemode.h"
#include "chat/textstorage.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturemovementtween.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "game/playermovementintenthandlerconfiguration.h"
#include "minimap/minimappathfinderdata.h"
#include "minimap/minimaptilestorage.h"
#include "worldmap/worldmapcoordinatewithstackposition.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <algorithm>
#include <cmath>

namespace marok::game {

using marok::worldmap::TWorldMapCoordinate;

TPlayerMovementWorld::TPlayerMovementWorld(
    std::shared_ptr<TPlayerMovementIntentHandlerConfiguration> pConfiguration,
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<marok::chat::TTextStorage> pTextStorage,
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
    std::shared_ptr<TPlayerData> pPlayerData, TPlayerSource playerSource)
    : m_pConfiguration(std::move(pConfiguration))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pPlayerData(std::move(pPlayerData))
    , m_playerSource(std::move(playerSource))
{
}

TPlayerMovementWorld::~TPlayerMovementWorld() = default;

void TPlayerMovementWorld::setTileStorage(std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage)
{
    // The member is assigned first because the path data is built from it; the parameter is empty
    // after the move. Replacing the path data destroys the old object, so a pointer obtained
    // earlier from pathData() must not be used after this call.
    m_pTileStorage = std::move(pTileStorage);
    m_pPathData = m_pTileStorage ? std::make_unique<marok::minimap::TMinimapPathFinderData>(m_pTileStorage) : nullptr;
}

bool TPlayerMovementWorld::hasPlayer() const
{
    // Two things can be missing: the function itself and the creature it returns. Calling an empty
    // std::function throws, so every player query here tests the function first.
    return m_playerSource && m_playerSource();
}

TWorldMapCoordinate TPlayerMovementWorld::playerPosition() const
{
    const auto pPlayer = m_playerSource ? m_playerSource() : nullptr;
    // Without a player this is a default coordinate, which only hasPlayer() can tell from a real
    // position.
    return pPlayer ? pPlayer->getPosition() : TWorldMapCoordinate();
}

bool TPlayerMovementWorld::isPlayerDead() const
{
    const auto pPlayer = m_playerSource ? m_playerSource() : nullptr;
    // No player reads as not dead.
    return pPlayer && pPlayer->isDead();
}

bool TPlayerMovementWorld::isPlayerStepFinished() const
{
    const auto pPlayer = m_playerSource ? m_playerSource() : nullptr;
    const auto pTween = pPlayer ? pPlayer->getMovementTween() : nullptr;
    // No tween counts as finished, so a missing player or a creature that has no movement does not
    // hold back the next step.
    return !pTween || pTween->isFinished();
}

void TPlayerMovementWorld::turnPlayer(quint8 direction)
{
    if (const auto pPlayer = m_playerSource ? m_playerSource() : nullptr)
        pPlayer->setDirection(direction);
}

void TPlayerMovementWorld::setKeepsWalkingLook(bool keepsWalkingLook)
{
    const auto pPlayer = m_playerSource ? m_playerSource() : nullptr;
    // The flag lives in the placeholder instance. If there is none at this moment the request is
    // lost, since it is not kept for later.
    if (const auto pPlaceholder = pPlayer ? pPlayer->getPlaceholderInstance() : nullptr)
        pPlaceholder->setKeepsWalkingLook(keepsWalkingLook);
}

void TPlayerMovementWorld::movePlayerLocally(const TWorldMapCoordinate& from, const TWorldMapCoordinate& to)
{
    const auto pPlayer = m_playerSource ? m_playerSource() : nullptr;
    if (!pPlayer || !m_pWorldMapStorage)
        return;
    // Looks in the field the caller names, not at the player's own position, so the step starts
    // where the caller believes the player stands.
    const auto pField = m_pWorldMapStorage->getField(from);
    if (!pField)
        return;
    // Finds the player's entry in the stack by its placeholder instance. If the player is not in
    // that field, the move is given up, so an outdated start field cannot move some other object.
    const quint8 stackPosition = pField->getStackPosition(pPlayer->getPlaceholderInstance());
    if (stackPosition == marok::worldmap::TWorldMapField::NO_STACK_POSITION)
        return;
    m_pWorldMapStorage->moveCreature(marok::worldmap::TWorldMapCoordinateWithStackPosition{from, stackPosition}, to);
}

qint64 TPlayerMovementWorld::stepDelay(const TWorldMapCoordinate& from, const TWorldMapCoordinate& to) const
{
    const auto pPlayer = m_playerSource ? m_playerSource() : nullptr;
    if (!pPlayer || !m_pSpeedCalculator)
        return 0;
    // The signed difference per axis: from (10, 10, 7) to (11, 9, 7) it is (1, -1, 0).
    const marok::worldmap::TWorldMapExtent step(to.x - from.x, to.y - from.y, to.z - from.z);
    // The ground speed is that of the field being entered, not the one being left.
    const qint64 duration = m_pSpeedCalculator->getDiagonalStepDuration(*pPlayer, step, quint16(groundSpeed(to)));
    if (!m_pConfiguration)
        return duration;
    // Adding 0.5 before floor rounds to the nearest millisecond: half of a 333 ms step is 166.5
    // and becomes 167.
    const qint64 share = qint64(
        std::floor(double(duration) * m_pConfiguration->minPercentageOfCurrentMovementBeforeSendNext + 0.5));
    // The later of the two moments wins. With a 500 ms step, a share of 0.5 and an allowance of
    // 100 ms, share is 250 and early 400, so the delay is 400. An allowance longer than the step
    // makes early negative; the signed cast keeps that correct and share then decides.
    const qint64 early = duration - qint64(m_pConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext);
    return std::max(share, early);
}

bool TPlayerMovementWorld::isStored(const TWorldMapCoordinate& field) const
{
    return m_pWorldMapStorage && m_pWorldMapStorage->isInStoredVolume(field);
}

bool TPlayerMovementWorld::hasField(const TWorldMapCoordinate& field) const
{
    // Asks for an actual field object, whereas isStored() only asks whether the coordinate lies in
    // the stored volume.
    return m_pWorldMapStorage && m_pWorldMapStorage->getField(field) != nullptr;
}

int TPlayerMovementWorld::walkability(const TWorldMapCoordinate& field) const
{
    // Without a map the answer is a plain 1; isStored() and hasField() are both false in that case
    // and show the difference.
    return m_pWorldMapStorage ? m_pWorldMapStorage->getWalkability(field) : 1;
}

int TPlayerMovementWorld::groundSpeed(const TWorldMapCoordinate& field) const
{
    // The fallback 255 also enters stepDelay() when there is no map.
    return m_pWorldMapStorage ? m_pWorldMapStorage->getGroundSpeed(field) : 255;
}

bool TPlayerMovementWorld::fieldFlag(const TWorldMapCoordinate&) const
{
    // The world map keeps no such flag yet: stepping into an occupied neighbour is not offered.
    return false;
}

std::vector<int> TPlayerMovementWorld::playerStates() const
{
    // An empty list can mean no states as well as no player data.
    return m_pPlayerData ? m_pPlayerData->getPlayerStates() : std::vector<int>{};
}

quint32 TPlayerMovementWorld::followTargetId() const
{
    return m_pCreatureStorage ? m_pCreatureStorage->getFollowTargetId() : 0;
}

quint32 TPlayerMovementWorld::attackTargetId() const
{
    return m_pCreatureStorage ? m_pCreatureStorage->getAttackTargetId() : 0;
}

marok::input::TPlayerTactics TPlayerMovementWorld::tactics() const
{
    if (!m_pPlayerData)
        return {};
    // The values are matched by position, so their order has to follow TPlayerTactics: attack,
    // chase, secure, PvP.
    return {quint32(m_pPlayerData->getCombatMode()), m_pPlayerData->getChaseMode(), m_pPlayerData->getSecureMode(),
            quint32(m_pPlayerData->getPvpMode())};
}

void TPlayerMovementWorld::showFailureText(const QString& text)
{
    if (m_pTextStorage)
        m_pTextStorage->setStatusLineMessage(
            text, marok::chat::getTextOverlayColor(marok::chat::EChatmessageMode::FAILURE), false);
}

const marok::input::IPathFinderData* TPlayerMovementWorld::pathData() const
{
    return m_pPathData.get();
}

void TPlayerMovementWorld::refreshBlockedFields()
{
    // Works on the same tile storage the path data was built from.
    if (m_pTileStorage)
        m_pTileStorage->removeAvoidedFieldsOutsideWorldMap();
}

}  // namespace marok::game
