#pragma once

// The bestiary's, the bosstiary's and the character information's server messages as the game
// server writes them, for tests that feed a session or a fake server.
#include <QByteArray>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace marok::test {

// The bestiary's server messages as the game server writes them.
namespace bestiarybytes {

struct TClassification
{
    QByteArray name;
    unsigned total;
    unsigned known;
};
QByteArray monsterCyclopedia(const std::vector<TClassification>& classifications);

struct TListedRace
{
    unsigned raceId;
    unsigned unlockState;
    unsigned occurrence;
};
QByteArray classificationMonsters(const QByteArray& classification, const std::vector<TListedRace>& races);

struct TLoot
{
    unsigned objectType;
    QByteArray name;
    unsigned dropCount;
    unsigned rarity;
    bool specialEvent;
};
struct TRaceDetails
{
    unsigned raceId = 1;
    QByteArray name = "grey rat";
    unsigned unlockState = 4;
    std::vector<TLoot> loot;
    unsigned attackRange = 2;
    std::vector<std::pair<unsigned, int>> resistances;
    std::vector<QByteArray> locations;
    // Absent: no assigned charm, and whether one may be chosen.
    std::optional<unsigned> assignedEffect;
    bool selectionEnabled = true;
    unsigned difficulty = 2;
    // In hundredths of a percent.
    unsigned mitigationHundredths = 125;
};
QByteArray raceDetails(const TRaceDetails& race);

struct TBonusEffect
{
    unsigned id;
    QByteArray name;
    unsigned kind;
    unsigned cost;
    bool unlocked;
    // 0: not assigned.
    unsigned assignedRace;
    unsigned removalPrice;
    // Empty: the name and " description".
    QByteArray description = QByteArray();
};
// Without a remaining count when `remaining` is empty.
QByteArray bonusEffects(int points, const std::vector<TBonusEffect>& effects, std::optional<unsigned> remaining,
                        std::initializer_list<unsigned> fullyUnlockedRaces);
QByteArray bonusPointsBalance(int points);

struct TTrackedRace
{
    unsigned raceId;
    unsigned kills;
    unsigned details1;
    unsigned details2;
    unsigned details3;
    bool fullyUnlocked;
};
QByteArray bestiaryTracker(std::initializer_list<TTrackedRace> races);

struct TBoss
{
    unsigned raceId;
    unsigned category;
    unsigned kills;
};
QByteArray bosstiary(std::initializer_list<TBoss> bosses);
QByteArray bossTracking(std::initializer_list<std::pair<unsigned, unsigned>> raceIdsAndKills);
// A locked first slot, a second slot holding `secondSlotBoss` (empty for 0) and a locked
// boosted slot.
QByteArray bossSlots(unsigned secondSlotBoss);
QByteArray showMessageDialog(unsigned kind, const QByteArray& text);
QByteArray dead();

// Character information pages without error: general statistics at a level, the account
// information with a loyalty title, and achievements 1 (plain, completed from the static table)
// and 2 (secret, named by the server).
QByteArray characterInfoGeneralStatistics(unsigned level);
QByteArray characterInfoAccount(const QByteArray& loyaltyTitle);
QByteArray characterInfoAchievements();

}  // namespace bestiarybytes

}  // namespace marok::test
