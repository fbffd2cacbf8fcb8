#pragma once

#include <memory>

namespace marok::worldmap {
class TWorldMapRenderProvider;
}

namespace marok::sound {

class TSoundMetadataManager;

// Counts the sound-emitting objects near the player per sound effect, once per frame. Counting
// is not modelled yet; a frame only counts as counted.
class TObjectSoundController
{
public:
    TObjectSoundController(std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
                           std::shared_ptr<marok::sound::TSoundMetadataManager> pSoundMetadataManager);
    virtual ~TObjectSoundController();

    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const
    {
        return m_pWorldMapRenderProvider;
    }
    std::shared_ptr<marok::sound::TSoundMetadataManager> getSoundMetadataManager() const
    {
        return m_pSoundMetadataManager;
    }

    // Once per frame, from the session; allocates nothing.
    virtual void updateObjectSoundCounts();
    int getFrameCount() const { return m_frameCount; }

private:
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<marok::sound::TSoundMetadataManager> m_pSoundMetadataManager;
    int m_frameCount = 0;
};

}  // namespace marok::sound
