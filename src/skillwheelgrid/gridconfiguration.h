#pragma once

namespace skillwheel {

// Everything the point rules and the dialog read about the wheel's layout. The default answers
// from the static tables; the interface lets a caller put another layout in their place.
class TGridConfiguration
{
public:
    constexpr TGridConfiguration() = default;
    virtual ~TGridConfiguration() = default;

    virtual int getMaximumPoints(int tile) const;
    // Both throw std::out_of_range for a vocation index outside 0..3.
    virtual int getStatKind(int tile, int vocation) const;
    virtual int getPerk(int tile, int vocation) const;
    // Throws std::out_of_range for a quadrant or vocation index outside 0..3.
    virtual int getLargePerk(int quadrant, int vocation) const;
    // 0..3 for a quadrant's points; below the first threshold (negative points too) it is 0.
    virtual int getLargePerkStage(int points) const;
    // Four tiles.
    virtual const int* getCentreTiles() const;
    // All 36 tiles, ring by ring from the centre.
    virtual const int* getTilesFromCentre() const;
};

// The layout the client plays with.
extern const TGridConfiguration defaultGridConfiguration;

}  // namespace skillwheel
