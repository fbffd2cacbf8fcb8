#include "input/pathfinder.h"

#include "input/Container/offsetgrid.h"
#include "input/pathfinderdata.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace marok::input {

namespace {

using marok::creatures::ECreatureMoveDirection;
using marok::worldmap::TWorldMapCoordinate;

constexpr int SEARCH_RADIUS = 110;
// One more ring than searched: a never entered border.
constexpr int GRID_RADIUS = SEARCH_RADIUS + 1;
constexpr int NOT_WALKABLE = 255;
constexpr int MAX_STEPS = 10;
// Half the visible window: a path is cut before it leaves it.
constexpr int WINDOW_HALF_WIDTH = 8;
constexpr int WINDOW_HALF_HEIGHT = 6;
constexpr int INITIAL_QUEUE_ROOM = 800;

int waypointCost(const IPathFinderData& pathData, int x, int y, int z)
{
    if (x < 0 || y < 0)
        return 1;
    return pathData.waypointCost(TWorldMapCoordinate(x, y, z));
}

ECreatureMoveDirection stepDirection(int dx, int dy)
{
    static constexpr ECreatureMoveDirection BY_OFFSET[3][3] = {
        // dy = -1, 0, 1 for dx = -1
        {ECreatureMoveDirection::NorthWest, ECreatureMoveDirection::West, ECreatureMoveDirection::SouthWest},
        {ECreatureMoveDirection::North, ECreatureMoveDirection::North, ECreatureMoveDirection::South},
        {ECreatureMoveDirection::NorthEast, ECreatureMoveDirection::East, ECreatureMoveDirection::SouthEast},
    };
    return BY_OFFSET[dx + 1][dy + 1];
}

// u, the smallest field cost of the searched square, the factor of the heuristic. Fields left
// or above the map's origin cost 1.
int cheapestFieldCost(const IPathFinderData& pathData, int startX, int startY, int startZ)
{
    const int firstX = std::max(startX - SEARCH_RADIUS, 0);
    const int firstY = std::max(startY - SEARCH_RADIUS, 0);
    const int endX = startX + SEARCH_RADIUS + 1;
    const int endY = startY + SEARCH_RADIUS + 1;
    int cheapest = INT_MAX;
    if (firstX < endX && firstY < endY)
        cheapest = pathData.cheapestWaypointCost(TWorldMapCoordinate(firstX, firstY, startZ), endX - firstX,
                                                 endY - firstY);
    if (startX - SEARCH_RADIUS < 0 || startY - SEARCH_RADIUS < 0)
        cheapest = std::min(cheapest, 1);
    return cheapest;
}

// The search square around the start, a ring of border cells included. A cell is set up the
// first time the search reaches it, so that a search costs what it touches, not the 49,729
// cells of the square.
class TSearchSquare
{
public:
    TSearchSquare(int startX, int startY, int startZ, int targetX, int targetY, const IPathFinderData& pathData)
        : m_startX(startX)
        , m_startY(startY)
        , m_startZ(startZ)
        , m_targetX(targetX)
        , m_targetY(targetY)
        , m_pathData(pathData)
        , m_index(-GRID_RADIUS, -GRID_RADIUS, GRID_SIDE, GRID_SIDE)
    {
        // Room for every cell at once: cells never move, the predecessor links and the queue
        // point at them.
        m_cells.reserve(std::size_t(GRID_SIDE) * GRID_SIDE);
        markBlockedFields();
    }

    TPathFinderCell& cell(int x, int y)
    {
        std::uint16_t& slot = m_index.cell(x, y);
        if (slot == 0) {
            setUp(m_cells.emplace_back(), x, y);
            slot = std::uint16_t(m_cells.size());
        }
        return m_cells[std::size_t(slot) - 1];
    }

private:
    static constexpr int GRID_SIDE = 2 * GRID_RADIUS + 1;
    static_assert(GRID_SIDE * GRID_SIDE <= 0xFFFF, "a cell's place must fit its index entry");

