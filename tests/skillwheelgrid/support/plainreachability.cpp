/*
 * Builds per-tile point arrays and decides with a breadth-first walk whether such an array could
 * stand on the wheel. The check first rejects tiles above their maximum and marks the full ones,
 * then spreads from the full centre tiles through full neighbours. A last pass over the tiles with
 * points accepts those that were reached, lie in the centre or touch a reached tile.
 */
#include "plainreachability.h"

#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/wheellayout.h"

#include <algorithm>

namespace skillwheelgridtest {

TTilePoints tilePointsOf(std::initializer_list<std::pair<int, int>> tiles)
{
    // The braces zero each tile first; if a tile is listed twice, its last value wins.
    TTilePoints points{};
    for (const auto& [tile, value] : tiles)
        points[static_cast<std::size_t>(tile)] = value;
    return points;
}

bool isPlainlyReachable(const TTilePoints& points)
{
    using namespace skillwheel;
    // Filled on the first call and shared by later ones, so the configuration is read once per
    // tile.
    static const TTilePoints maxima = [] {
        TTilePoints byTile{};
        for (std::size_t tile = 0; tile < byTile.size(); ++tile)
            byTile[tile] = defaultGridConfiguration.getMaximumPoints(static_cast<int>(tile));
        return byTile;
    }();
    std::array<bool, TILE_COUNT> full{};
    for (std::size_t tile = 0; tile < full.size(); ++tile) {
        if (points[tile] > maxima[tile])
            return false;
        full[tile] = points[tile] == maxima[tile];
    }

    std::array<bool, TILE_COUNT> reached{};
    // A tile is marked reached as it enters, so it enters at most once and TILE_COUNT slots are
    // enough.
    std::array<int, TILE_COUNT> queue{};
    std::size_t queueEnd = 0;
    for (const int centre : centreTiles) {
        if (full[static_cast<std::size_t>(centre)]) {
            reached[static_cast<std::size_t>(centre)] = true;
            queue[queueEnd++] = centre;
        }
    }
    for (std::size_t next = 0; next < queueEnd; ++next) {
        for (const int neighbour : tileNeighbours[static_cast<std::size_t>(queue[next])]) {
            const auto index = static_cast<std::size_t>(neighbour);
            if (full[index] && !reached[index]) {
                reached[index] = true;
                queue[queueEnd++] = neighbour;
            }
        }
    }

    for (int tile = 0; tile < TILE_COUNT; ++tile) {
        const auto index = static_cast<std::size_t>(tile);
        if (points[index] <= 0 || reached[index])
            continue;
        const bool isCentre = std::find(centreTiles.begin(), centreTiles.end(), tile) != centreTiles.end();
        const std::vector<int>& neighbours = tileNeighbours[index];
        const bool touchesReached = std::any_of(neighbours.begin(), neighbours.end(), [&](int neighbour) {
            return reached[static_cast<std::size_t>(neighbour)];
        });
        if (!isCentre && !touchesReached)
            return false;
    }
    return true;
}

}  // namespace skillwheelgridtest
