/*
 * Keeps a view matrix that puts the camera position at the centre of the view, together with the
 * zoom, size and floor range around it. A setter that alters the matrix stores its value, calls
 * updateTransform and then emits viewportChanged, so listeners read a matrix that fits. The
 * visible extent and cuboid are worked out on request from the inverse matrix, counted in fields
 * of the minimum floor.
 */
#include "renderer/worldmapcameraviewport.h"

#include <algorithm>

namespace marok::renderer {

namespace {

constexpr int VIEWPORT_FIELD_SIZE = 32;

}  // namespace

TWorldMapCameraViewport::TWorldMapCameraViewport(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapCameraViewport::~TWorldMapCameraViewport() = default;

void TWorldMapCameraViewport::setZoomFactor(float zoomFactor)
{
    // Written as a negation so that NaN, which is not above 0 either, is turned away too.
    if (!(zoomFactor > 0.0f) || zoomFactor == m_zoomFactor)
        return;
    m_zoomFactor = zoomFactor;
    updateTransform();
    Q_EMIT viewportChanged();
}

void TWorldMapCameraViewport::setViewSize(int width, int height)
{
    if (width == m_viewWidth && height == m_viewHeight)
        return;
    m_viewWidth = width;
    m_viewHeight = height;
    updateTransform();
    Q_EMIT viewportChanged();
}

void TWorldMapCameraViewport::setMargins(int left, int right, int top, int bottom)
{
    // The margins are no part of the matrix; the visible extent and cuboid read them on their next
    // call, so nothing is rebuilt or announced here.
    m_leftMargin = left;
    m_rightMargin = right;
    m_topMargin = top;
    m_bottomMargin = bottom;
}

void TWorldMapCameraViewport::updateTransform()
{
    m_viewMatrix.setToIdentity();
    if (m_zoomFactor != 1.0f)
        m_viewMatrix.scale(m_zoomFactor);
    const float shift = static_cast<float>(VIEWPORT_FIELD_SIZE * m_cameraPosition.z);
    // With width 640, zoom 2 and camera x 1000 on floor 7 the translation is 160 - 1224 = -1064,
    // and the camera's point lands at 2 * (1224 - 1064) = 320, the middle.
    m_viewMatrix.translate(static_cast<float>(m_viewWidth) / (2.0f * m_zoomFactor) - (m_cameraPosition.x + shift),
                           static_cast<float>(m_viewHeight) / (2.0f * m_zoomFactor) - (m_cameraPosition.y + shift));
}

void TWorldMapCameraViewport::setCameraPosition(int x, int y, int z)
{
    // Limited before the comparison, so asking for floor 9 while already on a maximum of 7 counts
    // as no move.
    const int floor = std::clamp(z, m_minimumFloor, m_maximumFloor);
    if (x == m_cameraPosition.x && y == m_cameraPosition.y && floor == m_cameraPosition.z)
        return;
    m_cameraPosition = marok::worldmap::TWorldMapSubfieldCoordinate(x, y, floor);
    updateTransform();
    Q_EMIT viewportChanged();
}

void TWorldMapCameraViewport::setFloorRange(int minimumFloor, int maximumFloor)
{
    m_minimumFloor = std::clamp(minimumFloor, LOWEST_FLOOR, HIGHEST_FLOOR);
    // A maximum below the minimum is raised to it, (10, 3) becoming 10..10, since std::clamp in
    // setCameraPosition needs ordered bounds.
    m_maximumFloor = std::max(std::clamp(maximumFloor, LOWEST_FLOOR, HIGHEST_FLOOR), m_minimumFloor);
    // Pulls the camera into the new range. The signal below is still needed, as the range alters
    // the visible cuboid even when the camera stays.
    setCameraPosition(m_cameraPosition.x, m_cameraPosition.y, m_cameraPosition.z);
    Q_EMIT viewportChanged();
}

void TWorldMapCameraViewport::zoomAroundPoint(float zoomFactor, const QPoint& screenPoint)
{
    if (!(zoomFactor > 0.0f))
        return;
    // Must come from the old matrix. With width 800, camera x 1000 on floor 0 and zoom 1 to 2,
    // screen x 600 is world 1200; the new matrix draws that at 800, so the camera moves by (800 -
    // 600) / 2 = 100 and the point is at 600 again.
    const QPoint worldPoint = m_viewMatrix.inverted().map(screenPoint);
    if (zoomFactor != m_zoomFactor) {
        m_zoomFactor = zoomFactor;
        updateTransform();
        Q_EMIT viewportChanged();
    }
    const QPoint movedScreenPoint = m_viewMatrix.map(worldPoint);
    const int dx = qRound(static_cast<float>(movedScreenPoint.x() - screenPoint.x()) / zoomFactor);
    const int dy = qRound(static_cast<float>(movedScreenPoint.y() - screenPoint.y()) / zoomFactor);
    setCameraPosition(m_cameraPosition.x + dx, m_cameraPosition.y + dy, m_cameraPosition.z);
}

QPoint TWorldMapCameraViewport::visibleTopLeftField() const
{
    const int offset = VIEWPORT_FIELD_SIZE * m_minimumFloor;
    const QPoint topLeft = m_viewMatrix.inverted().map(QPoint(0, 0));
    return QPoint((topLeft.x() - offset) / VIEWPORT_FIELD_SIZE - m_leftMargin,
                  (topLeft.y() - offset) / VIEWPORT_FIELD_SIZE - m_topMargin);
}

marok::worldmap::TWorldMapExtent TWorldMapCameraViewport::getVisibleExtent() const
{
    const int offset = VIEWPORT_FIELD_SIZE * m_minimumFloor;
    const QPoint topLeft = visibleTopLeftField();
    const QPoint bottomRight = m_viewMatrix.inverted().map(QPoint(m_viewWidth, m_viewHeight));
    int right = (bottomRight.x() - offset) / VIEWPORT_FIELD_SIZE + m_rightMargin;
    // A field shown in part counts in full: 650 pixels are 20 fields and a rest of 10, so without
    // a margin the exclusive end becomes 21.
    if ((bottomRight.x() - offset) % VIEWPORT_FIELD_SIZE > 0)
        ++right;
    int bottom = (bottomRight.y() - offset) / VIEWPORT_FIELD_SIZE + m_bottomMargin;
    if ((bottomRight.y() - offset) % VIEWPORT_FIELD_SIZE > 0)
        ++bottom;
    return marok::worldmap::TWorldMapExtent(right - topLeft.x(), bottom - topLeft.y(),
                                            m_maximumFloor - m_minimumFloor + 1);
}

marok::worldmap::TWorldMapCuboid TWorldMapCameraViewport::getVisibleCuboid() const
{
    const QPoint topLeft = visibleTopLeftField();
    const marok::worldmap::TWorldMapCuboid cuboid(
        marok::worldmap::TWorldMapCoordinate(topLeft.x(), topLeft.y(), m_minimumFloor), getVisibleExtent());
    return cuboid.isValid() ? cuboid : marok::worldmap::TWorldMapCuboid();
}

}  // namespace marok::renderer
