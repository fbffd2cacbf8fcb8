#pragma once

#include <QString>

namespace marok::game {

// The translated name of a damage type (1 fire ... 11 agony); physical for every other value.
QString translatedDamageTypeName(int damageType);

}  // namespace marok::game
