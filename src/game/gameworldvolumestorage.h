#pragma once

#include "shared/geometry/worldmapcuboid.h"

#include <QByteArray>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::creatures {
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
}  // namespace marok::creatures
namespace marok::effects {
class TEffectStorage;
}
namespace marok::protobuf::protocol {
class MapFields;
}
namespace marok::renderer {
class TRenderVolumeProvider;
class TWorldMapCameraViewport;
}  // namespace marok::renderer
namespace marok::worldmap {
class TAmbientLightStorage;
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;
}  // namespace marok::worldmap

namespace marok::game {

// A small world of its own that no server feeds: its own map, light, effects, render volume,
// render provider and camera, filled from one stored map area at a time, as for the preview of
// a house. Each load replaces the previous area completely. GUI thread only.
class TGameWorldVolumeStorage
{
public:
    // The first service is kept for its owner and never used here. The options go to the render
    // provider, the clock to the map and to the loaded instances' animations.
    TGameWorldVolumeStorage(std::shared_ptr<void> pOwnerService,
                            std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                            std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                            std::shared_ptr<::shared::IClockService> pClockService);
    virtual ~TGameWorldVolumeStorage();

    virtual std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const;
    // The preview's camera: its owner sets size, zoom, floors and position.
    virtual std::shared_ptr<marok::renderer::TWorldMapCameraViewport> getCameraViewport() const;

    // Empties the map, then fills the area (fields y fastest, then x, then floor) from the
    // entries, each followed by its skip count of empty fields; creatures are left out. False
    // for an invalid area, and (logged) when the entries do not cover the area exactly: what was
    // read before stays as a partial preview. Never throws.
    bool loadMapArea(const marok::worldmap::TWorldMapCuboid& area, const marok::protobuf::protocol::MapFields& fields);
    // The same from a serialized MapFields, as the static map data stores it; bytes that do not
    // parse give false (logged) and an empty map.
    bool loadMapArea(const marok::worldmap::TWorldMapCuboid& area, const QByteArray& serializedFields);
    // The render volume the camera sees, then a frame of the render provider.
    void updateRenderVolume();

private:
    std::shared_ptr<void> m_pOwnerService;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<marok::worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<marok::renderer::TWorldMapCameraViewport> m_pCameraViewport;
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<marok::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
};

}  // namespace marok::game
