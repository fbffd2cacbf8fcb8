#pragma once

#include "cyclopedia/monsterbonuseffectdata.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
class TOutfitAppearanceInstance;
}  // namespace marok::appearances

namespace marok::cyclopedia {

using TMonsterRaceID = quint16;
// A classification is known by its name.
using TMonsterClassificationID = QString;

// One classification of the bestiary with how many of its races the character knows.
struct TMonsterClassification
{
    QString name;
    quint32 totalMonsters = 0;
    quint32 knownMonsters = 0;

    bool operator==(const TMonsterClassification& other) const
    {
        return name == other.name && totalMonsters == other.totalMonsters && knownMonsters == other.knownMonsters;
    }
    bool operator!=(const TMonsterClassification& other) const { return !(*this == other); }
};

// One object a race drops.
struct TMonsterLoot
{
    quint16 objectType = 0;
    QString name;
    // 0 unknown, 1 one, 2 several.
    int dropCount = 0;
    // 0 common .. 4 very rare.
    int rarity = 0;
    bool specialEventOnly = false;
    // Empty for an object the character has not seen drop (type 0).
    std::shared_ptr<marok::appearances::TAppearanceInstance> pAppearance;
};

struct TMonsterRaceLootDetails
{
    // 0 harmless .. 5 challenging.
    int difficulty = 1;
    // 0 common .. 3 very rare.
    int occurrence = 0;
    std::vector<TMonsterLoot> loot;
};

struct TMonsterRaceCombatDetails
{
    quint16 bonusPointsOnUnlock = 0;
    // 0 no attack, 1 melee, 2 ranged.
    int attackType = 0;
    bool spellcaster = false;
    quint32 hitpoints = 0;
    quint32 experience = 0;
    quint16 speed = 0;
    quint16 armor = 0;
    // A percentage.
    double mitigation = 0.0;
};

struct TMonsterSensitivity
{
    // The damage type, 0 physical .. 11 agony.
    int element = 0;
    // The server's signed percentage in 16 bits.
    quint16 value = 0;
};

struct TMonsterRaceSensitivityDetails
{
    std::vector<TMonsterSensitivity> sensitivities;
    std::vector<QString> locations;
};

// The charm of a fully researched race, or whether one may be chosen for it.
struct TMonsterRaceBonusEffectDetails
{
    bool hasAssignedEffect = false;
    TMonsterBonusEffectData assignedEffect;
    bool selectionEnabled = false;
};

// One bestiary race with what the character has unlocked of it. The four detail blocks belong
// to the record: a copy copies them, a move takes them and leaves the source without them. The
// look is shared between copies.
class TMonsterRace
{
public:
    // How fast the bestiary's creatures walk in place.
    static constexpr qint64 APPEARANCE_STEP_DURATION = 1000;

    TMonsterRace() = default;
    explicit TMonsterRace(TMonsterRaceID raceId);
    TMonsterRace(const TMonsterRace& other);
    TMonsterRace& operator=(const TMonsterRace& other);
    TMonsterRace(TMonsterRace&& other) noexcept;
    TMonsterRace& operator=(TMonsterRace&& other) noexcept;
    ~TMonsterRace();

    // A look is set walking at once.
    void setAppearance(std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> pAppearance);
    const std::shared_ptr<marok::appearances::TOutfitAppearanceInstance>& getAppearance() const
    {
        return m_pAppearance;
    }

    TMonsterRaceID raceId = 0;
    // The name sent with the race details; empty otherwise.
    QString serverName;
    QString name;
    // 0 unknown, 1 killed at least once, 2..4 the detail grades.
    int unlockState = 0;
    quint32 totalKills = 0;
    // The kill counts at which the three detail grades unlock.
    std::array<quint16, 3> killsForDetails{};

    std::unique_ptr<TMonsterRaceLootDetails> pLootDetails;
    std::unique_ptr<TMonsterRaceCombatDetails> pCombatDetails;
    std::unique_ptr<TMonsterRaceSensitivityDetails> pSensitivityDetails;
    std::unique_ptr<TMonsterRaceBonusEffectDetails> pBonusEffectDetails;

private:
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> m_pAppearance;
};

}  // namespace marok::cyclopedia

Q_DECLARE_METATYPE(marok::cyclopedia::TMonsterRace)
