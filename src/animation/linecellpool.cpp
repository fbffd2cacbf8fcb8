#include "animation/linecellpool.h"

#include <sanitizer/asan_interface.h>

#include <new>

#include <sys/mman.h>

namespace marok::animation {

namespace {

std::size_t linesOf(std::size_t bytes)
{
    return (bytes + TLineCellPool::LINE - 1) / TLineCellPool::LINE;
}

}  // namespace

TLineCellPool::~TLineCellPool()
{
    for (char* pArena : m_arenas) {
        ASAN_UNPOISON_MEMORY_REGION(pArena, ARENA_BYTES);
        ::operator delete(pArena, std::align_val_t(ARENA_BYTES));
    }
}

char* TLineCellPool::takeBlock()
{
    if (!m_pNextBlock || m_pNextBlock == m_pArenaEnd) {
        // Kept until the pool ends, reachable from here.
        auto* pArena = static_cast<char*>(::operator new(ARENA_BYTES, std::align_val_t(ARENA_BYTES)));
        // Only advice: where it is refused, the arena is made of small pages and works the same.
        ::madvise(pArena, ARENA_BYTES, MADV_HUGEPAGE);
        m_arenas.push_back(pArena);
        m_pNextBlock = pArena;
        m_pArenaEnd = pArena + ARENA_BYTES;
    }
    char* pBlock = m_pNextBlock;
    m_pNextBlock += BLOCK_BYTES;
    return pBlock;
}

void* TLineCellPool::allocate(std::size_t bytes)
{
    const std::size_t lines = linesOf(bytes);
    if (lines == 0 || lines > MAX_LINES)
        return ::operator new(bytes, std::align_val_t(LINE));
    const std::lock_guard<std::mutex> lock(m_mutex);
    TFreeCell*& pFree = m_freeCells[lines - 1];
    if (pFree) {
        TFreeCell* pCell = pFree;
        ASAN_UNPOISON_MEMORY_REGION(pCell, lines * LINE);
        pFree = pCell->pNext;
        return pCell;
    }
    const std::size_t cellBytes = lines * LINE;
    TBlock& block = m_blocks[lines - 1];
    if (!block.pNext || block.pNext + cellBytes > block.pEnd) {
        auto* pBytes = takeBlock();
        block.pNext = pBytes;
        block.pEnd = pBytes + BLOCK_BYTES;
    }
    void* pCell = block.pNext;
    block.pNext += cellBytes;
    return pCell;
}

void TLineCellPool::deallocate(void* pCell, std::size_t bytes) noexcept
{
    const std::size_t lines = linesOf(bytes);
    if (lines == 0 || lines > MAX_LINES) {
        ::operator delete(pCell, std::align_val_t(LINE));
        return;
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    TFreeCell*& pFree = m_freeCells[lines - 1];
    pFree = new (pCell) TFreeCell{pFree};
    // A freed cell reads as freed memory to the address sanitizer, as the heap's would: an object
    // used after it was freed is reported, not silently reused.
    ASAN_POISON_MEMORY_REGION(pCell, lines * LINE);
}

}  // namespace marok::animation
