#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QPoint>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
class TAppearancesManager;
}  // namespace marok::appearances
namespace marok::renderer {
class TRenderVolumeProvider;
}

namespace marok::worldmap {

class TWorldMapRenderProvider;

// What lies under a point of the map view: the field drawn there with its objects of interest.
struct TWorldMapPickResult
{
    TWorldMapCoordinate pickedCoordinate;
    TWorldMapCoordinate playerFloorCoordinate;
    quint8 lightLevel = 255;
    qint32 walkability = 0;
    TStackPositionAndInstance lookObject;
    TStackPositionAndInstance useObject;
    TStackPositionAndInstance moveObject;
    TStackPositionAndInstance multiUseObject;
    TStackPositionAndInstance corpseContainer;
    TStackPositionAndInstance creature;
};

// Finds the field and the creature under a point given in world-map pixels: field (x, y) of
// floor z covers the pixels 32 (x + z) to 32 (x + z) + 31 in both directions.
class TWorldMapPicker
{
public:
    using TPickedField = std::pair<TWorldMapCoordinate, TWorldMapStorage::TField>;

    // The appearances tell how far the loaded looks shift a creature's picture; without them
    // the usual reach is searched.
    TWorldMapPicker(std::shared_ptr<marok::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
                    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
                    std::shared_ptr<const marok::appearances::TAppearancesManager> pAppearancesManager = nullptr);
    virtual ~TWorldMapPicker();

    // The topmost drawn floor whose field under the point shows a lookable ground or bottom.
    virtual std::optional<TPickedField> pickField(qint32 x, qint32 y) const;
    virtual std::optional<TPickedField> findFirstLookableField(
        const std::vector<TWorldMapCoordinate>& candidates) const;
    // The field under the point on every floor of the render volume, topmost first.
    virtual std::vector<TWorldMapCoordinate> getCandidateCoordinates(qint32 x, qint32 y) const;
    virtual TWorldMapCoordinate coordinateAtFloor(qint32 x, qint32 y, qint32 floor) const;
    virtual std::optional<TWorldMapPickResult> pick(qint32 x, qint32 y) const;
    // The placeholder of the creature whose 32 x 32 picture on the player's floor covers the
    // point, the first in map order; empty for none.
    virtual std::shared_ptr<marok::appearances::TAppearanceInstance> pickCreature(const QPoint& point) const;

    std::shared_ptr<marok::renderer::TRenderVolumeProvider> getRenderVolumeProvider() const
    {
        return m_pRenderVolumeProvider;
    }
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const
    {
        return m_pWorldMapRenderProvider;
    }
    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }

private:
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<const marok::appearances::TAppearancesManager> m_pAppearancesManager;
};

}  // namespace marok::worldmap
