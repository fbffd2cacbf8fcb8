/*
 * Builds the appearance types, instances and map that the storage tests share. object() makes a
 * kind's type on first use and gives every later instance of that kind the same one. A new map
 * sets its stored volume at once, because place() relies on the storage to create fields inside it
 * and then replaces their whole stack.
 */
#include "mapfixtures.h"

#include "shared/geometry/worldmapcuboid.h"

#include <map>

namespace marok::test::worldmap {

using marok::appearances::TAppearanceType;

const QColor GROUND_COLOUR(51, 102, 153);

namespace {

TAppearanceType makeType(EKind kind)
{
    TAppearanceType type;
    // GROUND becomes 200 and FAST_GROUND 201; PEBBLE replaces its number below.
    type.m_id = TAppearanceType::ID(200 + kind);
    type.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
    switch (kind) {
    case GROUND:
        type.m_bank = true;
        type.m_waypoints = GROUND_SPEED;
        type.m_automapColor = GROUND_COLOUR;
        break;
    case FAST_GROUND:
        type.m_bank = true;
        type.m_waypoints = 300;
        break;
    case STILL_WATER:
        type.m_bank = true;
        type.m_waypoints = 0;
        break;
    case WALL:
        type.m_bottom = true;
        type.m_unsight = true;
        type.m_unpass = true;
        type.m_unmove = true;
        break;
    case BOULDER:
        type.m_unpass = true;
        break;
    case CAMPFIRE:
        type.m_avoid = true;
        break;
    case TABLE:
        type.m_elevation = 8;
        type.m_unmove = true;
        break;
    case PEBBLE:
        type.m_id = PEBBLE_ID;
        break;
    case GLASS:
        type.m_translucent = true;
        break;
    }
    return type;
}

}  // namespace

std::shared_ptr<marok::appearances::TAppearanceInstance> object(EKind kind)
{
    // Instances keep references to their types, so the types live as long as the tests.
    static std::map<EKind, TAppearanceType> types;
    auto it = types.find(kind);
    if (it == types.end())
        it = types.emplace(kind, makeType(kind)).first;
    return std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(it->second, TWorldMapCoordinate(),
                                                                                  marok::appearances::TAnimationInfo{});
}

// The storage takes the calculator and clock already made: both are declared before pStorage in
// the struct, so they are initialised first. Declared after it, they would be passed on
// unconstructed.
TMapWithWindow::TMapWithWindow(const TWorldMapCoordinate& center)
    : pStorage(std::make_shared<marok::worldmap::TWorldMapStorage>(pCalculator, pClock))
{
    pStorage->setStoredVolume(marok::worldmap::getMapWindowCuboid(center));
}

std::shared_ptr<marok::worldmap::TWorldMapField> TMapWithWindow::place(
    const TWorldMapCoordinate& coordinate,
    const std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>>& instances)
{
    auto pField = pStorage->getOrCreateField(coordinate);
    // No field means nothing is placed, and the caller gets the null back to check.
    if (pField)
        pField->setAppearanceInstances(instances);
    return pField;
}

}  // namespace marok::test::worldmap
