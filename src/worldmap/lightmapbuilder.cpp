/*
 * Builds the light picture of one frame from the storage's fields, the light sources and the cloud
 * time. A build takes a reusable map, resets it to the ambient light, fills in the field lookups,
 * sorts the lights and then works from the deepest floor up, since higher floors cover or mix with
 * the light left by those below. Two roads do this: a fast one over a stored plan and stored light
 * layers, and a field-by-field one for factors the fast road cannot take. Plan, layers, maps and
 * cloud time stay in members between builds, so a build changes the builder's state.
 */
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
// Floor numbers grow downwards: 7 is the ground floor and 8 lies directly beneath it, so a larger
// z is deeper.
constexpr qint32 FIRST_UNDERGROUND_FLOOR = 8;

// Takes the larger value channel by channel, so the result can be a colour that neither input had:
// (0.4, 0.1, 0.2) and (0.25, 0.25, 0.25) give (0.4, 0.25, 0.25). Alpha is not carried over; the
// result is opaque.
QColor brighterOf(const QColor& dimmedBefore, const QColor& now)
{
    return QColor::fromRgbF(std::max(dimmedBefore.redF(), now.redF()), std::max(dimmedBefore.greenF(), now.greenF()),
                            std::max(dimmedBefore.blueF(), now.blueF()));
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
    , m_pLightShapes(std::make_unique<TLightShapes>())
{
}

TLightMapBuilder::~TLightMapBuilder() = default;

// Creates just the caches that are missing, so a caller who passes the same lookups again keeps
// the answers gathered earlier. The outdoor cache alone gets offsets, because a change at one
// field also makes outdoor answers of other fields stale.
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
    // Without this cache both lighting roads treat all fields as indoor. The plan notices the
    // change too, as it compares the cache's address.
    if (!withOutdoor)
        lookups.pOutdoor.reset();
    else if (!lookups.pOutdoor)
        lookups.pOutdoor = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            pStorage,
            [pStorage = pStorage.get()](const TWorldMapCoordinate& c) { return pStorage->isUncoveredFromAbove(c); },
            std::vector<TWorldMapExtent>(TLightMap::OUTDOOR_OFFSETS.begin(), TLightMap::OUTDOOR_OFFSETS.end()));
}

// Hands out a kept map that nobody else holds, or a new one. A kept map still has the cells of its
// earlier frame, so the caller must reset it before use.
std::shared_ptr<TLightMap> TLightMapBuilder::takeFreeMap()
{
    for (const std::shared_ptr<TLightMap>& pKept : m_keptMaps) {
        // A count of 1 means that the list is the sole owner. The copy returned raises it to 2,
        // which keeps the map from being handed out again until its user lets go.
        if (pKept.use_count() == 1) {
            // The last user may have read the map on another thread: its reads come before ours.
            std::atomic_thread_fence(std::memory_order_acquire);
            return pKept;
        }
    }
    auto pMap = std::make_shared<TLightMap>(TWorldMapCoordinate(0, 0, 0), 0, 0, 0.0f, 1.0f, 1.0f, 1.0f,
                                            QColor(Qt::black), true, 0);
    // Once the list is full, a further map is not kept and is freed with its last user.
    if (m_keptMaps.size() < KEPT_MAPS)
        m_keptMaps.push_back(pMap);
    return pMap;
}

// The pointers reach into the caller's list, so they hold only while that list lives unchanged.
// Lights on floors 7, 9, 7 come out as 9, 7, 7, with the two of floor 7 in their former order.
void TLightMapBuilder::sortLightsByFloor(const std::vector<TLightSource>& lights)
{
    // Deepest floor first, so that each floor's lights are added after the floors below.
    m_lightsByFloor.clear();
    for (const TLightSource& light : lights)
        m_lightsByFloor.push_back(&light);
    // Lights of one floor keep their order, which is their order in the list the pointers point
    // into; a plain sort by that order too needs no buffer, which the stable one would allocate.
    std::sort(m_lightsByFloor.begin(), m_lightsByFloor.end(), [](const TLightSource* pA, const TLightSource* pB) {
        return pA->position.z > pB->position.z || (pA->position.z == pB->position.z && std::less<>()(pA, pB));
    });
}

