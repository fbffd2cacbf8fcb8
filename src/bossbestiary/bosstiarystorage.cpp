/*
 * Holds the bosstiary state in members and tells listeners about changes through signals that
 * carry no data, so a receiver reads the new state back through the getters. The setters store
 * first and emit afterwards, which lets a slot run directly from the signal see the new value. The
 * filter is only kept here: the stored entries stay complete whatever it says.
 */
#include "bossbestiary/bosstiarystorage.h"

#include <algorithm>

namespace marok::bossbestiary {

TBosstiaryStorage::TBosstiaryStorage(QObject* pParent)
    : QObject(pParent)
{
}

TBosstiaryStorage::~TBosstiaryStorage() = default;

void TBosstiaryStorage::setUnlockKillRequirements(const TBossUnlockKillThresholds& requirements)
{
    if (requirements == m_unlockKillRequirements)
        return;
    m_unlockKillRequirements = requirements;
    Q_EMIT unlockKillRequirementsChanged();
}

void TBosstiaryStorage::setBossPointsGranted(const TBossPointsGranted& pointsGranted)
{
    if (pointsGranted == m_bossPointsGranted)
        return;
    m_bossPointsGranted = pointsGranted;
    Q_EMIT bossPointsGrantedChanged();
}

void TBosstiaryStorage::setBosstiaryEntries(std::vector<TBosstiaryEntry> entries)
{
    // Ties (same kill group, same name) keep no particular order.
    std::sort(entries.begin(), entries.end(), [](const TBosstiaryEntry& left, const TBosstiaryEntry& right) {
        const bool leftKilled = left.m_killCount > 0;
        const bool rightKilled = right.m_killCount > 0;
        // The size of the kill count does not rank bosses: 3 and 500 kills fall into the same
        // group, and the case-sensitive name order decides.
        if (leftKilled != rightKilled)
            return leftKilled;
        return left.m_name < right.m_name;
    });
    m_entries = std::move(entries);
    Q_EMIT bosstiaryEntriesChanged();
}

void TBosstiaryStorage::setFilter(const TBosstiaryFilter& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    Q_EMIT bosstiaryEntriesChanged();
}

void TBosstiaryStorage::setBossSlotsData(TBossSlotsData data)
{
    if (data == m_bossSlotsData)
        return;
    m_bossSlotsData = std::move(data);
    Q_EMIT bossSlotsMessageData();
}

void TBosstiaryStorage::clearEntriesAndFilter()
{
    m_entries.clear();
    m_filter = TBosstiaryFilter{};
}

}  // namespace marok::bossbestiary
