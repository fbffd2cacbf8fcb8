#pragma once

#include <cstdint>

namespace shared {

// The empty marker base of the extent types of the world geometry.
struct TExtent
{
};

// A point in the world: a polymorphic value type with three signed 32-bit members (the world
// map's coordinate types derive from it and add no members). Ordered by x, then y, then z.
class TCoordinate
{
public:
    TCoordinate() = default;
    TCoordinate(std::int32_t xValue, std::int32_t yValue, std::int32_t zValue)
        : x(xValue)
        , y(yValue)
        , z(zValue)
    {
    }
    TCoordinate(const TCoordinate&) = default;
    TCoordinate& operator=(const TCoordinate&) = default;
    virtual ~TCoordinate() = default;

    // The component-wise sum with an extent (whose dx, dy, dz are stored in x, y, z).
    virtual TCoordinate operator+(const TCoordinate& extent) const
    {
        return TCoordinate(x + extent.x, y + extent.y, z + extent.z);
    }

    bool operator==(const TCoordinate& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const TCoordinate& other) const { return !(*this == other); }
    bool operator<(const TCoordinate& other) const
    {
        if (x != other.x)
            return x < other.x;
        if (y != other.y)
            return y < other.y;
        return z < other.z;
    }

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};

}  // namespace shared
