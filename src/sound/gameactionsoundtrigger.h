#pragma once

#include "gameactions/gameaction.h"
#include "sound/soundtriggerdata.h"

#include <utility>

namespace marok::sound {

// A sound the user interface asks for: the start screen's state or one numeric sound effect.
class TGameActionSoundTrigger : public marok::gameactions::TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 302;
    explicit TGameActionSoundTrigger(TSoundTriggerData Sound)
        : TGameActionSimple(TYPE_ID)
        , m_sound(std::move(Sound))
    {
    }
    const TSoundTriggerData& getSound() const { return m_sound; }

private:
    TSoundTriggerData m_sound;
};

}  // namespace marok::sound
