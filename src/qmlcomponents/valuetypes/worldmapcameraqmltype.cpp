/*
 * Connects QML to a renderer camera that is shared with others. Reads and writes go straight to
 * the camera, except that the top-left corner is handed out as a coordinate object owned here.
 * That object is refreshed from the camera when read, and edits made to it are carried back to the
 * camera by a slot. Dragging takes two steps: setting the reference point records the world
 * position beneath it, and later moves are computed from that record.
 */
#include "qmlcomponents/valuetypes/worldmapcameraqmltype.h"

#include "qmlcomponents/valuetypes/worldmapcoordinateqmltype.h"
#include "renderer/worldmapcamera.h"

#include <QQmlEngine>
#include <QTimer>

#include <algorithm>

namespace marok::qmlcomponents {

namespace {
// Sub-fields along one side of a field. Dividing by it gives the field and the remainder gives the
// place within it.
constexpr int SUBFIELDS_PER_FIELD = 32;
constexpr int LOWEST_FLOOR = 0;
constexpr int HIGHEST_FLOOR = 15;
}  // namespace

// Moving from floor 7 to floor 5 takes sub-field 100 to (3 + 7 - 5) * 32 + 4 = 164. The sum of
// sub-field and 32 times the floor stays the same, 324 before and after, and that is what keeps
// the screen spot. Negative input works as well, since division and remainder truncate alike: -5
// becomes 64 - 5 = 59.
int projectSubfieldToFloor(int subfield, int floor, int newFloor)
{
    return (subfield / SUBFIELDS_PER_FIELD + floor - newFloor) * SUBFIELDS_PER_FIELD + subfield % SUBFIELDS_PER_FIELD;
}

// pCamera must not be null, because the methods call through it without a test.
TWorldMapCameraQmlType::TWorldMapCameraQmlType(std::shared_ptr<renderer::TWorldMapCamera> pCamera, QObject* pParent)
    : QObject(pParent)
    , m_pCamera(std::move(pCamera))
    , m_pTopLeftCoordinate(std::make_unique<TWorldMapSubfieldCoordinateQmlType>())
{
    // QML only borrows the owned coordinate.
    QQmlEngine::setObjectOwnership(m_pTopLeftCoordinate.get(), QQmlEngine::CppOwnership);
    // The camera is shared, so changes made through other holders reach QML by way of this
    // connection.
    connect(m_pCamera.get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
            &TWorldMapCameraQmlType::cameraViewportChanged);
    connect(m_pTopLeftCoordinate.get(), &TWorldMapSubfieldCoordinateQmlType::coordinateChanged, this,
            &TWorldMapCameraQmlType::onTopLeftCoordinateChanged);
}

TWorldMapCameraQmlType::~TWorldMapCameraQmlType() = default;

// If the refresh makes the coordinate object raise coordinateChanged, onTopLeftCoordinateChanged
// finds it equal to the camera and stops, so reading the property doesn't move the view.
TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraQmlType::getTopLeftSubfieldCoordinate()
{
    m_pTopLeftCoordinate->setCoordinate(m_pCamera->getTopLeftSubfieldCoordinate());
    return m_pTopLeftCoordinate.get();
}

void TWorldMapCameraQmlType::setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate)
{
    if (pCoordinate == nullptr)
        return;
    m_pCamera->setTopLeftSubfieldCoordinate(pCoordinate->getCoordinate());
}

float TWorldMapCameraQmlType::getScaleFactor() const
{
    return m_pCamera->getScaleFactor();
}

void TWorldMapCameraQmlType::setScaleFactor(float scaleFactor)
{
    m_pCamera->setScaleFactor(scaleFactor);
}

QPoint TWorldMapCameraQmlType::getReferencePoint() const
{
    return m_pCamera->getReferencePoint();
}

void TWorldMapCameraQmlType::setReferencePoint(const QPoint& point)
{
    m_pCamera->setReferencePoint(point);
    // Records the world position now beneath the point; moveDistanceRelativeToReferencePoint
    // starts from this pair, so the reference point has to be set when a drag begins.
    m_pCamera->setReferenceSubfieldCoordinate(m_pCamera->subfieldCoordinateAtPoint(point));
}

