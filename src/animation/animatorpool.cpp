#include "animation/animatorpool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace marok::animation::animatorpool {

namespace {

// Cells are whole cache lines and start a line: an animator never shares its lines with a
// neighbour's, and starts a line of its own (its type asks for that alignment).
constexpr std::size_t LINE = 64;
// An animator with its shared count is two to four lines; larger requests go to the heap.
constexpr std::size_t MAX_LINES = 8;
constexpr std::size_t BLOCK_BYTES = 64 * 1024;

struct TFreeCell
{
    TFreeCell* pNext;
};

class TPool
{
public:
    void* allocate(std::size_t lines)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        TFreeCell*& pFree = m_freeCells[lines - 1];
        if (pFree) {
            TFreeCell* pCell = pFree;
            pFree = pCell->pNext;
            return pCell;
        }
        const std::size_t bytes = lines * LINE;
        TBlock& block = m_blocks[lines - 1];
        if (!block.pNext || block.pNext + bytes > block.pEnd) {
            // The blocks are never given back: they are reachable from here for the process.
            auto* pBytes = static_cast<char*>(::operator new(BLOCK_BYTES, std::align_val_t(LINE)));
            m_allBlocks.push_back(pBytes);
            block.pNext = pBytes;
            block.pEnd = pBytes + BLOCK_BYTES;
        }
        void* pCell = block.pNext;
        block.pNext += bytes;
        return pCell;
    }

    void deallocate(void* pCell, std::size_t lines) noexcept
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        TFreeCell*& pFree = m_freeCells[lines - 1];
        pFree = new (pCell) TFreeCell{pFree};
    }

private:
    struct TBlock
    {
        char* pNext = nullptr;
        char* pEnd = nullptr;
    };
    std::mutex m_mutex;
    std::array<TFreeCell*, MAX_LINES> m_freeCells{};
    std::array<TBlock, MAX_LINES> m_blocks{};
    std::vector<char*> m_allBlocks;
};

TPool& pool()
{
    // Never destroyed: an animator may be freed by a static's destructor after this one's.
    static TPool* const pPool = new TPool;
    return *pPool;
}

std::size_t linesOf(std::size_t bytes)
{
    return (bytes + LINE - 1) / LINE;
}

}  // namespace

void* allocate(std::size_t bytes)
{
    const std::size_t lines = linesOf(bytes);
    if (lines == 0 || lines > MAX_LINES)
        return ::operator new(bytes, std::align_val_t(LINE));
    return pool().allocate(lines);
}

void deallocate(void* pCell, std::size_t bytes) noexcept
{
    const std::size_t lines = linesOf(bytes);
    if (lines == 0 || lines > MAX_LINES) {
        ::operator delete(pCell, std::align_val_t(LINE));
        return;
    }
    pool().deallocate(pCell, lines);
}

}  // namespace marok::animation::animatorpool
