/*
 * Declares the record that the player's values are written to and that readers query through
 * several provider interfaces. Writers use the setters, whose changes meet in assign and
 * startChangeTimer; readers get one signal without arguments and fetch what they need through the
 * getters. Percentages, the gold total and the experience gain are computed on request, so they
 * cannot lag behind the stored values. The change timer and the tournament timer need a running
 * event loop in the object's thread.
 */
#pragma once

#include "shared/clock/timeunits.h"
#include "shared/player/playerdataprovider.h"
#include "shared/player/playergoldbalanceprovider.h"
#include "shared/player/playerprogressprovider.h"
#include "shared/player/playerstatesprovider.h"
#include "shared/player/playervocationprovider.h"

#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace marok::gameactions {
// A forward declaration is enough here, because the signal only passes a shared pointer to the
// type.
class IGameAction;
}

namespace marok::input {
}

namespace marok::game {

// The session's record of the player character's own state as the server reports it. Every
// change of one event-loop pass is announced by one playerDataChanged.
class TPlayerData
    : public QObject
    , public IPlayerDataProvider
    , public IPlayerStatesProvider
    , public IPlayerGoldBalanceProvider
    , public IPlayerProgressProvider
    , public IPlayerVocationProvider
{
    Q_OBJECT

public:
    // The client's own screenshot event for a fall of the hit points, beside the server's 1..13.
    static constexpr quint32 LOW_HITPOINTS_SCREENSHOT_EVENT = 53;
    // An exclusive limit: the truncated percent has to be 3 or less.
    static constexpr quint8 LOW_HITPOINTS_PERCENT = 4;
    // A beat takes one unit off counters held in seconds, so this interval and the decrement in
    // the slot belong together.
    static constexpr int TOURNAMENT_TIMER_INTERVAL_MSEC = 1000;

    explicit TPlayerData(QObject* pParent = nullptr);
    ~TPlayerData() override;

    quint32 getCurrentHitpoints() const override { return m_currentHitpoints; }
    quint32 getMaxHitpoints() const override { return m_maxHitpoints; }
    quint32 getCurrentMana() const override { return m_currentMana; }
    quint32 getMaxMana() const override { return m_maxMana; }
    quint8 getSoulpoints() const override { return m_soulpoints; }
    TSpeedRecord getSpeed() const override { return m_speed; }
    quint64 getExperience() const override { return m_experience; }
    quint16 getLevel() const override { return m_level; }
    quint8 getLevelPercent() const override { return m_levelPercent; }
    // Returns a reference to the member, so a caller that keeps it sees later updates; copy it to
    // hold on to a state.
    const TExperienceGainFactors& getExperienceGainFactors() const override { return m_experienceGainFactors; }
    quint32 getFreeCapacity() const override { return m_freeCapacity; }
    quint32 getTotalCapacity() const override { return m_totalCapacity; }
    quint32 getBaseCapacity() const override { return m_baseCapacity; }
    // Returns a copy and throws std::out_of_range for a kind the constructor did not enter.
    TSkillValue getSkill(int kind) const override;
    TSkillValue getOnslaught() const override { return m_onslaught; }
    TSkillValue getRuse() const override { return m_ruse; }
    TSkillValue getMomentum() const override { return m_momentum; }
    const TDamageTypeValues& getDamageTypeValues() const override { return m_damageTypeValues; }
    // The member holds a bare number of minutes; the unit is attached only here. Food time and
    // store boost time do the same with seconds.
    TMinutes32 getStamina() const override { return TMinutes32(m_stamina); }
    TSeconds64 getFoodTime() const override { return TSeconds64(m_foodTime); }
    TMinutes32 getOfflineTrainingTime() const override { return TMinutes32(m_offlineTrainingTime); }
    int getTournamentPlaytimeType() const override { return m_tournamentPlaytimeType; }
    ::shared::TSeconds getDailyRemainingTournamentPlaytime() const override
    {
        return m_dailyRemainingTournamentPlaytime;
    }
    ::shared::TSeconds getEntireRemainingTournamentPlaytime() const override
    {
        return m_entireRemainingTournamentPlaytime;
    }
    // Ignores a report equal to the stored one; otherwise it notifies and re-evaluates the
    // countdown.
    void setTournamentPlaytime(int type, ::shared::TSeconds daily, ::shared::TSeconds entire) override;
    TSeconds64 getStoreExperienceBoostTime() const override { return TSeconds64(m_storeExperienceBoostTime); }
    quint8 getStoreExperienceBoostByte() const override { return m_storeExperienceBoostByte; }

    // Keeps the percent before the call as the previous one, changed or not.
    virtual void setCurrentHitpoints(quint32 value);
    // The percent is worked out when the change timer fires, so within one pass the maximum and
    // the current value can be set in either order without a false fall in between.
    virtual void setMaxHitpoints(quint32 value);
    virtual void setFreeCapacity(quint32 value);
    virtual void setTotalCapacity(quint32 value);
    virtual void setBaseCapacity(quint32 value);
    virtual void setExperience(quint64 value);
    virtual void setLevel(quint16 value);
    virtual void setLevelPercent(quint8 value);
    // The arguments are stored in this order, and getTotalExperienceGainPercent relies on their
    // positions.
    virtual void setExperienceGainFactors(double base, double lowLevel, double storeBoost, double hunting,
                                          double tournament);
    virtual void setCurrentMana(quint32 value);
    virtual void setMaxMana(quint32 value);
    virtual void setSoulpoints(quint8 value);
    // Changes the current speed and keeps the stored base speed; setBaseSpeed does the reverse.
    virtual void setSpeedValue(quint16 speed);
    virtual void setBaseSpeed(quint16 baseSpeed);
    virtual void setSpeed(quint16 speed, quint16 baseSpeed);
    virtual void setStamina(quint32 minutes);
    virtual void setFoodTime(quint64 seconds);
    virtual void setOfflineTrainingTime(quint32 minutes);
    // Returns a copy of the list, so take it once before a loop rather than calling begin and end
    // on separate calls.
    std::vector<int> getPlayerStates() const override { return m_playerStates; }
    // Re-evaluates the tournament countdown whether or not the states changed.
    virtual void setPlayerStates(const std::vector<int>& states);
    // Searches the stored states for the fighting state; an empty list means no fight.
    virtual bool isInFight() const;
    virtual int getCombatMode() const { return m_combatMode; }
    virtual void setCombatMode(int mode);
    virtual quint8 getChaseMode() const { return m_chaseMode; }
    virtual void setChaseMode(quint8 mode);
    virtual quint8 getSecureMode() const { return m_secureMode; }
    virtual void setSecureMode(quint8 mode);
    virtual quint8 getExpertModeButtonEnabled() const { return m_expertModeButtonEnabled; }
    virtual void setExpertModeButtonEnabled(quint8 enabled);
    virtual void setPvpMode(int mode);
    virtual int getPvpMode() const { return m_pvpMode; }
    // EVocation: 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    quint8 getVocation() const override { return m_vocation; }
    // Does not notify, unlike most setters here.
    virtual void setVocation(quint8 vocation);
    // The basic-data flag that the character is promoted, which also opens the skill wheel.
    quint8 getSkillWheelFlag() const override { return m_skillWheelFlag; }
    virtual void setSkillWheelFlag(quint8 flag);
    virtual std::set<int> getBlessings() const { return m_blessings; }
    virtual void setBlessings(const std::set<int>& blessings);
    // True when the set contains the number 1, whatever else it holds.
    virtual bool hasFirstBlessing() const;
    // 0 none, 1 partial, 2 full.
    virtual int getBlessingCompletion() const { return m_blessingCompletion; }
    virtual void setBlessingCompletion(int completion);
    virtual void setStoreExperienceBoostTime(quint64 seconds);
    virtual void setStoreExperienceBoostByte(quint8 value);
    virtual void setBankGoldBalance(quint64 value);
    virtual quint64 getBankGoldBalance() const { return m_bankGoldBalance; }
    virtual void setInventoryGoldBalance(quint64 value);
    virtual quint64 getInventoryGoldBalance() const { return m_inventoryGoldBalance; }
    // Bank and inventory gold; the guild bank is not the player's.
    quint64 getTotalGoldBalance() const override;
    virtual void setGuildBankGoldBalance(quint64 value);
    virtual quint64 getGuildBankGoldBalance() const { return m_guildBankGoldBalance; }
    // Tells a received balance of zero from no balance yet, which the number alone cannot do.
    virtual bool hasGuildBankGoldBalance() const { return m_guildBankBalanceReceived; }
    // Passes the stored byte on as it is, so a value above 1 is not reduced to a truth value.
    quint8 hasReachedMain() const override { return m_reachedMain; }
    virtual void setReachedMain(quint8 value);
    virtual std::unordered_set<quint16> getKnownSpells() const { return m_knownSpells; }
    virtual void clearKnownSpells();
    // Schedules a notification even for a spell already in the set, although the set itself then
    // stays the same.
    virtual void addKnownSpell(quint16 spellId);
    // Between 0 and 100, and 0 while the maximum is unset. Because of the truncation, 0 does not
    // mean dead: 9 of 1000 also gives 0.
    virtual quint8 getHitpointsPercent() const;
    virtual quint8 getManaPercent() const;
    virtual quint8 getManaShieldPercent() const;
    // Throws std::out_of_range for a kind outside the skill table.
    virtual void setSkill(int kind, double first, double second, double third, double fourth);
    // Never notifies; re-evaluates the tournament countdown.
    virtual void setPlaytimeReductionOnActiveBattleSign(bool enabled);
    virtual bool getPlaytimeReductionOnActiveBattleSign() const { return m_playtimeReductionOnActiveBattleSign; }
    virtual void setCurrentManaShield(quint32 value);
    virtual quint32 getCurrentManaShield() const { return m_currentManaShield; }
    virtual void setMaxManaShield(quint32 value);
    virtual quint32 getMaxManaShield() const { return m_maxManaShield; }
    virtual void setShowManaShield(quint8 value);
    virtual quint8 getShowManaShield() const { return m_showManaShield; }

    // (base + low-level bonus + store boost + tournament) x hunting multiplier x 100.
    double getTotalExperienceGainPercent() const;
    // Also false while playtime is left but the countdown waits for a fight.
    bool isTournamentTimerActive() const { return m_tournamentTimer.isActive(); }

    // Written in place by the player protocol message handler, which compares the values
    // itself and then calls startChangeTimer.
    TSkillValue& onslaught() { return m_onslaught; }
    TSkillValue& ruse() { return m_ruse; }
    TSkillValue& momentum() { return m_momentum; }
    TDamageTypeValues& damageTypeValues() { return m_damageTypeValues; }
    // Schedules the one playerDataChanged of this event-loop pass.
    void startChangeTimer();

public Q_SLOTS:
    // Takes off one second per call without measuring the time passed, so a direct call counts as
    // a full beat.
    void onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();

Q_SIGNALS:
    // Emitted from the event loop, not from inside a setter, so the new values can be read at once
    // after a setter while listeners hear of them later.
    void playerDataChanged();
    // For a low-health fall this comes after playerDataChanged, in the same timer call.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    // T is deduced from both arguments, so a value whose type differs from the field's does not
    // compile instead of being converted silently. The type needs an equality operator.
    template <typename T>
    void assign(T& field, const T& value)
    {
        // Repeated reports of the same value end here and cause no signal.
        if (field == value)
            return;
        field = value;
        startChangeTimer();
    }
    void onChangeTimerFired();
    void updateTournamentTimer();

    quint32 m_currentHitpoints = 0;
    quint32 m_maxHitpoints = 0;
    // The percent at the last firing of the change timer. It starts at 0, and no percent is below
    // that, so the first hit points reported cannot count as a fall.
    quint8 m_previousHitpointsPercent = 0;
    quint32 m_freeCapacity = 0;
    quint32 m_totalCapacity = 0;
    quint32 m_baseCapacity = 0;
    quint64 m_experience = 0;
    quint16 m_level = 0;
    quint8 m_levelPercent = 0;
    // Neutral start values: (1 + 0 + 0 + 0) x 1 x 100 gives 100 percent until the factors are set.
    TExperienceGainFactors m_experienceGainFactors = {1.0, 0.0, 0.0, 1.0, 0.0};
    quint32 m_currentMana = 0;
    quint32 m_maxMana = 0;
    quint8 m_soulpoints = 0;
    TSpeedRecord m_speed;
    quint32 m_stamina = 0;
    quint64 m_foodTime = 0;
    quint32 m_offlineTrainingTime = 0;
    int m_tournamentPlaytimeType = TournamentPlaytimeDailyOnly;
    ::shared::TSeconds m_dailyRemainingTournamentPlaytime = 0;
    ::shared::TSeconds m_entireRemainingTournamentPlaytime = 0;
    // Compared as a list, so the same states in another order count as a change.
    std::vector<int> m_playerStates;
    int m_combatMode = 2;
    quint8 m_chaseMode = 1;
    quint8 m_secureMode = 1;
    quint8 m_expertModeButtonEnabled = 0;
    int m_pvpMode = 0;
    quint8 m_vocation = 0;
    quint8 m_reachedMain = 0;
    quint8 m_skillWheelFlag = 0;
    quint8 m_showManaShield = 0;
    // An ordered set, so the order in which blessings were inserted does not matter when assign
    // compares.
    std::set<int> m_blessings;
    int m_blessingCompletion = 0;
    quint64 m_storeExperienceBoostTime = 0;
    quint8 m_storeExperienceBoostByte = 0;
    quint64 m_bankGoldBalance = 0;
    quint64 m_inventoryGoldBalance = 0;
    quint64 m_guildBankGoldBalance = 0;
    // Turns true with the first guild balance and is not reset afterwards.
    bool m_guildBankBalanceReceived = false;
    quint32 m_currentManaShield = 0;
    quint32 m_maxManaShield = 0;
    std::unordered_set<quint16> m_knownSpells;
    // The constructor fixes the keys; later access goes through at(), which does not insert, so
    // the table keeps its size.
    std::map<int, TSkillValue> m_skills;
    TSkillValue m_onslaught = {};
    TSkillValue m_ruse = {};
    TSkillValue m_momentum = {};
    TDamageTypeValues m_damageTypeValues;
    // False lets the playtime run down outside fights too; true limits it to fights.
    bool m_playtimeReductionOnActiveBattleSign = false;
    // Both timers are plain members, so they stop when the record is destroyed and cannot call it
    // afterwards.
    QTimer m_changeTimer;
    QTimer m_tournamentTimer;
};

}  // namespace marok::game
