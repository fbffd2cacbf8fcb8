/*
 * Turns a wait into a due second: at 5999 ms, a wait of 10 gives 15.
 */
#include "prey/preyrerolltime.h"

#include "shared/clock/clockservice.h"

namespace marok::prey {

qint64 freeListRerollEpochSeconds(::shared::IClockService& clock, qint64 waitSeconds)
{
    // A negative wait counts as none.
    if (waitSeconds <= 0)
        return 0;
    return clock.currentTimestampMilliseconds() / 1000 + waitSeconds;
}

}  // namespace marok::prey
