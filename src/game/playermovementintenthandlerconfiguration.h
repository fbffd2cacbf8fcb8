#pragma once

#include <QtGlobal>

namespace marok::game {

// When the next walk request may leave while the current step still runs: after the given
// share of the step, or at most this many milliseconds before its end. The defaults wait for
// the whole step.
struct TPlayerMovementIntentHandlerConfiguration
{
    quint64 maxMillisecondsToFinishCurrentMovementBeforeSendNext = 0;
    double minPercentageOfCurrentMovementBeforeSendNext = 1.0;
};

}  // namespace marok::game
