// The rune table, row by row, and its two lookups.
#include "game/runetable.h"
#include "game/vocationconstants.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

using namespace marok::game;

// Checks the rune table against a full copy of its rows, then the two lookups built on it: whether
// an object type is a rune, and which rune belongs to a spell. The row test compares sizes first
// and then fetches each expected row by object type, so a missing, extra or changed rune shows up.
// It also requires distinct spells, which keeps the lookup from spell to rune unambiguous.
TEST(RuneTable, TheThirtySixRunes)
{
    // The expected values of one rune, in the order the rows below are written. The secondary
    // group and its cooldown have no column, because the loop demands none and zero for each rune.
    struct TRow
    {
        quint16 objectType;
        ESpell spell;
        quint8 group;
        quint16 level;
        // Compared exactly as a double, which works because the values are small whole numbers.
        double magicLevel;
        std::set<quint8> vocations;
        qint32 mana;
        // Equal in these rows except for 3165, where the rune's own cooldown is 6000 and the
        // group's 2000. The three healing-group rows use 1000.
        qint64 cooldown, groupCooldown;
        // Empty for a rune without a damage type. That differs from physical, which is a present
        // value of 0.
        std::optional<EDamageType> damage;
    };
    // Vocation numbers as the table stores them. Equality is on the whole set, so an added
    // vocation fails just as a missing one does.
    const std::set<quint8> all = {1, 2, 3, 4};
    const std::set<quint8> druid = {4};
    const std::set<quint8> paladin = {2};
    const std::set<quint8> psd = {2, 3, 4};
    const std::optional<EDamageType> none;
    // One-letter names keep the rows short. The group is that of the rune when used, which can
    // differ from the group of the spell that makes it: rune 3152 is healing, while the row of its
    // spell 4 is support.
    const quint8 A = SpellGroupAttack, H = SpellGroupHealing, S = SpellGroupSupport;
    const std::vector<TRow> rows = {
        {3148, 30, S, 17, 3, all, 0, 2000, 2000, none},
        {3149, 55, A, 37, 10, all, 0, 2000, 2000, DamageTypeEnergy},
        {3152, 4, H, 15, 1, all, 0, 1000, 1000, DamageTypeHealing},
        {3153, 31, H, 15, 0, all, 0, 1000, 1000, none},
        {3155, 21, A, 45, 15, all, 0, 2000, 2000, DamageTypeDeath},
        {3156, 94, A, 27, 8, druid, 0, 2000, 2000, none},
        {3158, 114, A, 28, 4, all, 0, 2000, 2000, DamageTypeIce},
        {3160, 5, H, 24, 4, all, 0, 1000, 1000, DamageTypeHealing},
        {3161, 115, A, 30, 4, all, 0, 2000, 2000, DamageTypeIce},
        {3164, 27, A, 18, 3, all, 0, 2000, 2000, DamageTypeEnergy},
        {3165, 54, A, 54, 18, druid, 1400, 6000, 2000, none},
        {3166, 33, A, 41, 9, all, 0, 2000, 2000, DamageTypeEnergy},
        {3172, 26, A, 14, 0, all, 0, 2000, 2000, DamageTypeEarth},
        {3173, 91, A, 25, 4, all, 0, 2000, 2000, DamageTypeEarth},
        {3174, 7, A, 15, 0, all, 0, 2000, 2000, DamageTypeEnergy},
        {3175, 116, A, 28, 4, all, 0, 2000, 2000, DamageTypeEarth},
        {3176, 32, A, 29, 5, all, 0, 2000, 2000, DamageTypeEarth},
        {3177, 12, S, 16, 5, all, 0, 2000, 2000, none},
        {3178, 14, S, 27, 4, all, 0, 2000, 2000, none},
        {3179, 77, A, 24, 3, all, 0, 2000, 2000, DamageTypeEarth},
        {3180, 86, A, 32, 9, all, 0, 2000, 2000, none},
        {3182, 130, A, 27, 4, paladin, 0, 2000, 2000, DamageTypeHoly},
        {3188, 25, A, 15, 1, all, 0, 2000, 2000, DamageTypeFire},
        {3189, 15, A, 27, 4, all, 0, 2000, 2000, DamageTypeFire},
        {3190, 28, A, 33, 6, all, 0, 2000, 2000, DamageTypeFire},
        {3191, 16, A, 30, 4, all, 0, 2000, 2000, DamageTypeFire},
        {3192, 17, A, 27, 5, all, 0, 2000, 2000, DamageTypeFire},
        {3195, 50, A, 27, 7, all, 0, 2000, 2000, DamageTypeFire},
        {3197, 78, S, 21, 4, all, 0, 2000, 2000, none},
        {3198, 8, A, 25, 3, all, 0, 2000, 2000, DamageTypeEnergy},
        {3200, 18, A, 31, 6, all, 0, 2000, 2000, none},
        {3202, 117, A, 28, 4, all, 0, 2000, 2000, DamageTypeEnergy},
        {3203, 83, S, 27, 4, all, 0, 2000, 2000, none},
        {17512, 168, A, 1, 0, all, 0, 2000, 2000, DamageTypeEnergy},
        {21351, 180, A, 1, 0, psd, 0, 2000, 2000, DamageTypeEarth},
        {21352, 179, A, 1, 0, psd, 0, 2000, 2000, DamageTypeEnergy},
    };
    // Equal sizes, together with a successful lookup of each distinct object type below, mean the
    // table holds no further rune. This is an ASSERT, so the test stops here when the counts
    // differ.
    ASSERT_EQ(getRuneTable().size(), rows.size());
    // Collects the spells seen so far, to find one that two runes share.
    std::set<ESpell> spells;
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.objectType);
        // A missing key throws here instead of yielding an empty rune, and the trace above names
        // the object type in the failures that follow.
        const TRuneInfo& rune = getRuneTable().at(row.objectType);
        EXPECT_EQ(rune.runeObjectTypeId, row.objectType);
        EXPECT_EQ(rune.spellId, row.spell);
        EXPECT_EQ(rune.primaryGroup, row.group);
        EXPECT_EQ(rune.secondaryGroup, SpellGroupNone);
        EXPECT_EQ(rune.secondaryGroupCooldown, 0);
        EXPECT_EQ(rune.minimumCasterLevel, row.level);
        EXPECT_EQ(rune.magicLevel, row.magicLevel);
        EXPECT_EQ(rune.allowedVocations, row.vocations);
        EXPECT_EQ(rune.manaCost, row.mana);
        EXPECT_EQ(rune.cooldown, row.cooldown);
        EXPECT_EQ(rune.primaryGroupCooldown, row.groupCooldown);
        EXPECT_EQ(rune.damageType, row.damage);
        // The insertion reports false when the spell is already in the set. Two runes with one
        // spell would leave the search by spell with two possible answers.
        EXPECT_TRUE(spells.insert(row.spell).second) << "the runes' spells are distinct";
    }
}

