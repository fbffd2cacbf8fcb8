#pragma once

#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace marok::shared {

namespace recycled_private {

struct TFreeBlock
{
    TFreeBlock* pNext;
};

// The free blocks of one size class on one thread. Plain data, constant-initialised: reading it
// needs no guard, and it stays readable while the thread's other objects are destroyed.
struct TBlockList
{
    TFreeBlock* pFirst = nullptr;
    std::size_t count = 0;
    // Blocks are kept only once the thread's reaper exists, and no longer once it is gone.
    bool keeping = false;
    bool ended = false;
};

// Enough for the objects a burst of work makes of one size class; beyond, blocks go back to the
// heap, so that a thread that once made thousands does not hold them for good.
constexpr std::size_t MAX_KEPT_BLOCKS = 256;

template <std::size_t Size, std::size_t Alignment>
class TRecycledBlocks
{
public:
    static void* take()
    {
        TBlockList& list = s_list;
        if (TFreeBlock* pBlock = list.pFirst) {
            ASAN_UNPOISON_MEMORY_REGION(pBlock, Size);
            list.pFirst = pBlock->pNext;
            --list.count;
            return pBlock;
        }
        // The first block a thread takes from the heap starts keeping; a thread that only gives
        // blocks back keeps none, so that nothing outlives it.
        s_reaper.start();
        if constexpr (Alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            return ::operator new(Size, std::align_val_t(Alignment));
        else
            return ::operator new(Size);
    }

    static void give(void* pBlock) noexcept
    {
        TBlockList& list = s_list;
        if (list.keeping && list.count < MAX_KEPT_BLOCKS) {
            list.pFirst = new (pBlock) TFreeBlock{list.pFirst};
            ++list.count;
            // A kept block reads as freed memory to the address sanitizer, as the heap's would:
            // an object used after its last owner let it go is reported, not silently reused.
            ASAN_POISON_MEMORY_REGION(pBlock, Size);
            return;
        }
        release(pBlock);
    }

private:
    static void release(void* pBlock) noexcept
    {
        if constexpr (Alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            ::operator delete(pBlock, std::align_val_t(Alignment));
        else
            ::operator delete(pBlock);
    }

    // Frees the kept blocks when the thread ends; objects released after that (by thread-local
    // or static objects destroyed later) go straight back to the heap.
    class TReaper
    {
    public:
        void start() { s_list.keeping = !s_list.ended; }
        ~TReaper()
        {
            TBlockList& list = s_list;
            list.keeping = false;
            list.ended = true;
            while (TFreeBlock* pBlock = list.pFirst) {
                ASAN_UNPOISON_MEMORY_REGION(pBlock, Size);
                list.pFirst = pBlock->pNext;
                release(pBlock);
            }
            list.count = 0;
        }
    };

    inline static thread_local TBlockList s_list;
    inline static thread_local TReaper s_reaper;
};

constexpr std::size_t roundedUp(std::size_t size, std::size_t step)
{
    return (size + step - 1) / step * step;
}

}  // namespace recycled_private

// Hands out blocks of T's size from a per-thread free list that released blocks return to, so
// that objects made and released over and over (the candidate actions of a pointer moving over
// the map) stop costing a heap allocation each once the list holds enough. Types of similar size
// share one list. Safe on any thread: a block released on another thread joins that thread's
// list; a thread's kept blocks are freed when it ends.
template <typename T>
class TRecyclingAllocator
{
public:
    using value_type = T;

    TRecyclingAllocator() noexcept = default;
    template <typename U>
    TRecyclingAllocator(const TRecyclingAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count != 1)
            return std::allocator<T>().allocate(count);
        return static_cast<T*>(Blocks::take());
    }

    void deallocate(T* pObject, std::size_t count) noexcept
    {
        if (count != 1)
            std::allocator<T>().deallocate(pObject, count);
        else
            Blocks::give(pObject);
    }

    template <typename U>
    bool operator==(const TRecyclingAllocator<U>&) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const TRecyclingAllocator<U>&) const noexcept
    {
        return false;
    }

private:
    static constexpr std::size_t SIZE_STEP = alignof(std::max_align_t);
    using Blocks = recycled_private::TRecycledBlocks<recycled_private::roundedUp(sizeof(T), SIZE_STEP),
                                                     alignof(T) < SIZE_STEP ? SIZE_STEP : alignof(T)>;
};

// std::make_shared for objects made and released often: the object and its counts share one
// block from the recycled blocks. Readers see an ordinary shared_ptr; an object kept long simply
// keeps its block out of the list.
template <typename T, typename... TArgs>
std::shared_ptr<T> makeRecycledShared(TArgs&&... args)
{
    return std::allocate_shared<T>(TRecyclingAllocator<T>(), std::forward<TArgs>(args)...);
}

}  // namespace marok::shared
