#pragma once

#include "shared/geometry/creaturemovedirection.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <climits>
#include <utility>
#include <vector>

namespace marok::input {

class IPathFinderData;

// One field of the search square, addressed by its offset from the start field.
struct TPathFinderCell
{
    int x = INT_MAX;
    int y = INT_MAX;
    bool blocked = true;
    // Cost of the cheapest known way from this field to the destination.
    int costSoFar = INT_MAX;
    int fieldCost = -1;
    int estimate = INT_MAX;
    int total = INT_MAX;
    // One step closer to the destination.
    TPathFinderCell* predecessor = nullptr;
    // 1-based place in the open queue, 0 when not queued.
    int queuePosition = 0;
};

// The open queue: a binary min-heap, 1-based. Equal keys keep their places, which decides
// between paths of equal cost. The operations are defined here so that the search inlines them.
class TPathFinderQueue
{
public:
    TPathFinderQueue();

    bool isEmpty() const { return m_heap.size() == 1; }
    int count() const { return int(m_heap.size()) - 1; }
    // The smallest key; the queue must not be empty.
    int topKey() const { return m_heap[1].first; }
    void push(int key, TPathFinderCell* pCell)
    {
        m_heap.emplace_back(key, pCell);
        siftUp(count());
    }
    // The cell keeps its queue position; the caller clears it.
    TPathFinderCell* pop();
    void lowerKey(TPathFinderCell* pCell, int key)
    {
        m_heap[std::size_t(pCell->queuePosition)].first = key;
        siftUp(pCell->queuePosition);
    }

private:
    using TEntry = std::pair<int, TPathFinderCell*>;

    void siftUp(int index);
    void place(const TEntry& entry, int index)
    {
        m_heap[std::size_t(index)] = entry;
        entry.second->queuePosition = index;
    }

    // Entry 0 is unused: the heap's arithmetic is 1-based.
    std::vector<TEntry> m_heap;
};

inline TPathFinderCell* TPathFinderQueue::pop()
{
    TPathFinderCell* pTop = m_heap[1].second;
    const int last = count();
    const TEntry lastEntry = m_heap[std::size_t(last)];
    int hole = 1;
    while (2 * hole < last) {
        int child = 2 * hole;
        // A right child is taken only when strictly smaller.
        if (child + 1 < last && m_heap[std::size_t(child + 1)].first < m_heap[std::size_t(child)].first)
            ++child;
        if (lastEntry.first <= m_heap[std::size_t(child)].first)
            break;
        place(m_heap[std::size_t(child)], hole);
        hole = child;
    }
    place(lastEntry, hole);
    m_heap.pop_back();
    return pTop;
}

// Parents move down into the hole until the entry's place is found; equal keys do not move.
inline void TPathFinderQueue::siftUp(int index)
{
    const TEntry entry = m_heap[std::size_t(index)];
    while (index != 1 && entry.first < m_heap[std::size_t(index / 2)].first) {
        place(m_heap[std::size_t(index / 2)], index);
        index /= 2;
    }
    place(entry, index);
}

// Result codes of findPath.
enum EPathFinderResult : int {
    PATH_CUT_SHORT = 2,
    PATH_FOUND = 1,
    PATH_NOTHING_TO_WALK = 0,
    PATH_TARGET_UPSTAIRS = -1,
    PATH_TARGET_DOWNSTAIRS = -2,
    PATH_TARGET_OUT_OF_RANGE = -3,
    PATH_NO_WAY = -4,
};

// The first steps (at most ten, inside the visible window) from start to target on the start's
// floor. The search runs backwards from the target, so that the predecessor links read from the
// start give the steps in walking order. May throw (TMyException, allocation failure).
int findPath(int startX, int startY, int startZ, int targetX, int targetY, int targetZ, bool enterUnpassableTarget,
             std::vector<marok::creatures::ECreatureMoveDirection>& path, bool allowDirectDiagonal,
             const IPathFinderData& pathData);

// Whether findPath searches for the target at all.
bool isWithinPathFinderRange(const marok::worldmap::TWorldMapCoordinate& from,
                             const marok::worldmap::TWorldMapCoordinate& to);

}  // namespace marok::input
