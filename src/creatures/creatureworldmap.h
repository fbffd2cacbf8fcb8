#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QtGlobal>

#include <memory>

namespace marok::appearances {
class TCreaturePlaceholderAppearanceInstance;
}

namespace marok::creatures {

class TCreature;

// What the creature messages change on the world map. The world-map storage sits above the
// creatures and implements it.
class ICreatureWorldMap
{
public:
    virtual ~ICreatureWorldMap() = default;

    // Puts the placeholder on the field and the creature there; throws std::runtime_error
    // without a field or without a creature behind the placeholder.
    virtual void addCreaturePlaceholder(
        const std::shared_ptr<marok::appearances::TCreaturePlaceholderAppearanceInstance>& pCreatureInstance,
        const marok::worldmap::TWorldMapCoordinate& to) = 0;
    // Takes the placeholder off the creature's current field, if it stands there, and puts it on
    // `to`; throws std::runtime_error, changing nothing, as addCreaturePlaceholder does.
    virtual void moveCreaturePlaceholder(
        const std::shared_ptr<marok::appearances::TCreaturePlaceholderAppearanceInstance>& pCreatureInstance,
        const marok::worldmap::TWorldMapCoordinate& to) = 0;
    virtual quint8 getElevation(const marok::worldmap::TWorldMapCoordinate& coordinate) const = 0;
    // A one-field step starts the creature's step animation; anything else ends it.
    virtual void startCreatureMovement(TCreature& creature, const marok::worldmap::TWorldMapCoordinate& from,
                                       const marok::worldmap::TWorldMapCoordinate& to, quint32 fromElevation,
                                       quint32 toElevation) = 0;
    // Moves the creature at the stack position of `from`; throws std::runtime_error when none is there.
    virtual void moveThing(const marok::worldmap::TWorldMapCoordinate& from, quint8 stackPosition,
                           const marok::worldmap::TWorldMapCoordinate& to) = 0;
};

}  // namespace marok::creatures
