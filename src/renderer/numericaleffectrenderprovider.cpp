/*
 * Turns stored numerical effects into plain text, colour and progress values, grouped by field.
 * The effect storage is asked by floor range, and each field it returns must then pass the volume
 * test and, off the player's floor, the cover test before its effects are read. Nothing is kept
 * between calls.
 */
#include "renderer/numericaleffectrenderprovider.h"

#include "effects/effectstorage.h"
#include "effects/numericaleffect.h"
#include "renderer/visiblefloors.h"

namespace marok::effects {

TNumericalEffectRenderProvider::TNumericalEffectRenderProvider(
    std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

TNumericalEffectRenderProvider::~TNumericalEffectRenderProvider() = default;

std::vector<TNumericalEffectRenderGroup> TNumericalEffectRenderProvider::getNumericalEffects(
    const marok::worldmap::TWorldMapCuboid& renderVolume, std::int32_t playerFloor) const
{
    std::vector<TNumericalEffectRenderGroup> groups;
    if (!m_pEffectStorage || !renderVolume.isValid())
        return groups;
    const std::int32_t firstFloor = renderVolume.first.z;
    // With first.z at 5 and end.z at 8 the query gets floors 5 and 7; it narrows by floor alone,
    // so x and y are tested in the loop.
    for (const auto& field : m_pEffectStorage->getNumericalEffectFields(firstFloor, renderVolume.end.z - 1)) {
        if (!renderVolume.contains(field))
            continue;
        // The player's floor needs no world map. Without one, the fields of other floors are left
        // out, since their cover cannot be tested.
        if (field.z != playerFloor
            && (!m_pWorldMapStorage || !renderer::isFreeAboveInPerspective(*m_pWorldMapStorage, field, firstFloor)))
            continue;
        TNumericalEffectRenderGroup group;
        group.coordinate = field;
        for (auto it = m_pEffectStorage->numericalEffectsBegin(field);
             it != m_pEffectStorage->numericalEffectsEnd(field); ++it)
            if (*it)
                group.entries.push_back({QString::number((*it)->getValue()), (*it)->getColor(), (*it)->getProgress()});
        // A field whose entries were all null yields no group.
        if (!group.entries.empty())
            groups.push_back(std::move(group));
    }
    return groups;
}

bool TNumericalEffectRenderProvider::hasAnyNumericalEffect() const
{
    return m_pEffectStorage && m_pEffectStorage->getNumericalEffectCount() > 0;
}

}  // namespace marok::effects
