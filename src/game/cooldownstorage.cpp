#include "game/cooldownstorage.h"

namespace marok::game {

TCooldownStorage::TCooldownStorage(TSpellInfoStorage* pSpellInfoStorage,
                                   TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, QObject* pParent)
    : QObject(pParent)
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
{
}

TCooldownStorage::~TCooldownStorage() = default;

void TCooldownStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

}  // namespace marok::game
