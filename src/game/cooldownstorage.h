#pragma once

#include "shared/clock/nextframeupdatable.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace marok::game {
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
}  // namespace marok::game

namespace marok::game {

// Spell, spell-group, multi-use and passive-ability cooldowns of the session's character. The
// two info storages are the client's and outlive the session.
class TCooldownStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    TCooldownStorage(TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage,
                     QObject* pParent = nullptr);
    ~TCooldownStorage() override;

    // The server's cooldown news. Until the cooldowns are modelled, each call is only kept in
    // order, as "<operation>" with its arguments.
    struct TCall
    {
        QString operation;
        std::vector<qint64> arguments;
        bool operator==(const TCall& other) const
        {
            return operation == other.operation && arguments == other.arguments;
        }
    };
    virtual void setSpellCooldownEnd(quint16 spellId, ::shared::TMilliseconds endTime);
    virtual void forceSpellCooldownEnd(quint16 spellId, ::shared::TMilliseconds time);
    virtual void setSpellGroupCooldown(quint8 groupId, ::shared::TMilliseconds startTime,
                                       ::shared::TMilliseconds endTime);
    virtual void setMultiUseCooldown(::shared::TMilliseconds startTime, ::shared::TMilliseconds endTime);
    virtual void setPassiveAbilityCooldown(quint8 ability, ::shared::TMilliseconds remaining,
                                           ::shared::TMilliseconds total, bool running);
    virtual void setPassiveAbilityCounter(quint8 ability, qint32 firstValue, qint32 secondValue);
    const std::vector<TCall>& getRecordedCalls() const { return m_recordedCalls; }

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    TSpellInfoStorage* getSpellInfoStorage() const { return m_pSpellInfoStorage; }
    TPassiveAbilityInfoStorage* getPassiveAbilityInfoStorage() const { return m_pPassiveAbilityInfoStorage; }

private:
    TSpellInfoStorage* m_pSpellInfoStorage;
    TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    std::vector<TCall> m_recordedCalls;
};

}  // namespace marok::game
