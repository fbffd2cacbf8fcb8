// The static spell table: every stated fact over the whole table, and the rows given in full.
#include "game/damagetypenames.h"
#include "game/runetable.h"
#include "game/spelltable.h"
#include "game/vocationconstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

using namespace marok::game;

namespace {

// Checks the static spell table by rules that cover the whole table and by a number of rows
// written out in full. Helpers collect the ids that meet a condition, and tests compare that set
// with the expected ids, so an id that is missing and one that is too many both fail. The
// remaining rows are checked through loops with a default value and named exceptions. Some tests
// use the rune table as a second source, and the last ones cover the text ids for names, groups,
// types and damage.
const TStaticSpellInfoMap& spells()
{
    return getStaticSpellInfoMap();
}

// Returns the map keys of the matching rows. Comparing sets makes the order irrelevant, and a
// failed comparison prints the ids themselves and not just a count.
std::set<ESpell> idsWhere(const std::function<bool(const TSpellInfo&)>& predicate)
{
    std::set<ESpell> ids;
    for (const auto& [id, spell] : spells()) {
        if (predicate(spell))
            ids.insert(id);
    }
    return ids;
}

// Both ends are included, so range(149, 153) has five ids. If first is greater than last, the set
// is empty.
std::set<ESpell> range(ESpell first, ESpell last)
{
    std::set<ESpell> ids;
    for (ESpell id = first; id <= last; ++id)
        ids.insert(id);
    return ids;
}

// Forms the union; an id found in several parts appears once in the result.
std::set<ESpell> join(std::initializer_list<std::set<ESpell>> parts)
{
    std::set<ESpell> ids;
    for (const auto& part : parts)
        ids.insert(part.begin(), part.end());
    return ids;
}

}  // namespace

TEST(StaticSpellTable, HasTheListedIdsAscendingWithTheirWords)
{
    const std::vector<std::pair<ESpell, const char*>> someRows = {
        {1, "exura"},           {2, "exura gran"},          {33, "adevo mas grav vis"},  {36, "exura gran san"},
        {81, "exani hur"},      {168, "adori dis min vis"}, {197, "utevo gran res dru"}, {237, "exeta amp res"},
        {268, "utevo grav san"}};
    EXPECT_EQ(spells().size(), 155u);
    EXPECT_EQ(spells().begin()->first, 1);
    EXPECT_EQ(spells().rbegin()->first, 268);
    // Starting from 0 also requires the first id to be above 0, since the comparison is strict.
    ESpell previous = 0;
    for (const auto& [id, spell] : spells()) {
        EXPECT_LT(previous, id);
        // The id is held twice, as the key and in the row, and both have to agree because lookups
        // use one and iteration hands out the other.
        EXPECT_EQ(spell.id, id);
        EXPECT_FALSE(spell.formula.isEmpty()) << id;
        previous = id;
    }
    for (const auto& [id, words] : someRows)
        EXPECT_EQ(spells().at(id).formula, QString::fromLatin1(words)) << id;
}

TEST(StaticSpellTable, IdsWithoutARowAreNotFound)
{
    // 0 and 269 lie just outside the ids 1 to 268, and the others are gaps within them. The ids
    // are therefore not continuous, and a loop over the numbers must allow for misses.
    for (const ESpell id : {0, 34, 35, 37, 179, 180, 269}) {
        EXPECT_EQ(spells().find(id), spells().end()) << id;
        EXPECT_THROW(spells().at(id), std::out_of_range) << id;
    }
}

TEST(StaticSpellTable, GroupCountsAndRuneSpells)
{
    // The three counts add up to 55 + 22 + 78 = 155, the size of the table, so no row has any
    // other primary group.
    EXPECT_EQ(idsWhere([](const TSpellInfo& s) { return s.primaryGroup == SpellGroupAttack; }).size(), 55u);
    EXPECT_EQ(idsWhere([](const TSpellInfo& s) { return s.primaryGroup == SpellGroupHealing; }).size(), 22u);
    EXPECT_EQ(idsWhere([](const TSpellInfo& s) { return s.primaryGroup == SpellGroupSupport; }).size(), 78u);

    std::set<ESpell> runeSpellsWithRow;
    for (const auto& [objectType, rune] : getRuneTable()) {
        // Two of the 36 runes, those of spells 179 and 180, have no spell row and are skipped,
        // which leaves the 34 expected below.
        if (spells().count(rune.spellId))
            runeSpellsWithRow.insert(rune.spellId);
    }
    const auto runeSpells = idsWhere([](const TSpellInfo& s) { return s.spellType == SpellTypeRune; });
    EXPECT_EQ(runeSpells.size(), 34u);
    // The spell type and the rune table are separate sources for the same fact. A spell marked as
    // a rune without an entry there fails, and so does the reverse.
    EXPECT_EQ(runeSpells, runeSpellsWithRow);
    // The group here is that of making the rune, which is support even where the rune itself is
    // used as an attack or for healing.
    for (const ESpell id : runeSpells)
        EXPECT_EQ(spells().at(id).primaryGroup, SpellGroupSupport) << id;
    EXPECT_TRUE(idsWhere([](const TSpellInfo& s) {
                    return s.spellType != SpellTypeRune && s.spellType != SpellTypeInstant;
                }).empty());
}

