#pragma once

#include "sound/soundtriggerdata.h"

#include <memory>

namespace marok::sound {

// The user interface's sound helper as the game's features see it: a feature asks for a sound
// and the user interface plays it. The helper stands above every feature, so it installs itself
// here when it is made; until then a request plays nothing. GUI thread only.
class ISoundHelper
{
public:
    virtual ~ISoundHelper() = default;

    virtual void playSoundById(int soundId) = 0;
    virtual void playSoundTrigger(const TSoundTriggerData& sound) = 0;

    // The installed helper, or null.
    static std::shared_ptr<ISoundHelper> installed();
    static void install(std::shared_ptr<ISoundHelper> pHelper);
};

}  // namespace marok::sound
