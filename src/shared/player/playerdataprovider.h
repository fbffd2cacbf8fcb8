#pragma once

#include "shared/clock/timeunits.h"

#include <QtGlobal>

#include <array>
#include <chrono>
#include <utility>
#include <vector>

// Lives with the shared types so that the statistics providers below the game session can
// implement it; the namespace stays the player data's.
namespace marok::game {

// The kinds that number the rows of the skills and status widgets; the skill table of the
// player data uses the same numbers as keys.
enum ESkillKind : int {
    SkillKindExperience = 1,
    SkillKindLevel = 2,
    SkillKindExperienceGain = 3,
    SkillKindMagicLevel = 4,
    SkillKindNone = 5,
    SkillKindHitpoints = 6,
    SkillKindMana = 7,
    SkillKindSpeed = 8,
    SkillKindCapacity = 9,
    SkillKindShielding = 10,
    SkillKindDistanceFighting = 11,
    SkillKindClubFighting = 12,
    SkillKindSwordFighting = 13,
    SkillKindAxeFighting = 14,
    SkillKindFistFighting = 15,
    SkillKindFishing = 16,
    SkillKindFood = 17,
    SkillKindSoulpoints = 18,
    SkillKindStamina = 19,
    SkillKindDailyRemainingTournamentPlaytime = 20,
    SkillKindEntireRemainingTournamentPlaytime = 21,
    SkillKindOfflineTraining = 22,
    SkillKindCriticalHitChance = 23,
    SkillKindCriticalHitExtraDamage = 24,
    SkillKindLifeLeechChance = 25,
    SkillKindLifeLeechAmount = 26,
    SkillKindManaLeechChance = 27,
    SkillKindManaLeechAmount = 28,
    SkillKindOnslaught = 29,
    SkillKindRuse = 30,
    SkillKindMomentum = 31,
    SkillKindCleave = 32,
    SkillKindMagicShieldCapacityFlat = 33,
    SkillKindMagicShieldCapacityPercent = 34,
    SkillKindPerfectShotRange1 = 35,
    SkillKindPerfectShotRange5 = 39,
    SkillKindDamageReflection = 40,
};

// Four values of one skill: for the classic skills its level, base level, extra level and
// progress; for the percent skills (value, base, base, 0).
using TSkillValue = std::array<double, 4>;

// Base factor, low-level bonus, store boost, hunting multiplier, tournament factor.
using TExperienceGainFactors = std::array<double, 5>;

struct TSpeedRecord
{
    quint16 speed = 0;
    quint16 baseSpeed = 0;
    quint16 baseSpeedCopy = 0;
    double fraction = 0.0;

    bool operator==(const TSpeedRecord& other) const
    {
        return speed == other.speed && baseSpeed == other.baseSpeed && baseSpeedCopy == other.baseSpeedCopy
            && fraction == other.fraction;
    }
    bool operator!=(const TSpeedRecord& other) const { return !(*this == other); }
};

// Pairs of a protocol damage type (0 physical .. 11 agony) and its value.
using TDamageTypeValues = std::vector<std::pair<int, int>>;

using TMinutes32 = std::chrono::duration<quint32, std::ratio<60>>;
using TSeconds64 = std::chrono::duration<quint64>;

// How the tournament playtime counts down: 0 daily only, 1 entire only, 2 daily and entire.
enum ETournamentPlaytimeType : int {
    TournamentPlaytimeDailyOnly = 0,
    TournamentPlaytimeEntireOnly = 1,
    TournamentPlaytimeDailyAndEntire = 2,
};

// The player character's values as the rest of the client reads them.
class IPlayerDataProvider
{
public:
    virtual ~IPlayerDataProvider() = default;

    virtual quint32 getCurrentHitpoints() const = 0;
    virtual quint32 getMaxHitpoints() const = 0;
    virtual quint32 getCurrentMana() const = 0;
    virtual quint32 getMaxMana() const = 0;
    virtual quint8 getSoulpoints() const = 0;
    virtual TSpeedRecord getSpeed() const = 0;
    virtual quint64 getExperience() const = 0;
    virtual quint16 getLevel() const = 0;
    virtual quint8 getLevelPercent() const = 0;
    virtual const TExperienceGainFactors& getExperienceGainFactors() const = 0;
    virtual quint32 getFreeCapacity() const = 0;
    virtual quint32 getTotalCapacity() const = 0;
    virtual quint32 getBaseCapacity() const = 0;
    // Throws std::out_of_range for a kind outside the skill table.
    virtual TSkillValue getSkill(int kind) const = 0;
    virtual TSkillValue getOnslaught() const = 0;
    virtual TSkillValue getRuse() const = 0;
    virtual TSkillValue getMomentum() const = 0;
    virtual const TDamageTypeValues& getDamageTypeValues() const = 0;
    virtual TMinutes32 getStamina() const = 0;
    virtual TSeconds64 getFoodTime() const = 0;
    virtual TMinutes32 getOfflineTrainingTime() const = 0;
    virtual int getTournamentPlaytimeType() const = 0;
    virtual ::shared::TSeconds getDailyRemainingTournamentPlaytime() const = 0;
    virtual ::shared::TSeconds getEntireRemainingTournamentPlaytime() const = 0;
    virtual void setTournamentPlaytime(int type, ::shared::TSeconds daily, ::shared::TSeconds entire) = 0;
    virtual TSeconds64 getStoreExperienceBoostTime() const = 0;
    virtual quint8 getStoreExperienceBoostByte() const = 0;
};

}  // namespace marok::game
