#pragma once

#include "shared/geometry/worldmapcuboid.h"
#include "worldmap/lightsource.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace marok::config {
class TClientOptions;
}

namespace marok::worldmap {

class TAmbientLightStorage;
class TCacheForWorldmapStorageLookupMembers;
class TLightMap;
class TWorldMapStorage;

// The storage questions a light map asks for every field of the render volume, memoised. Their
// owner keeps them from frame to frame; the builder makes them when they are missing.
struct TLightMapLookups
{
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> pGround;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> pTranslucent;
    // Only while indoor fields are darker than outdoor ones; dropped otherwise.
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> pOutdoor;
};

// Builds the light map of a frame from the render volume and the frame's light sources: the
// floors are lit from the deepest up, the light of the floors below the player shining through
// holes and translucent fields dimmed by the separator level, then each floor's lights added.
class TLightMapBuilder
{
public:
    // The clock places the clouds; a replayed session thus sees the clouds of its own time.
    TLightMapBuilder(std::shared_ptr<TWorldMapStorage> pStorage,
                     std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                     std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
                     std::shared_ptr<::shared::IClockService> pClockService);
    ~TLightMapBuilder();

    // Empty without a storage or options.
    std::shared_ptr<TLightMap> build(const std::vector<TLightSource>& lights, const TWorldMapCuboid& renderVolume,
                                     qint32 playerFloor, TLightMapLookups& lookups);

private:
    void makeLookups(TLightMapLookups& lookups, bool withOutdoor) const;
    // A kept map that no one else holds any more, or a new one, kept while there is room.
    std::shared_ptr<TLightMap> takeFreeMap();

    std::shared_ptr<TWorldMapStorage> m_pStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    // The frame's lights by floor, reused so that a frame allocates no list of its own.
    std::vector<const TLightSource*> m_lightsByFloor;
    // The maps of the last frames, rebuilt in place once their users let them go: the frame's
    // user holds the last map while the next one is built, so two suffice in steady state.
    static constexpr std::size_t KEPT_MAPS = 3;
    std::vector<std::shared_ptr<TLightMap>> m_keptMaps;
};

}  // namespace marok::worldmap
