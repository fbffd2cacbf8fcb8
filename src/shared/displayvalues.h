#pragma once

#include <QtGlobal>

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
    bool showCreatureFrames = true;
    bool showPvpFrames = true;
    bool showTargetFrame = true;
    // Creature drawing marks the creature under the mouse unless this is set.
    bool noMouseHighlight = false;

    // The options above that choose a creature's frames, as bits: what a drawing of the frames
    // was made under, to tell when it must be made again.
    quint8 creatureFrameSwitches() const
    {
        return quint8(quint8(showTargetFrame) | quint8(showPvpFrames) << 1 | quint8(showCreatureFrames) << 2
                      | quint8(noMouseHighlight) << 3);
    }
};

extern TDisplayValues displayValues;

}  // namespace marok::shared
