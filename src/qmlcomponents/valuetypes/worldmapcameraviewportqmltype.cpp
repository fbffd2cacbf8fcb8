/*
 * Lets QML steer a viewport object held here and convert between view pixels and world positions.
 * Conversions pass through a flat plane in which each floor is shifted by one field: a position's
 * plane coordinate is its sub-field plus 32 times its floor. The view matrix maps that plane to
 * pixels, and its inverse leads back. Pixels convert to positions on the camera's floor, since a
 * pixel alone doesn't tell the floor. Change signals from the viewport are passed on to QML.
 */
#include "qmlcomponents/valuetypes/worldmapcameraviewportqmltype.h"

#include "qmlcomponents/valuetypes/javascriptownership.h"
#include "qmlcomponents/valuetypes/worldmapcameraqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcoordinateqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcuboidqmltype.h"

namespace marok::qmlcomponents {

namespace {
// Has to equal the sub-field count used by projectSubfieldToFloor, because translateToLayer
// combines that function with the conversions here.
constexpr int VIEWPORT_SUBFIELDS_PER_FIELD = 32;
// Returned when there is no coordinate to convert. It lies outside the view, whose pixels count
// from 0.
const QPoint NO_PIXEL(-1, -1);
}  // namespace

TWorldMapCameraViewportQmlType::TWorldMapCameraViewportQmlType(QObject* pParent)
    : QObject(pParent)
{
    connect(&m_viewport, &renderer::TWorldMapCameraViewport::viewportChanged, this,
            &TWorldMapCameraViewportQmlType::onViewportChanged);
}

TWorldMapCameraViewportQmlType::~TWorldMapCameraViewportQmlType() = default;

void TWorldMapCameraViewportQmlType::setScaleFactor(float scaleFactor)
{
    if (scaleFactor == m_viewport.getZoomFactor())
        return;
    m_viewport.setZoomFactor(scaleFactor);
}

// A size with one side empty is treated as fully empty: 800 by 0 becomes 0 by 0, and so does a
// default QSize, which is -1 by -1.
void TWorldMapCameraViewportQmlType::setSize(const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        m_viewport.setViewSize(0, 0);
    else
        m_viewport.setViewSize(size.width(), size.height());
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::getCenterSubfieldCoordinate() const
{
    return makeWorldMapSubfieldCoordinateQmlObject(m_viewport.getCameraPosition());
}

void TWorldMapCameraViewportQmlType::setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate)
{
    if (pCoordinate == nullptr)
        return;
    m_viewport.setCameraPosition(pCoordinate->getSubfieldX(), pCoordinate->getSubfieldY(), pCoordinate->getZ());
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::getCenterLayerTopLeftSubfieldCoordinate() const
{
    return makeWorldMapSubfieldCoordinateQmlObject(subfieldCoordinateAtPoint(QPoint(0, 0)));
}

// The point at (width, height) is one past the last pixel, so the corner is exclusive: a view 640
// wide has pixels 0 to 639 and this converts 640.
TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::getCenterLayerBottomRightSubfieldCoordinate() const
{
    return makeWorldMapSubfieldCoordinateQmlObject(
        subfieldCoordinateAtPoint(QPoint(m_viewport.getViewWidth(), m_viewport.getViewHeight())));
}

// Each call creates another cuboid, so script that needs several values from it does better to
// keep the result than to read the property again.
TWorldMapCuboidQmlType* TWorldMapCameraViewportQmlType::getVolume() const
{
    return giveToJavaScript(new TWorldMapCuboidQmlType(m_viewport.getVisibleCuboid()));
}

// The top layer is the lower end of the floor range, as floor numbers fall going up. The other end
// is passed back in unchanged because the viewport takes both together.
void TWorldMapCameraViewportQmlType::setTopLayer(int layer)
{
    m_viewport.setFloorRange(layer, m_viewport.getMaximumFloor());
}

void TWorldMapCameraViewportQmlType::setBottomLayer(int layer)
{
    m_viewport.setFloorRange(m_viewport.getMinimumFloor(), layer);
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::convertToWorldMapSubfieldCoordinate(
    const QPoint& StretchedPixelCoordinate) const
{
    return makeWorldMapSubfieldCoordinateQmlObject(subfieldCoordinateAtPoint(StretchedPixelCoordinate));
}

QPoint TWorldMapCameraViewportQmlType::convertCoordinateToStretchedPixelCoordinate(
    TWorldMapCoordinateQmlType* WorldMapCoordinate) const
{
    if (WorldMapCoordinate == nullptr)
        return NO_PIXEL;
    const worldmap::TWorldMapCoordinate& field = WorldMapCoordinate->getCoordinate();
    // Gives the pixel of the field's first sub-field. Field x 100 on floor 7 lies at (100 + 7) *
    // 32 = 3424 in the plane, the same as sub-field 3200 in the method below: 3200 + 32 * 7.
    return m_viewport.getViewMatrix().map(
        QPoint((field.x + field.z) * VIEWPORT_SUBFIELDS_PER_FIELD, (field.y + field.z) * VIEWPORT_SUBFIELDS_PER_FIELD));
}

QPoint TWorldMapCameraViewportQmlType::convertSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType* WorldMapSubfieldCoordinate) const
{
    if (WorldMapSubfieldCoordinate == nullptr)
        return NO_PIXEL;
    const worldmap::TWorldMapSubfieldCoordinate& subfield = WorldMapSubfieldCoordinate->getCoordinate();
    return m_viewport.getViewMatrix().map(QPoint(subfield.x + VIEWPORT_SUBFIELDS_PER_FIELD * subfield.z,
                                                 subfield.y + VIEWPORT_SUBFIELDS_PER_FIELD * subfield.z));
}

void TWorldMapCameraViewportQmlType::zoomAtPoint(float ScaleFactor, const QPoint& StretchedPixelCoordinate)
{
    m_viewport.zoomAroundPoint(ScaleFactor, StretchedPixelCoordinate);
}

// Shifts the camera by the difference between the target and the position now at the pixel, and
// takes over the target's floor. With camera.x 1000 on floor 7 and the pixel at plane x 1324, the
// pixel shows 1324 - 224 = 1100. To bring target 1150 there, the camera goes to 1000 + 1150 + 224
// - 1324 = 1050.
void TWorldMapCameraViewportQmlType::moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType* WorldMapSubfieldCoordinate, const QPoint& PixelCoordinate)
{
    if (WorldMapSubfieldCoordinate == nullptr)
        return;
    const worldmap::TWorldMapSubfieldCoordinate& camera = m_viewport.getCameraPosition();
    const worldmap::TWorldMapSubfieldCoordinate& target = WorldMapSubfieldCoordinate->getCoordinate();
    const QPoint world = mapFromView(PixelCoordinate);
    m_viewport.setCameraPosition(camera.x + target.x + VIEWPORT_SUBFIELDS_PER_FIELD * camera.z - world.x(),
                                 camera.y + target.y + VIEWPORT_SUBFIELDS_PER_FIELD * camera.z - world.y(), target.z);
}

// Keeps the plane coordinate at the centre, so the camera stays over the same screen spot: x 100
// on floor 7 becomes 164 on floor 5. NewLayer is used as given.
void TWorldMapCameraViewportQmlType::translateToLayer(int NewLayer)
{
    const worldmap::TWorldMapSubfieldCoordinate& camera = m_viewport.getCameraPosition();
    m_viewport.setCameraPosition(projectSubfieldToFloor(camera.x, camera.z, NewLayer),
                                 projectSubfieldToFloor(camera.y, camera.z, NewLayer), NewLayer);
}

void TWorldMapCameraViewportQmlType::setAdditionalColumnsAndRows(int AdditionalColumsLeft, int AdditionalColumsRight,
                                                                 int AdditionalRowsTop, int AdditionalRowsBottom)
{
    m_viewport.setMargins(AdditionalColumsLeft, AdditionalColumsRight, AdditionalRowsTop, AdditionalRowsBottom);
    // Raised on the viewport and not on this object, so that direct listeners of the viewport hear
    // it as well; onViewportChanged then passes it on to QML.
    Q_EMIT m_viewport.viewportChanged();
}

void TWorldMapCameraViewportQmlType::onViewportChanged()
{
    Q_EMIT viewportChanged();
}

// Undoes the floor shift for the camera's floor: plane x 1324 on floor 7 gives sub-field 1100,
// which the conversion to pixels turns back into 1324 before applying the matrix.
worldmap::TWorldMapSubfieldCoordinate TWorldMapCameraViewportQmlType::subfieldCoordinateAtPoint(
    const QPoint& point) const
{
    const QPoint world = mapFromView(point);
    const int floor = m_viewport.getCameraPosition().z;
    return worldmap::TWorldMapSubfieldCoordinate(world.x() - VIEWPORT_SUBFIELDS_PER_FIELD * floor,
                                                 world.y() - VIEWPORT_SUBFIELDS_PER_FIELD * floor, floor);
}

// Returns plane coordinates with the floor shift still in them, so callers have to subtract 32
// times the floor to get a sub-field. Mapping a QPoint rounds to whole numbers, so the result is
// exact to one sub-field at best.
QPoint TWorldMapCameraViewportQmlType::mapFromView(const QPoint& point) const
{
    // The viewport refuses zoom factors that would make its matrix singular.
    return m_viewport.getViewMatrix().inverted().map(point);
}

}  // namespace marok::qmlcomponents
