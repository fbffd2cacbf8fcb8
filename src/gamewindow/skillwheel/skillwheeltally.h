#pragma once

#include "skillwheelgrid/gridtiles.h"

#include <array>

namespace skillwheel {
class TGridConfiguration;
struct TSkillWheelModel;
}  // namespace skillwheel

namespace marok::gamewindow {

// What a wheel's records, summaries and panels are made of, counted in one pass over its tiles:
// the points per small perk and per quarter, and the full tiles per medium perk. The tiles' fixed
// facts (maximum, perks) are looked up in the grid's tables only when the grid or the vocation
// differs from the previous count.
class TSkillWheelTally
{
public:
    // Small perks 0..4 are added up; medium perk ids below the limit are counted. A tile or
    // quarter outside the wheel throws std::out_of_range.
    static constexpr int SMALL_PERK_COUNT = 5;
    static constexpr int MEDIUM_PERK_LIMIT = 64;

    // Throws what the grid's tables throw for a vocation they do not hold.
    void count(const ::skillwheel::TSkillWheelModel& wheel);

    int vocation() const { return m_vocation; }
    int tilePoints(int tile) const { return m_tiles.at(index(tile)).points; }
    int maximumPoints(int tile) const { return m_tiles.at(index(tile)).maximum; }
    int smallPerk(int tile) const { return m_tiles.at(index(tile)).smallPerk; }
    int mediumPerk(int tile) const { return m_tiles.at(index(tile)).mediumPerk; }
    int largePerk(int quarter) const { return m_quarters.at(index(quarter)).largePerk; }
    int quarterPoints(int quarter) const { return m_quarters.at(index(quarter)).points; }
    int quarterLevel(int quarter) const { return m_quarters.at(index(quarter)).level; }
    // 0 for another kind.
    int pointsOfSmallPerk(int smallPerk) const;
    // 0 for an id outside the counted range.
    int fullTilesOf(int mediumPerk) const;

private:
    struct TTile
    {
        int maximum = 0;
        int smallPerk = -1;
        int mediumPerk = -1;
        int quarter = 0;
        int points = 0;
    };
    struct TQuarter
    {
        int largePerk = -1;
        int points = 0;
        int level = 0;
    };

    static std::size_t index(int value) { return static_cast<std::size_t>(value); }
    void lookUpLayout(const ::skillwheel::TSkillWheelModel& wheel);

    const ::skillwheel::TGridConfiguration* m_pLayoutOf = nullptr;
    int m_vocation = -1;
    std::array<TTile, ::skillwheel::TILE_COUNT> m_tiles{};
    std::array<TQuarter, ::skillwheel::QUADRANT_COUNT> m_quarters{};
    std::array<int, SMALL_PERK_COUNT> m_smallPerkPoints{};
    std::array<int, MEDIUM_PERK_LIMIT> m_fullTiles{};
};

}  // namespace marok::gamewindow
