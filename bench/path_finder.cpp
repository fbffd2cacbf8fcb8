// One click-to-walk search across the full 221 x 221 search square (open ground, a click nearby,
// a serpentine maze, and unreachable targets that exhaust one search or the other), through
// findPath and, as the baseline, a bare forward A* with std::priority_queue over the same costs
// and step costs. Each reports searches per second.
#include "input/pathfinder.h"
#include "input/pathfinderdata.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <queue>
#include <set>
#include <vector>

namespace {

using marok::worldmap::TWorldMapCoordinate;

constexpr int RADIUS = 110;
constexpr int SIDE = 2 * RADIUS + 1;
constexpr int ORIGIN = 1000;  // map coordinate of the square's top-left field
constexpr int START = ORIGIN + RADIUS;
constexpr int FLOOR = 7;
constexpr int WALL = 255;
constexpr int GROUND = 100;

class TGridPathData : public marok::input::IPathFinderData
{
public:
    TGridPathData()
        : m_costs(std::size_t(SIDE) * SIDE, GROUND)
    {
    }

    int waypointCost(const TWorldMapCoordinate& field) const override
    {
        const int x = field.x - ORIGIN;
        const int y = field.y - ORIGIN;
        if (x < 0 || y < 0 || x >= SIDE || y >= SIDE)
            return 254;
        return m_costs[std::size_t(x) + std::size_t(y) * SIDE];
    }
    const std::set<TWorldMapCoordinate>& blockedFields() const override { return m_blocked; }
    // Row by row, as the minimap's cost map answers it.
    int cheapestWaypointCost(const TWorldMapCoordinate& first, int width, int height) const override
    {
        int cheapest = 255;
        for (int y = first.y; y < first.y + height; ++y) {
            for (int x = first.x; x < first.x + width; ++x) {
                const int inX = x - ORIGIN;
                const int inY = y - ORIGIN;
                const bool inside = inX >= 0 && inY >= 0 && inX < SIDE && inY < SIDE;
                cheapest = std::min(cheapest, inside ? m_costs[std::size_t(inX) + std::size_t(inY) * SIDE] : 254);
            }
        }
        return cheapest;
    }

    void set(int x, int y, int cost) { m_costs[std::size_t(x) + std::size_t(y) * SIDE] = cost; }
    int at(int x, int y) const { return m_costs[std::size_t(x) + std::size_t(y) * SIDE]; }

private:
    std::vector<int> m_costs;
    std::set<TWorldMapCoordinate> m_blocked;
};

struct TScenario
{
    TGridPathData data;
    int targetX = 0;
    int targetY = 0;
};

TScenario openGround()
{
    TScenario scenario;
    scenario.targetX = ORIGIN + SIDE - 3;
    scenario.targetY = ORIGIN + SIDE - 5;
    return scenario;
}

// A click inside the visible window, as most are: the search touches few fields of the square.
TScenario nearbyClick()
{
    TScenario scenario;
    scenario.targetX = START + 7;
    scenario.targetY = START + 4;
    return scenario;
}

// Walls on every fourth column with one gap, alternating top and bottom.
TScenario maze()
{
    TScenario scenario;
    for (int x = 2, n = 0; x < SIDE - 2; x += 4, ++n)
        for (int y = 0; y < SIDE; ++y)
            if (n % 2 == 0 ? y != 1 : y != SIDE - 2)
                scenario.data.set(x, y, WALL);
    scenario.targetX = ORIGIN + SIDE - 1;
    scenario.targetY = ORIGIN + RADIUS;
    return scenario;
}

void wallAround(TGridPathData& data, int cx, int cy)
{
    for (int x = cx - 1; x <= cx + 1; ++x)
        for (int y = cy - 1; y <= cy + 1; ++y)
            if (x != cx || y != cy)
                data.set(x, y, WALL);
}

// The reverse search of findPath exhausts the square when the start is walled in; a forward
// search does so when the target is.
TScenario enclosedStart()
{
    TScenario scenario;
    wallAround(scenario.data, START - ORIGIN, START - ORIGIN);
    scenario.targetX = ORIGIN + SIDE - 10;
    scenario.targetY = ORIGIN + SIDE - 10;
    return scenario;
}

TScenario enclosedTarget()
{
    TScenario scenario;
    wallAround(scenario.data, SIDE - 10, SIDE - 10);
    scenario.targetX = ORIGIN + SIDE - 10;
    scenario.targetY = ORIGIN + SIDE - 10;
    return scenario;
}

// Forward A* on the same square: entering a field costs its cost, three times on a diagonal.
int bareAStar(const TGridPathData& data, int targetX, int targetY)
{
    const int sx = START - ORIGIN;
    const int sy = START - ORIGIN;
    const int tx = targetX - ORIGIN;
    const int ty = targetY - ORIGIN;
    int cheapest = WALL;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            cheapest = std::min(cheapest, data.at(x, y));
    std::vector<int> best(std::size_t(SIDE) * SIDE, INT_MAX);
    using TEntry = std::pair<int, int>;
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> open;
    best[std::size_t(sx + sy * SIDE)] = 0;
    open.push({0, sx + sy * SIDE});
    while (!open.empty()) {
        const auto [key, index] = open.top();
        open.pop();
        const int x = index % SIDE;
        const int y = index / SIDE;
        if (x == tx && y == ty)
            return best[std::size_t(index)];
        const int cost = best[std::size_t(index)];
        if (key - cheapest * (std::abs(tx - x) + std::abs(ty - y)) > cost)
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int nx = x + dx;
                const int ny = y + dy;
                if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= SIDE || ny >= SIDE)
                    continue;
                const int field = data.at(nx, ny);
                if (field == WALL && (nx != tx || ny != ty))
                    continue;
                const int next = cost + (dx != 0 && dy != 0 ? 3 * field : field);
                const std::size_t nextIndex = std::size_t(nx + ny * SIDE);
                if (next < best[nextIndex]) {
                    best[nextIndex] = next;
                    open.push({next + cheapest * (std::abs(tx - nx) + std::abs(ty - ny)), nx + ny * SIDE});
                }
            }
        }
    }
    return -1;
}

template <TScenario (*MAKE)()>
void BM_FindPath(benchmark::State& state)
{
    const TScenario scenario = MAKE();
    for (auto _ : state) {
        std::vector<marok::creatures::ECreatureMoveDirection> path;
        benchmark::DoNotOptimize(marok::input::findPath(START, START, FLOOR, scenario.targetX, scenario.targetY, FLOOR,
                                                        false, path, false, scenario.data));
        benchmark::DoNotOptimize(path.data());
    }
    state.SetItemsProcessed(state.iterations());
}

template <TScenario (*MAKE)()>
void BM_BareAStar(benchmark::State& state)
{
    const TScenario scenario = MAKE();
    for (auto _ : state)
        benchmark::DoNotOptimize(bareAStar(scenario.data, scenario.targetX, scenario.targetY));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_TEMPLATE(BM_FindPath, openGround)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BareAStar, openGround)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FindPath, nearbyClick)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BareAStar, nearbyClick)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FindPath, maze)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BareAStar, maze)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FindPath, enclosedStart)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BareAStar, enclosedStart)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FindPath, enclosedTarget)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BareAStar, enclosedTarget)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
