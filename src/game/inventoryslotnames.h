#pragma once

#include <QString>

#include <map>

namespace marok::game {

// Protocol inventory position (head 1 ... store inbox 11) -> slot name.
extern const std::map<int, QString> INVENTORY_SLOT_NAMES;

}  // namespace marok::game
