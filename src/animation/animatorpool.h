#pragma once

#include "animation/linecellpool.h"

#include <memory>
#include <utility>

namespace marok::animation {

// Cells for animators, in a line-cell pool of their own. A world map steps a few hundred of its
// thousands of animators a frame, picked by time; made with the rest of an instance (its layout,
// sprite infos and sequences) they lie a kilobyte or more apart and each step reaches a page and
// lines of its own. Kept in these blocks, the animators a frame steps share pages and lie a few
// lines apart.
namespace animatorpool {
TLineCellPool& cells();
}  // namespace animatorpool

template <class T>
using TAnimatorAllocator = TLineCellAllocator<T, &animatorpool::cells>;

// An animator shared as make_shared would share it, with its count and itself in one pool cell.
template <class T, class... Arguments>
std::shared_ptr<T> makeAnimator(Arguments&&... arguments)
{
    return std::allocate_shared<T>(TAnimatorAllocator<T>(), std::forward<Arguments>(arguments)...);
}

}  // namespace marok::animation
