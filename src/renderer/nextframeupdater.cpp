/*
 * Drives a fixed array of components through one loop, handing each the predicted time of the
 * coming frame. The constructor settles the order for the object's lifetime, and the same position
 * serves as the component's name in the log.
 */
#include "renderer/nextframeupdater.h"

#include <QtDebug>

#include <exception>

namespace marok::renderer {

// The order of these initialisers is the update order: index 0 is pWorldMapStorage, index 11 is
// pSoundStorage. All parameters share one type, so two swapped arguments still compile.
TNextFrameUpdater::TNextFrameUpdater(TComponent pWorldMapStorage, TComponent pEffectStorage, TComponent pTextStorage,
                                     TComponent pCooldownStorage, TComponent pAmbientLightStorage,
                                     TComponent pItemTrackingStorage, TComponent pGainWasteStorage,
                                     TComponent pImpactStorage, TComponent pDamageInputStorage,
                                     TComponent pProgressStorage, TComponent pHuntingSessionStorage,
                                     TComponent pSoundStorage)
    : m_components{std::move(pWorldMapStorage),  std::move(pEffectStorage),         std::move(pTextStorage),
                   std::move(pCooldownStorage),  std::move(pAmbientLightStorage),   std::move(pItemTrackingStorage),
                   std::move(pGainWasteStorage), std::move(pImpactStorage),         std::move(pDamageInputStorage),
                   std::move(pProgressStorage),  std::move(pHuntingSessionStorage), std::move(pSoundStorage)}
{
}

TNextFrameUpdater::~TNextFrameUpdater() = default;

void TNextFrameUpdater::updateNextFrame(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    for (std::size_t index = 0; index < m_components.size(); ++index) {
        ::shared::INextFrameUpdatable* pComponent = m_components[index].get();
        if (!pComponent)
            continue;
        // The try block stands inside the loop, so an exception caught here ends one component's
        // update and not the pass.
        try {
            pComponent->update(NextFramePredictedTimestamp);
        } catch (const std::exception& exception) {
            // An index of 3, for example, means pCooldownStorage.
            qCritical().noquote() << "Error while updating frame component" << index << ":" << exception.what();
        }
    }
}

}  // namespace marok::renderer
