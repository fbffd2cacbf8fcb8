#include "game/damagetypenames.h"

#include <iterator>

namespace marok::game {

QString translatedDamageTypeName(int damageType)
{
    static const char* const IDS[] = {"damagetype_fire",      "damagetype_earth",    "damagetype_energy",
                                      "damagetype_ice",       "damagetype_holy",     "damagetype_death",
                                      "damagetype_healing",   "damagetype_drowning", "damagetype_lifeleech",
                                      "damagetype_manadrain", "damagetype_agony"};
    if (damageType < 1 || damageType > static_cast<int>(std::size(IDS)))
        return qtTrId("damagetype_physical");
    return qtTrId(IDS[damageType - 1]);
}

}  // namespace marok::game
