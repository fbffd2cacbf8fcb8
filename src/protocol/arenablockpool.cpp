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
// 1 KiB .. 64 KiB, the sizes an arena grows through.
constexpr std::size_t GROWTH_CLASS_COUNT = 7;
// Up to 1 MiB: a block an arena takes for one large array, such as the offer list of a full
// market page, which is bigger than its largest growth block.
constexpr std::size_t SIZE_CLASS_COUNT = 11;
constexpr std::size_t LARGEST_POOLED_BYTES = SMALLEST_POOLED_BYTES << (SIZE_CLASS_COUNT - 1);
// Enough 64 KiB blocks for two full maps alive at once.
constexpr std::size_t BLOCKS_KEPT_PER_CLASS = 48;
// Large arrays are few per message.
constexpr std::size_t LARGE_BLOCKS_KEPT_PER_CLASS = 4;

std::size_t classBytes(std::size_t sizeClass)
{
    return SMALLEST_POOLED_BYTES << sizeClass;
}

std::size_t blocksKept(std::size_t sizeClass)
{
    return sizeClass < GROWTH_CLASS_COUNT ? BLOCKS_KEPT_PER_CLASS : LARGE_BLOCKS_KEPT_PER_CLASS;
}

// The class of the smallest pooled size that holds `bytes`, or SIZE_CLASS_COUNT. A block the
// arena asks for with a size between the classes (its next growth size stretched to hold one
// large allocation) is made in its class's size, so that it is kept and reused as well; the
// arena uses only the bytes it asked for.
std::size_t sizeClass(std::size_t bytes)
{
    if (!POOL_BLOCKS || bytes > LARGEST_POOLED_BYTES)
        return SIZE_CLASS_COUNT;
    std::size_t sizeClass = 0;
    while (classBytes(sizeClass) < bytes)
        ++sizeClass;
    return sizeClass;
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
        if (blocks.size() >= blocksKept(sizeClass))
            return false;
        if (blocks.capacity() == 0)
            blocks.reserve(blocksKept(sizeClass));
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

static_assert(SMALLEST_POOLED_BYTES << (GROWTH_CLASS_COUNT - 1) == MAX_ARENA_BLOCK_BYTES);

void* allocateArenaBlock(std::size_t bytes)
{
    const std::size_t blockClass = sizeClass(bytes);
    if (blockClass == SIZE_CLASS_COUNT)
        return ::operator new(bytes);
    if (void* pBlock = threadPool().take(blockClass))
        return pBlock;
    return ::operator new(classBytes(blockClass));
}

void freeArenaBlock(void* pBlock, std::size_t bytes)
{
    const std::size_t blockClass = sizeClass(bytes);
    if (blockClass < SIZE_CLASS_COUNT && threadPool().keep(blockClass, pBlock))
        return;
    ::operator delete(pBlock);
}

}  // namespace marok::protocol
