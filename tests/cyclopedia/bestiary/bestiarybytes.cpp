/*
 * Builds the bodies of server messages byte by byte, so that tests can feed a client the exact
 * wire layout without a real server. Each function starts with the message's type byte and appends
 * its fields in wire order, with a count in front of each list. Fields that depend on an earlier
 * flag or state are left out altogether and not sent as zero, so a reader that misjudges one flag
 * misreads everything after it. The functions share no state, and values a caller cannot choose
 * are fixed in the code.
 */
#include "bestiarybytes.h"

#include "wirebytes.h"

namespace marok::test {

namespace bestiarybytes {

QByteArray monsterCyclopedia(const std::vector<TClassification>& classifications)
{
    TWireBytes bytes;
    bytes.u8(213).u16(unsigned(classifications.size()));
    for (const TClassification& classification : classifications)
        bytes.text(classification.name).u16(classification.total).u16(classification.known);
    return bytes;
}

// The occurrence byte follows only for a race with a non-zero unlock state; a locked one takes
// three bytes, an unlocked one four.
QByteArray classificationMonsters(const QByteArray& classification, const std::vector<TListedRace>& races)
{
    TWireBytes bytes;
    bytes.u8(214).text(classification).u16(unsigned(races.size()));
    for (const TListedRace& race : races) {
        bytes.u16(race.raceId).u8(race.unlockState);
        if (race.unlockState != 0)
            bytes.u8(race.occurrence);
    }
    return bytes;
}

// Each unlock state adds a block to the one before, and the early returns cut the message where
// the state ends: 0 stops after the kill thresholds, 1 after the loot, 2 after the combat values,
// 3 after the locations, and above that the charm follows. The mitigation is sent with an offset
// of 2,147,483,647, so 125 hundredths go out as 2,147,483,772.
QByteArray raceDetails(const TRaceDetails& race)
{
    TWireBytes bytes;
    bytes.u8(215).u16(race.raceId).text(race.name).u8(race.unlockState).u32(120).u16(10).u16(50).u16(100);
    if (race.unlockState == 0)
        return bytes;
    bytes.u8(race.difficulty).u8(1).u8(unsigned(race.loot.size()));
    for (const TLoot& loot : race.loot) {
        bytes.u16(loot.objectType).u8(loot.rarity).u8(loot.specialEvent ? 1 : 0);
        // Object type 0 is loot not yet identified: its rarity and event flag are sent, but no
        // name or drop count.
        if (loot.objectType != 0)
            bytes.text(loot.name).u8(loot.dropCount);
    }
    if (race.unlockState == 1)
        return bytes;
    // Bonus points, attack range, spellcaster, hitpoints, experience, speed, armor, and the
    // mitigation in fixed point with two decimals.
    bytes.u16(15)
        .u8(race.attackRange)
        .u8(1)
        .u32(1000)
        .u32(2000)
        .u16(150)
        .u16(20)
        .u8(2)
        .u32(2147483647u + race.mitigationHundredths);
    if (race.unlockState == 2)
        return bytes;
    bytes.u8(unsigned(race.resistances.size()));
    // A negative percentage is masked to 16 bits in two's complement, so -10 is sent as 0xFFF6.
    for (const auto& [element, percent] : race.resistances)
        bytes.u8(element).u16(unsigned(percent) & 0xFFFF);
    bytes.u16(unsigned(race.locations.size()));
    for (const QByteArray& location : race.locations)
        bytes.text(location);
    if (race.unlockState == 3)
        return bytes;
    // The flag decides what follows: an assigned charm brings its id and a price, no charm brings
    // a single byte telling whether one may be chosen.
    if (race.assignedEffect)
        return bytes.u8(1).u8(*race.assignedEffect).u32(500);
    return bytes.u8(0).u8(race.selectionEnabled ? 1 : 0);
}

// `remaining` and the fully unlocked races come after the effects, whose length varies: the
// assigned race and the removal price are present only when the race is not 0.
QByteArray bonusEffects(int points, const std::vector<TBonusEffect>& effects, std::optional<unsigned> remaining,
                        std::initializer_list<unsigned> fullyUnlockedRaces)
{
    TWireBytes bytes;
    bytes.u8(216).u32(unsigned(points)).u8(unsigned(effects.size()));
    for (const TBonusEffect& effect : effects) {
        const QByteArray description = effect.description.isEmpty() ? effect.name + " description" : effect.description;
        bytes.u8(effect.id).text(effect.name).text(description).u8(effect.kind).u16(effect.cost);
        bytes.u8(effect.unlocked ? 1 : 0).u8(effect.assignedRace != 0 ? 1 : 0);
        if (effect.assignedRace != 0)
            bytes.u16(effect.assignedRace).u32(effect.removalPrice);
    }
    // 255 stands for no count.
    bytes.u8(remaining.value_or(255)).u16(unsigned(fullyUnlockedRaces.size()));
    for (const unsigned raceId : fullyUnlockedRaces)
        bytes.u16(raceId);
    return bytes;
}

QByteArray bonusPointsBalance(int points)
{
    return TWireBytes().u8(238).u8(30).u32(unsigned(points));
}

// The count is a single byte, so keep the list to 255 races at most.
QByteArray bestiaryTracker(std::initializer_list<TTrackedRace> races)
{
    TWireBytes bytes;
    bytes.u8(185).u8(unsigned(races.size()));
    for (const TTrackedRace& race : races) {
        bytes.u16(race.raceId).u32(race.kills).u16(race.details1).u16(race.details2).u16(race.details3);
        bytes.u8(race.fullyUnlocked ? 1 : 0);
    }
    return bytes;
}

QByteArray bosstiary(std::initializer_list<TBoss> bosses)
{
    TWireBytes bytes;
    bytes.u8(115).u16(unsigned(bosses.size()));
    for (const TBoss& boss : bosses)
        bytes.u32(boss.raceId).u8(boss.category).u32(boss.kills).u8(0);
    return bytes;
}

// Kills take 64 bits here but 32 in the bosstiary message, so the two entry layouts cannot be
// swapped.
QByteArray bossTracking(std::initializer_list<std::pair<unsigned, unsigned>> raceIdsAndKills)
{
    TWireBytes bytes;
    bytes.u8(189).u16(unsigned(raceIdsAndKills.size()));
    for (const auto& [raceId, kills] : raceIdsAndKills)
        bytes.u32(raceId).u64(kills);
    return bytes;
}

// The second slot is marked open in both cases; with boss 0 its details are left out and the last
// slot follows directly. The closing list of two bosses, 500 and 501, is the same whatever the
// slot holds.
QByteArray bossSlots(unsigned secondSlotBoss)
{
    TWireBytes bytes;
    bytes.u8(98).u32(1200).u32(3000).u16(25).u16(30);
    bytes.u8(0).u32(1500);
    bytes.u8(1).u32(secondSlotBoss);
    if (secondSlotBoss != 0)
        bytes.u8(1).u32(3).u16(25).u8(2).u8(1).u32(100000).u8(0);
    bytes.u8(0).u32(10000);
    return bytes.u8(1).u16(2).u32(500).u8(2).u32(501).u8(1);
}

QByteArray showMessageDialog(unsigned kind, const QByteArray& text)
{
    return TWireBytes().u8(237).u8(kind).text(text);
}

QByteArray characterInfoGeneralStatistics(unsigned level)
{
    TWireBytes bytes = TWireBytes().u8(218).u8(1).u8(0);
    bytes.u64(0x0000000100000002ULL).u16(level).u8(45).u16(150).u32(0xFFFFFFFF).u16(6).u16(7).u16(8).u16(9).u8(1);
    bytes.u32(11).u32(12).u32(13).u32(14).u8(17).u16(18).u16(19).u16(20).u16(210).u16(211).u32(150).u32(151).u32(16);
    bytes.u8(1).u8(6).u16(1).u16(2).u16(3).u16(1250);
    bytes.u8(1).u8(2).u16(0xFFFE);
    return bytes;
}

QByteArray characterInfoAccount(const QByteArray& loyaltyTitle)
{
    return TWireBytes().u8(218).u8(10).u8(0).u8(1).u8(1).u8(0).text(loyaltyTitle).u8(1).u32(77).text("Founder");
}

// A flag of 0 after the first achievement means that no texts follow, so the client has to find
// them itself. The second has flag 1, followed by its name, its description and its grade.
QByteArray characterInfoAchievements()
{
    return TWireBytes()
        .u8(218)
        .u8(5)
        .u8(0)
        .u16(120)
        .u16(9)
        .u16(2)
        .u16(1)
        .u32(5)
        .u8(0)
        .u16(2)
        .u32(6)
        .u8(1)
        .text("Hidden")
        .text("Found it")
        .u8(3);
}

QByteArray dead()
{
    return TWireBytes().u8(40).u8(0).u8(80).u8(1);
}

}  // namespace bestiarybytes

}  // namespace marok::test
