#pragma once

#include <QString>

#include <map>

namespace marok::shared {

// Protocol inventory position (head 1 ... store inbox 11) -> slot name.
extern const std::map<int, QString> INVENTORY_SLOT_NAMES;

}  // namespace marok::shared
