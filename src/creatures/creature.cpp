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

}  // namespace marok::creatures
