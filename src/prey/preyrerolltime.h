#pragma once

#include <QtGlobal>

namespace shared {
class IClockService;
}

namespace marok::prey {

// When a free list reroll is due, in seconds since the epoch: the clock's time plus the
// server's wait, or 0 when there is no wait. Kept 64-bit so that it does not wrap in 2038.
qint64 freeListRerollEpochSeconds(::shared::IClockService& clock, qint64 waitSeconds);

}  // namespace marok::prey
