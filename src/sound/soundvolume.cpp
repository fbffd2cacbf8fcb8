/*
 * Multiplies percent factors into one whole percentage; equality compares the raw factors, so a
 * fade of 100 and one of 150 differ yet play equally loud.
 */
#include "sound/soundvolume.h"

#include <algorithm>
#include <cmath>

namespace marok::sound {

namespace {

float fraction(int Percent)
{
    return static_cast<float>(Percent / 100.0);
}

}  // namespace

int TSoundVolume::effectiveVolume() const
{
    // Only fade and distance are capped: volume 50 with randomVolume 120 gives 60.
    const float product = fraction(volume) * fraction(std::min<int>(fade, 100)) * fraction(std::min<int>(distance, 100))
        * fraction(randomVolume);
    return static_cast<int>(std::trunc(static_cast<double>(product) * 100.0));
}

bool TSoundVolume::operator==(const TSoundVolume& Other) const
{
    return fade == Other.fade && distance == Other.distance && volume == Other.volume
        && randomVolume == Other.randomVolume;
}

}  // namespace marok::sound