// Gathers what the storage says about all fields of the render volume, so that frames in which
// nothing moved or changed can skip the asking. An early return leaves the plan's count as it was,
// and with it the light layers made from this plan stay usable.
void TLightMapBuilder::updatePlan(const TWorldMapCuboid& renderVolume, const TLightMapLookups& lookups)
{
    TCacheForWorldmapStorageLookupMembers& ground = *lookups.pGround;
    TCacheForWorldmapStorageLookupMembers& translucent = *lookups.pTranslucent;
    TCacheForWorldmapStorageLookupMembers* pOutdoor = lookups.pOutdoor.get();
    TPlan& plan = m_plan;
    // The addresses are compared besides the generations, because another cache could happen to
    // stand at the same generation.
    if (plan.valid && plan.volume == renderVolume && plan.pGround == &ground && plan.pTranslucent == &translucent
        && plan.pOutdoor == pOutdoor && plan.groundGeneration == ground.getGeneration()
        && plan.translucentGeneration == translucent.getGeneration()
        && (!pOutdoor || plan.outdoorGeneration == pOutdoor->getGeneration()))
        return;

    const TWorldMapCoordinate& first = renderVolume.first;
    // A negative extent must become 0 before the conversion to an unsigned size, where -1 would
    // turn into a huge number.
    const qint32 width = std::max(renderVolume.extent.x, 0);
    const qint32 height = std::max(renderVolume.extent.y, 0);
    const qint32 floors = std::max(renderVolume.extent.z, 0);
    const auto area = std::size_t(width) * std::size_t(height);
    // One byte per cell, floor after floor: with 15 x 11 cells a floor takes 165 bytes, so level 2
    // starts at 330. The light layers find their ground by the same sum.
    plan.ground.resize(area * std::size_t(floors));
    plan.fields.clear();
    plan.fieldRuns.assign(std::size_t(floors), {0, 0});
    plan.underGlass.clear();
    plan.outdoorRow.resize(std::size_t(width));
    plan.translucentRow.resize(std::size_t(width));
    // Each cache is asked in the order of the fields, deepest floor first, as the floors are lit.
    for (qint32 level = floors - 1; level >= 0; --level) {
        // Level 0 is the volume's top floor. With a volume starting at x 100 on floor 6, floor 8
        // is level 2 and its area starts at x 98.
        const qint32 floor = first.z + level;
        // Each floor up lies one field right and down in the render volume.
        const qint32 areaX = first.x - level;
        const qint32 areaY = first.y - level;
        const std::size_t runStart = plan.fields.size();
        for (qint32 row = 0; row < height; ++row) {
            const TWorldMapCoordinate rowStart(areaX, areaY + row, floor);
            std::uint8_t* pGround = &plan.ground[std::size_t(level) * area + std::size_t(row) * std::size_t(width)];
            ground.lookupRow(rowStart, width, nullptr, pGround);
            if (pOutdoor)
                pOutdoor->lookupRow(rowStart, width, pGround, plan.outdoorRow.data());
            translucent.lookupRow(rowStart, width, pGround, plan.translucentRow.data());
            for (qint32 column = 0; column < width; ++column) {
                // A field without ground gets no entry, so its cell keeps the light that came up
                // from the floors below.
                if (pGround[column])
                    plan.fields.push_back({column, row, pOutdoor && plan.outdoorRow[std::size_t(column)],
                                           plan.translucentRow[std::size_t(column)] != 0});
            }
        }
        // Start and end (exclusive) are kept as indices, since pointers into the list would break
        // when it grows.
        plan.fieldRuns[std::size_t(level)] = {runStart, plan.fields.size()};
        if (floor == FIRST_UNDERGROUND_FLOOR) {
            for (qint32 row = 0; row < height; ++row) {
                // This is the field with the same x and y one floor up, not the one drawn in the
                // same cell. Whether floor 8 has ground there plays no part, and the outdoor
                // answer is that of the upper field.
                const TWorldMapCoordinate above(areaX, areaY + row, BUILDER_GROUND_FLOOR);
                translucent.lookupRow(above, width, nullptr, plan.translucentRow.data());
                if (pOutdoor)
                    pOutdoor->lookupRow(above, width, plan.translucentRow.data(), plan.outdoorRow.data());
                for (qint32 column = 0; column < width; ++column) {
                    if (plan.translucentRow[std::size_t(column)])
                        plan.underGlass.push_back(
                            {column, row, pOutdoor && plan.outdoorRow[std::size_t(column)], false});
                }
            }
        }
    }
    plan.volume = renderVolume;
    plan.pGround = &ground;
    plan.pTranslucent = &translucent;
    plan.pOutdoor = pOutdoor;
    // Read after the asking, which may have changed answers on the way.
    plan.groundGeneration = ground.getGeneration();
    plan.translucentGeneration = translucent.getGeneration();
    plan.outdoorGeneration = pOutdoor ? pOutdoor->getGeneration() : 0;
    plan.valid = true;
    // A new number makes all light layers built on the former plan stale.
    plan.count = ++m_planCount;
}

