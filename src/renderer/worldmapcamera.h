#pragma once

#include "shared/geometry/worldmapcuboid.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include <QRect>

namespace marok::renderer {

// Maps between world-map pixels and the pixels of a view; the view shows the world from its
// top-left subfield coordinate on, zoomed by the scale factor. A world pixel of floor z lies
// 32 * z pixels right of and below the same pixel of floor 0, so (x, y, z) of a subfield
// coordinate is world pixel (x + 32 z, y + 32 z). Points map with halves rounded upwards.
class TWorldMapCamera : public QObject
{
    Q_OBJECT

public:
    explicit TWorldMapCamera(QObject* pParent = nullptr);
    ~TWorldMapCamera() override;

    virtual marok::worldmap::TWorldMapSubfieldCoordinate getTopLeftSubfieldCoordinate() const
    {
        return m_topLeftSubfieldCoordinate;
    }
    // Moving the camera announces a changed viewport; setting the same position again does not.
    virtual void setTopLeftSubfieldCoordinate(const marok::worldmap::TWorldMapSubfieldCoordinate& coordinate);

    // World pixels to view pixels, scale included.
    const QMatrix4x4& getViewMatrix() const { return m_viewMatrix; }
    // The same without the scale.
    const QMatrix4x4& getTranslationMatrix() const { return m_translationMatrix; }

    // The view point about which zooming keeps the world in place.
    QPoint getReferencePoint() const { return m_referencePoint; }
    void setReferencePoint(const QPoint& referencePoint) { m_referencePoint = referencePoint; }
    // Kept for whoever drags the view; the camera itself does not read it.
    marok::worldmap::TWorldMapSubfieldCoordinate getReferenceSubfieldCoordinate() const
    {
        return m_referenceSubfieldCoordinate;
    }
    void setReferenceSubfieldCoordinate(const marok::worldmap::TWorldMapSubfieldCoordinate& coordinate)
    {
        m_referenceSubfieldCoordinate = coordinate;
    }

    float getScaleFactor() const { return m_scaleFactor; }
    // Zooms about the reference point. A factor that is 0, negative or not finite is ignored
    // (and logged once per camera): the view matrix must stay invertible, since view points
    // are mapped back through its inverse.
    void setScaleFactor(float scaleFactor);

    // -1 until the view reports its size.
    int getViewportWidth() const { return m_viewportWidth; }
    int getViewportHeight() const { return m_viewportHeight; }
    bool isGeometryInitialized() const { return m_geometryInitialized; }
    // The view's size in whole pixels; the first call announces that the geometry is known.
    void setViewportSize(int width, int height);

    // Rebuilds both matrices from the top-left coordinate and the scale; announces a change
    // only when a matrix changed.
    void updateTransformations();

    // The subfield coordinate on the camera's floor under a view pixel.
    marok::worldmap::TWorldMapSubfieldCoordinate subfieldCoordinateAtPoint(const QPoint& point) const;
    // Moves the camera so that the world position appears at the view pixel.
    void moveSubfieldCoordinateToPoint(const marok::worldmap::TWorldMapSubfieldCoordinate& coordinate,
                                       const QPoint& point);
    // Shows the world position at the view's centre. Callers queue it until the view has its
    // size.
    void centerOnSubfieldCoordinate(const marok::worldmap::TWorldMapSubfieldCoordinate& coordinate);

    // The fields of the camera's floor the view shows, from the field at the top-left corner
    // to the one under the bottom-right corner (exclusive).
    marok::worldmap::TWorldMapCuboid getVisibleCuboid() const;
    // The same screen area as fields of the ground floor.
    marok::worldmap::TWorldMapCuboid getVisibleCuboidAtGroundLevel() const;
    // The view rectangle that a cuboid covers. Every floor of a cuboid covers the same screen
    // area (its fields lean with the perspective), the one of its first floor.
    QRect mapWorldMapAreaToRect(const marok::worldmap::TWorldMapCuboid& cuboid) const;

Q_SIGNALS:
    void cameraViewportChanged();
    void geometryIntialized();

private:
    // The world pixel under a view pixel.
    QPoint mapFromView(const QPoint& point) const;

    QMatrix4x4 m_viewMatrix;
    QMatrix4x4 m_translationMatrix;
    marok::worldmap::TWorldMapSubfieldCoordinate m_topLeftSubfieldCoordinate;
    QPoint m_referencePoint;
    marok::worldmap::TWorldMapSubfieldCoordinate m_referenceSubfieldCoordinate;
    float m_scaleFactor = 1.0f;
    int m_viewportWidth = -1;
    int m_viewportHeight = -1;
    bool m_geometryInitialized = false;
    bool m_invalidScaleFactorLogged = false;
};

}  // namespace marok::renderer
