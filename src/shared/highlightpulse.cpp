#include "shared/highlightpulse.h"

#include <cmath>

namespace marok::shared {

float highlightPulseOpacityAt(::shared::TMilliseconds TimestampMilliseconds)
{
    constexpr double PULSE_BASE = 0.65f;
    constexpr double PULSE_AMPLITUDE = 0.15f;
    return static_cast<float>(0.75 * (PULSE_BASE + PULSE_AMPLITUDE * std::sin(double(TimestampMilliseconds) / 100.0)));
}

// The frame update overwrites this before the first frame.
std::atomic<float> highlightPulseOpacity{highlightPulseOpacityAt(0)};

}  // namespace marok::shared
