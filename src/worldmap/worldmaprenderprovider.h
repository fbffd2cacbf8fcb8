/*
 * Holds shared ownership of the world-map state and counts frames. The constructor fixes the set
 * of objects, the getters hand the same ones out again, and no method replaces them later.
 * update() and getFrameCount() share only the counter, so the count tells how often the base
 * update() has run.
 */
#pragma once

#include <memory>

namespace marok::appearances {
// Forward declarations are enough here, because a shared_ptr can be held, copied and destroyed
// while its type is incomplete.
class TAppearanceInstanceTracker;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::creatures {
class TCreatureStorage;
}
namespace marok::effects {
class TEffectStorage;
}
namespace marok::renderer {
class TRenderVolumeProvider;
}

namespace marok::worldmap {

class TAmbientLightStorage;
class TWorldMapStorage;

// Turns the render volume's fields, creatures, light and effects into the frame's world-map draw
// information. The drawing itself is not modelled yet; a frame only counts as prepared.
class TWorldMapRenderProvider
{
public:
    TWorldMapRenderProvider(std::shared_ptr<marok::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                            std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
                            std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                            std::shared_ptr<marok::worldmap::TAmbientLightStorage> pAmbientLightStorage,
                            std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
                            std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                            std::shared_ptr<marok::appearances::TAppearanceInstanceTracker> pAppearanceInstanceTracker);
    // Virtual, so deleting a derived provider through a pointer to this class runs the derived
    // destructor too.
    virtual ~TWorldMapRenderProvider();

    // Like the getters below, returns a new shared_ptr to the same object, so a caller that keeps
    // it extends the object's life beyond this provider's.
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> getRenderVolumeProvider() const
    {
        return m_pRenderVolumeProvider;
    }
    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }
    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> getAmbientLightStorage() const
    {
        return m_pAmbientLightStorage;
    }
    std::shared_ptr<marok::effects::TEffectStorage> getEffectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceTracker> getAppearanceInstanceTracker() const
    {
        return m_pAppearanceInstanceTracker;
    }

    // Once per frame, from the session; allocates nothing.
    virtual void update();
    // Counts from construction and is never reset. The counter is private, so an override of
    // update() must call the base version to advance it.
    int getFrameCount() const { return m_frameCount; }

private:
    // Members are initialised in this order and released in reverse, the instance tracker first
    // and this pointer last. Keep the constructor's initialiser list in the same order.
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<marok::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::appearances::TAppearanceInstanceTracker> m_pAppearanceInstanceTracker;
    int m_frameCount = 0;
};

}  // namespace marok::worldmap
