#pragma once

#include <QtGlobal>

namespace shared {

// Spans and points in time as the session's signals and slots pass them: signed 64-bit
// counts, the same scale as IClockService's timestamps.
using TMilliseconds = qint64;
using TSeconds = qint64;

}  // namespace shared
