#pragma once

#include "game/cooldownprogress.h"
#include "game/spelltable.h"
#include "shared/clock/nextframeupdatable.h"

#include <QObject>
#include <QtGlobal>

#include <functional>
#include <map>
#include <vector>

namespace marok::game {
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
}  // namespace marok::game

namespace marok::game {

// Spell, spell-group, multi-use and passive-ability cooldowns of the session's character, as the
// server announces them; it never decides on its own that a spell may be cast. Times are session
// clock milliseconds, except the passive abilities' wall-clock receipt time. The two info
// storages are the client's and outlive the session.
class TCooldownStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    TCooldownStorage(TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage,
                     QObject* pParent = nullptr);
    ~TCooldownStorage() override;

    // Each setter emits its signal once, also when nothing changed.
    // An entry of a spell without a row in the spell table keeps its first end time.
    virtual void setSpellCooldownEnd(ESpell spell, qint64 endTime);
    virtual void forceSpellCooldownEnd(ESpell spell, qint64 time);
    virtual void setSpellGroupCooldown(quint8 group, qint64 startTime, qint64 endTime);
    virtual void setMultiUseCooldown(qint64 startTime, qint64 endTime);
    // Received now, on the wall clock.
    virtual void setPassiveAbilityCooldown(quint8 ability, qint64 remaining, qint64 total, bool running);
    virtual void setPassiveAbilityCounter(quint8 ability, qint32 firstValue, qint32 secondValue);

    // Drops what ended before the frame; what ends exactly then goes in a later frame.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    virtual std::vector<TSpellCooldownEntry> getActiveSpellCooldowns(qint64 now) const;
    // Groups 1 to 10 without the conjure group, which the cooldown bar does not show.
    virtual std::vector<TSpellGroupCooldownEntry> getSpellGroupCooldowns(qint64 now) const;
    virtual TCooldownProgress getSpellCooldown(ESpell spell, qint64 now) const;
    virtual TCooldownProgress getSpellGroupCooldown(quint8 group, qint64 now) const;
    // The spell's own cooldown merged with those of its two groups.
    virtual TCooldownProgress getEffectiveSpellCooldown(ESpell spell, qint64 now) const;
    virtual TCooldownProgress getMultiUseCooldown(qint64 now) const;
    // The multi-use cooldown, and for a rune also its spell's and its group's.
    virtual TCooldownProgress getEffectiveObjectCooldown(quint16 objectTypeId, qint64 now) const;
    virtual TPassiveAbilityCooldown getPassiveAbilityCooldown(quint8 ability) const;
    virtual TPassiveAbilityCounter getPassiveAbilityCounter(quint8 ability) const;
    // Whether a spell, group or multi-use cooldown still runs after the last update: their
    // sweeps move with every frame.
    bool hasRunningCooldowns() const;

    // Where the passive abilities' receipt time comes from; the system's wall clock by default.
    void setWallClock(std::function<qint64()> wallClock);
    // The time on that clock now: what the passive abilities' receipt times count from.
    qint64 wallClockNow() const { return m_wallClock(); }

    TSpellInfoStorage* getSpellInfoStorage() const { return m_pSpellInfoStorage; }
    TPassiveAbilityInfoStorage* getPassiveAbilityInfoStorage() const { return m_pPassiveAbilityInfoStorage; }

Q_SIGNALS:
    void spellOrSpellGroupCooldownChanged();
    void multiUseCooldownChanged();
    void passiveAbilityCooldownChanged();
    void passiveAbilityCounterChanged();

private:
    // The rune's cooldown for a spell that conjures one, otherwise the spell's with the server's
    // modifications.
    qint64 totalSpellCooldown(const TSpellInfo& spellInfo) const;

    TSpellInfoStorage* m_pSpellInfoStorage;
    TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    std::map<ESpell, qint64> m_spellCooldownEnds;
    std::map<quint8, qint64> m_groupCooldownStarts;
    std::map<quint8, qint64> m_groupCooldownEnds;
    qint64 m_multiUseCooldownStart = 0;
    qint64 m_multiUseCooldownEnd = 0;
    std::map<quint8, TPassiveAbilityCooldown> m_passiveAbilityCooldowns;
    std::map<quint8, TPassiveAbilityCounter> m_passiveAbilityCounters;
    std::function<qint64()> m_wallClock;
};

}  // namespace marok::game
