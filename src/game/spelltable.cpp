/*
 * Turns the rows of an included data file into the map of static spell records, and derives the
 * text ids for spell names, groups and spell types. The first call of getStaticSpellInfoMap
 * converts each row through spellFromRow and stores the result; later calls return the same map.
 * Names are translated during that conversion, so translations have to be installed before the
 * first call, and a language change afterwards does not reach the map. The text id functions hold
 * no state and can be called at any time.
 */
#include "game/spelltable.h"

#include "game/vocationconstants.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace marok::game {

namespace {

// One row of the data file, in the order of its columns.
struct TSpellRow
{
    // The rows are initialised by position, so a field added, removed or moved here needs the same
    // change in each row of the included data. Neighbours of the same type, such as the two group
    // columns or the three cooldowns, would swap without a compile error.
    ESpell id;
    const char* words;
    quint8 primaryGroup;
    quint8 secondaryGroup;
    quint16 minimumCasterLevel;
    quint8 vocationMask;
    qint32 manaCost;
    quint8 soulPointsCost;
    qint64 cooldown;
    qint64 primaryGroupCooldown;
    qint64 secondaryGroupCooldown;
    qint32 damageType;
    qint32 spellType;
    bool premiumOnly;
    qint32 goldPrice;
    quint16 iconIndex;
    const char* parameterHints;
    // Whether the row's values are given in full rather than authored by the project.
    bool given;
};

// The short names the data file is written with.
constexpr quint8 ATTACK = SpellGroupAttack;
constexpr quint8 HEALING = SpellGroupHealing;
constexpr quint8 SUPPORT = SpellGroupSupport;
constexpr quint8 NO_GROUP = SpellGroupNone;
constexpr quint8 SPECIAL = SpellGroupSpecial;
constexpr quint8 CRIPPLING = SpellGroupCrippling;
constexpr quint8 FOCUS = SpellGroupFocus;
constexpr quint8 ULTIMATE_STRIKES = SpellGroupUltimateStrikes;
constexpr quint8 GREAT_BEAMS = SpellGroupGreatBeams;
constexpr quint8 BURSTS_OF_NATURE = SpellGroupBurstsOfNature;

// One bit each, so that a row can combine them with |, as ALL does: 1 | 2 | 4 | 8 = 15.
// vocationSetFromMask turns the mask into the set kept in the record.
constexpr quint8 K = 1 << 0;
constexpr quint8 P = 1 << 1;
constexpr quint8 S = 1 << 2;
constexpr quint8 D = 1 << 3;
constexpr quint8 ALL = K | P | S | D;
constexpr quint8 NONE = 0;

// Lies outside EDamageType on purpose: 0 is already physical damage, so it could not mean "no
// damage type". spellFromRow turns this value into an empty optional.
constexpr qint32 DMG_NONE = -1;
constexpr qint32 DMG_FIRE = DamageTypeFire;
constexpr qint32 DMG_EARTH = DamageTypeEarth;
constexpr qint32 DMG_ENERGY = DamageTypeEnergy;
constexpr qint32 DMG_ICE = DamageTypeIce;
constexpr qint32 DMG_HOLY = DamageTypeHoly;
constexpr qint32 DMG_DEATH = DamageTypeDeath;
constexpr qint32 DMG_HEALING = DamageTypeHealing;

constexpr qint32 INSTANT = SpellTypeInstant;
constexpr qint32 RUNE = SpellTypeRune;

constexpr bool PREMIUM = true;
constexpr bool FREE = false;

constexpr bool GIVEN = true;
constexpr bool AUTHORED = false;

// Ascending ids, one spell per line.
constexpr TSpellRow SPELL_ROWS[] = {
#include "game/spelltablerows.inc"
};

TSpellInfo spellFromRow(const TSpellRow& row)
{
    std::optional<EDamageType> damage;
    if (row.damageType != DMG_NONE)
        damage = static_cast<EDamageType>(row.damageType);
    TSpellInfo info;
    // Assigning through a reference to the base fills just the inherited part; the fields
    // TSpellInfo adds keep their defaults until the lines below set them.
    static_cast<TSpellCommonInfo&>(info) = TSpellCommonInfo(
        row.primaryGroup, row.secondaryGroup, row.minimumCasterLevel, vocationSetFromMask(row.vocationMask),
        row.manaCost, row.cooldown, row.primaryGroupCooldown, row.secondaryGroupCooldown, damage);
    info.id = row.id;
    info.formula = QString::fromLatin1(row.words);
    // Needs info.formula to be set already, since the text id is made from the words. qtTrId
    // returns the id itself when no translation is found, so a missing text shows up as
    // "spell_name_..." and not as an empty name.
    info.name = qtTrId(spellNameTextId(info.formula).toLatin1().constData());
    info.parameterHints = QString::fromLatin1(row.parameterHints);
    info.iconIndex = row.iconIndex;
    info.goldPrice = row.goldPrice;
    info.spellType = row.spellType;
    info.premiumOnly = row.premiumOnly;
    info.soulPointsCost = row.soulPointsCost;
    return info;
}

TStaticSpellInfoMap buildStaticSpellInfoMap()
{
    // The key is const to match the map's own element type, so the map copies the pairs without
    // converting them first.
    std::vector<std::pair<const ESpell, TSpellInfo>> rows;
    rows.reserve(std::size(SPELL_ROWS));
    for (const TSpellRow& row : SPELL_ROWS)
        rows.emplace_back(row.id, spellFromRow(row));
    // The map keeps one record per id and drops a duplicate without a message, so ids in the data
    // have to be unique.
    return TStaticSpellInfoMap(rows.begin(), rows.end());
}

}  // namespace

