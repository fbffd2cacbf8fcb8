#pragma once

#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <set>

namespace marok::game {

// A spell's identifier, as the protocol numbers spells.
using ESpell = quint16;

// Spell groups; the numbers are the protocol's, so a group from the server is used as it comes.
enum ESpellGroup : quint8 {
    SpellGroupNone = 0,
    SpellGroupAttack = 1,
    SpellGroupHealing = 2,
    SpellGroupSupport = 3,
    SpellGroupSpecial = 4,
    SpellGroupConjure = 5,
    SpellGroupCrippling = 6,
    SpellGroupFocus = 7,
    SpellGroupUltimateStrikes = 8,
    SpellGroupGreatBeams = 9,
    SpellGroupBurstsOfNature = 10,
};

// Damage types, numbered as the protocol's; the spell table uses fire to healing only.
enum EDamageType : qint32 {
    DamageTypePhysical = 0,
    DamageTypeFire = 1,
    DamageTypeEarth = 2,
    DamageTypeEnergy = 3,
    DamageTypeIce = 4,
    DamageTypeHoly = 5,
    DamageTypeDeath = 6,
    DamageTypeHealing = 7,
    DamageTypeDrowning = 8,
    DamageTypeLifeDrain = 9,
    DamageTypeManaDrain = 10,
    DamageTypeAgony = 11,
};

enum ESpellType : qint32 {
    SpellTypeInstant = 1,
    SpellTypeRune = 2,
};

// Vocation numbers: 1 knight, 2 paladin, 3 sorcerer, 4 druid.
using TVocationSet = std::set<quint8>;

// What spells and runes have in common.
struct TSpellCommonInfo
{
    TSpellCommonInfo() = default;
    TSpellCommonInfo(quint8 group, quint8 secondaryGroup, quint16 minimumLevel, const TVocationSet& vocations,
                     qint32 mana, qint64 cooldown, qint64 groupCooldown, qint64 secondaryGroupCooldown,
                     std::optional<EDamageType> damage);

    quint8 primaryGroup = SpellGroupNone;
    quint8 secondaryGroup = SpellGroupNone;
    quint16 minimumCasterLevel = 0;
    TVocationSet allowedVocations;
    qint32 manaCost = 0;
    qint64 cooldown = 0;
    qint64 primaryGroupCooldown = 0;
    qint64 secondaryGroupCooldown = 0;
    std::optional<EDamageType> damageType;
};

struct TSpellInfo : TSpellCommonInfo
{
    ESpell id = 0;
    QString name;
    QString formula;
    QString parameterHints;
    quint16 iconIndex = 0;
    qint32 goldPrice = 0;
    qint32 spellType = SpellTypeInstant;
    bool premiumOnly = false;
    quint8 soulPointsCost = 0;
};

using TStaticSpellInfoMap = std::map<ESpell, TSpellInfo>;

// Built once on first use (the names are translated then) and never changed afterwards.
const TStaticSpellInfoMap& getStaticSpellInfoMap();

// "spell_name_" and the words with blanks as underscores.
QString spellNameTextId(const QString& words);
// Empty for group 0 and for unknown groups.
QString spellGroupTextId(quint8 group);
// Empty for unknown types.
QString spellTypeTextId(qint32 spellType);

}  // namespace marok::game
