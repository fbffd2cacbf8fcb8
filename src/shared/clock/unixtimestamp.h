#pragma once

#include <cstdint>

namespace shared {

// Seconds since the Unix epoch, as the game's messages carry them: unsigned 32 bits.
using TUnixTimestamp = std::uint32_t;

}  // namespace shared
