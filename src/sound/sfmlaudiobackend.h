#pragma once

#include "sound/audiobackend.h"

namespace marok::sound {

// The production backend: sf::Sound for buffers, sf::Music for streams.
class TSfmlAudioBackend : public IAudioBackend
{
public:
    std::unique_ptr<IAudioSource> createBufferSource() override;
    std::unique_ptr<IAudioSource> createStreamSource() override;
};

}  // namespace marok::sound
