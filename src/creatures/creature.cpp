#include "creatures/creature.h"

#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "shared/geometry/worldmapdirection.h"

#include <algorithm>

namespace marok::creatures {

TCreature::TCreature() = default;

TCreature::~TCreature() = default;

quint32 TCreature::getId() const
{
    return m_id;
}

void TCreature::setId(quint32 id)
{
    m_id = id;
}

std::shared_ptr<marok::appearances::TCreaturePlaceholderAppearanceInstance> TCreature::getPlaceholderInstance()
{
    if (!m_pPlaceholderInstance)
        m_pPlaceholderInstance = std::make_shared<marok::appearances::TCreaturePlaceholderAppearanceInstance>(
            weak_from_this());
    return m_pPlaceholderInstance;
}

QString TCreature::getName() const
{
    return m_name;
}

void TCreature::setName(const QString& name)
{
    m_name = name;
}

std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> TCreature::getOutfitInstance() const
{
    return m_pOutfitInstance;
}

void TCreature::setOutfitInstance(const std::shared_ptr<marok::appearances::TOutfitAppearanceInstance>& pOutfit)
{
    m_pOutfitInstance = pOutfit;
}

bool TCreature::isPlayer() const
{
    return m_isPlayer;
}

void TCreature::markAsPlayer()
{
    m_isPlayer = true;
}

quint8 TCreature::getCreatureType() const
{
    return m_creatureType;
}

void TCreature::setCreatureType(quint8 creatureType)
{
    m_creatureType = creatureType;
}

bool TCreature::isUnpassable() const
{
    return m_unpassable;
}

void TCreature::setUnpassable(bool unpassable)
{
    m_unpassable = unpassable;
}

bool TCreature::isOnMap() const
{
    return m_onMap;
}

void TCreature::setOnMap()
{
    m_onMap = true;
}

void TCreature::clearOnMap()
{
    m_onMap = false;
}

marok::worldmap::TWorldMapCoordinate TCreature::getPosition() const
{
    return m_position;
}

void TCreature::setPosition(const marok::worldmap::TWorldMapCoordinate& position)
{
    if (position.z != m_position.z)
        resetMovement();
    m_position = position;
    Q_EMIT positionWasUpdated(m_position);
}

quint8 TCreature::getDirection() const
{
    return m_direction;
}

quint8 TCreature::getMovementDirection() const
{
    return m_movementDirection;
}

void TCreature::setDirection(quint8 direction)
{
    m_direction = direction;
}

void TCreature::setMovementDirection(quint8 direction)
{
    m_movementDirection = direction;
}

bool TCreature::isMounted() const
{
    return m_mounted;
}

void TCreature::setMounted(bool mounted)
{
    m_mounted = mounted;
}

quint16 TCreature::getSpeed() const
{
    return m_speed;
}

void TCreature::setSpeed(quint16 speed)
{
    m_speed = speed;
}

void TCreature::startMovement(const TCreatureStep& step)
{
    const quint8 direction = lookDirectionForStep(step.direction, m_movementDirection);
    setDirection(direction);
    setMovementDirection(direction);
    m_step = step;
    // A step without duration ends at once: there is nothing to slide, and no division by zero.
    m_walking = step.endTime > step.startTime;
    m_walkOffsetX = 0;
    m_walkOffsetY = 0;
}

void TCreature::resetMovement()
{
    m_step = TCreatureStep();
    m_walking = false;
    m_walkOffsetX = 0;
    m_walkOffsetY = 0;
    Q_EMIT positionWasUpdated(m_position);
}

void TCreature::startWalk(const marok::worldmap::TWorldMapCoordinate& destination,
                          ::shared::TMilliseconds startTimestamp, ::shared::TMilliseconds duration)
{
    TCreatureStep step;
    step.startTime = startTimestamp;
    step.endTime = startTimestamp + std::max<::shared::TMilliseconds>(duration, 1);
    step.origin = m_position;
    step.direction = quint32(marok::worldmap::getDirectionTo(m_position, destination));
    startMovement(step);
    setPosition(destination);
    // Until the first frame update the picture still stands on the origin.
    m_walkOffsetX = (step.origin.x - m_position.x) * 32;
    m_walkOffsetY = (step.origin.y - m_position.y) * 32;
}

bool TCreature::isWalking() const
{
    return m_walking;
}

void TCreature::updateMovement(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    if (!m_walking)
        return;
    const ::shared::TMilliseconds duration = m_step.endTime - m_step.startTime;
    const ::shared::TMilliseconds remaining = m_step.endTime
        - std::clamp<::shared::TMilliseconds>(NextFramePredictedTimestamp, m_step.startTime, m_step.endTime);
    // Server coordinates fit in 16 bits, so the difference times 32 stays far from overflow.
    m_walkOffsetX = qint32((m_step.origin.x - m_position.x) * 32 * remaining / duration);
    m_walkOffsetY = qint32((m_step.origin.y - m_position.y) * 32 * remaining / duration);
    if (remaining == 0)
        m_walking = false;
}

marok::worldmap::TWorldMapSubfieldCoordinate TCreature::getSubfieldPosition() const
{
    return marok::worldmap::TWorldMapSubfieldCoordinate(m_position.x * 32 + m_walkOffsetX,
                                                        m_position.y * 32 + m_walkOffsetY, m_position.z);
}

qint64 TCreature::getMovementEndTime() const
{
    return m_step.endTime;
}

}  // namespace marok::creatures
