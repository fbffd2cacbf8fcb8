// The spell info storage (lookups, modifications, formulas) and the passive-ability storage.
#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "game/vocationconstants.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

using namespace marok::game;

// Checks how the spell storage looks up spells, lays modifications over the static table, and
// turns typed words into a spell and back. The storage hands out copies with the modifications
// applied, so the static table stays the same while lookups and iteration show changed values.
// Setting modifications emits a signal; clearing them does not. The last test covers the similar
// but much smaller storage of passive abilities.
TEST(SpellInfoStorage, UnknownIdsAreNotFoundAndThrowWhereTheyMustBeKnown)
{
    TSpellInfoStorage storage;
    // The first three are gaps in the spell table; 179 and 180 are known to the rune table but
    // have no spell row. An unknown id gives an empty optional, an exception or an empty string,
    // depending on the call, so a caller has to pick the one that suits it.
    for (const ESpell id : {34, 35, 37, 179, 180}) {
        EXPECT_FALSE(storage.findSpellInfo(id).has_value()) << id;
        EXPECT_THROW(storage.getSpellInfo(id), std::out_of_range) << id;
        EXPECT_TRUE(storage.composeSpellFormula(id, QStringLiteral("x")).isEmpty()) << id;
    }
    EXPECT_EQ(storage.getSpellInfo(2).formula, QStringLiteral("exura gran"));
    EXPECT_EQ(storage.findSpellInfo(2)->formula, QStringLiteral("exura gran"));
}

TEST(SpellInfoStorage, IteratesOverEverySpellAscending)
{
    TSpellInfoStorage storage;
    std::vector<ESpell> ids;
    for (const TSpellInfo& spell : storage)
        ids.push_back(spell.id);
    EXPECT_EQ(storage.getSpellCount(), 155);
    ASSERT_EQ(ids.size(), 155u);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // Sorted alone would allow repeats. With no two neighbours equal as well, the ids are strictly
    // ascending and therefore unique.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 268);
}

TEST(SpellInfoStorage, ModificationsApplyToCopiesOnly)
{
    using K = ESpellModification;
    TSpellInfoStorage storage;
    // A copy taken before the change, used as the reference for the fields that must not move and
    // for the state after clearing.
    const TSpellInfo before = storage.getSpellInfo(23);
    // A list of key and value pairs per spell, applied in order: mana is first 70, then 90. The
    // pair with key 7 leaves the group cooldown and the level as they were. Spell 34 has no row,
    // so its entry has no spell to act on.
    storage.setSpellDataModifications({
        {23,
         {{K::ManaCost, 70},
          {K::CooldownMilliseconds, -5},
          {K::SecondaryGroupCooldownMilliseconds, 4000},
          {static_cast<K>(7), 1},
          {K::ManaCost, 90}}},
        {1, {{K::CooldownMilliseconds, 500}}},
        {34, {{K::ManaCost, 1}}},
    });

    const TSpellInfo after = storage.getSpellInfo(23);
    EXPECT_EQ(after.manaCost, 90) << "the later pair wins";
    // Negative values are passed through and not raised to zero, so code that uses a cooldown can
    // meet one below zero.
    EXPECT_EQ(after.cooldown, -5) << "sign-extended";
    EXPECT_EQ(after.secondaryGroupCooldown, 4000);
    EXPECT_EQ(after.primaryGroupCooldown, before.primaryGroupCooldown);
    EXPECT_EQ(after.minimumCasterLevel, before.minimumCasterLevel);
    EXPECT_EQ(storage.findSpellInfo(23)->manaCost, 90);
    // This function takes the unmodified row and the modifications separately, and has to reach
    // the same cooldown as the copy from the storage.
    EXPECT_EQ(modifiedSpellCooldown(getStaticSpellInfoMap().at(23), storage.getSpellDataModifications()), -5);
    EXPECT_EQ(storage.getSpellInfo(1).cooldown, 500);
    EXPECT_EQ(storage.getSpellCount(), 155) << "a modification without a row adds nothing";

    for (auto it = storage.begin(); it != storage.end(); ++it) {
        if (it->id == 23) {
            EXPECT_EQ((*it).manaCost, 90) << "the iterator hands out modified copies";
        }
    }
    EXPECT_EQ(getStaticSpellInfoMap().at(23).manaCost, before.manaCost) << "the table never changes";
    EXPECT_EQ(getStaticSpellInfoMap().at(23).cooldown, before.cooldown);

    // Clearing brings back the table values, since the modifications were kept beside the table
    // and not written into it.
    storage.clearSpellDataModifications();
    EXPECT_EQ(storage.getSpellInfo(23).manaCost, before.manaCost);
    EXPECT_EQ(storage.getSpellInfo(1).cooldown, 1000);
}

