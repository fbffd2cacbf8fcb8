#pragma once

#include <memory>

namespace marok::worldmap {
class TWorldMapStorage;
}

namespace marok::effects {

class TEffectStorage;

// Draws the numbers that rise above map fields (damage, healing, experience). It reads the
// effects and the world map, so it stands with the renderer.
class TNumericalEffectRenderProvider
{
public:
    TNumericalEffectRenderProvider(std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
                                   std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage);
    virtual ~TNumericalEffectRenderProvider();

    std::shared_ptr<marok::effects::TEffectStorage> getEffectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }

private:
    std::shared_ptr<marok::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
};

}  // namespace marok::effects