// Returns the summed light of one floor, remade only when something it depends on has changed. The
// plan must be up to date for this map's volume, since the ground comes from it. The reference
// holds until the list of layers grows; going from the deepest floor up asks for the highest level
// first.
const TLightMapBuilder::TLightLayer& TLightMapBuilder::lightLayer(
    const TLightMap& map, qint32 level, std::vector<const TLightSource*>::const_iterator first,
    std::vector<const TLightSource*>::const_iterator last)
{
    if (m_lightLayers.size() <= std::size_t(level))
        m_lightLayers.resize(std::size_t(level) + 1);
    TLightLayer& layer = m_lightLayers[std::size_t(level)];
    const auto sameLight = [](const TLightSource* pLight, const TLightSource& kept) {
        return pLight->position == kept.position && pLight->brightness == kept.brightness
            && pLight->color == kept.color;
    };
    // Ambient colour and cloud time are not compared, so drifting clouds do not cause a layer to
    // be remade. The plan's count stands for the ground beneath the lights.
    if (layer.plan == m_plan.count && layer.origin == map.getOrigin() && layer.width == map.getWidth()
        && layer.height == map.getHeight() && layer.separatorLevel == map.getSeparatorLevel()
        && std::equal(first, last, layer.lights.begin(), layer.lights.end(), sameLight))
        return layer;
    layer.lights.clear();
    // Copies, not pointers: the next frame's comparison needs the values after the caller's list
    // is gone.
    for (auto it = first; it != last; ++it)
        layer.lights.push_back(**it);
    layer.origin = map.getOrigin();
    layer.width = map.getWidth();
    layer.height = map.getHeight();
    layer.separatorLevel = map.getSeparatorLevel();
    layer.plan = m_plan.count;
    const std::size_t area = std::size_t(layer.width) * std::size_t(layer.height);
    // Adding a light can only raise a channel, so light left from before would never go away
    // without this clearing.
    layer.cells.assign(area, QRgba64::fromRgba64(0));
    for (const TLightSource& light : layer.lights)
        map.addLightSourceToLayer(light, m_plan.ground.data() + std::size_t(level) * area, *m_pLightShapes,
                                  layer.cells.data());
    return layer;
}

