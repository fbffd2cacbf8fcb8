#pragma once

#include <QtGlobal>

namespace marok::sound {

// The four percent factors of a player's volume.
struct TSoundVolume
{
    quint8 fade = 100;          // 0 to 100; more counts as 100
    quint8 distance = 100;      // 0 to 100; more counts as 100
    quint8 volume = 100;        // the options' volume of the sound's category
    quint8 randomVolume = 100;  // a numeric sound effect's random modifier; above 100 is louder

    // The product of the four in float precision, as a percentage truncated toward zero: a
    // volume of 1 at full fade plays at 0.
    int effectiveVolume() const;

    bool operator==(const TSoundVolume& Other) const;
    bool operator!=(const TSoundVolume& Other) const { return !(*this == Other); }
};

}  // namespace marok::sound
