/*
 * Finds out which tiles hold points and which are joined to the centre. A run first marks the
 * tiles that are not full, then starts one depth-first search from each tile, and every successful
 * search marks its whole path as connected. Those marks outlast the single search and shorten
 * later ones, while the visited grid starts afresh each time.
 */
#include "skillwheelgrid/gridpathsolver.h"

#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/gridpointallocation.h"
#include "skillwheelgrid/wheellayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace skillwheel {

namespace {

bool isGridPathCentreTile(const int* centreTiles, int tile)
{
    return std::find(centreTiles, centreTiles + QUADRANT_COUNT, tile) != centreTiles + QUADRANT_COUNT;
}

void finishGridPathSearch(TGridPathData& pathData, bool found)
{
    pathData.finished = true;
    pathData.found = found;
}

}  // namespace

TGridPathSolver::TGridPathSolver(const TGridPointAllocation& allocation)
    : m_allocation(&allocation)
{
}

void TGridPathSolver::run()
{
    // A solver may run again: nothing of an earlier run counts.
    m_tileFlags.clear();

    const TGridConfiguration& configuration = *m_allocation->configuration;
    // This pass must finish before any search, because isFull() reads nothing but these marks.
    for (int tile = 0; tile < m_tileCount; ++tile) {
        const int checked = checkTileIndex(tile);
        if (m_allocation->points[static_cast<std::size_t>(checked)] != configuration.getMaximumPoints(checked))
            m_tileFlags.setFlag(checked, TILE_FLAG_NOT_FULL);
    }

    const int* centre = configuration.getCentreTiles();
    for (int start = 0; start < m_tileCount; ++start) {
        m_visited.clear();
        TGridPathData pathData;
        pathData.path = TTilePath(start);
        pathData.centreTiles = centre;
        solve(pathData);
        if (pathData.found) {
            // The path runs from the start to the tile that settled the search. A partly filled
            // start ends with the bits 2, 8 and 4 set, a cell value of 14.
            for (const int tile : pathData.path)
                m_tileFlags.setFlag(tile, TILE_FLAG_CONNECTED);
        }
    }
}

void TGridPathSolver::solve(TGridPathData& pathData)
{
    if (pathData.path.empty())
        throw std::runtime_error("Invalid grid path solver call with empty pathData");
    const int current = pathData.path.back();
    if (m_visited.hasFlag(current, TILE_VISITED))
        throw std::runtime_error("Invalid recursive grid path solver call for an already visited tile: "
                                 + std::to_string(current));
    if (pathData.finished)
        throw std::runtime_error("Invalid recursive grid path solver call for an already finished path.");

    if (m_allocation->points[static_cast<std::size_t>(checkTileIndex(current))] > 0)
        m_tileFlags.setFlag(current, TILE_FLAG_HAS_POINTS);
    m_visited.setFlag(current, TILE_VISITED);

    // Only the start tile can be empty: every tile pushed after it is full.
    if (!m_tileFlags.hasFlag(current, TILE_FLAG_HAS_POINTS)) {
        if (pathData.path.size() == 1)
            pathData.finished = true;
        return;
    }
    // The start itself need not be full: with any points on it, a centre tile counts as connected
    // at once.
    if (isGridPathCentreTile(pathData.centreTiles, current) || m_tileFlags.hasFlag(current, TILE_FLAG_CONNECTED)) {
        finishGridPathSearch(pathData, true);
        return;
    }

    for (const int neighbour : tileNeighbours[static_cast<std::size_t>(current)]) {
        // Fullness is tested before the connected mark, since a partly filled tile can be
        // connected itself but cannot carry a chain onwards.
        if (!isFull(neighbour))
            continue;
        if (m_tileFlags.hasFlag(neighbour, TILE_FLAG_CONNECTED)) {
            finishGridPathSearch(pathData, true);
            return;
        }
        // Skipping visited tiles prevents endless circles and keeps the recursive call from
        // throwing.
        if (m_visited.hasFlag(neighbour, TILE_VISITED))
            continue;
        pathData.path.push(neighbour);
        solve(pathData);
        // An unfinished return means that branch was a dead end and has taken its tile off the
        // path, so the next neighbour is tried.
        if (pathData.finished)
            return;
    }

    // With only the start left, every way has been tried and the search fails. A deeper tile just
    // removes itself, which puts its caller's tile back at the end.
    if (pathData.path.size() <= 1)
        finishGridPathSearch(pathData, false);
    else
        pathData.path.pop();
}

}  // namespace skillwheel
