#pragma once

#include "bossbestiary/bossslotsdata.h"
#include "bossbestiary/bosstiaryfilter.h"

#include <QObject>

#include <vector>

namespace marok::bossbestiary {

// The bosstiary: the kills each grade needs and the points it grants per boss category, the
// bosses met with their kills, the list filter the bosstiary tab applies, and the boss slots.
class TBosstiaryStorage : public QObject
{
    Q_OBJECT

public:
    explicit TBosstiaryStorage(QObject* pParent = nullptr);
    ~TBosstiaryStorage() override;

    // Each announced only when it differs from the stored table.
    void setUnlockKillRequirements(const TBossUnlockKillThresholds& requirements);
    void setBossPointsGranted(const TBossPointsGranted& pointsGranted);
    // Sorted for display (bosses with kills first, then by name) and announced, also when the
    // list is the same.
    void setBosstiaryEntries(std::vector<TBosstiaryEntry> entries);
    // Announced through the entries' signal when it differs.
    void setFilter(const TBosstiaryFilter& filter);
    // Announced only when it differs.
    void setBossSlotsData(TBossSlotsData data);
    // Empties the bosses and sets the filter back to showing every boss, without a signal: the
    // bosstiary tab does so when it is hidden, and the next showing asks the server again.
    void clearEntriesAndFilter();

    const TBossUnlockKillThresholds& getUnlockKillRequirements() const { return m_unlockKillRequirements; }
    const TBossPointsGranted& getBossPointsGranted() const { return m_bossPointsGranted; }
    const std::vector<TBosstiaryEntry>& getBosstiaryEntries() const { return m_entries; }
    const TBosstiaryFilter& getFilter() const { return m_filter; }
    const TBossSlotsData& getBossSlotsData() const { return m_bossSlotsData; }

Q_SIGNALS:
    void unlockKillRequirementsChanged();
    void bossPointsGrantedChanged();
    void bosstiaryEntriesChanged();
    void bossSlotsMessageData();

private:
    TBossUnlockKillThresholds m_unlockKillRequirements{};
    TBossPointsGranted m_bossPointsGranted{};
    std::vector<TBosstiaryEntry> m_entries;
    TBosstiaryFilter m_filter;
    TBossSlotsData m_bossSlotsData;
};

}  // namespace marok::bossbestiary