    void setUp(TPathFinderCell& cell, int x, int y) const
    {
        cell.x = x;
        cell.y = y;
        // The border is never entered.
        if (std::abs(x) > SEARCH_RADIUS || std::abs(y) > SEARCH_RADIUS)
            return;
        const int fieldX = m_startX + x;
        const int fieldY = m_startY + y;
        cell.fieldCost = waypointCost(m_pathData, fieldX, fieldY, m_startZ);
        cell.blocked = cell.fieldCost == NOT_WALKABLE;
    }

    // The blocked set is read once, its fields set up at once: one pass over the few fields
    // that creatures stand on instead of a look-up for every cell the search touches.
    void markBlockedFields()
    {
        for (const TWorldMapCoordinate& field : m_pathData.blockedFields()) {
            const std::int64_t x = std::int64_t(field.x) - m_startX;
            const std::int64_t y = std::int64_t(field.y) - m_startY;
            // The start and the target are never taken from the blocked set.
            const bool startOrTarget = (x == 0 && y == 0) || (field.x == m_targetX && field.y == m_targetY);
            if (field.z != m_startZ || startOrTarget || std::abs(x) >= SEARCH_RADIUS || std::abs(y) >= SEARCH_RADIUS)
                continue;
            TPathFinderCell& blocked = cell(int(x), int(y));
            blocked.fieldCost = NOT_WALKABLE;
            blocked.blocked = true;
        }
    }

    const int m_startX;
    const int m_startY;
    const int m_startZ;
    const int m_targetX;
    const int m_targetY;
    const IPathFinderData& m_pathData;
    // 1-based place of each cell in m_cells, 0 while the cell is not set up: two bytes to
    // clear per cell instead of the whole cell.
    TOffsetGrid<std::uint16_t> m_index;
    std::vector<TPathFinderCell> m_cells;
};

void search(TSearchSquare& grid, TPathFinderCell& target, int cheapest)
{
    TPathFinderCell& start = grid.cell(0, 0);
    TPathFinderQueue queue;
    queue.push(cheapest * (std::abs(target.x) + std::abs(target.y) - 1) + target.fieldCost, &target);
    while (!queue.isEmpty()) {
        // A key never exceeds the cost of any way from the start through its cell (no field
        // costs less than u), and keys leave the queue in rising order (a step never lowers a
        // key). So once the smallest key reaches the best cost known to the start, no cell left
        // can lower that cost or any cost on its way: what remains of the queue is skipped.
        if (queue.topKey() >= start.costSoFar)
            break;
        TPathFinderCell* pCell = queue.pop();
        pCell->queuePosition = 0;
        const int base = pCell->costSoFar + pCell->fieldCost;
        // Nothing through this cell can beat the best way known to the start.
        if (base >= start.costSoFar)
            continue;
        for (int sx = -1; sx <= 1; ++sx) {
            for (int sy = -1; sy <= 1; ++sy) {
                if (sx == 0 && sy == 0)
                    continue;
                const int x = pCell->x + sx;
                const int y = pCell->y + sy;
                if (std::abs(x) > SEARCH_RADIUS || std::abs(y) > SEARCH_RADIUS)
                    continue;
                TPathFinderCell& neighbour = grid.cell(x, y);
                // A diagonal step onto a cell costs three times its field cost.
                const int cost = (sx != 0 && sy != 0) ? base + 2 * pCell->fieldCost : base;
                if (cost >= neighbour.costSoFar)
                    continue;
                neighbour.costSoFar = cost;
                neighbour.predecessor = pCell;
                if (&neighbour == &start || neighbour.blocked)
                    continue;
                if (neighbour.estimate == INT_MAX)
                    neighbour.estimate = cheapest * (std::abs(neighbour.x) + std::abs(neighbour.y) - 1)
                        + neighbour.fieldCost;
                neighbour.total = cost + neighbour.estimate;
                if (neighbour.queuePosition != 0)
                    queue.lowerKey(&neighbour, neighbour.total);
                else
                    queue.push(neighbour.total, &neighbour);
            }
        }
    }
}

// Whether no step can lead off the cell: the reverse search would otherwise exhaust all that it
// can reach before finding that it never reaches the start.
bool isWalledIn(TSearchSquare& grid, const TPathFinderCell& cell, const TPathFinderCell& target)
{
    for (int sx = -1; sx <= 1; ++sx) {
        for (int sy = -1; sy <= 1; ++sy) {
            if (sx == 0 && sy == 0)
                continue;
            const TPathFinderCell& neighbour = grid.cell(cell.x + sx, cell.y + sy);
            if (&neighbour == &target || !neighbour.blocked)
                return false;
        }
    }
    return true;
}

int readPath(TSearchSquare& grid, const TPathFinderCell& target, bool enterUnpassableTarget, int targetCost,
             std::vector<ECreatureMoveDirection>& path)
{
    int previousX = 0;
    int previousY = 0;
    const TPathFinderCell* pNext = &grid.cell(0, 0);
    int written = -1;
    for (;;) {
        if (!enterUnpassableTarget && pNext == &target && targetCost == NOT_WALKABLE) {
            pNext = nullptr;
            break;
        }
        if (written >= 0) {
            path.resize(std::size_t(written) + 1);
            path[std::size_t(written)] = stepDirection(pNext->x - previousX, pNext->y - previousY);
        }
        ++written;
        previousX = pNext->x;
        previousY = pNext->y;
        pNext = pNext->predecessor;
        if (written >= MAX_STEPS || !pNext || std::abs(pNext->x) > WINDOW_HALF_WIDTH
            || std::abs(pNext->y) > WINDOW_HALF_HEIGHT)
            break;
    }
    if (path.empty())
        return PATH_NOTHING_TO_WALK;
    return pNext ? PATH_CUT_SHORT : PATH_FOUND;
}

}  // namespace

