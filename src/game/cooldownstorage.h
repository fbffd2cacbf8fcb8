#pragma once

#include "shared/clock/nextframeupdatable.h"

#include <QObject>

#include <memory>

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

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    TSpellInfoStorage* getSpellInfoStorage() const { return m_pSpellInfoStorage; }
    TPassiveAbilityInfoStorage* getPassiveAbilityInfoStorage() const { return m_pPassiveAbilityInfoStorage; }

private:
    TSpellInfoStorage* m_pSpellInfoStorage;
    TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
};

}  // namespace marok::game
