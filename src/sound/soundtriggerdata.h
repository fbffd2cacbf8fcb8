#pragma once

#include "sound/soundeffectid.h"

#include <QtGlobal>

#include <memory>
#include <variant>

namespace marok::sound {

// True while the start screen shows, false while the game window shows the game.
using TGameWindowState = bool;

// What a sound may carry about where it comes from. The chat's channel identifiers are the only
// contexts; the chat stands above the sounds, so only the session can read them.
class ISoundContext
{
public:
    virtual ~ISoundContext() = default;
};

// The chat channel identifier an incoming message's sound belongs to; empty for every other
// sound.
using TSoundContext = std::shared_ptr<const ISoundContext>;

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
