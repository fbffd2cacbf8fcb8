/*
 * Gathers what a map view shows from two sources, the static data storage and the player's map
 * storage, cut to the camera's visible cuboid and the display options. Changes arrive as slots or
 * setters that mark caches stale, raise the revision and usually emit renderInfosChanged; the icon
 * list, the highlighted sub-areas and the screen index are then rebuilt lazily by the next getter
 * that needs them. Image tiles and captions are queried afresh on each call. Hit testing builds on
 * the icon list, so it follows the same visibility rules as the drawn icons.
 */
#include "cyclopedia/minimaprenderinfostorage.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/minimapicons.h"
#include "minimap/worldmapareaindex.h"
#include "renderer/worldmapcamera.h"
#include "sprites/resourcespritesmanager.h"

#include <algorithm>
#include <cmath>

namespace marok::minimap {

namespace {

constexpr std::int32_t RENDER_INFO_GROUND_FLOOR = 7;

// Floor numbers grow downwards: a view whose first corner is on floor 8 is below ground, one on
// floor 7 or 0 is not.
bool isBelowGround(const worldmap::TWorldMapCuboid& cuboid)
{
    return cuboid.first.z > RENDER_INFO_GROUND_FLOOR;
}

// Both kinds of image tile carry a factor. Other records give an empty optional, which lets the
// caller drop them instead of comparing a made-up number.
std::optional<float> tileScaleFactorOf(const worldmap::TGenericWorldMapAreaData& record)
{
    if (const auto* pTile = boost::get<worldmap::TMapTileMapAreaData>(&record.data))
        return pTile->scaleFactor;
    if (const auto* pTile = boost::get<worldmap::TMinimapTileMapAreaData>(&record.data))
        return pTile->scaleFactor;
    return std::nullopt;
}

// The largest factor not above the camera's scale, else the smallest; 1 without factors.
float chooseTileScaleFactor(const std::set<float>& scaleFactors, float cameraScale)
{
    if (scaleFactors.empty())
        return 1.0f;
    // Walks from the largest factor down, as the set is sorted ascending. With factors 0.5, 1 and
    // 2, a camera scale of 1.5 picks 1, and a scale of 0.25 finds none and falls through to 0.5.
    for (auto it = scaleFactors.rbegin(); it != scaleFactors.rend(); ++it) {
        if (*it <= cameraScale)
            return *it;
    }
    return *scaleFactors.begin();
}

// Takes the list by value so that a query's temporary result is moved in, and then moves each
// record on instead of copying it.
void appendRecords(std::vector<worldmap::TGenericWorldMapAreaData>& target,
                   std::vector<worldmap::TGenericWorldMapAreaData> records)
{
    target.insert(target.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
}

}  // namespace

struct TMinimapRenderInfoStorage::TScreenIndex
{
    worldmap::TScreenAreaIndex index;
};

TMinimapRenderInfoStorage::TMinimapRenderInfoStorage(QObject* pParent)
    : QObject(pParent)
    , m_pCamera(std::make_shared<renderer::TWorldMapCamera>())
    , m_pScreenIndex(std::make_unique<TScreenIndex>())
{
    for (int i = 0; i < MARKER_FILTER_SIZE; ++i)
        m_minimapMarkersFilter.append(false);
    // The camera is shared and may outlive this object; Qt drops the connection when either end is
    // destroyed.
    connect(m_pCamera.get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
            &TMinimapRenderInfoStorage::onCameraViewportChanged);
}

// Defaulted here and not in the header, because the unique_ptr can delete a TScreenIndex only
// where that type is complete.
TMinimapRenderInfoStorage::~TMinimapRenderInfoStorage() = default;

void TMinimapRenderInfoStorage::setCyclopediaMapStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStorage> pStorage)
{
    m_pCyclopediaMapStorage = std::move(pStorage);
    // Raised for a null storage too, so a drawing made from the former source counts as outdated
    // even when there is nothing to connect to.
    ++m_revision;
    const cyclopedia::TCyclopediaMapStorage* pSource = m_pCyclopediaMapStorage.get();
    if (pSource == nullptr)
        return;
    using TSource = cyclopedia::TCyclopediaMapStorage;
    m_connections.addConnection(
        connect(pSource, &TSource::passagesChanged, this, &TMinimapRenderInfoStorage::onPassagesChanged));
    m_connections.addConnection(
        connect(pSource, &TSource::viewpointsChanged, this, &TMinimapRenderInfoStorage::onViewpointsChanged));
    m_connections.addConnection(
        connect(pSource, &TSource::activeRaidsChanged, this, &TMinimapRenderInfoStorage::onActiveRaidsChanged));
    m_connections.addConnection(
        connect(pSource, &TSource::playerPositionChanged, this, &TMinimapRenderInfoStorage::onPlayerPositionChanged));
    m_connections.addConnection(
        connect(pSource, &TSource::clickedAreaChanged, this, &TMinimapRenderInfoStorage::onClickedAreaChanged));
}

void TMinimapRenderInfoStorage::setStaticDataStorage(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage)
{
    m_pStaticDataStorage = std::move(pStorage);
    ++m_revision;
    if (m_pStaticDataStorage)
        m_connections.addConnection(connect(m_pStaticDataStorage.get(),
                                            &cyclopedia::TCyclopediaMapStaticDataStorage::minimapMarkersChanged, this,
                                            &TMinimapRenderInfoStorage::onMinimapMarkersChanged));
}

void TMinimapRenderInfoStorage::setMinimapMarkersFilter(const QList<bool>& filter)
{
    if (filter != m_minimapMarkersFilter)
        m_minimapMarkersFilter = filter;
    ++m_revision;
    // Rebuilt from scratch as a set of icon numbers, which isIconShown looks up per marker: the
    // filter false, true, false, true leaves 1 and 3. The bound of 256 keeps the cast below from
    // wrapping entry 256 round to icon 0.
    m_enabledMarkerIcons.clear();
    // Icon numbers are 8 bits wide; entries beyond can name no marker.
    const int count = std::min(int(m_minimapMarkersFilter.size()), 256);
    for (int i = 0; i < count; ++i) {
        if (m_minimapMarkersFilter.at(i))
            m_enabledMarkerIcons.insert(std::uint8_t(i));
    }
}

void TMinimapRenderInfoStorage::invalidateIconRenderInfos()
{
    invalidateIcons();
}

void TMinimapRenderInfoStorage::setTileType(std::int32_t tileType)
{
    // Setting the current type again must stay silent, otherwise each repeated assignment would
    // discard the icons and trigger a redraw.
    if (tileType == m_tileType)
        return;
    m_tileType = tileType;
    invalidateIcons();
}

void TMinimapRenderInfoStorage::setSelectedAreaIds(const std::set<std::uint16_t>& subAreaIds)
{
    m_selectedAreaIds = subAreaIds;
    // The selection only filters the highlighted sub-areas, so the icon list stays valid. There is
    // no check for an equal set: each call announces a change.
    m_highlightedSubAreasDirty = true;
    announceChange();
}

void TMinimapRenderInfoStorage::setSelectedPassageCoordinate(const worldmap::TWorldMapCoordinate& coordinate)
{
    m_selectedPassageCoordinate = coordinate;
    // The selected flag is written into the passage records while the icon list is built, so a new
    // selection needs a new list.
    m_iconRenderInfosDirty = true;
    announceChange();
}

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::getTileRenderInfos(int floorCount) const
{
    if (!m_pStaticDataStorage)
        return {};
    const auto tileType = static_cast<cyclopedia::EMinimapTileType>(m_tileType);
    const float scale = chooseTileScaleFactor(m_pStaticDataStorage->getMapTileScaleFactors(tileType),
                                              m_pCamera->getScaleFactor());
    std::vector<worldmap::TGenericWorldMapAreaData> records = m_pStaticDataStorage->queryMapTiles(
        tileType, m_pCamera->getVisibleCuboid(), floorCount);
    // The query returns tiles of several scales for the same ground; keeping one factor stops them
    // from being drawn over each other. The exact float comparison works because the factor is
    // picked from the storage's own set and not calculated.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [scale](const worldmap::TGenericWorldMapAreaData& record) {
                                     const std::optional<float> tileScale = tileScaleFactorOf(record);
                                     return !tileScale || *tileScale != scale;
                                 }),
                  records.end());
    return records;
}

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::getIconRenderInfos()
{
    if (!m_iconRenderInfosDirty)
        return m_iconRenderInfos;
    // The result is cached until the flag is set again, so writing showNPCMarkers, showPassages or
    // showHouses has no effect on the list before invalidateIconRenderInfos runs.
    m_iconRenderInfosDirty = false;
    m_iconRenderInfos.clear();
    const worldmap::TWorldMapCuboid visible = m_pCamera->getVisibleCuboid();

    std::vector<worldmap::TGenericWorldMapAreaData> collected;
    if (m_pStaticDataStorage)
        appendRecords(collected, m_pStaticDataStorage->queryPointMarkers(visible));
    if (m_pCyclopediaMapStorage) {
        for (worldmap::TGenericWorldMapAreaData& record : m_pCyclopediaMapStorage->queryPassages(visible)) {
            // The mark is put on the queried record before it moves into the list; the map storage
            // itself is not told about the selection.
            if (auto* pPassage = boost::get<worldmap::TPassageMapAreaData>(&record.data))
                pPassage->selected = pPassage->coordinate == m_selectedPassageCoordinate ? 1 : 0;
            collected.push_back(std::move(record));
        }
        appendRecords(collected, m_pCyclopediaMapStorage->queryViewpoints(visible));
        appendRecords(collected, m_pCyclopediaMapStorage->queryActiveRaids(visible));
        collected.push_back(m_pCyclopediaMapStorage->getPlayerPosition());
    }

    // Worked out once per build and handed to isIconShown, which would otherwise walk the explore
    // states again for every record.
    const std::set<std::uint16_t> npcAreaIds = exploredNpcAreaIds();
    for (worldmap::TGenericWorldMapAreaData& record : collected) {
        if (isIconShown(record, npcAreaIds))
            m_iconRenderInfos.push_back(std::move(record));
    }
    return m_iconRenderInfos;
}

