#pragma once

#include <QtGlobal>

#include <cstddef>
#include <limits>
#include <vector>

namespace marok::appearances {

class TAppearanceInstance;

// The animated instances of a view, stepped once a frame. Each entry keeps the time its instance
// is next due beside the pointer, so that an instance with nothing to change costs a comparison
// in one flat array, not a visit to the instance. The owner refills the list whenever its
// instances change. An instance changed in place later is looked at again from its old due time
// on; only kinds that answer a due time (patterned objects, outfits) can be late that way, and
// they change only through their owner, which refills the list. The instances are not owned.
class TAnimatedInstanceList
{
public:
    void clear()
    {
        m_entries.clear();
        m_dueEntries.clear();
        m_nextDueTime = 0;
    }
    void add(TAppearanceInstance& instance);
    std::size_t size() const { return m_entries.size(); }

    // Steps every instance due at `now` and returns how many of them changed what they draw.
    // A set `*pStop` after a step ends the pass: the instances still ahead may be gone.
    std::size_t update(quint64 now, const bool* pStop = nullptr);
    static constexpr quint64 NEVER_DUE = std::numeric_limits<quint64>::max();
    // After update: the earliest time an instance is due again; NEVER_DUE for none.
    quint64 getNextDueTime() const { return m_nextDueTime; }

private:
    struct TEntry
    {
        quint64 dueTime;
        TAppearanceInstance* pInstance;
    };
    std::vector<TEntry> m_entries;
    // The entries due in the current pass; kept for its memory.
    std::vector<TEntry*> m_dueEntries;
    quint64 m_nextDueTime = 0;
};

}  // namespace marok::appearances
