#pragma once

#include <QString>

namespace marok::shared {

// The time left of a countdown, rounded up to whole seconds: "1 second", "n seconds" up to a
// minute, then rounded up to whole minutes. Anything below one millisecond reads as 0 seconds.
QString formatWaitDuration(qint64 milliseconds);

}  // namespace marok::shared
