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

}  // namespace marok::creatures