TEST(StaticSpellTable, PrimaryGroupCooldowns)
{
    // The attack spells that block their group for 4000 instead of 2000.
    const std::set<ESpell> longAttacks = {24, 56, 62, 118, 119, 154, 155, 156, 157};
    for (const auto& [id, spell] : spells()) {
        // The default for support and for ordinary attacks. Healing uses 1000, and a listed id
        // gets 4000 only while its primary group is attack.
        qint64 expected = 2000;
        if (spell.primaryGroup == SpellGroupHealing)
            expected = 1000;
        else if (spell.primaryGroup == SpellGroupAttack && longAttacks.count(id))
            expected = 4000;
        EXPECT_EQ(spell.primaryGroupCooldown, expected) << id;
    }
}

TEST(StaticSpellTable, SecondaryGroupsOnTheNamedRowsOnly)
{
    // One set of ids that share a secondary group and its cooldown. The same group can appear with
    // several cooldowns: focus has 40000, 2000 and 10000.
    struct TSecondary
    {
        std::set<ESpell> ids;
        quint8 group;
        qint64 cooldown;
    };
    const std::vector<TSecondary> secondaries = {
        {{23, 260}, SpellGroupGreatBeams, 6000},    {{24, 56, 118, 119}, SpellGroupFocus, 40000},
        {{132, 133}, SpellGroupFocus, 2000},        {{134, 135}, SpellGroupFocus, 10000},
        {range(149, 153), SpellGroupSpecial, 8000}, {range(154, 157), SpellGroupUltimateStrikes, 30000},
        {{243, 244}, SpellGroupCrippling, 12000},   {{262, 263}, SpellGroupBurstsOfNature, 22000}};
    std::set<ESpell> named;
    for (const TSecondary& secondary : secondaries) {
        for (const ESpell id : secondary.ids) {
            named.insert(id);
            EXPECT_EQ(spells().at(id).secondaryGroup, secondary.group) << id;
            EXPECT_EQ(spells().at(id).secondaryGroupCooldown, secondary.cooldown) << id;
        }
    }
    // The sets add up to 2 + 4 + 2 + 2 + 5 + 4 + 2 + 2 = 23, so this also shows that no id was
    // entered twice.
    EXPECT_EQ(named.size(), 23u);
    for (const auto& [id, spell] : spells()) {
        if (named.count(id))
            continue;
        // The group and its cooldown belong together: a spell outside the list has neither, so a
        // cooldown left without a group fails.
        EXPECT_EQ(spell.secondaryGroup, SpellGroupNone) << id;
        EXPECT_EQ(spell.secondaryGroupCooldown, 0) << id;
    }
}

TEST(StaticSpellTable, SoulPoints)
{
    const auto runeSpellsWithSoul = idsWhere(
        [](const TSpellInfo& s) { return s.spellType == SpellTypeRune && s.soulPointsCost != 0; });
    // One fewer than the 34 rune spells. The exception is 168, checked below to cost no soul
    // points.
    EXPECT_EQ(runeSpellsWithSoul.size(), 33u);
    for (const ESpell id : runeSpellsWithSoul) {
        EXPECT_GE(spells().at(id).soulPointsCost, 1) << id;
        EXPECT_LE(spells().at(id).soulPointsCost, 5) << id;
    }
    EXPECT_EQ(spells().at(168).soulPointsCost, 0);
    const auto instantWithSoul = idsWhere(
        [](const TSpellInfo& s) { return s.spellType == SpellTypeInstant && s.soulPointsCost != 0; });
    // Instant spells cost soul points just for these five ids, and the loop below limits their
    // price to 1 or 3.
    EXPECT_EQ(instantWithSoul, (std::set<ESpell>{42, 49, 51, 110, 176}));
    for (const ESpell id : instantWithSoul)
        EXPECT_TRUE(spells().at(id).soulPointsCost == 1 || spells().at(id).soulPointsCost == 3) << id;
    EXPECT_EQ(spells().at(42).soulPointsCost, 1);
}

