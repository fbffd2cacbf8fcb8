#include "game/passiveabilityinfostorage.h"

namespace marok::game {

TPassiveAbilityInfoStorage::TPassiveAbilityInfoStorage(QObject* pParent)
    : QObject(pParent)
{
}

TPassiveAbilityInfoStorage::~TPassiveAbilityInfoStorage() = default;

}  // namespace marok::game
