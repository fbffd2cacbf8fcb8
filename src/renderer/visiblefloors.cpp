/*
 * Works out how many floors above a player are still drawn, and whether a ground lies over a spot
 * in the slanted view. Floor numbers fall going up, so both functions scan from the floor just
 * above towards smaller numbers and stop at the first cover. computeFirstVisibleFloor runs its
 * scan over up to five fields and passes each result on as the limit of the next scan, so the
 * answer can only move closer to the player's floor.
 */
#include "renderer/visiblefloors.h"

#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <algorithm>

namespace marok::renderer {

namespace {

constexpr std::int32_t GROUND_FLOOR = 7;
constexpr std::int32_t FIRST_UNDERGROUND_FLOOR = 8;
constexpr std::int32_t DEEPEST_FLOOR = 15;
constexpr std::int32_t UNDERGROUND_FLOORS_SEEN_UP = 2;

using TWorldMapCoordinate = marok::worldmap::TWorldMapCoordinate;

bool coversInPerspective(const marok::worldmap::TWorldMapField& field)
{
    return (field.hasGround() || field.hasBottom()) && !field.hasDontHide();
}

bool coversDirectly(const marok::worldmap::TWorldMapField& field)
{
    return field.hasGround() && !field.hasDontHide();
}

// The first visible floor left by what lies over one look-through field, starting from `first`.
std::int32_t firstFloorOverField(const marok::worldmap::TWorldMapStorage& storage, std::int32_t x, std::int32_t y,
                                 std::int32_t z, std::int32_t first)
{
    // The nearest cover wins: for z = 7 and a cover on floor 5, floor 6 comes back and floors 0 to
    // 5 are cut.
    for (std::int32_t floor = z - 1; floor >= first; --floor) {
        const std::int32_t shift = z - floor;
        // Each floor up is drawn one field further up and left, so (x + shift, y + shift) lands on
        // the same screen spot; a field the storage does not have covers nothing.
        const auto pInPerspective = storage.getField(TWorldMapCoordinate(x + shift, y + shift, floor));
        if (pInPerspective && coversInPerspective(*pInPerspective))
            return floor + 1;
        const auto pDirectlyAbove = storage.getField(TWorldMapCoordinate(x, y, floor));
        if (pDirectlyAbove && coversDirectly(*pDirectlyAbove))
            return floor + 1;
    }
    return first;
}

}  // namespace

std::int32_t computeFirstVisibleFloor(const marok::worldmap::TWorldMapStorage& storage,
                                      const TWorldMapCoordinate& player)
{
    const std::int32_t z = player.z;
    std::int32_t first = 0;
    // From z = 9 this gives max(7, 8) = 8, from z = 12 it gives 10.
    if (z > GROUND_FLOOR)
        first = std::min(std::max(z - UNDERGROUND_FLOORS_SEEN_UP, FIRST_UNDERGROUND_FLOOR), DEEPEST_FLOOR);
    // The player's field and its four orthogonal neighbours; none left of x = 0 or above y = 0.
    for (std::int32_t x = std::max(player.x - 1, 0); x <= player.x + 1; ++x) {
        for (std::int32_t y = std::max(player.y - 1, 0); y <= player.y + 1; ++y) {
            if (x != player.x && y != player.y)
                continue;
            const auto pField = storage.getField(TWorldMapCoordinate(x, y, z));
            if (pField && pField->blocksSight())
                continue;
            first = firstFloorOverField(storage, x, y, z, first);
        }
    }
    return first;
}

bool isFreeAboveInPerspective(const marok::worldmap::TWorldMapStorage& storage, const TWorldMapCoordinate& coordinate,
                              std::int32_t lowestFloor)
{
    for (std::int32_t floor = coordinate.z - 1; floor >= lowestFloor; --floor) {
        const std::int32_t shift = coordinate.z - floor;
        const auto pField = storage.getField(TWorldMapCoordinate(coordinate.x + shift, coordinate.y + shift, floor));
        // Here any ground counts, also one with a don't-hide object, and bottom objects do not.
        if (pField && pField->hasGround())
            return false;
    }
    return true;
}

}  // namespace marok::renderer
