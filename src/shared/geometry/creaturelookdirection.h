#pragma once

#include <QtGlobal>

namespace marok::creatures {

// The four directions a creature faces; an outfit uses the direction as its pattern x.
enum ECreatureLookDirection : quint8 {
    LOOK_DIRECTION_NORTH = 0,
    LOOK_DIRECTION_EAST = 1,
    LOOK_DIRECTION_SOUTH = 2,
    LOOK_DIRECTION_WEST = 3,
};

}  // namespace marok::creatures
