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
};

extern TDisplayValues displayValues;

}  // namespace marok::shared
