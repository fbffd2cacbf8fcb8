#include "creatures/creature.h"

#include "appearances/outfitappearanceinstance.h"

namespace marok::creatures {

TCreature::TCreature() = default;

TCreature::~TCreature() = default;

QString TCreature::getName() const
{
    return m_Name;
}

void TCreature::setName(const QString& name)
{
    m_Name = name;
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
}

void TCreature::resetMovement()
{
    m_step = TCreatureStep();
    Q_EMIT positionWasUpdated(m_position);
}

qint64 TCreature::getMovementEndTime() const
{
    return m_step.endTime;
}

}  // namespace marok::creatures
