// The head that spell and rune records share, as their constructors build it.
#include "game/runetable.h"
#include "game/spelltable.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

using namespace marok::game;

namespace {

// Checks that a rune record built by its constructor carries the same shared head as a spell head
// built from the same values, and that an optional damage type survives copying and assignment. A
// helper turns the head into a tuple, so one comparison covers the shared fields of both. The last
// test applies the rune rules for the secondary group to the static rune table.
auto fieldsOf(const TSpellCommonInfo& head)
{
    // The parameter is the head type, so a rune can be passed as well, and its own fields (object
    // type, spell and magic level) stay out of the comparison. A field added to the head has to be
    // added here too, or a difference in it goes unseen.
    return std::make_tuple(head.primaryGroup, head.secondaryGroup, head.minimumCasterLevel, head.allowedVocations,
                           head.manaCost, head.cooldown, head.primaryGroupCooldown, head.secondaryGroupCooldown,
                           head.damageType);
}

TEST(SpellHeads, ARunesHeadIsASpellHeadOfTheSameValuesWithoutSecondaryGroup)
{
    struct TCase
    {
        const char* name;
        quint8 group;
        TVocationSet vocations;
        // Kept as given even though a rune's secondary group is none; the third case passes 1500
        // to show that the constructor does not reset it to zero.
        qint64 secondaryGroupCooldown;
        std::optional<EDamageType> damage;
    };
    const TCase cases[] = {
        {"healing for three vocations", SpellGroupHealing, {2, 3, 4}, 0, DamageTypeHealing},
        {"attack without damage type", SpellGroupAttack, {1}, 0, std::nullopt},
        {"support with a secondary-group cooldown", SpellGroupSupport, {}, 1500, DamageTypeFire},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The rune constructor takes one group, where the head takes two. Mana 120, cooldown 1000
        // and group cooldown 2000 are all different, so two swapped arguments would break the
        // comparison.
        const TRuneInfo rune(3160, 5, testCase.group, 24, 4.0, testCase.vocations, 120, 1000, 2000,
                             testCase.secondaryGroupCooldown, testCase.damage);
        const TSpellCommonInfo spell(testCase.group, SpellGroupNone, 24, testCase.vocations, 120, 1000, 2000,
                                     testCase.secondaryGroupCooldown, testCase.damage);
        EXPECT_EQ(fieldsOf(rune), fieldsOf(spell));
        EXPECT_EQ(rune.secondaryGroup, SpellGroupNone);
        EXPECT_EQ(rune.runeObjectTypeId, 3160);
        EXPECT_EQ(rune.spellId, 5);
        EXPECT_EQ(rune.magicLevel, 4.0);
    }
}

TEST(SpellHeads, TheDamageTypeKeepsItsPresenceThroughCopies)
{
    struct TCase
    {
        const char* name;
        std::optional<EDamageType> damage;
    };
    // Physical has the value 0, so presence cannot be judged from the number: an absent type and a
    // present 0 must stay different through the copies.
    const TCase cases[] = {
        {"absent", std::nullopt}, {"healing, 7", DamageTypeHealing}, {"physical, 0", DamageTypePhysical}};
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const TSpellCommonInfo head(SpellGroupAttack, SpellGroupFocus, 1, {1, 2}, 10, 2000, 2000, 4000,
                                    testCase.damage);
        const TSpellCommonInfo copied = head;
        // Starts from a default head and is then assigned, so copy assignment is tested apart from
        // the copy construction above it.
        TSpellCommonInfo assigned;
        assigned = copied;
        EXPECT_EQ(assigned.damageType.has_value(), testCase.damage.has_value());
        EXPECT_EQ(assigned.damageType, testCase.damage);
        EXPECT_EQ(assigned.secondaryGroup, SpellGroupFocus);
        EXPECT_EQ(assigned.secondaryGroupCooldown, 4000);
    }
    // The same type built from its number, with an empty vocation set and zero costs around it;
    // neither may make the damage type look absent.
    const TSpellCommonInfo seven(SpellGroupHealing, SpellGroupNone, 1, {}, 0, 0, 0, 0, EDamageType(7));
    ASSERT_TRUE(seven.damageType.has_value());
    EXPECT_EQ(int(*seven.damageType), 7);
}

TEST(SpellHeads, TheStaticRuneTableIsBuiltWithTheRuneConstructor)
{
    for (const auto& [objectType, rune] : getRuneTable()) {
        // The key and the rune's own object type are two separate copies of one number, and code
        // that goes from one to the other relies on their agreement.
        EXPECT_EQ(rune.runeObjectTypeId, objectType);
        EXPECT_EQ(rune.secondaryGroup, SpellGroupNone) << objectType;
        EXPECT_EQ(rune.secondaryGroupCooldown, 0) << objectType;
    }
}

}  // namespace
