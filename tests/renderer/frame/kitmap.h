#pragma once

#include "creatures/creaturemovementspeedcalculator.h"
#include "main/fakeclock.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "worldmap/worldmapstorage.h"

#include <QString>

#include <memory>
#include <vector>

namespace marok::test::renderer {

// A world-map storage over floors 0 to 15 around (100, 100), filled with objects of the kit's
// appearance types by short names: "ground" (bank), "wall" (bottom, unsight), "lantern"
// (dont_hide), "pebble" (no flags).
class TKitMap
{
public:
    TKitMap();

    // The field at the coordinate holding the objects in stack order; fails the test when the
    // storage refuses it.
    void place(const marok::worldmap::TWorldMapCoordinate& coordinate, const std::vector<QString>& names);

    std::shared_ptr<marok::worldmap::TWorldMapStorage> pStorage;
};

}  // namespace marok::test::renderer
