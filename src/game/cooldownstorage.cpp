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

void TCooldownStorage::setSpellCooldownEnd(quint16 spellId, ::shared::TMilliseconds endTime)
{
    m_recordedCalls.push_back({QStringLiteral("setSpellCooldownEnd"), {spellId, endTime}});
}

void TCooldownStorage::forceSpellCooldownEnd(quint16 spellId, ::shared::TMilliseconds time)
{
    m_recordedCalls.push_back({QStringLiteral("forceSpellCooldownEnd"), {spellId, time}});
}

void TCooldownStorage::setSpellGroupCooldown(quint8 groupId, ::shared::TMilliseconds startTime,
                                             ::shared::TMilliseconds endTime)
{
    m_recordedCalls.push_back({QStringLiteral("setSpellGroupCooldown"), {groupId, startTime, endTime}});
}

void TCooldownStorage::setMultiUseCooldown(::shared::TMilliseconds startTime, ::shared::TMilliseconds endTime)
{
    m_recordedCalls.push_back({QStringLiteral("setMultiUseCooldown"), {startTime, endTime}});
}

void TCooldownStorage::setPassiveAbilityCooldown(quint8 ability, ::shared::TMilliseconds remaining,
                                                 ::shared::TMilliseconds total, bool running)
{
    m_recordedCalls.push_back({QStringLiteral("setPassiveAbilityCooldown"), {ability, remaining, total, running}});
}

void TCooldownStorage::setPassiveAbilityCounter(quint8 ability, qint32 firstValue, qint32 secondValue)
{
    m_recordedCalls.push_back({QStringLiteral("setPassiveAbilityCounter"), {ability, firstValue, secondValue}});
}

void TCooldownStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

}  // namespace marok::game
