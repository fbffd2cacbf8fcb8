/*
 * Maps a damage type number to a text id through a fixed table, then to display text by passing
 * that id to Qt's translation lookup.
 */
#include "game/damagetypenames.h"

#include <iterator>

namespace marok::game {

QString damageTypeTextId(int damageType)
{
    static const char* const IDS[] = {"damagetype_fire",      "damagetype_earth",    "damagetype_energy",
                                      "damagetype_ice",       "damagetype_holy",     "damagetype_death",
                                      "damagetype_healing",   "damagetype_drowning", "damagetype_lifeleech",
                                      "damagetype_manadrain", "damagetype_agony"};
    if (damageType < 1 || damageType > static_cast<int>(std::size(IDS)))
        return QStringLiteral("damagetype_physical");
    // Types count from 1 and the table from 0, so type 4 reads index 3, damagetype_ice; reordering
    // the entries changes the mapping.
    return QString::fromLatin1(IDS[damageType - 1]);
}

QString noDamageTypeTextId()
{
    return QStringLiteral("spelllist_label_damage_type_none");
}

QString translatedDamageTypeName(int damageType)
{
    return qtTrId(damageTypeTextId(damageType).toLatin1().constData());
}

}  // namespace marok::game
