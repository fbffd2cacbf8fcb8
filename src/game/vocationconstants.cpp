#include "game/vocationconstants.h"

namespace marok::game {

const std::set<std::uint8_t> ALL_VOCATIONS = {1, 2, 3, 4};
const std::set<std::uint8_t> NO_VOCATIONS = {};

}  // namespace marok::game
