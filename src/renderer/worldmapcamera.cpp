/*
 * Keeps a matrix that turns world pixels into view pixels and derives the other mappings from it.
 * The state behind it is the top-left position and the scale; changing either goes through
 * updateTransformations, which rebuilds both matrices and sends the signal. Zooming, centring and
 * moving all end in setTopLeftSubfieldCoordinate, while view points go back through the inverse
 * matrix. The viewport size is no part of the matrices and matters only for centring and the
 * visible cuboids.
 */
#include "renderer/worldmapcamera.h"

#include <QPointF>
#include <QtDebug>

#include <cmath>
#include <limits>

namespace marok::renderer {

namespace {

constexpr int CAMERA_FIELD_SIZE = 32;
constexpr int CAMERA_GROUND_FLOOR = 7;

// Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, where std::round would give -3. The
// limits are checked before the cast, because casting a double outside the int range is undefined.
int roundHalfUp(double value)
{
    const double rounded = std::floor(value + 0.5);
    if (rounded <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (rounded >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

QPoint mapPoint(const QMatrix4x4& matrix, const QPoint& point)
{
    const QPointF mapped = matrix.map(QPointF(point));
    return QPoint(roundHalfUp(mapped.x()), roundHalfUp(mapped.y()));
}

// The world pixel of the top-left corner of a field.
QPoint worldPixelOfField(int x, int y, int z)
{
    return QPoint(CAMERA_FIELD_SIZE * (x + z), CAMERA_FIELD_SIZE * (y + z));
}

}  // namespace

TWorldMapCamera::TWorldMapCamera(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapCamera::~TWorldMapCamera() = default;

void TWorldMapCamera::setTopLeftSubfieldCoordinate(const marok::worldmap::TWorldMapSubfieldCoordinate& coordinate)
{
    if (coordinate == m_topLeftSubfieldCoordinate)
        return;
    m_topLeftSubfieldCoordinate = coordinate;
    updateTransformations();
}

void TWorldMapCamera::setScaleFactor(float scaleFactor)
{
    if (!std::isfinite(scaleFactor) || scaleFactor <= 0.0f) {
        if (!m_invalidScaleFactorLogged) {
            m_invalidScaleFactorLogged = true;
            qWarning() << "World-map camera: ignoring the scale factor" << scaleFactor
                       << "(it must be a finite number above 0)";
        }
        return;
    }
    if (scaleFactor == m_scaleFactor)
        return;
    // The position under the reference point has to be read with the old matrix. With top-left 0,
    // reference 100 and a zoom from 1 to 2 it is 100; the new matrix puts 50 there, so the
    // top-left moves to 50. The signal can go out twice, for the scale and for the move.
    const marok::worldmap::TWorldMapSubfieldCoordinate coordinate = subfieldCoordinateAtPoint(m_referencePoint);
    m_scaleFactor = scaleFactor;
    updateTransformations();
    moveSubfieldCoordinateToPoint(coordinate, m_referencePoint);
}

void TWorldMapCamera::setViewportSize(int width, int height)
{
    m_viewportWidth = width;
    m_viewportHeight = height;
    if (m_geometryInitialized)
        return;
    // Set before the signal, so that a listener calling setViewportSize again causes no second
    // announcement.
    m_geometryInitialized = true;
    Q_EMIT geometryIntialized();
}

void TWorldMapCamera::updateTransformations()
{
    const auto& topLeft = m_topLeftSubfieldCoordinate;
    const float translationX = -static_cast<float>(topLeft.x + CAMERA_FIELD_SIZE * topLeft.z);
    const float translationY = -static_cast<float>(topLeft.y + CAMERA_FIELD_SIZE * topLeft.z);

    QMatrix4x4 translationMatrix;
    translationMatrix.translate(translationX, translationY);
    QMatrix4x4 viewMatrix;
    if (m_scaleFactor != 1.0f)
        viewMatrix.scale(m_scaleFactor);
    // QMatrix4x4 multiplies on the right, so points are shifted first and scaled afterwards, and
    // the shift stays in world pixels at every zoom.
    viewMatrix.translate(translationX, translationY);

    if (viewMatrix == m_viewMatrix && translationMatrix == m_translationMatrix)
        return;
    m_viewMatrix = viewMatrix;
    m_translationMatrix = translationMatrix;
    Q_EMIT cameraViewportChanged();
}

QPoint TWorldMapCamera::mapFromView(const QPoint& point) const
{
    // The scale factor is never 0, so the view matrix is always invertible.
    return mapPoint(m_viewMatrix.inverted(), point);
}

marok::worldmap::TWorldMapSubfieldCoordinate TWorldMapCamera::subfieldCoordinateAtPoint(const QPoint& point) const
{
    const QPoint world = mapFromView(point);
    const int z = m_topLeftSubfieldCoordinate.z;
    return marok::worldmap::TWorldMapSubfieldCoordinate(world.x() - CAMERA_FIELD_SIZE * z,
                                                        world.y() - CAMERA_FIELD_SIZE * z, z);
}

void TWorldMapCamera::moveSubfieldCoordinateToPoint(const marok::worldmap::TWorldMapSubfieldCoordinate& coordinate,
                                                    const QPoint& point)
{
    // The point's distance from the view's corner is taken in world pixels on the current floor
    // and subtracted from the wanted position, whose floor becomes the camera's. With top-left x
    // 1000 on floor 7, scale 2 and point x 100 the distance is 50, so x 5000 on floor 6 gives a
    // top-left x of 4950.
    const QPoint world = mapFromView(point);
    const auto& topLeft = m_topLeftSubfieldCoordinate;
    const marok::worldmap::TWorldMapSubfieldCoordinate newTopLeft(
        coordinate.x + topLeft.x + CAMERA_FIELD_SIZE * topLeft.z - world.x(),
        coordinate.y + topLeft.y + CAMERA_FIELD_SIZE * topLeft.z - world.y(), coordinate.z);
    setTopLeftSubfieldCoordinate(newTopLeft);
}

void TWorldMapCamera::centerOnSubfieldCoordinate(const marok::worldmap::TWorldMapSubfieldCoordinate& coordinate)
{
    moveSubfieldCoordinateToPoint(coordinate,
                                  QPoint(roundHalfUp(m_viewportWidth * 0.5), roundHalfUp(m_viewportHeight * 0.5)));
}

marok::worldmap::TWorldMapCuboid TWorldMapCamera::getVisibleCuboid() const
{
    const QPoint bottomRight = mapFromView(QPoint(m_viewportWidth, m_viewportHeight));
    const auto& topLeft = m_topLeftSubfieldCoordinate;
    const int z = topLeft.z;
    const marok::worldmap::TWorldMapCoordinate first(topLeft.x / CAMERA_FIELD_SIZE, topLeft.y / CAMERA_FIELD_SIZE, z);
    // With a top-left x of 40 on floor 0, scale 1 and width 640, first is 1 and the end is 680 /
    // 32 = 21, so field 21, shown in part, stays out.
    const int endX = (bottomRight.x() - CAMERA_FIELD_SIZE * z) / CAMERA_FIELD_SIZE;
    const int endY = (bottomRight.y() - CAMERA_FIELD_SIZE * z) / CAMERA_FIELD_SIZE;
    return marok::worldmap::TWorldMapCuboid(first, marok::worldmap::TWorldMapExtent(endX - first.x, endY - first.y, 1));
}

marok::worldmap::TWorldMapCuboid TWorldMapCamera::getVisibleCuboidAtGroundLevel() const
{
    const marok::worldmap::TWorldMapCuboid visible = getVisibleCuboid();
    // Fields with the same x + z and y + z share a screen spot: (100, 100, 9) becomes (102, 102,
    // 7).
    const int floorShift = visible.first.z - CAMERA_GROUND_FLOOR;
    const marok::worldmap::TWorldMapCoordinate first(visible.first.x + floorShift, visible.first.y + floorShift,
                                                     CAMERA_GROUND_FLOOR);
    return marok::worldmap::TWorldMapCuboid(first,
                                            marok::worldmap::TWorldMapExtent(visible.extent.x, visible.extent.y, 1));
}

QRect TWorldMapCamera::mapWorldMapAreaToRect(const marok::worldmap::TWorldMapCuboid& cuboid) const
{
    const int z = cuboid.first.z;
    // Both corners are rounded and then subtracted, so neighbouring cuboids meet without a gap; at
    // scale 1.1, fields starting at view pixel 0 are 35, 35 and 36 pixels wide.
    const QPoint topLeft = mapPoint(m_viewMatrix, worldPixelOfField(cuboid.first.x, cuboid.first.y, z));
    const QPoint bottomRight = mapPoint(m_viewMatrix, worldPixelOfField(cuboid.end.x, cuboid.end.y, z));
    return QRect(topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y());
}

}  // namespace marok::renderer