// Some parameters share their member's name: outside the brackets the name is the member, inside
// it is the parameter. The three cooldowns follow each other as spell, primary group, secondary
// group.
TSpellCommonInfo::TSpellCommonInfo(quint8 group, quint8 secondaryGroup, quint16 minimumLevel,
                                   const TVocationSet& vocations, qint32 mana, qint64 cooldown, qint64 groupCooldown,
                                   qint64 secondaryGroupCooldown, std::optional<EDamageType> damage)
    : primaryGroup(group)
    , secondaryGroup(secondaryGroup)
    , minimumCasterLevel(minimumLevel)
    , allowedVocations(vocations)
    , manaCost(mana)
    , cooldown(cooldown)
    , primaryGroupCooldown(groupCooldown)
    , secondaryGroupCooldown(secondaryGroupCooldown)
    , damageType(damage)
{
}

const TStaticSpellInfoMap& getStaticSpellInfoMap()
{
    // A local static is initialised once, even with several threads calling, and not before the
    // first call; a global would be built before main could install a translator.
    static const TStaticSpellInfoMap MAP = buildStaticSpellInfoMap();
    return MAP;
}

QString spellNameTextId(const QString& words)
{
    QString id = words;
    // Each blank becomes one underscore and other characters stay: "one two" gives
    // "spell_name_one_two".
    id.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStringLiteral("spell_name_") + id;
}

QString spellGroupTextId(quint8 group)
{
    // Switches on the plain number, so a group outside the enum reaches the default. The ids use
    // two different prefixes and therefore cannot be put together from the group's name.
    switch (group) {
    case SpellGroupAttack:
        return QStringLiteral("spell_attack");
    case SpellGroupHealing:
        return QStringLiteral("spell_healing");
    case SpellGroupSupport:
        return QStringLiteral("spell_support");
    case SpellGroupSpecial:
        return QStringLiteral("spellcooldown_spell_special");
    case SpellGroupConjure:
        return QStringLiteral("spellcooldown_spell_conjure");
    case SpellGroupCrippling:
        return QStringLiteral("spellcooldown_spell_crippling");
    case SpellGroupFocus:
        return QStringLiteral("spellcooldown_spell_focus");
    case SpellGroupUltimateStrikes:
        return QStringLiteral("spellcooldown_spell_ultimate_strikes");
    case SpellGroupGreatBeams:
        return QStringLiteral("spellcooldown_spell_great_beams");
    case SpellGroupBurstsOfNature:
        return QStringLiteral("spellcooldown_spell_bursts_of_nature");
    default:
        return {};
    }
}

QString spellTypeTextId(qint32 spellType)
{
    switch (spellType) {
    case SpellTypeInstant:
        return QStringLiteral("spelllist_spell_type_instant");
    case SpellTypeRune:
        return QStringLiteral("spelllist_spell_type_rune");
    default:
        return {};
    }
}

}  // namespace marok::game
