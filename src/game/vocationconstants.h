#pragma once

#include <cstdint>
#include <set>

namespace marok::game {

// Vocation numbers: 1 knight, 2 paladin, 3 sorcerer, 4 druid.
extern const std::set<std::uint8_t> ALL_VOCATIONS;
extern const std::set<std::uint8_t> NO_VOCATIONS;

// Bit v-1 of the mask stands for vocation v. All four bits give the shared all-vocations set and
// no bit the shared empty set.
std::set<std::uint8_t> vocationSetFromMask(std::uint8_t mask);

}  // namespace marok::game
