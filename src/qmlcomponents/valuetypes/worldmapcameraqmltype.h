#pragma once

#include <QObject>
#include <QPoint>

#include <memory>

namespace marok::renderer {
class TWorldMapCamera;
}

namespace marok::qmlcomponents {

class TWorldMapCoordinateQmlType;
class TWorldMapSubfieldCoordinateQmlType;

// QML's face of a map view's camera: where it looks, how far it zooms, and the conversions a
// dragging or clicking view needs. The item that shows the map makes it and shares its camera.
class TWorldMapCameraQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* topLeftSubfieldCoordinate READ
                   getTopLeftSubfieldCoordinate WRITE setTopLeftSubfieldCoordinate NOTIFY cameraViewportChanged FINAL)
    Q_PROPERTY(float scaleFactor READ getScaleFactor WRITE setScaleFactor NOTIFY cameraViewportChanged FINAL)
    Q_PROPERTY(QPoint referencePoint READ getReferencePoint WRITE setReferencePoint NOTIFY cameraViewportChanged FINAL)

public:
    explicit TWorldMapCameraQmlType(std::shared_ptr<renderer::TWorldMapCamera> pCamera, QObject* pParent = nullptr);
    ~TWorldMapCameraQmlType() override;

    // The owned object, brought up to date with the camera first.
    TWorldMapSubfieldCoordinateQmlType* getTopLeftSubfieldCoordinate();
    void setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate);
    float getScaleFactor() const;
    void setScaleFactor(float scaleFactor);
    QPoint getReferencePoint() const;
    // Also remembers which world position lies under the point, for dragging.
    void setReferencePoint(const QPoint& point);

    Q_INVOKABLE marok::qmlcomponents::TWorldMapCoordinateQmlType* coordinateAtPoint(const QPoint& Value) const;
    // Shows the same spot projected to another floor (limited to 0..15).
    Q_INVOKABLE void changeLayerWithIsometricProjection(int NewLayer);
    // Keeps the world position grabbed at the reference point under the mouse while dragging.
    Q_INVOKABLE void moveDistanceRelativeToReferencePoint(const QPoint& Distance);
    // Centres once the view had a chance to learn its size.
    Q_INVOKABLE void centerAtSubfieldCoordinateDelayed(
        marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pCoordinate);

public Q_SLOTS:
    void onTopLeftCoordinateChanged();

Q_SIGNALS:
    void cameraViewportChanged();

private:
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> m_pTopLeftCoordinate;
};

// The floor-shifted position of (x, y) on floor z when the same screen spot is shown on floor
// `newFloor`: whole fields move by the floor difference, the part within the field stays.
int projectSubfieldToFloor(int subfield, int floor, int newFloor);

}  // namespace marok::qmlcomponents