TEST(SpellInfoStorage, ModificationSignals)
{
    TSpellInfoStorage storage;
    QSignalSpy applied(&storage, &TSpellInfoStorage::spellModificationsApplied);
    storage.setSpellDataModifications({});
    EXPECT_EQ(applied.count(), 1) << "an empty set is announced too";
    storage.setSpellDataModifications({{2, {{ESpellModification::ManaCost, 1}}}});
    EXPECT_EQ(applied.count(), 2);
    // Whoever listens to this signal is not told about the clearing, although the values returned
    // by the storage change with it.
    storage.clearSpellDataModifications();
    EXPECT_EQ(applied.count(), 2) << "clearing is silent";
    EXPECT_TRUE(storage.getSpellDataModifications().empty());
}

TEST(SpellInfoStorage, ParsesTypedText)
{
    struct TCase
    {
        const char* text;
        ESpell spell;
        const char* parameter;
    };
    // Case and outer spaces do not matter for the words, but a parameter keeps its case. A longer
    // formula wins, so "utevo res ina" is 38 and not 9 with the parameter "ina". No space is
    // needed before the parameter, as "exivaName" shows. Extra text after a spell that takes no
    // parameter makes the whole input unknown: spell 0, with the text returned as the parameter.
    const std::vector<TCase> cases = {
        {"  EXURA GRAN  ", 2, ""},
        {"exura gran x", 0, "exura gran x"},
        {"exiva Some Name", 20, "Some Name"},
        {"exiva", 20, ""},
        {"utevo res ina", 38, ""},
        {"utevo res Beast", 9, "Beast"},
        {"exivaName", 20, "Name"},
        {"exura", 1, ""},
        {"", 0, ""},
        {"hello there", 0, "hello there"},
    };
    TSpellInfoStorage storage;
    for (const TCase& c : cases) {
        const TParsedSpellFormula parsed = storage.parseSpellFormula(QString::fromLatin1(c.text));
        EXPECT_EQ(parsed.spellId, c.spell) << c.text;
        EXPECT_EQ(parsed.parameter, QString::fromLatin1(c.parameter)) << c.text;
        // The short lookup has to agree with the full parse, including 0 for text that matches no
        // spell.
        EXPECT_EQ(storage.spellIdByWords(QString::fromLatin1(c.text)), c.spell) << c.text;
    }
}

TEST(SpellInfoStorage, ComposesFormulas)
{
    struct TCase
    {
        ESpell spell;
        const char* parameter;
        const char* formula;
    };
    // The parameter is trimmed and joined with one space. An empty one leaves that space at the
    // end, giving "exiva ", and a spell without a parameter drops the text it is given.
    const std::vector<TCase> cases = {
        {20, "  Some Name  ", "exiva Some Name"},
        {20, "", "exiva "},
        {1, "ignored", "exura"},
        {81, "up", "exani hur up"},
    };
    TSpellInfoStorage storage;
    for (const TCase& c : cases) {
        EXPECT_EQ(storage.composeSpellFormula(c.spell, QString::fromLatin1(c.parameter)),
                  QString::fromLatin1(c.formula))
            << c.spell;
    }
}

TEST(PassiveAbilityInfoStorage, HasGiftOfLifeOnly)
{
    TPassiveAbilityInfoStorage storage;
    EXPECT_EQ(storage.getPassiveAbilityCount(), 1);
    const TPassiveAbilityInfo info = storage.getPassiveAbilityInfo(PassiveAbilityGiftOfLife);
    EXPECT_EQ(info.id, 1);
    EXPECT_EQ(info.name, QStringLiteral("passiveability_name_giftoflife"));
    EXPECT_EQ(info.iconIndex, 0);
    EXPECT_EQ(info.allowedVocations, ALL_VOCATIONS);
    EXPECT_EQ(info.progressKind, PassiveAbilityProgressInterruptedCooldown);
    EXPECT_EQ(storage.getPassiveAbilityName(1), info.name);
    // The iteration has to visit as many entries as the count reports.
    EXPECT_EQ(std::distance(storage.begin(), storage.end()), 1);

    // Zero, the id just past the single known one, and the largest 8-bit value. The name lookup
    // answers with an empty string where the info lookup throws.
    for (const quint8 unknown : {0, 2, 255}) {
        // Converted to int because an 8-bit unsigned value would be printed as a character.
        EXPECT_THROW(storage.getPassiveAbilityInfo(unknown), std::out_of_range) << int(unknown);
        EXPECT_FALSE(storage.findPassiveAbilityInfo(unknown).has_value()) << int(unknown);
        EXPECT_TRUE(storage.getPassiveAbilityName(unknown).isEmpty()) << int(unknown);
    }
}