std::set<std::uint16_t> TMinimapRenderInfoStorage::exploredNpcAreaIds() const
{
    std::set<std::uint16_t> areaIds;
    // Switched-off NPC markers yield an empty set, and since isIconShown asks for membership, that
    // alone hides them all.
    if (!m_pCyclopediaMapStorage || !showNPCMarkers)
        return areaIds;
    for (const auto& [areaId, state] : m_pCyclopediaMapStorage->getAreaExploreStates()) {
        if (state.grade != 0)
            areaIds.insert(areaId);
    }
    return areaIds;
}

bool TMinimapRenderInfoStorage::isIconShown(const worldmap::TGenericWorldMapAreaData& record,
                                            const std::set<std::uint16_t>& npcAreaIds) const
{
    // Relies on kind() matching the type held in data: boost::get on a reference throws
    // boost::bad_get for any other type.
    switch (record.kind()) {
    case worldmap::WORLD_MAP_AREA_DATA_NPC_MARKER:
        return npcAreaIds.count(boost::get<worldmap::TNPCMarkerWorldMapAreaData>(record.data).areaId) != 0;
    case worldmap::WORLD_MAP_AREA_DATA_MINIMAP_MARKER:
        return m_enabledMarkerIcons.count(boost::get<worldmap::TMinimapMarkerWorldMapAreaData>(record.data).icon) != 0;
    case worldmap::WORLD_MAP_AREA_DATA_PASSAGE:
        return showPassages;
    case worldmap::WORLD_MAP_AREA_DATA_VIEWPOINT:
        return boost::get<worldmap::TViewpointMapAreaData>(record.data).reached != 0;
    case worldmap::WORLD_MAP_AREA_DATA_ACTIVE_RAID:
    case worldmap::WORLD_MAP_AREA_DATA_PLAYER_POSITION:
        return true;
    case worldmap::WORLD_MAP_AREA_DATA_HOUSE_MARKER:
        return showHouses;
    // Kinds not listed are hidden, so a new kind of icon needs its own case before it appears on
    // the map or can be hit.
    default:
        return false;
    }
}

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::getAreaCaptionRenderInfos() const
{
    if (!m_pStaticDataStorage)
        return {};
    const worldmap::TWorldMapCuboid visible = m_pCamera->getVisibleCuboid();
    if (isBelowGround(visible))
        return {};
    // Captions belong to the ground floor: a view of floor 3 is projected to floor 7 before the
    // query, so they also show while looking at upper floors.
    std::vector<worldmap::TGenericWorldMapAreaData> records = m_pStaticDataStorage->queryAreaLabels(
        visible.projectedToFloor(RENDER_INFO_GROUND_FLOOR));
    if (m_pCyclopediaMapStorage) {
        for (worldmap::TGenericWorldMapAreaData& record : records)
            m_pCyclopediaMapStorage->decorateAreaRecord(record);
    }
    return records;
}

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::getHighlightedSubAreaRenderInfos()
{
    if (!m_highlightedSubAreasDirty)
        return m_highlightedSubAreaRenderInfos;
    // Cleared before the early return, so an empty result is cached as well and a view below
    // ground is not worked out again until the camera or the selection changes.
    m_highlightedSubAreasDirty = false;
    m_highlightedSubAreaRenderInfos.clear();
    const worldmap::TWorldMapCuboid visible = m_pCamera->getVisibleCuboid();
    if (isBelowGround(visible) || !m_pStaticDataStorage)
        return m_highlightedSubAreaRenderInfos;
    for (worldmap::TGenericWorldMapAreaData& record :
         m_pStaticDataStorage->querySubAreas(visible.projectedToFloor(RENDER_INFO_GROUND_FLOOR))) {
        const auto* pSubArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&record.data);
        if (pSubArea != nullptr && m_selectedAreaIds.count(pSubArea->subAreaId) != 0)
            m_highlightedSubAreaRenderInfos.push_back(std::move(record));
    }
    return m_highlightedSubAreaRenderInfos;
}

