#pragma once

#include "cyclopedia/monsterrace.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::prey {

using TMonsterRaceID = marok::cyclopedia::TMonsterRaceID;

// A prey slot, 0 to 2.
using TPreyId = quint8;
// A hunting-task slot, 0 to 2.
using TPreyHuntingTaskID = quint8;

// The values equal the protocol's prey states.
enum class EPreyState : int {
    LOCKED = 0,
    INACTIVE = 1,
    ACTIVE = 2,
    GRID_SELECTION = 3,
    GRID_SELECTION_CHANGE_MONSTER = 4,
    BESTIARY_SELECTION = 5,
    BESTIARY_SELECTION_CHANGE_MONSTER = 6,
};

// NONE has no protocol value: the slot is not locked.
enum class EPreyUnlockOption : int {
    PREMIUM_OR_STORE = 0,
    STORE = 1,
    NONE = 2,
};

// NONE has no protocol value: the slot carries no bonus.
enum class EPreyBonusType : int {
    DAMAGE_BOOST = 0,
    DAMAGE_REDUCTION = 1,
    XP_BONUS = 2,
    IMPROVED_LOOT = 3,
    NONE = 4,
};

enum class EPreyAutomaticExtendType : int {
    NOT_EXTENDING = 0,
    BONUS_REROLL = 1,
    LOCK_PREY = 2,
};

// The values equal the protocol's hunting-task states.
enum class EPreyHuntingTaskState : int {
    LOCKED = 0,
    EXHAUSTED = 1,
    SELECTION_GRID = 2,
    SELECTION_ALL = 3,
    RUNNING = 4,
    FINISHED = 5,
};

// A creature as a list offers it or an active slot shows it.
struct TPreyMonsterInfo
{
    // Already word-capitalised.
    QString Name;
    // May be null.
    std::shared_ptr<marok::appearances::TAppearanceInstance> Outfit;

    bool operator==(const TPreyMonsterInfo& other) const { return Name == other.Name && Outfit == other.Outfit; }
    bool operator!=(const TPreyMonsterInfo& other) const { return !(*this == other); }
};

// The difficulty of a race the base data does not name.
constexpr int PREY_UNKNOWN_DIFFICULTY = 6;

// One row of the hunting-task reward table.
struct TPreyHuntingTaskReward
{
    int Difficulty = PREY_UNKNOWN_DIFFICULTY;
    quint8 RewardRating = 0;
    quint16 NormalKillAmount = 0;
    quint16 NormalRewardTokens = 0;
    quint16 BigKillAmount = 0;
    quint16 BigRewardTokens = 0;

    bool operator==(const TPreyHuntingTaskReward& other) const
    {
        return Difficulty == other.Difficulty && RewardRating == other.RewardRating
            && NormalKillAmount == other.NormalKillAmount && NormalRewardTokens == other.NormalRewardTokens
            && BigKillAmount == other.BigKillAmount && BigRewardTokens == other.BigRewardTokens;
    }
};

// One race a hunting task offers or hunts.
struct TPreyHuntingTaskRaceInfo
{
    TMonsterRaceID RaceId = 0;
    QString RaceName;
    // The reward for every rating 1 to 5 at the race's difficulty.
    std::map<quint8, TPreyHuntingTaskReward> Rewards;
    bool IsUnlocked = false;
    bool IsActivePrey = false;
};

// What prey needs of the static monster table, which lives above it: the race of a creature
// name (compared ignoring case, the first record in table order, 0 when none) and the name of a
// race (empty when unknown). Either may be left empty; it then finds nothing.
struct TPreyMonsterLookup
{
    std::function<TMonsterRaceID(const QString& name)> raceIdByName;
    std::function<QString(TMonsterRaceID raceId)> nameByRaceId;

    TMonsterRaceID findRaceId(const QString& name) const { return raceIdByName ? raceIdByName(name) : 0; }
    QString findName(TMonsterRaceID raceId) const { return nameByRaceId ? nameByRaceId(raceId) : QString(); }
};

}  // namespace marok::prey
