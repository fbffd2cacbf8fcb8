#pragma once

#include "shared/clock/nextframeupdatable.h"

#include <array>
#include <cstddef>
#include <memory>

namespace marok::renderer {

// Advances the session's time-dependent storages once per frame, always in the same order. An
// empty component is skipped; one that throws is logged and the components after it still run,
// so that one faulty storage cannot freeze the others.
class TNextFrameUpdater
{
public:
    static constexpr std::size_t COMPONENT_COUNT = 12;
    using TComponent = std::shared_ptr<::shared::INextFrameUpdatable>;
    using TComponents = std::array<TComponent, COMPONENT_COUNT>;

    TNextFrameUpdater(TComponent pWorldMapStorage, TComponent pEffectStorage, TComponent pTextStorage,
                      TComponent pCooldownStorage, TComponent pAmbientLightStorage, TComponent pItemTrackingStorage,
                      TComponent pGainWasteStorage, TComponent pImpactStorage, TComponent pDamageInputStorage,
                      TComponent pProgressStorage, TComponent pHuntingSessionStorage, TComponent pSoundStorage);
    virtual ~TNextFrameUpdater();

    TNextFrameUpdater(const TNextFrameUpdater&) = delete;
    TNextFrameUpdater& operator=(const TNextFrameUpdater&) = delete;

    // Allocates nothing of its own: the timestamp goes on by reference.
    virtual void updateNextFrame(const ::shared::TMilliseconds& NextFramePredictedTimestamp);

    const TComponents& getComponents() const { return m_components; }

private:
    TComponents m_components;
};

}  // namespace marok::renderer
