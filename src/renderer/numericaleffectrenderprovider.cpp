#include "renderer/numericaleffectrenderprovider.h"

namespace marok::effects {

TNumericalEffectRenderProvider::TNumericalEffectRenderProvider(
    std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

TNumericalEffectRenderProvider::~TNumericalEffectRenderProvider() = default;

}  // namespace marok::effects
