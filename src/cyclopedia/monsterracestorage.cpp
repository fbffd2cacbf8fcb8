#include "cyclopedia/monsterracestorage.h"

namespace marok::cyclopedia {

TMonsterRaceStorage::TMonsterRaceStorage(QObject* pParent)
    : QObject(pParent)
{
}

TMonsterRaceStorage::~TMonsterRaceStorage() = default;

}  // namespace marok::cyclopedia
