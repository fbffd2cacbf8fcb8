#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QtGlobal>

namespace marok::creatures {

// One step of a creature from its origin field towards the field the direction code points
// at, as the world map hands it to the creature: the times bound the walking animation, the
// elevations lift the creature on the two fields.
struct TCreatureStep
{
    qint64 startTime = 0;
    qint64 endTime = 0;
    marok::worldmap::TWorldMapCoordinate origin;
    // A direction code of the map geometry (0..7 a neighbour, 8 none, 9..12 far away).
    quint32 direction = 8;
    quint32 originElevation = 0;
    quint32 destinationElevation = 0;
};

// Look directions of a creature.
enum ELookDirection : quint8 {
    LOOK_NORTH = 0,
    LOOK_EAST = 1,
    LOOK_SOUTH = 2,
    LOOK_WEST = 3,
};

// The look direction a creature takes for a direction code: the far codes count like the
// neighbours they lean to, and code 8 (or anything unknown) keeps the current one.
inline quint8 lookDirectionForStep(quint32 directionCode, quint8 current)
{
    switch (directionCode) {
    case 0:
    case 9:
        return LOOK_NORTH;
    case 1:
    case 2:
    case 3:
    case 10:
        return LOOK_EAST;
    case 4:
    case 11:
        return LOOK_SOUTH;
    case 5:
    case 6:
    case 7:
    case 12:
        return LOOK_WEST;
    default:
        return current;
    }
}

}  // namespace marok::creatures
