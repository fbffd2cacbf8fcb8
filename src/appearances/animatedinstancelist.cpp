#include "appearances/animatedinstancelist.h"

#include "appearances/appearanceinstance.h"

#include <algorithm>

namespace marok::appearances {

void TAnimatedInstanceList::add(TAppearanceInstance& instance)
{
    m_entries.push_back({instance.getAnimationDueTimeSeen(), &instance});
}

std::size_t TAnimatedInstanceList::update(quint64 now, const bool* pStop)
{
    // The due instances lie anywhere in memory: their first lines are fetched together before
    // the first of them is stepped, instead of one after another.
    m_dueEntries.clear();
    quint64 nextDue = NEVER_DUE;
    for (TEntry& entry : m_entries) {
        if (now < entry.dueTime) {
            nextDue = std::min(nextDue, entry.dueTime);
            continue;
        }
        __builtin_prefetch(entry.pInstance);
        m_dueEntries.push_back(&entry);
    }
    std::size_t changes = 0;
    for (TEntry* pEntry : m_dueEntries) {
        changes += pEntry->pInstance->updateAnimationIfDue(now) ? 1 : 0;
        if (pStop && *pStop) {
            nextDue = 0;
            break;
        }
        pEntry->dueTime = pEntry->pInstance->getAnimationDueTimeSeen();
        nextDue = std::min(nextDue, pEntry->dueTime);
    }
    m_nextDueTime = nextDue;
    return changes;
}

}  // namespace marok::appearances