TEST(StaticSpellTable, FreeManaLevelAndGold)
{
    EXPECT_EQ(idsWhere([](const TSpellInfo& s) { return s.manaCost == 0; }), (std::set<ESpell>{9, 126, 127, 128, 129}));
    // Ten ids: 258 and the nine from 260 to 268. 259 is left out, so the two parts cannot be
    // written as one range.
    const std::set<ESpell> levelZero = join({{258}, range(260, 268)});
    EXPECT_EQ(idsWhere([](const TSpellInfo& s) { return s.minimumCasterLevel == 0; }), levelZero);
    // This holds in one direction. A price of zero does not imply level zero, as spell 1 needs
    // level 8 and costs nothing.
    for (const ESpell id : levelZero)
        EXPECT_EQ(spells().at(id).goldPrice, 0) << id;
    // Both fields are signed, so the type itself would not keep out a negative number.
    EXPECT_TRUE(idsWhere([](const TSpellInfo& s) { return s.manaCost < 0 || s.goldPrice < 0; }).empty());
}

TEST(StaticSpellTable, DamageTypes)
{
    const auto withDamage = idsWhere([](const TSpellInfo& s) { return s.damageType.has_value(); });
    EXPECT_EQ(withDamage.size(), 79u);
    for (const ESpell id : withDamage) {
        // Reading the optional without a check is allowed here because the ids were selected by
        // its presence.
        EXPECT_GE(*spells().at(id).damageType, DamageTypeFire) << id;
        EXPECT_LE(*spells().at(id).damageType, DamageTypeHealing) << id;
    }
    // Healing-group spells without a damage type. The loop demands the healing type for the other
    // fifteen of the 22, so a new healing spell without a type has to be listed here.
    const std::set<ESpell> healingWithoutType = {29, 144, 145, 146, 147, 159, 160};
    for (const auto& [id, spell] : spells()) {
        if (spell.primaryGroup != SpellGroupHealing)
            continue;
        if (healingWithoutType.count(id))
            EXPECT_FALSE(spell.damageType.has_value()) << id;
        else
            EXPECT_EQ(spell.damageType, DamageTypeHealing) << id;
    }
    // Spells 4 and 5 make runes and have support as their primary group, so the loop above skips
    // them. Their damage type is still healing.
    EXPECT_EQ(spells().at(4).damageType, DamageTypeHealing);
    EXPECT_EQ(spells().at(5).damageType, DamageTypeHealing);
}

TEST(StaticSpellTable, SharedVocationSets)
{
    EXPECT_EQ(idsWhere([](const TSpellInfo& s) { return s.allowedVocations == ALL_VOCATIONS; }),
              (std::set<ESpell>{6, 10, 11, 20, 29, 76, 81, 248}));
    // An empty set is kept apart from the set of all four vocations, so code that reads it must
    // not treat the two as the same without deciding so.
    EXPECT_EQ(idsWhere([](const TSpellInfo& s) { return s.allowedVocations.empty(); }),
              (std::set<ESpell>{166, 167, 168}));
    for (const auto& [id, spell] : spells()) {
        // Rows with an empty set pass through this loop without a check; they are pinned by the
        // comparison above.
        for (const quint8 vocation : spell.allowedVocations) {
            EXPECT_GE(vocation, 1) << id;
            EXPECT_LE(vocation, 4) << id;
        }
    }
}

TEST(StaticSpellTable, IconsAreDistinctAndInTheSheet)
{
    std::set<quint16> icons;
    for (const auto& [id, spell] : spells()) {
        // The index is unsigned, so an upper limit is enough. The limit allows 159 indices for 155
        // spells, which leaves four unused.
        EXPECT_LE(spell.iconIndex, 158) << id;
        EXPECT_TRUE(icons.insert(spell.iconIndex).second) << id;
    }
}

TEST(StaticSpellTable, ParameterHints)
{
    // These are the spells with a hint for their parameter. Spells 9, 20 and 38 are also the ones
    // whose typed text yields a parameter in the parsing test.
    EXPECT_EQ(idsWhere([](const TSpellInfo& s) { return !s.parameterHints.isEmpty(); }),
              (std::set<ESpell>{9, 20, 38, 81, 84, 242}));
    EXPECT_EQ(spells().at(38).parameterHints, QStringLiteral("Creature Name"));
    EXPECT_EQ(spells().at(84).parameterHints, QStringLiteral("Player Name"));
}

