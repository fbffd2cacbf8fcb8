#pragma once

#include <cstdint>
#include <set>

namespace marok::game {

// Vocation numbers: 1 knight, 2 paladin, 3 sorcerer, 4 druid.
extern const std::set<std::uint8_t> ALL_VOCATIONS;
extern const std::set<std::uint8_t> NO_VOCATIONS;

}  // namespace marok::game
