#pragma once

#include <atomic>

namespace marok::shared {

// The opacity of the pulsing highlight, between about 0.375 and 0.6. The game client
// recomputes it every frame on the GUI thread; the highlighted sprites and the minimap read it
// as alpha or opacity, possibly on the render thread, hence the (relaxed) atomic.
extern std::atomic<float> highlightPulseOpacity;

}  // namespace marok::shared