void TMinimapRenderInfoStorage::rebuildScreenIndex()
{
    m_screenIndexDirty = false;
    m_pScreenIndex->index.clear();
    if (m_pStaticDataStorage) {
        for (const worldmap::TGenericWorldMapAreaData& record :
             m_pStaticDataStorage->querySubAreas(m_pCamera->getVisibleCuboidAtGroundLevel())) {
            // The index stores view rectangles, which hold only for the current camera; that is
            // why a viewport change marks it stale. Areas that map to no rectangle are left out.
            const QRect rect = m_pCamera->mapWorldMapAreaToRect(record.area);
            if (!rect.isNull())
                worldmap::insertScreenAreaIntoRTree(m_pScreenIndex->index, rect, record);
        }
    }
    // Icon rectangles come from the sprite sizes, so without a manager the index holds sub-areas
    // only.
    if (m_pResourceSpritesManager == nullptr)
        return;
    for (const worldmap::TGenericWorldMapAreaData& record : getIconRenderInfos()) {
        const std::optional<int> resourceId = minimapHitIconResourceOf(record);
        if (!resourceId)
            continue;
        const worldmap::TWorldMapCoordinate centre = record.area.center();
        // A field is 32 units wide and each floor shifts it by one more field on both axes; 16
        // leads to its middle. Field 100, 200 on floor 7 gives 107 * 32 + 16 = 3440 and 207 * 32 +
        // 16 = 6640, which the view matrix then turns into view pixels.
        const QPointF viewPoint = m_pCamera->getViewMatrix().map(
            QPointF((centre.x + centre.z) * 32.0 + 16.0, (centre.y + centre.z) * 32.0 + 16.0));
        const QRect rect = m_pResourceSpritesManager->getRectCenteredAt(*resourceId, std::round(viewPoint.x()),
                                                                        std::round(viewPoint.y()));
        if (!rect.isNull())
            worldmap::insertScreenAreaIntoRTree(m_pScreenIndex->index, rect, record);
    }
}

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::getRenderInfosAt(
    const worldmap::TWorldMapCoordinate& coordinate)
{
    if (m_screenIndexDirty)
        rebuildScreenIndex();
    const QRect rect = m_pCamera->mapWorldMapAreaToRect(worldmap::TWorldMapArea(coordinate));
    std::vector<worldmap::TGenericWorldMapAreaData> kept;
    for (worldmap::TScreenAreaEntry& entry : worldmap::queryScreenAreasInRTree(m_pScreenIndex->index, rect)) {
        const auto* pSubArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&entry.second.data);
        // The index knows a sub-area only by its bounding rectangle, which also covers
        // neighbouring fields, so the exact test is made here. Without static data no sub-area can
        // be confirmed and all are dropped; icons pass on their rectangle alone.
        if (pSubArea != nullptr
            && (!m_pStaticDataStorage || !m_pStaticDataStorage->isCoordinateInSubArea(pSubArea->subAreaId, coordinate)))
            continue;
        kept.push_back(std::move(entry.second));
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

void TMinimapRenderInfoStorage::announceChange()
{
    // Raised before the signal, so that a directly connected slot already reads the new revision.
    ++m_revision;
    Q_EMIT renderInfosChanged();
}

void TMinimapRenderInfoStorage::invalidateIcons()
{
    // Both flags go up before the announcement, because a slot may ask for the icons at once and
    // would get the old list. The index needs its flag too, as it holds copies of the icon
    // records.
    m_iconRenderInfosDirty = true;
    m_screenIndexDirty = true;
    announceChange();
}

void TMinimapRenderInfoStorage::onCameraViewportChanged()
{
    // All three caches are cut to the camera's view, so each one is stale after a move or zoom.
    m_iconRenderInfosDirty = true;
    m_highlightedSubAreasDirty = true;
    m_screenIndexDirty = true;
    announceChange();
}

void TMinimapRenderInfoStorage::onPassagesChanged()
{
    invalidateIcons();
}

void TMinimapRenderInfoStorage::onViewpointsChanged()
{
    invalidateIcons();
}

void TMinimapRenderInfoStorage::onActiveRaidsChanged()
{
    invalidateIcons();
}

void TMinimapRenderInfoStorage::onMinimapMarkersChanged()
{
    invalidateIcons();
}

// The player's position is one record of the shared icon list, so each step discards the whole
// list and the next read queries all sources again.
void TMinimapRenderInfoStorage::onPlayerPositionChanged()
{
    invalidateIcons();
}

void TMinimapRenderInfoStorage::onClickedAreaChanged()
{
    invalidateIcons();
}

}  // namespace marok::minimap
