#include "appearances/animatedinstancelist.h"

#include "animation/animator.h"
#include "appearances/appearanceinstance.h"

#include <algorithm>

namespace marok::appearances {

namespace {

constexpr std::size_t LINE = 64;
constexpr std::size_t MAX_LINES = 8;

quint64 dueTimeOf(const animation::TAnimator& animator)
{
    return quint64(std::max<qint64>(animator.getNextChangeTime(), 0));
}

}  // namespace

TAnimatedInstanceList::TAnimatedInstanceList() = default;

TAnimatedInstanceList::~TAnimatedInstanceList() = default;

void TAnimatedInstanceList::clear()
{
    m_dueTimes.clear();
    m_entries.clear();
    m_dueIndexes.clear();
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
    TEntry entry{&instance, {nullptr, nullptr}, {0, 0}, {NEVER_DUE, NEVER_DUE}};
    // An instance never updated, or changed since, is due at once, as the kind would answer; else
    // its animators know when they change next.
    const quint64 seenDueTime = instance.getAnimationDueTimeSeen();
    quint64 dueTime = animators.count == 0 ? seenDueTime : NEVER_DUE;
    for (std::size_t index = 0; index < animators.count; ++index) {
        animation::TAnimator& animator = *animators.animators[index];
        entry.pAnimators[index] = &animator;
        // One line more than the size: the animator starts anywhere in its first line.
        entry.animatorLines[index] = quint8(std::min<std::size_t>(animator.getStepFootprint() / LINE + 2, MAX_LINES));
        entry.animatorDueTimes[index] = seenDueTime == 0 ? 0 : dueTimeOf(animator);
        dueTime = std::min(dueTime, entry.animatorDueTimes[index]);
    }
    m_dueTimes.push_back(dueTime);
    m_entries.push_back(entry);
}

bool TAnimatedInstanceList::step(TEntry& entry, quint64 now, quint64& dueTime)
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
            animation::TAnimator& animator = *entry.pAnimators[index];
            const int phase = animator.getPhase();
            animator.update(qint64(now));
            changed = animator.getPhase() != phase || changed;
            animatorDueTime = dueTimeOf(animator);
        }
        dueTime = std::min(dueTime, animatorDueTime);
    }
    return changed;
}

std::size_t TAnimatedInstanceList::update(quint64 now, const bool* pStop)
{
    m_dueIndexes.clear();
    quint64 nextDue = NEVER_DUE;
    for (std::size_t index = 0; index < m_dueTimes.size(); ++index) {
        const quint64 dueTime = m_dueTimes[index];
        if (now < dueTime) {
            nextDue = std::min(nextDue, dueTime);
            continue;
        }
        __builtin_prefetch(&m_entries[index]);
        m_dueIndexes.push_back(index);
    }
    // What the due steps read lies anywhere in memory: it is fetched for all of them, link by
    // link, before the first is stepped, so that the steps do not wait for memory one by one.
    for (const std::size_t index : m_dueIndexes)
        fetchAnimators(m_entries[index], now);
    for (const std::size_t index : m_dueIndexes)
        fetchPhaseTables(m_entries[index], now);
    std::size_t changes = 0;
    for (const std::size_t index : m_dueIndexes) {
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

void TAnimatedInstanceList::fetchAnimators(const TEntry& entry, quint64 now)
{
    if (!entry.pAnimators[0]) {
        __builtin_prefetch(entry.pInstance);
        return;
    }
    for (std::size_t index = 0; index < 2 && entry.pAnimators[index]; ++index) {
        if (now < entry.animatorDueTimes[index])
            continue;
        const auto* pBytes = reinterpret_cast<const char*>(entry.pAnimators[index]);
        for (std::size_t line = 0; line < entry.animatorLines[index]; ++line)
            __builtin_prefetch(pBytes + line * LINE);
    }
}

void TAnimatedInstanceList::fetchPhaseTables(const TEntry& entry, quint64 now)
{
    for (std::size_t index = 0; index < 2 && entry.pAnimators[index]; ++index) {
        if (now < entry.animatorDueTimes[index])
            continue;
        if (const void* pTable = entry.pAnimators[index]->getStepTable())
            __builtin_prefetch(pTable);
    }
}

}  // namespace marok::appearances