// The road for factors within 0 to 1. Its steps and their order must match those of
// `lightFloorsByField`, or the picture would jump when an option switches between the two.
void TLightMapBuilder::lightFloorsOnCanvas(TLightMap& map, const TWorldMapCuboid& renderVolume, qint32 playerFloor,
                                           const TLightMapLookups& lookups)
{
    updatePlan(renderVolume, lookups);
    const TPlan& plan = m_plan;
    const TWorldMapCoordinate& first = renderVolume.first;
    const qint32 floors = std::max(renderVolume.extent.z, 0);
    const quint8 key = map.isSurface() ? TLightMap::SURFACE_KEY : TLightMap::UNDERGROUND_KEY;
    map.startCanvas();

    auto nextLight = m_lightsByFloor.begin();
    for (qint32 level = floors - 1; level >= 0; --level) {
        const qint32 floor = first.z + level;
        // Dimming comes before the player's floor is laid down, so it touches only the light of
        // deeper floors: at a separator level of 0.8 a channel of 0.5 drops to 0.4. The player's
        // floor and those above stay undimmed.
        if (floor == playerFloor)
            map.dimCanvas();
        const std::pair<std::size_t, std::size_t>& run = plan.fieldRuns[std::size_t(level)];
        map.resetCanvasFields(floor, key, plan.fields.data() + run.first, run.second - run.first);
        // The fields right under a translucent ground-floor field get the surface light.
        if (floor == FIRST_UNDERGROUND_FLOOR)
            map.resetCanvasFields(floor, TLightMap::SURFACE_KEY, plan.underGlass.data(), plan.underGlass.size());
        // Passes over lights deeper than this floor, such as those below the volume, which would
        // otherwise block the lights sorted behind them.
        while (nextLight != m_lightsByFloor.end() && (*nextLight)->position.z > floor)
            ++nextLight;
        const auto floorLights = nextLight;
        while (nextLight != m_lightsByFloor.end() && (*nextLight)->position.z == floor)
            ++nextLight;
        if (floorLights != nextLight)
            map.lightCanvasWithLayer(lightLayer(map, level, floorLights, nextLight).cells.data());
    }
    // The cells show nothing of the canvas before this call, and the edge copies at the end of
    // `build` work on the cells.
    map.publishCanvas();
}

// Does the same work through the map's colour operations, asking the lookups field by field
// without the plan or the layers.
void TLightMapBuilder::lightFloorsByField(TLightMap& map, const TWorldMapCuboid& renderVolume, qint32 playerFloor,
                                          TLightMapLookups& lookups)
{
    const TWorldMapCoordinate& first = renderVolume.first;
    const qint32 width = renderVolume.extent.x;
    const qint32 height = renderVolume.extent.y;
    const TLightMap::TGroundLookup& hasGround = *lookups.pGround;
    const TLightMap::TGroundLookup& isTranslucent = *lookups.pTranslucent;
    TCacheForWorldmapStorageLookupMembers* pOutdoor = lookups.pOutdoor.get();
    const auto isOutdoor = [pOutdoor](const TWorldMapCoordinate& c) { return pOutdoor && pOutdoor->lookup(c); };

    auto nextLight = m_lightsByFloor.begin();
    const qint32 lastFloor = first.z + renderVolume.extent.z - 1;
    for (qint32 floor = lastFloor; floor >= first.z; --floor) {
        if (floor == playerFloor)
            map.dimBySeparatorLevel();
        const qint32 areaX = first.x + first.z - floor;
        const qint32 areaY = first.y + first.z - floor;
        for (qint32 y = areaY; y < areaY + height; ++y) {
            for (qint32 x = areaX; x < areaX + width; ++x) {
                const TWorldMapCoordinate field(x, y, floor);
                if (!hasGround(field))
                    continue;
                // Read before the reset below, which overwrites the cell.
                const QColor before = map.colorAt(field);
                map.resetToSurfaceAmbient(field, isOutdoor(field));
                if (isTranslucent(field)) {
                    const float separator = map.getSeparatorLevel();
                    // Light from below shines through, weakened, where it beats the field's own:
                    // 0.5 at a separator level of 0.8 gives 0.4, which wins over an ambient 0.25
                    // but loses to 0.6.
                    const QColor dimmedBefore = QColor::fromRgbF(before.redF() * separator, before.greenF() * separator,
                                                                 before.blueF() * separator);
                    map.setColorAt(field, brighterOf(dimmedBefore, map.colorAt(field)));
                }
            }
        }
        // Has to follow the floor's own reset, which would undo it, and precede the floor's
        // lights, which it would wipe out.
        if (floor == FIRST_UNDERGROUND_FLOOR) {
            for (qint32 y = areaY; y < areaY + height; ++y) {
                for (qint32 x = areaX; x < areaX + width; ++x) {
                    const TWorldMapCoordinate above(x, y, BUILDER_GROUND_FLOOR);
                    if (isTranslucent(above))
                        map.resetToAmbient(TWorldMapCoordinate(x, y, floor), TLightMap::SURFACE_KEY, isOutdoor(above));
                }
            }
        }
        while (nextLight != m_lightsByFloor.end() && (*nextLight)->position.z > floor)
            ++nextLight;
        for (; nextLight != m_lightsByFloor.end() && (*nextLight)->position.z == floor; ++nextLight)
            map.addLightSource(**nextLight, hasGround);
    }
}

