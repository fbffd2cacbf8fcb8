#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace marok::animation {

// Cells of whole cache lines, cut from blocks that hold nothing but this pool's cells of one
// size. What a frame reads of many objects of a kind, made with the rest of their owners, lies a
// kilobyte or more apart and each visit reaches a page and lines of its own; kept in a pool of
// their own, the objects a frame visits share pages, start a line and lie a few lines apart, in
// the order they were made. Cells freed are reused by the next request of their size; the blocks
// stay until the pool ends. Requests above eight lines go to the heap. Safe to use from any thread.
// The blocks are cut from arenas of a huge page each, asked to be backed by one (where the system
// grants huge pages on request): the hundreds of pages a frame of many walkers reads then take one
// address translation instead of one each, at the price of a pool holding 2 MB once it has a cell.
class TLineCellPool
{
public:
    static constexpr std::size_t LINE = 64;
    static constexpr std::size_t ARENA_BYTES = 2 * 1024 * 1024;

    TLineCellPool() = default;
    TLineCellPool(const TLineCellPool&) = delete;
    TLineCellPool& operator=(const TLineCellPool&) = delete;
    // Gives the blocks back: every cell must have been freed before.
    ~TLineCellPool();

    void* allocate(std::size_t bytes);
    void deallocate(void* pCell, std::size_t bytes) noexcept;

private:
    static constexpr std::size_t MAX_LINES = 8;
    static constexpr std::size_t BLOCK_BYTES = 64 * 1024;

    struct TFreeCell
    {
        TFreeCell* pNext;
    };
    struct TBlock
    {
        char* pNext = nullptr;
        char* pEnd = nullptr;
    };

    std::mutex m_mutex;
    std::array<TFreeCell*, MAX_LINES> m_freeCells{};
    std::array<TBlock, MAX_LINES> m_blocks{};
    // The next block of the current arena, after a new arena when it is used up.
    char* takeBlock();

    std::vector<char*> m_arenas;
    char* m_pNextBlock = nullptr;
    char* m_pArenaEnd = nullptr;
};

// An allocator of the cells of the pool `POOL` answers, for std::allocate_shared: the count and
// the object share one cell. The pool should never be destroyed, as an object may be freed by a
// static's destructor after the pool's would have run.
template <class T, TLineCellPool& (*POOL)()>
struct TLineCellAllocator
{
    using value_type = T;
    template <class U>
    struct rebind
    {
        using other = TLineCellAllocator<U, POOL>;
    };

    TLineCellAllocator() = default;
    template <class U>
    TLineCellAllocator(const TLineCellAllocator<U, POOL>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(POOL().allocate(count * sizeof(T))); }
    void deallocate(T* pCells, std::size_t count) noexcept { POOL().deallocate(pCells, count * sizeof(T)); }

    template <class U>
    bool operator==(const TLineCellAllocator<U, POOL>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const TLineCellAllocator<U, POOL>&) const noexcept
    {
        return false;
    }
};

}  // namespace marok::animation
