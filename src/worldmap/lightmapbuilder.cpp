#include "worldmap/lightmapbuilder.h"

#include "config/clientoptions.h"
#include "shared/clock/clockservice.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/cacheforworldmapstoragelookupmembers.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapstorage.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

namespace marok::worldmap {

namespace {

using marok::config::EClientOption;

constexpr qint32 BUILDER_GROUND_FLOOR = 7;
constexpr qint32 FIRST_UNDERGROUND_FLOOR = 8;

// The light of the floor below, dimmed by the separator level, where it is brighter than the
// field's own.
QColor brighterOfDimmed(const QColor& before, float separator, const QColor& now)
{
    const TColorChannels dimmed(before);
    const TColorChannels own(now);
    const double factor = separator;
    // Dimmed in three steps as fromRgbF would store them, so that the maximum compares the
    // stored channels.
    const QColor dimmedBefore = QColor::fromRgbF(dimmed.red * factor, dimmed.green * factor, dimmed.blue * factor);
    const TColorChannels stored(dimmedBefore);
    return QColor::fromRgbF(std::max(stored.red, own.red), std::max(stored.green, own.green),
                            std::max(stored.blue, own.blue));
}

}  // namespace

TLightMapBuilder::TLightMapBuilder(std::shared_ptr<TWorldMapStorage> pStorage,
                                   std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                   std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
                                   std::shared_ptr<::shared::IClockService> pClockService)
    : m_pStorage(std::move(pStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pClockService(std::move(pClockService))
{
}

TLightMapBuilder::~TLightMapBuilder() = default;

void TLightMapBuilder::makeLookups(TLightMapLookups& lookups, bool withOutdoor) const
{
    const std::shared_ptr<TWorldMapStorage> pStorage = m_pStorage;
    if (!lookups.pGround)
        lookups.pGround = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            pStorage, [pStorage = pStorage.get()](const TWorldMapCoordinate& c) { return pStorage->hasGround(c); },
            std::vector<TWorldMapExtent>{});
    if (!lookups.pTranslucent)
        lookups.pTranslucent = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            pStorage, [pStorage = pStorage.get()](const TWorldMapCoordinate& c) { return pStorage->isTranslucent(c); },
            std::vector<TWorldMapExtent>{});
    if (!withOutdoor)
        lookups.pOutdoor.reset();
    else if (!lookups.pOutdoor)
        lookups.pOutdoor = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            pStorage,
            [pStorage = pStorage.get()](const TWorldMapCoordinate& c) { return pStorage->isUncoveredFromAbove(c); },
            std::vector<TWorldMapExtent>(TLightMap::OUTDOOR_OFFSETS.begin(), TLightMap::OUTDOOR_OFFSETS.end()));
}

std::shared_ptr<TLightMap> TLightMapBuilder::takeFreeMap()
{
    for (const std::shared_ptr<TLightMap>& pKept : m_keptMaps) {
        if (pKept.use_count() == 1) {
            // The last user may have read the map on another thread: its reads come before ours.
            std::atomic_thread_fence(std::memory_order_acquire);
            return pKept;
        }
    }
    auto pMap = std::make_shared<TLightMap>(TWorldMapCoordinate(0, 0, 0), 0, 0, 0.0f, 1.0f, 1.0f, 1.0f,
                                            QColor(Qt::black), true, 0);
    if (m_keptMaps.size() < KEPT_MAPS)
        m_keptMaps.push_back(pMap);
    return pMap;
}

