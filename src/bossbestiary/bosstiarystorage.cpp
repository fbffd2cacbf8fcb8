#include "bossbestiary/bosstiarystorage.h"

namespace marok::bossbestiary {

TBosstiaryStorage::TBosstiaryStorage(QObject* pParent)
    : QObject(pParent)
{
}

TBosstiaryStorage::~TBosstiaryStorage() = default;

}  // namespace marok::bossbestiary
