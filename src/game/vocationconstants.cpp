/*
 * Turns a vocation mask into the set of its numbers.
 */
#include "game/vocationconstants.h"

namespace marok::game {

const std::set<std::uint8_t> ALL_VOCATIONS = {1, 2, 3, 4};
const std::set<std::uint8_t> NO_VOCATIONS = {};

std::set<std::uint8_t> vocationSetFromMask(std::uint8_t mask)
{
    // Higher bits are ignored, so 0xF0 counts as empty.
    constexpr std::uint8_t ALL_MASK = 0x0F;
    if ((mask & ALL_MASK) == ALL_MASK)
        return ALL_VOCATIONS;
    if ((mask & ALL_MASK) == 0)
        return NO_VOCATIONS;
    std::set<std::uint8_t> vocations;
    // Mask 0x05 has bits 0 and 2 set, which gives {1, 3}.
    for (std::uint8_t vocation = 1; vocation <= 4; ++vocation) {
        if (mask & (1u << (vocation - 1)))
            vocations.insert(vocation);
    }
    return vocations;
}

}  // namespace marok::game