TPathFinderQueue::TPathFinderQueue()
{
    // Room for a search's usual frontier; a longer one grows the vector by doubling.
    m_heap.reserve(std::size_t(INITIAL_QUEUE_ROOM) + 1);
    m_heap.emplace_back();
}

int findPath(int startX, int startY, int startZ, int targetX, int targetY, int targetZ, bool enterUnpassableTarget,
             std::vector<ECreatureMoveDirection>& path, bool allowDirectDiagonal, const IPathFinderData& pathData)
{
    if (targetZ < startZ)
        return PATH_TARGET_UPSTAIRS;
    if (targetZ > startZ)
        return PATH_TARGET_DOWNSTAIRS;
    const int dx = targetX - startX;
    const int dy = targetY - startY;
    if (std::abs(dx) > SEARCH_RADIUS || std::abs(dy) > SEARCH_RADIUS)
        return PATH_TARGET_OUT_OF_RANGE;
    if (dx == 0 && dy == 0)
        return PATH_NOTHING_TO_WALK;
    // A neighbour needs no search: the server refuses the step if it cannot be made.
    if (std::abs(dx) + std::abs(dy) == 1 || (allowDirectDiagonal && std::abs(dx) == 1 && std::abs(dy) == 1)) {
        path.assign(1, stepDirection(dx, dy));
        return PATH_FOUND;
    }

    TSearchSquare grid(startX, startY, startZ, targetX, targetY, pathData);
    const int cheapest = cheapestFieldCost(pathData, startX, startY, startZ);
    TPathFinderCell& target = grid.cell(dx, dy);
    target.costSoFar = 0;
    target.estimate = cheapest * (std::abs(dx) + std::abs(dy));
    target.total = target.estimate;
    // Only a queued cell hands its cost on, and only the target is queued when blocked.
    if (isWalledIn(grid, grid.cell(0, 0), target))
        return PATH_NO_WAY;
    search(grid, target, cheapest);
    if (grid.cell(0, 0).costSoFar == INT_MAX)
        return PATH_NO_WAY;
    return readPath(grid, target, enterUnpassableTarget, waypointCost(pathData, targetX, targetY, startZ), path);
}

bool isWithinPathFinderRange(const marok::worldmap::TWorldMapCoordinate& from,
                             const marok::worldmap::TWorldMapCoordinate& to)
{
    return from.z == to.z && std::abs(to.x - from.x) <= SEARCH_RADIUS && std::abs(to.y - from.y) <= SEARCH_RADIUS;
}

}  // namespace marok::input
