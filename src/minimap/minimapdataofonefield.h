#pragma once

#include <QColor>
#include <QtGlobal>

namespace marok::minimap {

// What the minimap keeps of one map field. The defaults are the answer for a field the
// client does not know: no colour, unknown speed, to be avoided and blocking.
struct TMinimapDataOfOneField
{
    static constexpr quint8 UNKNOWN_SPEED = 254;
    static constexpr quint8 MAX_SPEED = 250;

    QColor color;
    // The ground speed, at most MAX_SPEED.
    quint8 speed = UNKNOWN_SPEED;
    bool avoid = true;
    bool blocking = true;
};

}  // namespace marok::minimap
