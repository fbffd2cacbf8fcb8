#include "protocol/arenablockpool.h"

#include <array>
#include <new>
#include <vector>

namespace marok::protocol {

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define MAROK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MAROK_ADDRESS_SANITIZER 1
#endif
#endif

// Under the address sanitizer every block goes back to the heap, so that a message used after
// its arena is gone is caught instead of reading a reused block.
#ifdef MAROK_ADDRESS_SANITIZER
constexpr bool POOL_BLOCKS = false;
#else
constexpr bool POOL_BLOCKS = true;
#endif

constexpr std::size_t SMALLEST_POOLED_BYTES = 1024;
// 1 KiB .. 64 KiB.
constexpr std::size_t SIZE_CLASS_COUNT = 7;
// Enough 64 KiB blocks for two full maps alive at once.
constexpr std::size_t BLOCKS_KEPT_PER_CLASS = 48;

// The class of an exact power-of-two size the pool keeps, or SIZE_CLASS_COUNT.
std::size_t sizeClass(std::size_t bytes)
{
    if (!POOL_BLOCKS)
        return SIZE_CLASS_COUNT;
    std::size_t classBytes = SMALLEST_POOLED_BYTES;
    for (std::size_t sizeClass = 0; sizeClass < SIZE_CLASS_COUNT; ++sizeClass, classBytes *= 2) {
        if (bytes == classBytes)
            return sizeClass;
    }
    return SIZE_CLASS_COUNT;
}

class TBlockPool
{
public:
    TBlockPool() = default;
    TBlockPool(const TBlockPool&) = delete;
    TBlockPool& operator=(const TBlockPool&) = delete;
    ~TBlockPool()
    {
        for (std::vector<void*>& blocks : m_blocksBySize) {
            for (void* pBlock : blocks)
                ::operator delete(pBlock);
        }
    }

    void* take(std::size_t sizeClass)
    {
        std::vector<void*>& blocks = m_blocksBySize[sizeClass];
        if (blocks.empty())
            return nullptr;
        void* pBlock = blocks.back();
        blocks.pop_back();
        return pBlock;
    }

    bool keep(std::size_t sizeClass, void* pBlock)
    {
        std::vector<void*>& blocks = m_blocksBySize[sizeClass];
        if (blocks.size() >= BLOCKS_KEPT_PER_CLASS)
            return false;
        if (blocks.capacity() == 0)
            blocks.reserve(BLOCKS_KEPT_PER_CLASS);
        blocks.push_back(pBlock);
        return true;
    }

private:
    std::array<std::vector<void*>, SIZE_CLASS_COUNT> m_blocksBySize;
};

TBlockPool& threadPool()
{
    thread_local TBlockPool pool;
    return pool;
}

}  // namespace

static_assert(SMALLEST_POOLED_BYTES << (SIZE_CLASS_COUNT - 1) == MAX_ARENA_BLOCK_BYTES);

void* allocateArenaBlock(std::size_t bytes)
{
    const std::size_t blockClass = sizeClass(bytes);
    if (blockClass < SIZE_CLASS_COUNT) {
        if (void* pBlock = threadPool().take(blockClass))
            return pBlock;
    }
    return ::operator new(bytes);
}

void freeArenaBlock(void* pBlock, std::size_t bytes)
{
    const std::size_t blockClass = sizeClass(bytes);
    if (blockClass < SIZE_CLASS_COUNT && threadPool().keep(blockClass, pBlock))
        return;
    ::operator delete(pBlock);
}

}  // namespace marok::protocol