TEST(RuneTable, TellsRuneObjects)
{
    // The lowest and highest keys of the table and one between them.
    for (const quint16 objectType : {3148, 17512, 21352})
        EXPECT_TRUE(isRuneObjectType(objectType)) << objectType;
    // 0 and 65535 are the limits of the 16-bit type; 3150 lies in a gap between the runes 3149 and
    // 3152, so a plain range check would wrongly accept it.
    for (const quint16 objectType : {0, 3150, 65535})
        EXPECT_FALSE(isRuneObjectType(objectType)) << objectType;
}

TEST(RuneTable, FindsTheRuneOfASpell)
{
    quint16 objectType = 0;
    EXPECT_TRUE(findRuneObjectTypeForSpell(54, objectType));
    EXPECT_EQ(objectType, 3165);
    // Spell 179 has a rune although the spell table has no row for it, so this lookup must work
    // from the rune table alone.
    EXPECT_TRUE(findRuneObjectTypeForSpell(179, objectType));
    EXPECT_EQ(objectType, 21352);
    // A value that no earlier lookup produced, so a failed search that cleared or overwrote the
    // output would be noticed.
    objectType = 4711;
    EXPECT_FALSE(findRuneObjectTypeForSpell(1, objectType));
    EXPECT_EQ(objectType, 4711) << "the output is left alone";
}
