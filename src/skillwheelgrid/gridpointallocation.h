#pragma once

#include "skillwheelgrid/gridtiles.h"

#include <array>

namespace skillwheel {

class TGridConfiguration;

// Points per tile, judged against a layout. A plain value: copy it to try a change.
struct TGridPointAllocation
{
    const TGridConfiguration* configuration = nullptr;  // not owned
    std::array<int, TILE_COUNT> points{};

    // No tile above its maximum, and every tile with points either a centre tile or joined to
    // one through a chain of full tiles (the tile itself need not be full).
    bool isValid() const;
    // Sets the tile's points, capped at its maximum; a negative value changes nothing.
    void setTilePoints(int tile, int value);
};

}  // namespace skillwheel
