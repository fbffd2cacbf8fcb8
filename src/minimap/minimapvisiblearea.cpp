/*
 * Keeps the rectangle of fields the minimap shows on one floor, and converts between view pixels
 * and fields. The extent follows from the viewport size and the zoom level, so a change of either
 * runs recomputeExtent, which holds the centre still. Moves and floor changes only run
 * rebuildTransform. Both conversions read the stored transform, so new code that changes the top
 * left or the zoom has to end in one of these two methods. The zoom level is read from the sidebar
 * options and written back on each zoom step.
 */
#include "minimap/minimapvisiblearea.h"

#include "config/sidebaroptions.h"
#include "config/sidebaroptionssource.h"
#include "minimap/minimaptile.h"

#include <algorithm>
#include <cmath>

namespace marok::minimap {

using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapExtent;

namespace {

float limitedZoomLevel(float level)
{
    // std::clamp would hand NaN back unchanged, and it would then spread into the scale and the
    // extent. Level 0 means one pixel per field.
    if (std::isnan(level))
        return 0.0f;
    return std::clamp(level, TMinimapVisibleArea::MIN_ZOOM_LEVEL, TMinimapVisibleArea::MAX_ZOOM_LEVEL);
}

// Takes 64 bits so that changeFloorBy can add any step without overflow before the limit applies.
std::int32_t limitedFloor(qint64 z)
{
    return std::int32_t(std::clamp<qint64>(z, TMinimapVisibleArea::MIN_FLOOR, TMinimapVisibleArea::MAX_FLOOR));
}

}  // namespace

TMinimapVisibleArea::TMinimapVisibleArea(QObject* pParent)
    : QObject(pParent)
{
    recomputeExtent();
}

TMinimapVisibleArea::~TMinimapVisibleArea() = default;

void TMinimapVisibleArea::setGameSession(std::shared_ptr<marok::config::ISidebarOptionsSource> pGameSession)
{
    // The old options are disconnected before they are released, so their changes no longer reach
    // this area. With no session or no options, the current zoom level stays as it is.
    m_connections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    m_pSidebarOptions = m_pGameSession->getSidebarOptions();
    if (!m_pSidebarOptions)
        return;
    m_connections.addConnection(connect(m_pSidebarOptions.get(),
                                        &marok::config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                                        &TMinimapVisibleArea::restoreZoomLevelFromOptions));
    restoreZoomLevelFromOptions();
}

TWorldMapCoordinate TMinimapVisibleArea::getCoordinate() const
{
    return m_topLeft;
}

TWorldMapExtent TMinimapVisibleArea::getExtent() const
{
    return m_extent;
}

void TMinimapVisibleArea::setCenter(const TWorldMapCoordinate& center)
{
    // Not limited to the world: near its edge the top left may become negative, while the move
    // methods do clamp.
    m_topLeft = TWorldMapCoordinate(center.x - m_extent.x / 2, center.y - m_extent.y / 2, center.z);
    rebuildTransform();
}

TWorldMapCoordinate TMinimapVisibleArea::getCenter() const
{
    return TWorldMapCoordinate(m_topLeft.x + m_extent.x / 2, m_topLeft.y + m_extent.y / 2, m_topLeft.z);
}

TWorldMapCoordinate TMinimapVisibleArea::getTopLeft() const
{
    return m_topLeft;
}

TWorldMapCoordinate TMinimapVisibleArea::getBottomRight() const
{
    // One past the last shown field in x and y, not the last field itself.
    return TWorldMapCoordinate(m_topLeft.x + m_extent.x, m_topLeft.y + m_extent.y, m_topLeft.z);
}

void TMinimapVisibleArea::setViewportSize(int width, int height)
{
    // A negative size counts as 0, which gives an extent of 0 and puts the top left on the centre.
    m_viewportWidth = std::max(width, 0);
    m_viewportHeight = std::max(height, 0);
    recomputeExtent();
}

bool TMinimapVisibleArea::intersectsTile(const TMinimapTile& tile) const
{
    const TWorldMapCoordinate origin = tile.getCoordinate();
    const qint64 size = TMinimapTile::SIZE;
    // Touching edges do not count: an area starting at origin.x + SIZE misses the tile. The sums
    // are 64-bit so that they cannot overflow near the coordinate limits.
    return origin.z == m_topLeft.z && origin.x < qint64(m_topLeft.x) + m_extent.x && m_topLeft.x < origin.x + size
        && origin.y < qint64(m_topLeft.y) + m_extent.y && m_topLeft.y < origin.y + size;
}

bool TMinimapVisibleArea::containsWithMargin(const TWorldMapCoordinate& coordinate) const
{
    const qint64 left = qint64(m_topLeft.x) - CONTAINS_MARGIN;
    const qint64 right = qint64(m_topLeft.x) + m_extent.x + CONTAINS_MARGIN;
    const qint64 top = qint64(m_topLeft.y) - CONTAINS_MARGIN;
    const qint64 bottom = qint64(m_topLeft.y) + m_extent.y + CONTAINS_MARGIN;
    // Unlike intersectsTile, both ends are included here, so a field exactly CONTAINS_MARGIN left
    // of the area still counts.
    return coordinate.z == m_topLeft.z && left <= coordinate.x && coordinate.x <= right && top <= coordinate.y
        && coordinate.y <= bottom;
}

void TMinimapVisibleArea::moveHorizontally(int dx)
{
    m_topLeft.x = clampedMove(m_topLeft.x, dx, m_extent.x);
    rebuildTransform();
}

void TMinimapVisibleArea::moveVertically(int dy)
{
    m_topLeft.y = clampedMove(m_topLeft.y, dy, m_extent.y);
    rebuildTransform();
}

void TMinimapVisibleArea::changeFloorBy(int dz)
{
    m_topLeft.z = limitedFloor(qint64(m_topLeft.z) + dz);
    rebuildTransform();
}

int TMinimapVisibleArea::getFloor() const
{
    return m_topLeft.z;
}

void TMinimapVisibleArea::setFloor(int z)
{
    m_topLeft.z = limitedFloor(z);
    rebuildTransform();
}

QMatrix4x4 TMinimapVisibleArea::getTransform() const
{
    return m_transform;
}

void TMinimapVisibleArea::zoomIn()
{
    m_zoomLevel = std::min(m_zoomLevel + 1.0f, MAX_ZOOM_LEVEL);
    recomputeExtent();
    storeZoomLevelInOptions();
}

void TMinimapVisibleArea::zoomOut()
{
    m_zoomLevel = std::max(m_zoomLevel - 1.0f, MIN_ZOOM_LEVEL);
    recomputeExtent();
    storeZoomLevelInOptions();
}

float TMinimapVisibleArea::getScale() const
{
    // Pixels per field: level 0 gives 1, level 2 gives 4 and level -1 gives 0.5.
    return std::exp2(m_zoomLevel);
}

TWorldMapCoordinate TMinimapVisibleArea::mapToWorld(int px, int py) const
{
    const QPointF world = m_transform.inverted().map(QPointF(px, py));
    // Rounding down keeps every pixel of a field on that field, also left of 0: -0.5 belongs to
    // field -1, where a plain cast would give 0.
    return TWorldMapCoordinate(std::int32_t(std::floor(world.x())), std::int32_t(std::floor(world.y())), m_topLeft.z);
}

QPoint TMinimapVisibleArea::mapFromWorld(int x, int y) const
{
    // Aims at the middle of the field: at scale 4 with the top left at 0, field 3 maps to 3.5 * 4
    // = 14.
    const QPointF pixel = m_transform.map(QPointF(x + 0.5, y + 0.5));
    // std::lround rounds halves away from zero.
    return QPoint(int(std::lround(pixel.x())), int(std::lround(pixel.y())));
}

void TMinimapVisibleArea::restoreZoomLevelFromOptions()
{
    if (!m_pSidebarOptions)
        return;
    m_zoomLevel = limitedZoomLevel(m_pSidebarOptions->getSidebarPanelsOptions().minimapZoomLevel);
    recomputeExtent();
}

void TMinimapVisibleArea::rebuildTransform()
{
    const float scale = getScale();
    m_transform.setToIdentity();
    m_transform.scale(scale, scale);
    // A point is translated first and then scaled, so the result is scale * x minus a whole number
    // of pixels. At scale 0.5 and left edge 101 the offset is floor(50.5) = 50, which puts field
    // 100 exactly on pixel 0 instead of on -0.5.
    m_transform.translate(-std::floor(scale * float(m_topLeft.x)) / scale,
                          -std::floor(scale * float(m_topLeft.y)) / scale, 0.0f);
}

void TMinimapVisibleArea::recomputeExtent()
{
    // Has to be read before the extent changes, as it is derived from it. setCenter halves the new
    // extent the same way getCenter does, so repeated zooming does not make the centre drift.
    const TWorldMapCoordinate center = getCenter();
    const float scale = getScale();
    m_extent.x = std::int32_t(std::lround(float(m_viewportWidth) / scale));
    m_extent.y = std::int32_t(std::lround(float(m_viewportHeight) / scale));
    setCenter(center);
}

void TMinimapVisibleArea::storeZoomLevelInOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Works on a copy of the current options so that the other panel settings are kept. Restoring
    // never stores, so a change signal caused by this write cannot start a loop.
    marok::config::TSidebarPanelsOptions options = m_pSidebarOptions->getSidebarPanelsOptions();
    options.minimapZoomLevel = m_zoomLevel;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
}

std::int32_t TMinimapVisibleArea::clampedMove(std::int32_t position, int delta, std::int32_t extent)
{
    const qint64 moved = qint64(position) + delta;
    // The lower limit is applied last and wins when the extent is larger than the world. For
    // example, position 5 moved by -10 gives 0.
    return std::int32_t(std::max<qint64>(0, std::min<qint64>(moved, qint64(MAX_WORLD_COORDINATE) - extent)));
}

}  // namespace marok::minimap
