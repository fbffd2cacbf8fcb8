#pragma once

#include "sound/audiobackend.h"

namespace marok::sound {

// The backend without an audio device: its sound objects play nothing but keep time, so a
// sound ends after its length, a fade runs its course and a player comes free as it would
// with a device. The audio library's own objects must not be made without a device: their
// streaming threads never end when every call into the library fails.
class TSilentAudioBackend : public IAudioBackend
{
public:
    std::unique_ptr<IAudioSource> createBufferSource() override;
    std::unique_ptr<IAudioSource> createStreamSource() override;
};

}  // namespace marok::sound
