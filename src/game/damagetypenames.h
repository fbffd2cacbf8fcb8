#pragma once

#include <QString>

namespace marok::game {

// The text id of a damage type (1 fire ... 11 agony); physical for every other value.
QString damageTypeTextId(int damageType);
// The text id shown where a spell has no damage type.
QString noDamageTypeTextId();
// The translated name of a damage type (1 fire ... 11 agony); physical for every other value.
QString translatedDamageTypeName(int damageType);

}  // namespace marok::game
