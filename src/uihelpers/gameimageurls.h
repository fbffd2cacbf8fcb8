#pragma once

#include <QString>

namespace marok::shared {

// The slot's picture file; empty for a slot outside 1..11.
QString inventorySlotImageUrl(int inventorySlot);
// The resist icon file named after the damage type's translated name, lower case, without blanks.
QString monsterResistIconUrl(int damageType);

}  // namespace marok::shared
