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
    m_nextDueTime = 0;
}

void TAnimatedInstanceList::add(TAppearanceInstance& instance)
{
    TEntry entry{&instance, {nullptr, nullptr}, {0, 0}};
    const TAnimatorsToStep animators = instance.getAnimatorsToStep();
    for (std::size_t index = 0; index < animators.count; ++index) {
        entry.pAnimators[index] = animators.animators[index];
        // One line more than the size: the animator starts anywhere in its first line.
        entry.animatorLines[index] = quint8(
            std::min<std::size_t>(animators.animators[index]->getStepFootprint() / LINE + 2, MAX_LINES));
    }
    // An instance never updated, or changed since, is due at once, as the kind would answer; else
    // its animators know when they change next.
    quint64 dueTime = instance.getAnimationDueTimeSeen();
    if (dueTime != 0 && animators.count != 0) {
        dueTime = NEVER_DUE;
        for (std::size_t index = 0; index < animators.count; ++index)
            dueTime = std::min(dueTime, dueTimeOf(*animators.animators[index]));
    }
    m_dueTimes.push_back(dueTime);
    m_entries.push_back(entry);
}

bool TAnimatedInstanceList::step(const TEntry& entry, quint64 now, quint64& dueTime)
{
    if (!entry.pAnimators[0]) {
        const bool changed = entry.pInstance->updateAnimationIfDue(now);
        dueTime = entry.pInstance->getAnimationDueTimeSeen();
        return changed;
    }
    bool changed = false;
    dueTime = NEVER_DUE;
    for (animation::TAnimator* pAnimator : entry.pAnimators) {
        if (!pAnimator)
            break;
        const int phase = pAnimator->getPhase();
        pAnimator->update(qint64(now));
        changed = pAnimator->getPhase() != phase || changed;
        dueTime = std::min(dueTime, dueTimeOf(*pAnimator));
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
        fetchAnimators(m_entries[index]);
    for (const std::size_t index : m_dueIndexes)
        fetchPhaseTables(m_entries[index]);
    std::size_t changes = 0;
    for (const std::size_t index : m_dueIndexes) {
        quint64& dueTime = m_dueTimes[index];
        changes += step(m_entries[index], now, dueTime) ? 1 : 0;
        if (pStop && *pStop) {
            nextDue = 0;
            break;
        }
        nextDue = std::min(nextDue, dueTime);
    }
    m_nextDueTime = nextDue;
    return changes;
}

void TAnimatedInstanceList::fetchAnimators(const TEntry& entry)
{
    if (!entry.pAnimators[0]) {
        __builtin_prefetch(entry.pInstance);
        return;
    }
    for (std::size_t index = 0; index < 2 && entry.pAnimators[index]; ++index) {
        const auto* pBytes = reinterpret_cast<const char*>(entry.pAnimators[index]);
        for (std::size_t line = 0; line < entry.animatorLines[index]; ++line)
            __builtin_prefetch(pBytes + line * LINE);
    }
}

void TAnimatedInstanceList::fetchPhaseTables(const TEntry& entry)
{
    for (const animation::TAnimator* pAnimator : entry.pAnimators) {
        if (!pAnimator)
            break;
        if (const void* pTable = pAnimator->getStepTable())
            __builtin_prefetch(pTable);
    }
}

}  // namespace marok::appearances
