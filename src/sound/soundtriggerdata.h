#pragma once

#include "sound/soundeffectid.h"

#include <QtGlobal>

#include <memory>
#include <variant>

namespace marok::sound {

// True while the start screen shows, false while the game window shows the game.
using TGameWindowState = bool;

// The chat channel identifier an incoming message's sound belongs to; empty for every other
// sound. The chat stands above the sounds, so the identifier is carried without its type.
using TSoundContext = std::shared_ptr<const void>;

// A request to play one numeric sound effect.
struct TNumericSound
{
    TSoundEffectID numericSoundEffectId = 0;
    TSoundContext context;
    // Who caused the sound: 0 unspecified, 1 the player, 2 other players, 3 creatures.
    qint32 source = 0;
};

// What user-interface code asks the sound output to play.
using TSoundTriggerData = std::variant<TGameWindowState, TNumericSound>;

}  // namespace marok::sound
