#pragma once

#include "minimap/minimapdataofonefield.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"

#include <QtGlobal>

#include <map>
#include <memory>

namespace marok::minimap {

// What the live minimap reads of the world map. The world-map storage answers it; the minimap
// knows only this, since the world map already builds on the minimap's types.
class IMinimapFieldSource
{
public:
    virtual ~IMinimapFieldSource() = default;

    virtual marok::worldmap::TWorldMapCuboid getStoredVolume() const = 0;
    virtual bool hasField(const marok::worldmap::TWorldMapCoordinate& coordinate) const = 0;
    // The answer for an unknown field where no field is held.
    virtual std::shared_ptr<TMinimapDataOfOneField> getMinimapDataOfField(
        const marok::worldmap::TWorldMapCoordinate& coordinate) const = 0;
    // The same answer into a record the caller keeps, for a caller asking field after field.
    virtual void fillMinimapDataOfField(const marok::worldmap::TWorldMapCoordinate& coordinate,
                                        TMinimapDataOfOneField& data) const
    {
        const auto pData = getMinimapDataOfField(coordinate);
        data = pData ? *pData : TMinimapDataOfOneField();
    }
    // Every held field of the floor, in coordinate order.
    virtual std::map<marok::worldmap::TWorldMapCoordinate, TMinimapDataOfOneField> getMinimapDataOfFloor(
        qint32 floor) const = 0;
};

}  // namespace marok::minimap
