#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace marok::animation {

// Cells for animators, cut from blocks that hold nothing else. A world map steps a few hundred of
// its thousands of animators a frame, picked by time; made with the rest of an instance (its
// layout, sprite infos and sequences) they lie a kilobyte or more apart and each step reaches a
// page and lines of its own. Kept in these blocks, the animators a frame steps share pages and lie
// a few lines apart. Cells freed are reused by the next animator of their size; the blocks stay for
// the process. Safe to use from any thread.
namespace animatorpool {
void* allocate(std::size_t bytes);
void deallocate(void* pCell, std::size_t bytes) noexcept;
}  // namespace animatorpool

template <class T>
struct TAnimatorAllocator
{
    using value_type = T;

    TAnimatorAllocator() = default;
    template <class U>
    TAnimatorAllocator(const TAnimatorAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(animatorpool::allocate(count * sizeof(T))); }
    void deallocate(T* pCells, std::size_t count) noexcept { animatorpool::deallocate(pCells, count * sizeof(T)); }

    template <class U>
    bool operator==(const TAnimatorAllocator<U>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const TAnimatorAllocator<U>&) const noexcept
    {
        return false;
    }
};

// An animator shared as make_shared would share it, with its count and itself in one pool cell.
template <class T, class... Arguments>
std::shared_ptr<T> makeAnimator(Arguments&&... arguments)
{
    return std::allocate_shared<T>(TAnimatorAllocator<T>(), std::forward<Arguments>(arguments)...);
}

}  // namespace marok::animation
