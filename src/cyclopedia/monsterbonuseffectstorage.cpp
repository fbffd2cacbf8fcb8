#include "cyclopedia/monsterbonuseffectstorage.h"

namespace marok::cyclopedia {

TMonsterBonusEffectStorage::TMonsterBonusEffectStorage(QObject* pParent)
    : QObject(pParent)
{
}

TMonsterBonusEffectStorage::~TMonsterBonusEffectStorage() = default;

}  // namespace marok::cyclopedia
