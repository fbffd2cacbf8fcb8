#pragma once

#include "gameactions/sessionactions.h"

#include <memory>

namespace marok::input {

// The skip-to action's two values are the low and the high half of one signed 64-bit playback
// time; its consumers read the one value.
inline std::shared_ptr<gameactions::TGameActionSessiondumpSkipTo> makeSessiondumpSkipTo(qint64 timestamp)
{
    const quint64 bits = quint64(timestamp);
    return std::make_shared<gameactions::TGameActionSessiondumpSkipTo>(quint32(bits & 0xFFFFFFFFu),
                                                                       quint32(bits >> 32));
}

inline qint64 sessiondumpSkipToTimestamp(const gameactions::TGameActionSessiondumpSkipTo& action)
{
    return qint64((quint64(action.getTo()) << 32) | action.getFrom());
}

}  // namespace marok::input
