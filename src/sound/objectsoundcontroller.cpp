#include "sound/objectsoundcontroller.h"

namespace marok::sound {

TObjectSoundController::TObjectSoundController(
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
    std::shared_ptr<marok::sound::TSoundMetadataManager> pSoundMetadataManager)
    : m_pWorldMapRenderProvider(std::move(pWorldMapRenderProvider))
    , m_pSoundMetadataManager(std::move(pSoundMetadataManager))
{
}

TObjectSoundController::~TObjectSoundController() = default;

void TObjectSoundController::updateObjectSoundCounts()
{
    ++m_frameCount;
}

}  // namespace marok::sound
