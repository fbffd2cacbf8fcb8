#pragma once

#include <QtGlobal>

#include <cstddef>
#include <limits>
#include <vector>

namespace marok::animation {
class TAnimator;
}

namespace marok::appearances {

class TAppearanceInstance;

// The animated instances of a view, stepped once a frame. The time each instance is next due is
// kept in a flat array of its own, so that an instance with nothing to change costs a comparison
// and no visit. A due instance whose kind hands out its animators (patterned objects, outfits) has
// them stepped here, by the addresses taken when it was added, without a call into its kind; the
// others are asked to update. The owner refills the list whenever its instances change. An
// instance changed in place later is looked at again from its old due time on; only kinds that
// answer a due time can be late that way, and they change only through their owner, which
// refills the list. Creatures are the exception: they change with news about them (a step, a
// turn, a new outfit) that reaches them and not the list's owner, so a creature instance's due
// time is read from it on every pass. The instances are not owned; their animators live as long
// as they do.
class TAnimatedInstanceList
{
public:
    TAnimatedInstanceList();
    ~TAnimatedInstanceList();
    TAnimatedInstanceList(const TAnimatedInstanceList&) = delete;
    TAnimatedInstanceList& operator=(const TAnimatedInstanceList&) = delete;

    void clear();
    void add(TAppearanceInstance& instance);
    std::size_t size() const { return m_entries.size() + m_creatures.size(); }

    // Steps every instance due at `now` and returns how many of them changed what they draw.
    // A set `*pStop` after a step ends the pass: the instances still ahead may be gone.
    std::size_t update(quint64 now, const bool* pStop = nullptr);
    static constexpr quint64 NEVER_DUE = std::numeric_limits<quint64>::max();
    // After update: the earliest time an instance is due again; NEVER_DUE for none.
    quint64 getNextDueTime() const { return m_nextDueTime; }

private:
    // A line of its own, so that reaching an entry costs one fetch.
    struct alignas(64) TEntry
    {
        TAppearanceInstance* pInstance;
        // Both null: the instance updates itself.
        animation::TAnimator* pAnimators[2];
        // The phase table each animator's step reads, or null: taken here when the entry is made,
        // it is fetched with the animator's lines instead of after them. Only ever fetched, never
        // read, so that an animator that later reads another table costs time and nothing else.
        const void* pPhaseTables[2];
        // When each animator is due; the entry is due at the sooner.
        quint64 animatorDueTimes[2];
        // The cache lines each animator's step reads from its address on.
        quint8 animatorLines[2];
    };
    // Steps the entry's due animators, or the instance; returns whether what it draws changed and
    // writes when it is due next.
    static bool step(TEntry& entry, quint64 now, quint64& dueTime);
    static void fetchAnimators(const TEntry& entry, quint64 now);

    // Beside each other, by index: the due times are scanned every frame, the entries read only
    // when due.
    std::vector<quint64> m_dueTimes;
    std::vector<TEntry> m_entries;
    // The indexes due in the current pass; kept for its memory. Half the width of a size, so that
    // the scan writes half as much: a view holds far fewer instances than they can count.
    std::vector<quint32> m_dueIndexes;
    std::vector<TAppearanceInstance*> m_creatures;
    quint64 m_nextDueTime = 0;
};

}  // namespace marok::appearances