TEST(StaticSpellTable, RowsGivenInFull)
{
    // The columns of one row in the order they are written below. Types differ on purpose of
    // storage width only where the table's do, so the comparisons stay between like values.
    struct TRow
    {
        ESpell id;
        const char* words;
        // Group numbers as stored: 1 is attack, 2 healing, 3 support, and 0 in the second column
        // means no secondary group.
        quint8 group, secondary;
        quint16 level;
        std::set<quint8> vocations;
        qint32 mana;
        quint8 soul;
        // In the rows with a secondary group, its cooldown equals the spell's own, while the
        // primary group's is shorter: spell 24 has 40000, 4000 and 40000.
        qint64 cooldown, groupCooldown, secondaryCooldown;
        std::optional<EDamageType> damage;
        // 1 is an instant spell and 2 a rune spell; 4 and 168 are the rune spells among these
        // rows.
        qint32 type;
        bool premium;
        qint32 gold;
        quint16 icon;
        const char* hints;
    };
    const std::optional<EDamageType> none;
    // Spell 4 has a cooldown of 2000 here, whereas the rune it makes, 3152, has 1000 in the rune
    // table. The two tables are independent, and a change in one does not carry over.
    const std::vector<TRow> rows = {
        {1, "exura", 2, 0, 8, {2, 3, 4}, 20, 0, 1000, 1000, 0, DamageTypeHealing, 1, false, 0, 5, ""},
        {4, "adura gran", 3, 0, 15, {4}, 120, 2, 2000, 2000, 0, DamageTypeHealing, 2, false, 600, 73, ""},
        {6, "utani hur", 3, 0, 14, {1, 2, 3, 4}, 60, 0, 2000, 2000, 0, none, 1, true, 600, 100, ""},
        {9, "utevo res", 3, 0, 25, {3, 4}, 0, 0, 2000, 2000, 0, none, 1, false, 2000, 117, "Creature Name"},
        {20, "exiva", 3, 0, 8, {1, 2, 3, 4}, 20, 0, 2000, 2000, 0, none, 1, false, 80, 113, "Player Name"},
        {23, "exevo gran vis lux", 1, 9, 29, {3}, 110, 0, 6000, 2000, 6000, DamageTypeEnergy, 1, false, 1800, 41, ""},
        {24, "exevo gran mas flam", 1, 7, 60, {3}, 1100, 0, 40000, 4000, 40000, DamageTypeFire, 1, true, 8000, 48, ""},
        {42, "exevo pan", 3, 0, 14, {4}, 120, 1, 2000, 2000, 0, none, 1, false, 300, 98, ""},
        {62, "exori gran ico", 1, 0, 110, {1}, 300, 0, 30000, 4000, 0, none, 1, true, 20000, 23, ""},
        {81, "exani hur", 3, 0, 12, {1, 2, 3, 4}, 50, 0, 2000, 2000, 0, none, 1, true, 500, 124, "up|down"},
        {92, "exevo gran mort", 3, 0, 41, {3}, 250, 0, 1800000, 2000, 0, none, 1, true, 5000, 141, ""},
        {149, "exori amp vis", 1, 4, 55, {3}, 60, 0, 8000, 2000, 8000, DamageTypeEnergy, 1, true, 5000, 50, ""},
        {154, "exori max flam", 1, 8, 90, {3}, 100, 0, 30000, 4000, 30000, DamageTypeFire, 1, true, 15000, 27, ""},
        {166, "exura dis", 2, 0, 1, {}, 5, 0, 1000, 1000, 0, DamageTypeHealing, 1, false, 0, 127, ""},
        {168, "adori dis min vis", 3, 0, 1, {}, 5, 0, 2000, 2000, 0, DamageTypeEnergy, 2, false, 0, 129, ""},
        {242,
         "exura gran sio",
         2,
         0,
         275,
         {4},
         400,
         0,
         60000,
         1000,
         0,
         DamageTypeHealing,
         1,
         true,
         500000,
         106,
         "Player Name"},
        {243, "exori moe", 3, 6, 275, {3}, 400, 0, 12000, 2000, 12000, none, 1, true, 400000, 109, ""},
        {262, "exevo ulus tera", 1, 10, 0, {4}, 230, 0, 22000, 2000, 22000, none, 1, true, 0, 154, ""},
        {264, "uteta res eq", 3, 0, 0, {1}, 800, 0, 7200000, 2000, 0, none, 1, true, 0, 148, ""},
    };
    for (const TRow& row : rows) {
        // Adds the spell id to each failure in this pass, since the comparisons below print just
        // the two values.
        SCOPED_TRACE(row.id);
        const TSpellInfo& spell = spells().at(row.id);
        EXPECT_EQ(spell.formula, QString::fromLatin1(row.words));
        EXPECT_EQ(spell.primaryGroup, row.group);
        EXPECT_EQ(spell.secondaryGroup, row.secondary);
        EXPECT_EQ(spell.minimumCasterLevel, row.level);
        EXPECT_EQ(spell.allowedVocations, row.vocations);
        EXPECT_EQ(spell.manaCost, row.mana);
        EXPECT_EQ(spell.soulPointsCost, row.soul);
        EXPECT_EQ(spell.cooldown, row.cooldown);
        EXPECT_EQ(spell.primaryGroupCooldown, row.groupCooldown);
        EXPECT_EQ(spell.secondaryGroupCooldown, row.secondaryCooldown);
        // Compares presence as well as value, so an expected empty type fails against any stored
        // one, including physical with its value 0.
        EXPECT_EQ(spell.damageType, row.damage);
        EXPECT_EQ(spell.spellType, row.type);
        EXPECT_EQ(spell.premiumOnly, row.premium);
        EXPECT_EQ(spell.goldPrice, row.gold);
        EXPECT_EQ(spell.iconIndex, row.icon);
        EXPECT_EQ(spell.parameterHints, QString::fromLatin1(row.hints));
    }
}

