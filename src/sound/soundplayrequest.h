#pragma once

#include "sound/soundeffectid.h"
#include "sound/soundvolume.h"

namespace marok::sound {

// One sound ready to play: which, how loud and at which pitch. Sound 0 plays nothing.
struct TSoundPlayRequest
{
    TSoundEffectID soundId = 0;
    TSoundVolume volume;
    float pitch = 1.0f;
};

}  // namespace marok::sound
