// Line-cell pools: each cuts its cells from blocks of its own, so that the objects of one kind lie
// at an even stride in the order they were made, whatever other pools make between them.
#include "animation/linecellpool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace linecellpooltest {

using marok::animation::TLineCellPool;

std::intptr_t addressOfCell(const void* pCell)
{
    return std::intptr_t(reinterpret_cast<std::uintptr_t>(pCell));
}

TEST(LineCellPool, CellsMadeOneAfterAnotherLieOneCellApartWhateverAnotherPoolMakesBetweenThem)
{
    // Pools of their own, fresh: nothing freed in them yet.
    TLineCellPool walkers;
    TLineCellPool others;
    constexpr std::size_t WALKER_BYTES = 5 * TLineCellPool::LINE - 8;
    std::vector<void*> cells;
    std::vector<void*> between;
    for (int index = 0; index < 40; ++index) {
        cells.push_back(walkers.allocate(WALKER_BYTES));
        between.push_back(others.allocate(WALKER_BYTES));
        between.push_back(walkers.allocate(TLineCellPool::LINE));
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        EXPECT_EQ(addressOfCell(cells[index]) % std::intptr_t(TLineCellPool::LINE), 0) << "cell " << index;
        // Forty cells of five lines fit in the first block.
        if (index > 0) {
            EXPECT_EQ(addressOfCell(cells[index]) - addressOfCell(cells[index - 1]),
                      std::intptr_t(5 * TLineCellPool::LINE))
                << "cell " << index;
        }
    }

    // A freed cell serves the next request of its size in its own pool only.
    walkers.deallocate(cells[7], WALKER_BYTES);
    void* pOther = others.allocate(WALKER_BYTES);
    EXPECT_NE(pOther, cells[7]);
    EXPECT_EQ(walkers.allocate(WALKER_BYTES), cells[7]);
    others.deallocate(pOther, WALKER_BYTES);
}

// Every size's blocks come from one arena while it lasts: the cells a frame reads share its huge
// page. A pool that uses up an arena goes on in a new one, and no cell overlaps another, whichever
// arena it came from.
TEST(LineCellPool, CellsOfEverySizeShareAnArenaAndNeverOverlapAcrossArenas)
{
    TLineCellPool pool;
    struct TCell
    {
        char* pBytes;
        std::size_t bytes;
    };
    std::vector<TCell> cells;
    for (std::size_t lines = 1; lines <= 8; ++lines)
        cells.push_back({static_cast<char*>(pool.allocate(lines * TLineCellPool::LINE)), lines * TLineCellPool::LINE});
    const std::intptr_t arena = addressOfCell(cells.front().pBytes) / std::intptr_t(TLineCellPool::ARENA_BYTES);
    for (const TCell& cell : cells)
        EXPECT_EQ(addressOfCell(cell.pBytes) / std::intptr_t(TLineCellPool::ARENA_BYTES), arena) << cell.bytes;

    // Cells of eight lines for two arenas: with the other sizes' blocks, more than one holds.
    constexpr std::size_t BIG_CELL = 8 * TLineCellPool::LINE;
    for (std::size_t made = 0; made < 2 * TLineCellPool::ARENA_BYTES; made += BIG_CELL)
        cells.push_back({static_cast<char*>(pool.allocate(BIG_CELL)), BIG_CELL});
    std::vector<TCell> byAddress = cells;
    std::sort(byAddress.begin(), byAddress.end(),
              [](const TCell& first, const TCell& second) { return first.pBytes < second.pBytes; });
    for (std::size_t index = 0; index + 1 < byAddress.size(); ++index)
        ASSERT_LE(byAddress[index].pBytes + byAddress[index].bytes, byAddress[index + 1].pBytes) << index;
    for (const TCell& cell : cells) {
        EXPECT_EQ(addressOfCell(cell.pBytes) % std::intptr_t(TLineCellPool::LINE), 0);
        // Every byte of a cell is the pool's to give: written whole, as its object will be.
        std::fill(cell.pBytes, cell.pBytes + cell.bytes, char(1));
    }
    EXPECT_NE(addressOfCell(cells.back().pBytes) / std::intptr_t(TLineCellPool::ARENA_BYTES), arena);
    for (const TCell& cell : cells)
        pool.deallocate(cell.pBytes, cell.bytes);
}

TEST(LineCellPool, RequestsAboveEightLinesComeFromTheHeapAndStartALine)
{
    TLineCellPool pool;
    void* pLarge = pool.allocate(9 * TLineCellPool::LINE);
    EXPECT_EQ(addressOfCell(pLarge) % std::intptr_t(TLineCellPool::LINE), 0);
    static_cast<char*>(pLarge)[9 * TLineCellPool::LINE - 1] = 1;
    pool.deallocate(pLarge, 9 * TLineCellPool::LINE);
}

}  // namespace linecellpooltest
