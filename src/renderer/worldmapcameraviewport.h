#pragma once

#include "shared/geometry/worldmapcuboid.h"
#include "shared/geometry/worldmapextent.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>

namespace marok::renderer {

// The camera of a world-map view: its pixel size, zoom, position and visible floors, the view
// matrix from world pixels to screen pixels, and the part of the map the view shows. Floor z
// is drawn shifted by 32 pixels per floor, so its point (x, y) sits at (x + 32 z, y + 32 z).
class TWorldMapCameraViewport : public QObject
{
    Q_OBJECT

public:
    static constexpr int LOWEST_FLOOR = 0;
    static constexpr int HIGHEST_FLOOR = 15;

    explicit TWorldMapCameraViewport(QObject* pParent = nullptr);
    ~TWorldMapCameraViewport() override;

    float getZoomFactor() const { return m_zoomFactor; }
    // A zoom factor of 0 or below is ignored: the transform divides by it.
    void setZoomFactor(float zoomFactor);
    int getViewWidth() const { return m_viewWidth; }
    int getViewHeight() const { return m_viewHeight; }
    void setViewSize(int width, int height);
    const QMatrix4x4& getViewMatrix() const { return m_viewMatrix; }
    const marok::worldmap::TWorldMapSubfieldCoordinate& getCameraPosition() const { return m_cameraPosition; }
    int getMinimumFloor() const { return m_minimumFloor; }
    int getMaximumFloor() const { return m_maximumFloor; }
    // Fields by which the visible area reaches beyond the screen edges.
    void setMargins(int left, int right, int top, int bottom);

    void updateTransform();
    // z is kept within the floor range; the same position again changes nothing.
    void setCameraPosition(int x, int y, int z);
    // Both limited to 0..15, the maximum at least the minimum; announces a change in any case.
    void setFloorRange(int minimumFloor, int maximumFloor);
    // Changes the zoom and keeps the world point under `screenPoint` in place.
    void zoomAroundPoint(float zoomFactor, const QPoint& screenPoint);

    marok::worldmap::TWorldMapExtent getVisibleExtent() const;
    // The default cuboid when the visible part is no valid cuboid.
    marok::worldmap::TWorldMapCuboid getVisibleCuboid() const;

Q_SIGNALS:
    void viewportChanged();

private:
    QPoint visibleTopLeftField() const;

    float m_zoomFactor = 1.0f;
    int m_viewWidth = -1;
    int m_viewHeight = -1;
    QMatrix4x4 m_viewMatrix;
    marok::worldmap::TWorldMapSubfieldCoordinate m_cameraPosition;
    int m_minimumFloor = LOWEST_FLOOR;
    int m_maximumFloor = HIGHEST_FLOOR;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    int m_topMargin = 0;
    int m_bottomMargin = 0;
};

}  // namespace marok::renderer
