#pragma once

#include <QtGlobal>

namespace marok::appearances {

// What every instance is made with and keeps unchanged: the moment its animation counts from
// (game-clock milliseconds). The reserved value travels along unread; callers pass 0.
struct TAnimationInfo
{
    quint64 m_startTime = 0;
    quint64 m_reserved = 0;
};

}  // namespace marok::appearances
