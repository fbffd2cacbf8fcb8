#include "shared/highlightpulse.h"

namespace marok::shared {

// The frame update overwrites this before the first frame; the start value is the pulse at 0.
std::atomic<float> highlightPulseOpacity{0.4875f};

}  // namespace marok::shared