void TWorldMapCameraQmlType::onTopLeftCoordinateChanged()
{
    const worldmap::TWorldMapSubfieldCoordinate wanted = m_pTopLeftCoordinate->getCoordinate();
    if (wanted == m_pCamera->getTopLeftSubfieldCoordinate())
        return;
    m_pCamera->setTopLeftSubfieldCoordinate(wanted);
    m_pCamera->updateTransformations();
    Q_EMIT cameraViewportChanged();
}

// With 32 sub-fields to a field, x = 100 lies in field 3. At -5 the division gives 0, where
// rounding down would give -1.
TWorldMapCoordinateQmlType* TWorldMapCameraQmlType::coordinateAtPoint(const QPoint& Value) const
{
    // Truncating, unlike the field a sub-field coordinate lies in: the two agree on the map,
    // where coordinates are positive.
    const worldmap::TWorldMapSubfieldCoordinate subfield = m_pCamera->subfieldCoordinateAtPoint(Value);
    return makeWorldMapCoordinateQmlObject(
        worldmap::TWorldMapCoordinate(subfield.x / SUBFIELDS_PER_FIELD, subfield.y / SUBFIELDS_PER_FIELD, subfield.z));
}

void TWorldMapCameraQmlType::changeLayerWithIsometricProjection(int NewLayer)
{
    // Limited before projecting, so a request for floor 20 is computed as floor 15 and x and y
    // shift to match.
    const int newFloor = std::clamp(NewLayer, LOWEST_FLOOR, HIGHEST_FLOOR);
    const worldmap::TWorldMapSubfieldCoordinate topLeft = m_pCamera->getTopLeftSubfieldCoordinate();
    const worldmap::TWorldMapSubfieldCoordinate projected(projectSubfieldToFloor(topLeft.x, topLeft.z, newFloor),
                                                          projectSubfieldToFloor(topLeft.y, topLeft.z, newFloor),
                                                          newFloor);
    if (projected != topLeft) {
        m_pCamera->setTopLeftSubfieldCoordinate(projected);
        m_pCamera->updateTransformations();
    }
    // Raised on the camera, so that other users of the shared camera hear it too; this object's
    // own signal follows through the connection made in the constructor. It is raised even when
    // the position stayed the same.
    Q_EMIT m_pCamera->cameraViewportChanged();
}

void TWorldMapCameraQmlType::moveDistanceRelativeToReferencePoint(const QPoint& Distance)
{
    const worldmap::TWorldMapSubfieldCoordinate moved = m_pCamera->subfieldCoordinateAtPoint(Distance);
    const worldmap::TWorldMapSubfieldCoordinate reference = m_pCamera->getReferenceSubfieldCoordinate();
    const worldmap::TWorldMapSubfieldCoordinate topLeft = m_pCamera->getTopLeftSubfieldCoordinate();
    // moved minus topLeft is the drag distance in sub-fields, which is added to the recorded
    // position. With topLeft.x 3000, moved.x 3040 and reference.x 3200, sub-field 3240 is placed
    // at the reference point.
    m_pCamera->moveSubfieldCoordinateToPoint(worldmap::TWorldMapSubfieldCoordinate(moved.x + reference.x - topLeft.x,
                                                                                   moved.y + reference.y - topLeft.y,
                                                                                   reference.z),
                                             m_pCamera->getReferencePoint());
}

void TWorldMapCameraQmlType::centerAtSubfieldCoordinateDelayed(TWorldMapSubfieldCoordinateQmlType* pCoordinate)
{
    if (pCoordinate == nullptr)
        return;
    // Copied now, because the coordinate object may be gone by the time the timer fires.
    const worldmap::TWorldMapSubfieldCoordinate target = pCoordinate->getCoordinate();
    // Bound to this object: a camera type gone before the timer fires centres nothing.
    QTimer::singleShot(0, this, [this, target] { m_pCamera->centerOnSubfieldCoordinate(target); });
}

}  // namespace marok::qmlcomponents
