#pragma once

#include "shared/clock/timeunits.h"

namespace shared {

// A component whose state changes with time alone. The session's next-frame updater calls it
// once per rendered frame with the time at which that frame is expected to be shown; the call
// runs on the GUI thread and must not allocate, as it runs every frame.
class INextFrameUpdatable
{
public:
    virtual ~INextFrameUpdatable() = default;

    virtual void update(const TMilliseconds& NextFramePredictedTimestamp) = 0;
};

}  // namespace shared
