#pragma once

#include "shared/clock/timeunits.h"

#include <atomic>

namespace marok::shared {

// The pulse of highlighted sprites at frame time t (milliseconds):
// 0.75 * (0.65 + 0.15 * sin(t / 100)) with the constants in single precision, evaluated in
// double precision; between about 0.375 and 0.6, with a period of about 628 ms.
float highlightPulseOpacityAt(::shared::TMilliseconds TimestampMilliseconds);

// The opacity of the pulsing highlight. The game client recomputes it every frame on the GUI
// thread; the highlighted sprites and the minimap read it as alpha or opacity, possibly on the
// render thread, hence the (relaxed) atomic.
extern std::atomic<float> highlightPulseOpacity;

}  // namespace marok::shared
