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
// between paths of equal cost.
class TPathFinderQueue
{
public:
    TPathFinderQueue();

    bool isEmpty() const { return m_count == 0; }
    int count() const { return m_count; }
    void push(int key, TPathFinderCell* pCell);
    // The cell keeps its queue position; the caller clears it.
    TPathFinderCell* pop();
    void lowerKey(TPathFinderCell* pCell, int key);

private:
    using TEntry = std::pair<int, TPathFinderCell*>;

    void siftUp(int index);
    void moveEntry(int from, int to);

    // Entry 0 is unused: the heap's arithmetic is 1-based.
    std::vector<TEntry> m_heap;
    int m_count = 0;
};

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