std::shared_ptr<TLightMap> TLightMapBuilder::build(const std::vector<TLightSource>& lights,
                                                   const TWorldMapCuboid& renderVolume, qint32 playerFloor,
                                                   TLightMapLookups& lookups)
{
    if (!m_pStorage || !m_pClientOptions)
        return nullptr;
    const float separatorLevel = m_pClientOptions->getFloatOption(EClientOption::LightLevelSeparatorLevel);
    const float cloudAttenuation = m_pClientOptions->getFloatOption(EClientOption::LightAttenuationCloudsIndoor);
    const float ambientLevel = m_pClientOptions->getFloatOption(EClientOption::LightAmbientLevel);
    const QColor ambientColor = m_pAmbientLightStorage ? m_pAmbientLightStorage->getAmbientLightColor()
                                                       : QColor(Qt::black);
    const qint64 now = m_pClockService ? m_pClockService->currentTimestampMilliseconds() : 0;

    const TWorldMapCoordinate& first = renderVolume.first;
    const qint32 width = renderVolume.extent.x;
    const qint32 height = renderVolume.extent.y;
    const qint32 playerFloorDepth = playerFloor - first.z;
    const TWorldMapCoordinate origin(first.x - playerFloorDepth, first.y - playerFloorDepth, playerFloor);
    std::shared_ptr<TLightMap> pMap = takeFreeMap();
    TLightMap& map = *pMap;
    map.reset(origin, width, height, ambientLevel, separatorLevel, cloudAttenuation, cloudAttenuation, ambientColor,
              playerFloor <= BUILDER_GROUND_FLOOR, now);

    makeLookups(lookups, map.getIndoorAttenuation() != 1.0f);
    // Asked directly rather than through their function wrappers: thousands of cells a frame.
    TCacheForWorldmapStorageLookupMembers& groundLookup = *lookups.pGround;
    TCacheForWorldmapStorageLookupMembers& translucentLookup = *lookups.pTranslucent;
    const TLightMap::TGroundLookup& hasGround = groundLookup;
    TCacheForWorldmapStorageLookupMembers* pOutdoor = lookups.pOutdoor.get();
    const auto isOutdoor = [pOutdoor](const TWorldMapCoordinate& c) { return pOutdoor && pOutdoor->lookup(c); };

    // Deepest floor first, so that each floor's lights are added after the floors below.
    m_lightsByFloor.clear();
    for (const TLightSource& light : lights)
        m_lightsByFloor.push_back(&light);
    // Lights of one floor keep their order, which is their order in the list the pointers point
    // into; a plain sort by that order too needs no buffer, which the stable one would allocate.
    std::sort(m_lightsByFloor.begin(), m_lightsByFloor.end(), [](const TLightSource* pA, const TLightSource* pB) {
        return pA->position.z > pB->position.z || (pA->position.z == pB->position.z && std::less<>()(pA, pB));
    });
    auto nextLight = m_lightsByFloor.begin();

    const qint32 lastFloor = first.z + renderVolume.extent.z - 1;
    for (qint32 floor = lastFloor; floor >= first.z; --floor) {
        if (floor == playerFloor)
            map.dimBySeparatorLevel();
        // Each floor up lies one field right and down in the render volume.
        const qint32 areaX = first.x + first.z - floor;
        const qint32 areaY = first.y + first.z - floor;
        for (qint32 y = areaY; y < areaY + height; ++y) {
            for (qint32 x = areaX; x < areaX + width; ++x) {
                const TWorldMapCoordinate field(x, y, floor);
                if (!groundLookup.lookup(field))
                    continue;
                const QColor before = map.colorAt(field);
                map.resetToSurfaceAmbient(field, isOutdoor(field));
                if (translucentLookup.lookup(field))
                    map.setColorAt(field, brighterOfDimmed(before, map.getSeparatorLevel(), map.colorAt(field)));
            }
        }
        if (floor == FIRST_UNDERGROUND_FLOOR) {
            // The fields right under a translucent ground-floor field get the surface light.
            for (qint32 y = areaY; y < areaY + height; ++y) {
                for (qint32 x = areaX; x < areaX + width; ++x) {
                    const TWorldMapCoordinate above(x, y, BUILDER_GROUND_FLOOR);
                    if (translucentLookup.lookup(above))
                        map.resetToAmbient(TWorldMapCoordinate(x, y, floor), TLightMap::SURFACE_KEY, isOutdoor(above));
                }
            }
        }
        while (nextLight != m_lightsByFloor.end() && (*nextLight)->position.z > floor)
            ++nextLight;
        for (; nextLight != m_lightsByFloor.end() && (*nextLight)->position.z == floor; ++nextLight)
            map.addLightSource(**nextLight, hasGround);
    }

    // Where the render volume does not line up with the stored one, the outermost column or row
    // has no fields of its own; it takes its neighbour's light instead of the bare ambient.
    const TWorldMapCuboid stored = m_pStorage->getStoredVolume();
    if (first.x - renderVolume.extent.z != stored.first.x - stored.extent.z)
        map.copySecondColumnToFirst();
    if (first.y - renderVolume.extent.z != stored.first.y - stored.extent.z)
        map.copySecondRowToFirst();
    return pMap;
}

}  // namespace marok::worldmap
