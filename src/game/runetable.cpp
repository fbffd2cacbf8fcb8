/*
 * Holds the rune data as a compile-time array and serves it as a map keyed by object type id. The
 * first call of getRuneTable converts each row into a TRuneInfo and keeps the map for the rest of
 * the run; both lookups go through that function. Looking up by object id uses the map's key,
 * while looking up by spell has to scan the entries.
 */
#include "game/runetable.h"

#include "game/vocationconstants.h"

#include <iterator>
#include <utility>
#include <vector>

namespace marok::game {

namespace {
// The rows' short column names (ATTACK, ALL, ...) are the spell table's too.
namespace runes {

// A flat row of plain values, which lets the array be constexpr. The vocation mask and the damage
// number get their richer types only in runeFromRow.
struct TRuneRow
{
    quint16 objectTypeId;
    ESpell spellId;
    quint8 group;
    quint16 level;
    double magicLevel;
    quint8 vocationMask;
    qint32 manaCost;
    qint64 cooldown;
    qint64 groupCooldown;
    qint32 damageType;
};

constexpr quint8 ATTACK = SpellGroupAttack;
constexpr quint8 HEALING = SpellGroupHealing;
constexpr quint8 SUPPORT = SpellGroupSupport;

// One bit per vocation in the rows' mask. ALL is 1 + 2 + 4 + 8 = 15; PALADIN | SORCERER | DRUID is
// 14 and so leaves out bit 0, which has no name of its own here.
constexpr quint8 PALADIN = 1 << 1;
constexpr quint8 SORCERER = 1 << 2;
constexpr quint8 DRUID = 1 << 3;
constexpr quint8 ALL = (1 << 0) | PALADIN | SORCERER | DRUID;

// Marks a row without a damage type; runeFromRow turns it into an empty optional, so the number
// never reaches a TRuneInfo.
constexpr qint32 NO_DAMAGE = -1;

// Columns follow TRuneRow's field order. The row starting with 3182 reads: conjured by spell 130,
// attack group, level 27, magic level 4, paladins only, no mana, both cooldowns 2000, holy damage.
// Object ids must be unique, because the map keeps just one entry per key and drops a repeated one
// silently.
constexpr TRuneRow RUNE_ROWS[] = {
    {3148, 30, SUPPORT, 17, 3, ALL, 0, 2000, 2000, NO_DAMAGE},
    {3149, 55, ATTACK, 37, 10, ALL, 0, 2000, 2000, DamageTypeEnergy},
    {3152, 4, HEALING, 15, 1, ALL, 0, 1000, 1000, DamageTypeHealing},
    {3153, 31, HEALING, 15, 0, ALL, 0, 1000, 1000, NO_DAMAGE},
    {3155, 21, ATTACK, 45, 15, ALL, 0, 2000, 2000, DamageTypeDeath},
    {3156, 94, ATTACK, 27, 8, DRUID, 0, 2000, 2000, NO_DAMAGE},
    {3158, 114, ATTACK, 28, 4, ALL, 0, 2000, 2000, DamageTypeIce},
    {3160, 5, HEALING, 24, 4, ALL, 0, 1000, 1000, DamageTypeHealing},
    {3161, 115, ATTACK, 30, 4, ALL, 0, 2000, 2000, DamageTypeIce},
    {3164, 27, ATTACK, 18, 3, ALL, 0, 2000, 2000, DamageTypeEnergy},
    {3165, 54, ATTACK, 54, 18, DRUID, 1400, 6000, 2000, NO_DAMAGE},
    {3166, 33, ATTACK, 41, 9, ALL, 0, 2000, 2000, DamageTypeEnergy},
    {3172, 26, ATTACK, 14, 0, ALL, 0, 2000, 2000, DamageTypeEarth},
    {3173, 91, ATTACK, 25, 4, ALL, 0, 2000, 2000, DamageTypeEarth},
    {3174, 7, ATTACK, 15, 0, ALL, 0, 2000, 2000, DamageTypeEnergy},
    {3175, 116, ATTACK, 28, 4, ALL, 0, 2000, 2000, DamageTypeEarth},
    {3176, 32, ATTACK, 29, 5, ALL, 0, 2000, 2000, DamageTypeEarth},
    {3177, 12, SUPPORT, 16, 5, ALL, 0, 2000, 2000, NO_DAMAGE},
    {3178, 14, SUPPORT, 27, 4, ALL, 0, 2000, 2000, NO_DAMAGE},
    {3179, 77, ATTACK, 24, 3, ALL, 0, 2000, 2000, DamageTypeEarth},
    {3180, 86, ATTACK, 32, 9, ALL, 0, 2000, 2000, NO_DAMAGE},
    {3182, 130, ATTACK, 27, 4, PALADIN, 0, 2000, 2000, DamageTypeHoly},
    {3188, 25, ATTACK, 15, 1, ALL, 0, 2000, 2000, DamageTypeFire},
    {3189, 15, ATTACK, 27, 4, ALL, 0, 2000, 2000, DamageTypeFire},
    {3190, 28, ATTACK, 33, 6, ALL, 0, 2000, 2000, DamageTypeFire},
    {3191, 16, ATTACK, 30, 4, ALL, 0, 2000, 2000, DamageTypeFire},
    {3192, 17, ATTACK, 27, 5, ALL, 0, 2000, 2000, DamageTypeFire},
    {3195, 50, ATTACK, 27, 7, ALL, 0, 2000, 2000, DamageTypeFire},
    {3197, 78, SUPPORT, 21, 4, ALL, 0, 2000, 2000, NO_DAMAGE},
    {3198, 8, ATTACK, 25, 3, ALL, 0, 2000, 2000, DamageTypeEnergy},
    {3200, 18, ATTACK, 31, 6, ALL, 0, 2000, 2000, NO_DAMAGE},
    {3202, 117, ATTACK, 28, 4, ALL, 0, 2000, 2000, DamageTypeEnergy},
    {3203, 83, SUPPORT, 27, 4, ALL, 0, 2000, 2000, NO_DAMAGE},
    {17512, 168, ATTACK, 1, 0, ALL, 0, 2000, 2000, DamageTypeEnergy},
    {21351, 180, ATTACK, 1, 0, PALADIN | SORCERER | DRUID, 0, 2000, 2000, DamageTypeEarth},
    {21352, 179, ATTACK, 1, 0, PALADIN | SORCERER | DRUID, 0, 2000, 2000, DamageTypeEnergy},
};

TRuneInfo runeFromRow(const TRuneRow& row)
{
    // Stays empty unless the row names a damage type, so readers must test it before use.
    std::optional<EDamageType> damage;
    if (row.damageType != NO_DAMAGE)
        damage = static_cast<EDamageType>(row.damageType);
    return TRuneInfo(row.objectTypeId, row.spellId, row.group, row.level, row.magicLevel,
                     vocationSetFromMask(row.vocationMask), row.manaCost, row.cooldown, row.groupCooldown, 0, damage);
}

TRuneTable buildRuneTable()
{
    // The pair type, const key included, is the map's own element type, so the range constructor
    // takes the elements without conversion.
    std::vector<std::pair<const quint16, TRuneInfo>> runes;
    runes.reserve(std::size(RUNE_ROWS));
    for (const TRuneRow& row : RUNE_ROWS)
        runes.emplace_back(row.objectTypeId, runeFromRow(row));
    return TRuneTable(runes.begin(), runes.end());
}

}  // namespace runes
}  // namespace

// The parameters share their names with members: in the initialiser list the name outside the
// parentheses is the member and the one inside is the parameter.
TRuneInfo::TRuneInfo(quint16 runeObjectTypeId, ESpell spellId, quint8 group, quint16 minimumLevel,
                     double minimumMagicLevel, const TVocationSet& vocations, qint32 mana, qint64 cooldown,
                     qint64 groupCooldown, qint64 secondaryGroupCooldown, std::optional<EDamageType> damage)
    : TSpellCommonInfo(group, SpellGroupNone, minimumLevel, vocations, mana, cooldown, groupCooldown,
                       secondaryGroupCooldown, damage)
    , runeObjectTypeId(runeObjectTypeId)
    , spellId(spellId)
    , magicLevel(minimumMagicLevel)
{
}

const TRuneTable& getRuneTable()
{
    // Initialised on the first call, and by one thread only even if several arrive at once. The
    // returned reference stays valid until static objects are destroyed at exit.
    static const TRuneTable TABLE = runes::buildRuneTable();
    return TABLE;
}

bool isRuneObjectType(quint16 objectTypeId)
{
    return getRuneTable().count(objectTypeId) != 0;
}

bool findRuneObjectTypeForSpell(ESpell spell, quint16& runeObjectTypeId)
{
    // The map iterates in ascending key order, so stopping at the first match yields the lowest
    // object id. Spell 130 gives 3182; spell 1 has no row, so the result is false.
    for (const auto& [objectTypeId, rune] : getRuneTable()) {
        if (rune.spellId == spell) {
            runeObjectTypeId = objectTypeId;
            return true;
        }
    }
    return false;
}

}  // namespace marok::game