// A step that is not positive, NaN included, counts as 0 and gives no drift wait; with a shortest
// wait of 0 as well, the clouds move in each build. A new shortest wait applies at once, a new
// step from the next placing on.
void TLightMapBuilder::setCloudStep(double fields, qint64 shortestWaitMsec)
{
    m_cloudStep = fields > 0.0 ? fields : 0.0;
    m_cloudShortestWait = std::max<qint64>(0, shortestWaitMsec);
}

// Counts from the clock of the last build, not from the present moment: clouds placed at 1000 and
// due at 1200 give 150 after a build at 1050.
qint64 TLightMapBuilder::msecUntilCloudsMove() const
{
    return std::max<qint64>(0, cloudsDue() - m_lastBuildClock);
}

// The longer wait decides: placed at 1000 with a drift wait of 80 and a shortest wait of 100, the
// clouds are due at 1100.
qint64 TLightMapBuilder::cloudsDue() const
{
    // The shortest wait counts from where the clouds were placed, so that it may come and go
    // between two builds (a creature starting or ending a walk) without a jump.
    return m_cloudClock + std::max(m_cloudDriftWait, m_cloudShortestWait);
}

// Returns the time at which to draw the clouds, which stands still between moves. Placed at 1000
// and due at 1100, they are still drawn for 1000 in a build at 1040, and for 1130 in one at 1130.
qint64 TLightMapBuilder::placeClouds(qint64 now)
{
    m_lastBuildClock = now;
    // A clock set back (a replay seeking) places them anew as well.
    if (!m_cloudsPlaced || now < m_cloudClock || now >= cloudsDue()) {
        m_cloudClock = now;
        m_cloudDriftWait = TLightMap::msecUntilCloudsDrift(m_cloudStep, now);
        m_cloudsPlaced = true;
    }
    return m_cloudClock;
}

// Returns null without a storage or options. A missing ambient light storage means black, and a
// missing clock means time 0, so the clouds stay put. The lookups are filled in for the caller to
// pass again next time.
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
    // The origin is the player-floor field drawn in cell (0, 0). A volume starting at (100, 50, 5)
    // with the player on floor 7 gives a depth of 2 and the origin (98, 48, 7).
    const TWorldMapCoordinate origin(first.x - playerFloorDepth, first.y - playerFloorDepth, playerFloor);
    std::shared_ptr<TLightMap> pMap = takeFreeMap();
    TLightMap& map = *pMap;
    // The one attenuation goes in twice, so indoor fields get its square: 0.75 becomes 0.5625. The
    // reset has to come before the lookups and the choice of road, as both ask the map for its new
    // values.
    map.reset(origin, width, height, ambientLevel, separatorLevel, cloudAttenuation, cloudAttenuation, ambientColor,
              playerFloor <= BUILDER_GROUND_FLOOR, placeClouds(now));

    // At an indoor attenuation of 1 the outdoor answer would change nothing, so its cache is
    // dropped.
    makeLookups(lookups, map.getIndoorAttenuation() != 1.0f);
    sortLightsByFloor(lights);
    if (map.canUseCanvas())
        lightFloorsOnCanvas(map, renderVolume, playerFloor, lookups);
    else
        lightFloorsByField(map, renderVolume, playerFloor, lookups);

    // Where the render volume does not line up with the stored one, the outermost column or row
    // has no fields of its own; it takes its neighbour's light instead of the bare ambient.
    const TWorldMapCuboid stored = m_pStorage->getStoredVolume();
    // Start minus floor count is compared, not the start alone: a render volume from x 100 with 8
    // floors lines up with a stored one from x 106 with 14, as both give 92.
    if (first.x - renderVolume.extent.z != stored.first.x - stored.extent.z)
        map.copySecondColumnToFirst();
    // Rows come after columns, so when both are copied the corner cell ends up with the light of
    // the cell diagonally inside it.
    if (first.y - renderVolume.extent.z != stored.first.y - stored.extent.z)
        map.copySecondRowToFirst();
    return pMap;
}

}  // namespace marok::worldmap
