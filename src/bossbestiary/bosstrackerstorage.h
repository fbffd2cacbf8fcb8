#pragma once

#include "bossbestiary/bosstrackingentry.h"

#include <QObject>

#include <memory>
#include <vector>

namespace marok::bossbestiary {

// The bosses the player has unlocked, with the end of each one's cooldown.
class TBossTrackerStorage : public QObject
{
    Q_OBJECT

public:
    explicit TBossTrackerStorage(QObject* pParent = nullptr);
    ~TBossTrackerStorage() override;

    const std::vector<TBossTrackingEntry>& getBossEntries() const { return m_bossEntries; }
    void setBossEntries(std::vector<TBossTrackingEntry> bossEntries);

Q_SIGNALS:
    void bossEntriesChanged();

private:
    std::vector<TBossTrackingEntry> m_bossEntries;
};

}  // namespace marok::bossbestiary
