#include "animation/animatorpool.h"

namespace marok::animation::animatorpool {

TLineCellPool& cells()
{
    // Never destroyed: an animator may be freed by a static's destructor after this one's.
    static TLineCellPool* const pPool = new TLineCellPool;
    return *pPool;
}

}  // namespace marok::animation::animatorpool
