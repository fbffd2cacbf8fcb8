#include "bossbestiary/bosstrackerstorage.h"

namespace marok::bossbestiary {

TBossTrackerStorage::TBossTrackerStorage(QObject* pParent)
    : QObject(pParent)
{
}

TBossTrackerStorage::~TBossTrackerStorage() = default;

}  // namespace marok::bossbestiary
