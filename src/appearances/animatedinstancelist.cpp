#include "appearances/animatedinstancelist.h"

#include "animation/animator.h"
#include "appearances/appearanceinstance.h"

#include <algorithm>
#include <cstdint>

namespace marok::appearances {

namespace {

constexpr std::size_t LINE = 64;

quint64 dueTimeOf(qint64 nextChangeTime)
{
    return quint64(std::max<qint64>(nextChangeTime, 0));
}

}  // namespace

TAnimatedInstanceList::TAnimatedInstanceList() = default;

TAnimatedInstanceList::~TAnimatedInstanceList() = default;

void TAnimatedInstanceList::clear()
{
    m_dueTimes.clear();
    m_entries.clear();
    // The due-index buffer stays as large as it is: it is scratch space of the pass.
    m_creatures.clear();
    m_nextDueTime = 0;
}

void TAnimatedInstanceList::add(TAppearanceInstance& instance)
{
    const TAnimatorsToStep animators = instance.getAnimatorsToStep();
    if (animators.count == 0 && instance.isCreature()) {
        m_creatures.push_back(&instance);
        return;
    }
    TEntry entry{&instance, {nullptr, nullptr}, {nullptr, nullptr}, {NEVER_DUE, NEVER_DUE}, {0, 0}};
    // An instance never updated, or changed since, is due at once, as the kind would answer; else
    // its animators know when they change next.
    const quint64 seenDueTime = instance.getAnimationDueTimeSeen();
    quint64 dueTime = animators.count == 0 ? seenDueTime : NEVER_DUE;
    for (std::size_t index = 0; index < animators.count; ++index) {
        animation::TAnimator& animator = *animators.animators[index];
        entry.pAnimators[index] = &animator;
        entry.pPhaseTables[index] = animator.getStepTable();
        // Only the lines the step reads: a fetch of another holds one of the few outstanding
        // fetches the steps wait on. An animator starts a line; one that did not would reach
        // into the line after each.
        const quint8 lines = animator.getStepLines();
        entry.animatorLines[index] = reinterpret_cast<std::uintptr_t>(&animator) % LINE == 0
            ? lines
            : quint8(lines | lines << 1);
        entry.animatorDueTimes[index] = seenDueTime == 0 ? 0 : dueTimeOf(animator.getNextChangeTime());
        dueTime = std::min(dueTime, entry.animatorDueTimes[index]);
    }
    m_dueTimes.push_back(dueTime);
    m_entries.push_back(entry);
}

// Inline, as fetchAnimators: a function of a shared library that is not may be replaced by
// another library's, so every call would go through the procedure table.
inline bool TAnimatedInstanceList::step(TEntry& entry, quint64 now, quint64& dueTime)
{
    if (!entry.pAnimators[0]) {
        const bool changed = entry.pInstance->updateAnimationIfDue(now);
        dueTime = entry.pInstance->getAnimationDueTimeSeen();
        return changed;
    }
    // An animator not due yet cannot change (a walker's idle animation while it walks).
    bool changed = false;
    dueTime = NEVER_DUE;
    for (std::size_t index = 0; index < 2 && entry.pAnimators[index]; ++index) {
        quint64& animatorDueTime = entry.animatorDueTimes[index];
        if (now >= animatorDueTime) {
            const animation::TAnimator::TStepResult result = entry.pAnimators[index]->step(qint64(now));
            changed = result.phaseChanged || changed;
            animatorDueTime = dueTimeOf(result.nextChangeTime);
        }
        dueTime = std::min(dueTime, animatorDueTime);
    }
    return changed;
}

inline void TAnimatedInstanceList::fetchAnimators(const TEntry& entry, quint64 now)
{
    if (!entry.pAnimators[0]) {
        __builtin_prefetch(entry.pInstance);
        return;
    }
    for (std::size_t index = 0; index < 2 && entry.pAnimators[index]; ++index) {
        if (now < entry.animatorDueTimes[index])
            continue;
        const auto* pFirstLine = reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(entry.pAnimators[index])
                                                               & ~std::uintptr_t(LINE - 1));
        // One turn a line, however far apart the lines lie.
        for (unsigned lines = entry.animatorLines[index]; lines != 0; lines &= lines - 1)
            __builtin_prefetch(pFirstLine + unsigned(__builtin_ctz(lines)) * LINE);
        if (entry.pPhaseTables[index])
            __builtin_prefetch(entry.pPhaseTables[index]);
    }
}

std::size_t TAnimatedInstanceList::update(quint64 now, const bool* pStop)
{
    // The due indexes are gathered without a branch: every index is written and only a due one
    // moves the end on, so that the scan never mispredicts on which of the many are due. A due
    // instance's time counts as never for the next due time by arithmetic, for the same reason:
    // written as a choice, the compiler branches on it.
    const std::size_t count = m_dueTimes.size();
    if (m_dueIndexes.size() < count)
        m_dueIndexes.resize(count);
    const quint64* pDueTimes = m_dueTimes.data();
    quint32* pDueIndexes = m_dueIndexes.data();
    std::size_t dueCount = 0;
    quint64 nextDue = NEVER_DUE;
    for (std::size_t index = 0; index < count; ++index) {
        const quint64 dueTime = pDueTimes[index];
        const quint64 due = now >= dueTime ? 1 : 0;
        pDueIndexes[dueCount] = quint32(index);
        dueCount += due;
        nextDue = std::min(nextDue, dueTime | (0 - due));
    }
    // What the due steps read lies anywhere in memory. It is fetched ahead of the steps in one
    // pass, link by link: an entry first, its animators' lines and phase tables some entries
    // later, and the step last, so that a step finds its lines at hand and what was fetched is
    // still in the nearest cache when it is read (fetched for all due entries first, the entries
    // and lines of a busy frame outgrow it before the steps come). Nothing is read for an entry
    // after a step asked to stop: the entries ahead of it, whose lines were fetched, were alive
    // then.
    constexpr std::size_t ANIMATORS_LAG = 6;
    constexpr std::size_t STEP_LAG = 18;
    std::size_t changes = 0;
    for (std::size_t position = 0; position < dueCount + STEP_LAG; ++position) {
        if (position < dueCount) {
            __builtin_prefetch(&m_entries[pDueIndexes[position]]);
        }
        if (position >= ANIMATORS_LAG && position - ANIMATORS_LAG < dueCount)
            fetchAnimators(m_entries[pDueIndexes[position - ANIMATORS_LAG]], now);
        if (position < STEP_LAG)
            continue;
        const std::size_t index = pDueIndexes[position - STEP_LAG];
        quint64& dueTime = m_dueTimes[index];
        changes += step(m_entries[index], now, dueTime) ? 1 : 0;
        if (pStop && *pStop) {
            m_nextDueTime = 0;
            return changes;
        }
        nextDue = std::min(nextDue, dueTime);
    }
    for (TAppearanceInstance* pCreature : m_creatures) {
        changes += pCreature->updateAnimationIfDue(now) ? 1 : 0;
        if (pStop && *pStop) {
            m_nextDueTime = 0;
            return changes;
        }
        nextDue = std::min(nextDue, pCreature->getAnimationDueTimeSeen());
    }
    m_nextDueTime = nextDue;
    return changes;
}

}  // namespace marok::appearances
