#pragma once

#include "skillwheelgrid/gridtiles.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace skillwheel {

struct TGridPointAllocation;

// Bits of a cell of the solver's tile flags.
constexpr int TILE_FLAG_NOT_FULL = 2;
constexpr int TILE_FLAG_CONNECTED = 4;
constexpr int TILE_FLAG_HAS_POINTS = 8;
// The one value of a cell of the solver's visited grid.
constexpr int TILE_VISITED = 1;

// A cell of bits per tile. The cells live inline, so that a solver holds its grids without
// touching the heap.
class TTileGrid
{
public:
    int rowCount() const { return GRID_ROWS; }
    int columnCount() const { return GRID_COLUMNS; }
    int cellCount() const { return TILE_COUNT; }

    // Whether `cell` is on the grid and shares a bit with `mask`.
    bool hasFlag(int cell, int mask) const { return isTileIndexInRange(cell) && (at(cell) & mask) != 0; }
    void setFlag(int cell, int mask) { at(cell) |= mask; }
    void clear() { m_cells.fill(0); }

private:
    int& at(int cell) { return m_cells[static_cast<std::size_t>(cell)]; }
    int at(int cell) const { return m_cells[static_cast<std::size_t>(cell)]; }

    std::array<int, TILE_COUNT> m_cells{};
};

// The tiles of one search, from its start tile to the tile it stands on. A search never
// revisits a tile, so it never holds more than the grid's tiles.
class TTilePath
{
public:
    TTilePath() = default;
    explicit TTilePath(int startTile) { push(startTile); }

    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    int back() const { return m_tiles[m_size - 1]; }
    void push(int tile)
    {
        if (m_size == m_tiles.size())
            throw std::length_error("Grid path longer than the grid");
        m_tiles[m_size++] = tile;
    }
    void pop() { --m_size; }
    const int* begin() const { return m_tiles.data(); }
    const int* end() const { return m_tiles.data() + m_size; }

private:
    std::array<int, TILE_COUNT> m_tiles{};
    std::size_t m_size = 0;
};

// The state of one depth-first search from a start tile towards a centre tile.
struct TGridPathData
{
    bool finished = false;
    bool found = false;
    TTilePath path;
    const int* centreTiles = nullptr;  // four entries
};

// Marks every tile of an allocation that holds points and every tile that a chain of full
// tiles joins to a centre tile; a tile marked with points but not connected breaks the rules.
class TGridPathSolver
{
public:
    explicit TGridPathSolver(const TGridPointAllocation& allocation);

    void run();
    // Continues `pathData`'s search from the last tile of its path. Throws std::runtime_error
    // for an empty path, a visited tile or a finished search.
    void solve(TGridPathData& pathData);

    const TTileGrid& tileFlags() const { return m_tileFlags; }

private:
    bool isFull(int tile) const { return !m_tileFlags.hasFlag(tile, TILE_FLAG_NOT_FULL); }

    const TGridPointAllocation* m_allocation;
    TTileGrid m_tileFlags;
    TTileGrid m_visited;
    int m_tileCount = TILE_COUNT;
};

}  // namespace skillwheel