TEST(StaticSpellTable, NamesAreTheTextIdsOfTheWordsWithoutATranslation)
{
    // The text id is the prefix "spell_name_" followed by the words with underscores for spaces.
    // It is built from the formula, so changing a spell's words changes its text id too.
    EXPECT_EQ(spellNameTextId(QStringLiteral("exura gran")), QStringLiteral("spell_name_exura_gran"));
    EXPECT_EQ(spells().at(2).name, QStringLiteral("spell_name_exura_gran"));
    EXPECT_EQ(spells().at(168).name, QStringLiteral("spell_name_adori_dis_min_vis"));
    for (const auto& [id, spell] : spells())
        EXPECT_EQ(spell.name, spellNameTextId(spell.formula)) << id;
}

TEST(StaticSpellTable, DisplayTextIds)
{
    // 0 and 11 lie on either side of the known groups 1 to 10 and give an empty id, not a fallback
    // text.
    const std::vector<std::pair<quint8, const char*>> groups = {{0, ""},
                                                                {1, "spell_attack"},
                                                                {2, "spell_healing"},
                                                                {3, "spell_support"},
                                                                {4, "spellcooldown_spell_special"},
                                                                {5, "spellcooldown_spell_conjure"},
                                                                {6, "spellcooldown_spell_crippling"},
                                                                {7, "spellcooldown_spell_focus"},
                                                                {8, "spellcooldown_spell_ultimate_strikes"},
                                                                {9, "spellcooldown_spell_great_beams"},
                                                                {10, "spellcooldown_spell_bursts_of_nature"},
                                                                {11, ""}};
    for (const auto& [group, id] : groups)
        EXPECT_EQ(spellGroupTextId(group), QString::fromLatin1(id)) << int(group);
    EXPECT_EQ(spellTypeTextId(SpellTypeInstant), QStringLiteral("spelllist_spell_type_instant"));
    EXPECT_EQ(spellTypeTextId(SpellTypeRune), QStringLiteral("spelllist_spell_type_rune"));
    EXPECT_TRUE(spellTypeTextId(0).isEmpty());
    EXPECT_EQ(damageTypeTextId(DamageTypeHealing), QStringLiteral("damagetype_healing"));
    EXPECT_EQ(damageTypeTextId(DamageTypePhysical), QStringLiteral("damagetype_physical"));
    // An unknown number falls back to physical, unlike unknown groups and spell types, which give
    // an empty id.
    EXPECT_EQ(damageTypeTextId(12), QStringLiteral("damagetype_physical"));
    // A spell without a damage type needs this separate id. Passing 0 for it would name physical
    // instead.
    EXPECT_EQ(noDamageTypeTextId(), QStringLiteral("spelllist_label_damage_type_none"));
}
