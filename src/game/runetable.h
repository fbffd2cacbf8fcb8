#pragma once

#include "game/spelltable.h"

#include <map>

namespace marok::game {

// One rune object: the cooldowns, level and groups of its use, and the spell that conjures it.
struct TRuneInfo : TSpellCommonInfo
{
    TRuneInfo() = default;
    // A rune puts no cooldown on a secondary group: its head's secondary group is always 0.
    TRuneInfo(quint16 runeObjectTypeId, ESpell spellId, quint8 group, quint16 minimumLevel, double minimumMagicLevel,
              const TVocationSet& vocations, qint32 mana, qint64 cooldown, qint64 groupCooldown,
              qint64 secondaryGroupCooldown, std::optional<EDamageType> damage);

    quint16 runeObjectTypeId = 0;
    ESpell spellId = 0;
    // Whole numbers only, kept as the record's type.
    double magicLevel = 0;
};

using TRuneTable = std::map<quint16, TRuneInfo>;

// Keyed by object type id; built once on first use and never changed afterwards.
const TRuneTable& getRuneTable();
bool isRuneObjectType(quint16 objectTypeId);
// The lowest rune object type conjured by the spell; the output is left alone without one.
bool findRuneObjectTypeForSpell(ESpell spell, quint16& runeObjectTypeId);

}  // namespace marok::game
