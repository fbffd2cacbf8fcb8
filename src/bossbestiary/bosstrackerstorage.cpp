/*
 * Keeps the tracked bosses as one list that is replaced as a whole and announced on each call,
 * changed or not.
 */
#include "bossbestiary/bosstrackerstorage.h"

namespace marok::bossbestiary {

TBossTrackerStorage::TBossTrackerStorage(QObject* pParent)
    : QObject(pParent)
{
}

TBossTrackerStorage::~TBossTrackerStorage() = default;

void TBossTrackerStorage::setBossEntries(std::vector<TBossTrackingEntry> bossEntries)
{
    m_bossEntries = std::move(bossEntries);
    Q_EMIT bossEntriesChanged();
}

}  // namespace marok::bossbestiary
