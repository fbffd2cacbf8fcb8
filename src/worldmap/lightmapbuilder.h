#pragma once

#include "shared/geometry/worldmapcuboid.h"
#include "worldmap/lightmap.h"
#include "worldmap/lightsource.h"

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <utility>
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

    // The clouds stay where they are until they have drifted by `fields` (a pixel of the picture
    // at its scale): a still world then needs a new picture only that often. 0, as at the start,
    // moves them with every build. While nothing else moves, `shortestWaitMsec` keeps them there
    // at least that long: then their frames alone would come that often.
    void setCloudStep(double fields, qint64 shortestWaitMsec = 0);
    // From the last build's time until its clouds move on (0 when they move with every build).
    qint64 msecUntilCloudsMove() const;

    // Empty without a storage or options.
    std::shared_ptr<TLightMap> build(const std::vector<TLightSource>& lights, const TWorldMapCuboid& renderVolume,
                                     qint32 playerFloor, TLightMapLookups& lookups);

private:
    struct TLightLayer;

    void makeLookups(TLightMapLookups& lookups, bool withOutdoor) const;
    // The floors from the deepest up on the map's canvas, with the fields of the kept plan.
    void lightFloorsOnCanvas(TLightMap& map, const TWorldMapCuboid& renderVolume, qint32 playerFloor,
                             const TLightMapLookups& lookups);
    // Asks the lookups for the fields of the render volume again unless the plan already holds
    // their answers: the same volume, lookups and answers as when it was made.
    void updatePlan(const TWorldMapCuboid& renderVolume, const TLightMapLookups& lookups);
    // The same, field by field with the map's colour operations: for factors outside 0 to 1,
    // where a colour may leave the channels' range.
    void lightFloorsByField(TLightMap& map, const TWorldMapCuboid& renderVolume, qint32 playerFloor,
                            TLightMapLookups& lookups);
    void sortLightsByFloor(const std::vector<TLightSource>& lights);
    // The layer of the floor `level` for the floor's lights [first, last) of the sorted ones.
    const TLightLayer& lightLayer(const TLightMap& map, qint32 level,
                                  std::vector<const TLightSource*>::const_iterator first,
                                  std::vector<const TLightSource*>::const_iterator last);
    // A kept map that no one else holds any more, or a new one, kept while there is room.
    std::shared_ptr<TLightMap> takeFreeMap();
    // The clock time whose clouds a build at `now` shows.
    qint64 placeClouds(qint64 now);
    qint64 cloudsDue() const;

    std::shared_ptr<TWorldMapStorage> m_pStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    double m_cloudStep = 0.0;
    qint64 m_cloudShortestWait = 0;
    // The time the clouds shown were placed at, how long until they had drifted by the step from
    // there, and the last build's time.
    qint64 m_cloudClock = 0;
    qint64 m_cloudDriftWait = 0;
    qint64 m_lastBuildClock = 0;
    bool m_cloudsPlaced = false;
    // The frame's lights by floor, reused so that a frame allocates no list of its own.
    std::vector<const TLightSource*> m_lightsByFloor;
    // What the lookups answered for the fields of the render volume, kept from frame to frame:
    // the storage changes far more rarely than frames are drawn.
    struct TPlan
    {
        TWorldMapCuboid volume;
        const TCacheForWorldmapStorageLookupMembers* pGround = nullptr;
        const TCacheForWorldmapStorageLookupMembers* pTranslucent = nullptr;
        const TCacheForWorldmapStorageLookupMembers* pOutdoor = nullptr;
        std::uint64_t groundGeneration = 0;
        std::uint64_t translucentGeneration = 0;
        std::uint64_t outdoorGeneration = 0;
        bool valid = false;
        std::uint64_t count = 0;
        // One byte per cell of each floor's area, floor after floor from the volume's first: the
        // floor's lights read it.
        std::vector<std::uint8_t> ground;
        // The fields with ground, the deepest floor's first; floor k's run of them is
        // fieldRuns[k] (first, end).
        std::vector<TLightMap::TCanvasField> fields;
        std::vector<std::pair<std::size_t, std::size_t>> fieldRuns;
        // The fields of floor 8 right under a translucent ground-floor field.
        std::vector<TLightMap::TCanvasField> underGlass;
        // One row's answers while the plan is made.
        std::vector<std::uint8_t> outdoorRow;
        std::vector<std::uint8_t> translucentRow;
    };
    TPlan m_plan;
    // Counts the plans made, so that what was made from one plan knows when it is gone.
    std::uint64_t m_planCount = 0;
    // The light of each floor's lights together, kept while the floor has the same lights over
    // the same map and plan: lights that stay are not spread again.
    struct TLightLayer
    {
        std::vector<TLightSource> lights;
        TWorldMapCoordinate origin;
        qint32 width = 0;
        qint32 height = 0;
        float separatorLevel = 0.0f;
        std::uint64_t plan = 0;
        std::vector<QRgba64> cells;
    };
    std::vector<TLightLayer> m_lightLayers;
    // The lights of the last frames by shape: the same light in the next frame costs no measuring.
    std::unique_ptr<TLightShapes> m_pLightShapes;
    // The maps of the last frames, rebuilt in place once their users let them go: the frame's
    // user holds the last map while the next one is built, so two suffice in steady state.
    static constexpr std::size_t KEPT_MAPS = 3;
    std::vector<std::shared_ptr<TLightMap>> m_keptMaps;
};

}  // namespace marok::worldmap
