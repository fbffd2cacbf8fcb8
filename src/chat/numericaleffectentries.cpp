/*
 * Collects the numbers to draw over the map: the effect storage names the fields on the wanted
 * floors, hidden fields are dropped, and each field left becomes one group with a progress, a text
 * and a colour per effect.
 */
#include "chat/numericaleffectentries.h"

#include "effects/effectstorage.h"
#include "effects/numericaleffect.h"
#include "renderer/visiblefloors.h"

namespace marok::chat {

std::vector<TNumericalEffectTextGroup> getNumericalEffectEntries(
    const marok::effects::TEffectStorage& effectStorage, const marok::worldmap::TWorldMapStorage& worldMapStorage,
    int firstFloor, int lastFloor, int currentFloor)
{
    std::vector<TNumericalEffectTextGroup> groups;
    for (const auto& field : effectStorage.getNumericalEffectFields(firstFloor, lastFloor)) {
        // A field on the current floor is kept without asking whether something covers it.
        if (field.z != currentFloor && !marok::renderer::isFreeAboveInPerspective(worldMapStorage, field, firstFloor))
            continue;
        TNumericalEffectTextGroup group{field, {}};
        for (auto it = effectStorage.numericalEffectsBegin(field); it != effectStorage.numericalEffectsEnd(field);
             ++it) {
            const auto& pEffect = *it;
            group.texts.push_back({pEffect->getProgress(), QString::number(pEffect->getValue()), pEffect->getColor()});
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace marok::chat
