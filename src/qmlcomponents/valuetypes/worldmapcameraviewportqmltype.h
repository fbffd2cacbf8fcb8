/*
 * Lets QML own and steer one camera by wrapping a single renderer viewport held by value. Zoom,
 * size and floors are read straight from that viewport, so there is no second copy of them to keep
 * in step. Positions and volumes leave as separate QML objects instead, while C++ code can take
 * the whole viewport by reference. Every property names the same notify signal, so one emission
 * refreshes bindings on all of them, whichever part of the camera changed.
 */
#pragma once

#include "renderer/worldmapcameraviewport.h"

#include <QObject>
#include <QPoint>
#include <QSize>

namespace marok::qmlcomponents {

class TWorldMapCoordinateQmlType;
class TWorldMapCuboidQmlType;
class TWorldMapSubfieldCoordinateQmlType;

// A camera viewport that QML makes and drives: its zoom, size, position and floors, and the
// conversions between view pixels and map positions. Every object it answers is new and
// JavaScript-owned.
class TWorldMapCameraViewportQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float scaleFactor READ getScaleFactor WRITE setScaleFactor NOTIFY viewportChanged FINAL)
    Q_PROPERTY(QSize size READ getSize WRITE setSize NOTIFY viewportChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerSubfieldCoordinate READ
                   getCenterSubfieldCoordinate WRITE setCenterSubfieldCoordinate NOTIFY viewportChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerLayerTopLeftSubfieldCoordinate READ
                   getCenterLayerTopLeftSubfieldCoordinate NOTIFY viewportChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerLayerBottomRightSubfieldCoordinate READ
                   getCenterLayerBottomRightSubfieldCoordinate NOTIFY viewportChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TWorldMapCuboidQmlType* volume READ getVolume NOTIFY viewportChanged FINAL)
    Q_PROPERTY(int topLayer READ getTopLayer WRITE setTopLayer NOTIFY viewportChanged FINAL)
    Q_PROPERTY(int bottomLayer READ getBottomLayer WRITE setBottomLayer NOTIFY viewportChanged FINAL)

public:
    explicit TWorldMapCameraViewportQmlType(QObject* pParent = nullptr);
    ~TWorldMapCameraViewportQmlType() override;

    // The reference points into this object, so it is good only while the QML object lives. It is
    // const: C++ callers can read the camera here but change it only through the methods below,
    // which can announce the change.
    const renderer::TWorldMapCameraViewport& getViewport() const { return m_viewport; }

    float getScaleFactor() const { return m_viewport.getZoomFactor(); }
    void setScaleFactor(float scaleFactor);
    QSize getSize() const { return QSize(m_viewport.getViewWidth(), m_viewport.getViewHeight()); }
    // A size without area is stored as (0, 0).
    void setSize(const QSize& size);
    // The result belongs to JavaScript, so C++ code should use it at once and not keep the
    // pointer: the garbage collector may delete it when no script refers to it.
    TWorldMapSubfieldCoordinateQmlType* getCenterSubfieldCoordinate() const;
    // QML hands object types over as pointers, so null is a possible argument here and in the
    // conversions below.
    void setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate);
    // The two corners and the volume have no WRITE accessor: QML can bind to them but not assign
    // them.
    TWorldMapSubfieldCoordinateQmlType* getCenterLayerTopLeftSubfieldCoordinate() const;
    TWorldMapSubfieldCoordinateQmlType* getCenterLayerBottomRightSubfieldCoordinate() const;
    TWorldMapCuboidQmlType* getVolume() const;
    // Layers are floors counted downwards, so the top layer is the smallest floor number. With
    // floors 5 to 7 in view, topLayer is 5 and bottomLayer is 7.
    int getTopLayer() const { return m_viewport.getMinimumFloor(); }
    void setTopLayer(int layer);
    int getBottomLayer() const { return m_viewport.getMaximumFloor(); }
    void setBottomLayer(int layer);

    Q_INVOKABLE marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* convertToWorldMapSubfieldCoordinate(
        const QPoint& StretchedPixelCoordinate) const;
    // (-1, -1) without a coordinate.
    Q_INVOKABLE QPoint convertCoordinateToStretchedPixelCoordinate(
        marok::qmlcomponents::TWorldMapCoordinateQmlType* WorldMapCoordinate) const;
    Q_INVOKABLE QPoint convertSubfieldCoordinateToStretchedPixelCoordinate(
        marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* WorldMapSubfieldCoordinate) const;
    Q_INVOKABLE void zoomAtPoint(float ScaleFactor, const QPoint& StretchedPixelCoordinate);
    // Moves the camera so that the position shows at the view pixel.
    Q_INVOKABLE void moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
        marok::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* WorldMapSubfieldCoordinate,
        const QPoint& PixelCoordinate);
    Q_INVOKABLE void translateToLayer(int NewLayer);
    Q_INVOKABLE void setAdditionalColumnsAndRows(int AdditionalColumsLeft, int AdditionalColumsRight,
                                                 int AdditionalRowsTop, int AdditionalRowsBottom);

public Q_SLOTS:
    void onViewportChanged();

Q_SIGNALS:
    // The only notification for the properties. A change to the viewport that does not lead to
    // this signal leaves QML bindings showing the old values.
    void viewportChanged();

private:
    // Answers a plain value, so C++ code can work out a position without making a JavaScript-owned
    // object for it.
    worldmap::TWorldMapSubfieldCoordinate subfieldCoordinateAtPoint(const QPoint& point) const;
    QPoint mapFromView(const QPoint& point) const;

    // The state behind the inline getters above. Being a value and not a pointer, it gives each
    // QML object its own camera.
    renderer::TWorldMapCameraViewport m_viewport;
};

}  // namespace marok::qmlcomponents
