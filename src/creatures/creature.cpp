#include "creatures/creature.h"

#include "appearances/outfitappearanceinstance.h"

#include <algorithm>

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
    return m_Position;
}

void TCreature::setPosition(const marok::worldmap::TWorldMapCoordinate& position)
{
    m_Position = position;
    m_WalkDuration = 0;
    m_WalkOffsetX = 0;
    m_WalkOffsetY = 0;
}

void TCreature::startWalk(const marok::worldmap::TWorldMapCoordinate& destination,
                          ::shared::TMilliseconds startTimestamp, ::shared::TMilliseconds duration)
{
    // Server coordinates fit in 16 bits, so the difference times 32 stays far from overflow.
    m_WalkStartOffsetX = (m_Position.x - destination.x) * 32;
    m_WalkStartOffsetY = (m_Position.y - destination.y) * 32;
    m_WalkOffsetX = m_WalkStartOffsetX;
    m_WalkOffsetY = m_WalkStartOffsetY;
    m_Position = destination;
    m_WalkStart = startTimestamp;
    // A zero or negative duration would divide by zero; such a step ends at once.
    m_WalkDuration = std::max<::shared::TMilliseconds>(duration, 1);
}

bool TCreature::isWalking() const
{
    return m_WalkOffsetX != 0 || m_WalkOffsetY != 0;
}

void TCreature::updateMovement(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    if (m_WalkDuration <= 0)
        return;
    const ::shared::TMilliseconds elapsed =
        std::clamp<::shared::TMilliseconds>(NextFramePredictedTimestamp - m_WalkStart, 0, m_WalkDuration);
    const ::shared::TMilliseconds remaining = m_WalkDuration - elapsed;
    m_WalkOffsetX = qint32(m_WalkStartOffsetX * remaining / m_WalkDuration);
    m_WalkOffsetY = qint32(m_WalkStartOffsetY * remaining / m_WalkDuration);
    if (remaining == 0)
        m_WalkDuration = 0;
}

marok::worldmap::TWorldMapSubfieldCoordinate TCreature::getSubfieldPosition() const
{
    return marok::worldmap::TWorldMapSubfieldCoordinate(m_Position.x * 32 + m_WalkOffsetX,
                                                        m_Position.y * 32 + m_WalkOffsetY, m_Position.z);
}

}  // namespace marok::creatures
