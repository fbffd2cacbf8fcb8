#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstring>

namespace marok::shared {

// Values that many drawing objects read every frame. The game client sets them on the GUI
// thread: the durations once from the configuration, the flags from the options whenever they
// change. The defaults are the configuration's defaults.
struct TDisplayValues
{
    qint64 missileFlyDelayMsec = 150;
    qint64 numericalEffectDisplayDurationMsec = 1000;
    qint64 numericalEffectMergeDurationMsec = 100;
    qint64 temporaryMarkDisplayDurationMsec = 1000;
    bool showSpeechBubbleBoundingRect = false;
    // The four options that choose a creature's frames lie together (see creatureFrameSwitches).
    bool showCreatureFrames = true;
    bool showPvpFrames = true;
    bool showTargetFrame = true;
    // Creature drawing marks the creature under the mouse unless this is set.
    bool noMouseHighlight = false;

    // The options above that choose a creature's frames, as bits: what a drawing of the frames
    // was made under, to tell when it must be made again. Asked for every creature in view every
    // frame, so the four flags are read as one word and the product gathers each one's byte into
    // a bit of the top byte (no two of its partial products meet, so nothing carries).
    quint8 creatureFrameSwitches() const
    {
        constexpr std::size_t FIRST = offsetof(TDisplayValues, showCreatureFrames);
        static_assert(offsetof(TDisplayValues, showPvpFrames) == FIRST + 1
                          && offsetof(TDisplayValues, showTargetFrame) == FIRST + 2
                          && offsetof(TDisplayValues, noMouseHighlight) == FIRST + 3,
                      "the frame options are read as one word");
        quint32 flags = 0;
        std::memcpy(&flags, reinterpret_cast<const char*>(this) + FIRST, sizeof(flags));
        return quint8((flags * 0x08040201u) >> 24);
    }
};

extern TDisplayValues displayValues;

}  // namespace marok::shared
