/*
 * Keeps one marker controller per field in step with the markers the render provider reports as
 * visible. update() notes the fields it holds, walks the visible markers to reuse or create a
 * controller for each, hands over data and pixel position, and finally drops the fields no marker
 * claimed. The marker items are all created from the one component loaded in the constructor. The
 * map of controllers is the only state carried from one update to the next.
 */
#include "gamewindow/minimap/minimapmarkeroverlaycontroller.h"

#include "gamewindow/minimap/minimapmarkercontroller.h"
#include "gamewindow/minimap/minimapmarkerqmlrenderinfo.h"
#include "minimap/minimapmarkerrenderprovider.h"
#include "minimap/minimapvisiblearea.h"
#include "qmlcomponents/qmlincubation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <unordered_set>

namespace marok::minimap {

namespace minimapmarkeroverlaycontroller_detail {
const QUrl MINIMAP_MARKER_QML(QStringLiteral("qrc:/qml/MinimapMarker.qml"));
constexpr std::size_t MINIMAP_MARKER_START_BUCKETS = 8;
}  // namespace minimapmarkeroverlaycontroller_detail

// Field (1, 2, 7) gives 999983 + 1994 + 7 = 1001984. Two fields may share a value, as the
// containers still compare the coordinates themselves.
std::size_t TMinimapMarkerOverlayController::TCoordinateHash::operator()(
    const marok::worldmap::TWorldMapCoordinate& coordinate) const
{
    // Unsigned, so that the sum wraps instead of overflowing.
    const quint32 hash = static_cast<quint32>(coordinate.x) * 999983u + static_cast<quint32>(coordinate.y) * 997u
        + static_cast<quint32>(coordinate.z);
    return hash;
}

TMinimapMarkerOverlayController::TMinimapMarkerOverlayController(
    QQuickItem* pOverlayItem, std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
    std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
    : m_pOverlayItem(pOverlayItem)
    , m_pMarkerRenderProvider(std::move(pMarkerRenderProvider))
    , m_pVisibleArea(std::move(pVisibleArea))
    , m_controllers(minimapmarkeroverlaycontroller_detail::MINIMAP_MARKER_START_BUCKETS)
{
    m_controllers.max_load_factor(1.0f);
    // update() dereferences the component without a test of its own, so loading has to succeed or
    // throw here.
    m_pMarkerComponent = qmlcomponents::loadOverlayComponent(pOverlayItem != nullptr ? qmlEngine(pOverlayItem)
                                                                                     : nullptr,
                                                             minimapmarkeroverlaycontroller_detail::MINIMAP_MARKER_QML);
}

TMinimapMarkerOverlayController::~TMinimapMarkerOverlayController() = default;

TMinimapMarkerController* TMinimapMarkerOverlayController::controllerAt(
    const marok::worldmap::TWorldMapCoordinate& coordinate) const
{
    const auto found = m_controllers.find(coordinate);
    return found != m_controllers.end() ? found->second.get() : nullptr;
}

void TMinimapMarkerOverlayController::refreshMinimapMarkers()
{
    update();
}

void TMinimapMarkerOverlayController::update()
{
    // The guarded pointer turns null when the overlay item is destroyed. The controllers go too,
    // since their items have lost their parent.
    if (!m_pMarkerRenderProvider || !m_pVisibleArea || m_pOverlayItem.isNull()) {
        m_controllers.clear();
        return;
    }
    const auto markers = m_pMarkerRenderProvider->getVisibleMarkers();
    // Starts with all held fields and loses those still visible. Holding A and B while B and C are
    // visible leaves A to be erased; C is created in the loop.
    std::unordered_set<marok::worldmap::TWorldMapCoordinate, TCoordinateHash> leaving(m_controllers.bucket_count());
    for (const auto& entry : m_controllers)
        leaving.insert(entry.first);

    for (const auto& pMarker : markers) {
        if (!pMarker)
            continue;
        // Two markers on one field share a controller: the second finds the first one's entry, and
        // its data replaces the first's.
        auto found = m_controllers.find(pMarker->coordinate);
        if (found != m_controllers.end()) {
            leaving.erase(pMarker->coordinate);
        } else {
            auto pIncubator = qmlcomponents::startIncubation(*m_pMarkerComponent);
            found = m_controllers
                        .emplace(pMarker->coordinate,
                                 std::make_shared<TMinimapMarkerController>(std::move(pIncubator), m_pOverlayItem))
                        .first;
        }
        TMinimapMarkerController& controller = *found->second;
        controller.info()->setMarker(*pMarker);
        const QPoint point = m_pVisibleArea->mapFromWorld(pMarker->coordinate.x, pMarker->coordinate.y);
        // The position must be stored before updateMarkerItem, which moves the item to it. If the
        // item is still being created, the stored point is applied once it is taken.
        controller.setPosition(point.x(), point.y());
        controller.updateMarkerItem();
    }
    // Erasing waits until the walk is over, because only then is it known which fields went
    // unclaimed.
    for (const auto& coordinate : leaving)
        m_controllers.erase(coordinate);
}

}  // namespace marok::minimap
