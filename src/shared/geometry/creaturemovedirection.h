#pragma once

#include <QtGlobal>

namespace marok::creatures {

// The eight one-field steps, clockwise from north. Declared with the map geometry, which turns
// extents into steps, so that every component that walks can see it.
enum ECreatureMoveDirection : qint32 {
    North = 0,
    NorthEast = 1,
    East = 2,
    SouthEast = 3,
    South = 4,
    SouthWest = 5,
    West = 6,
    NorthWest = 7,
};

}  // namespace marok::creatures
