#pragma once

#include "shared/connections/qtconnectionmanager.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>

#include <memory>

namespace marok::config {
class ISidebarOptionsSource;
class TSidebarOptions;
}  // namespace marok::config

namespace marok::minimap {

class TMinimapTile;

// What the sidebar minimap shows: a rectangle of one floor at a zoom level, and the transform
// from world fields to the item's pixels. The zoom level is kept in the character's sidebar
// options. Emits nothing: whoever changes it asks for the repaint.
class TMinimapVisibleArea : public QObject
{
    Q_OBJECT

public:
    static constexpr float MIN_ZOOM_LEVEL = -1.0f;
    static constexpr float MAX_ZOOM_LEVEL = 2.0f;
    static constexpr int MIN_FLOOR = 0;
    static constexpr int MAX_FLOOR = 15;
    static constexpr int MAX_WORLD_COORDINATE = 65535;
    static constexpr int CONTAINS_MARGIN = 5;

    // Zoom 0, a 1 x 1 viewport, centred on (0, 0, 0).
    explicit TMinimapVisibleArea(QObject* pParent = nullptr);
    ~TMinimapVisibleArea() override;

    // An empty session drops the options and their connection.
    virtual void setGameSession(std::shared_ptr<marok::config::ISidebarOptionsSource> pGameSession);
    virtual marok::worldmap::TWorldMapCoordinate getCoordinate() const;
    virtual marok::worldmap::TWorldMapExtent getExtent() const;
    virtual void setCenter(const marok::worldmap::TWorldMapCoordinate& center);
    virtual marok::worldmap::TWorldMapCoordinate getCenter() const;
    virtual marok::worldmap::TWorldMapCoordinate getTopLeft() const;
    // The exclusive corner.
    virtual marok::worldmap::TWorldMapCoordinate getBottomRight() const;
    // A negative size counts as 0.
    virtual void setViewportSize(int width, int height);
    virtual bool intersectsTile(const TMinimapTile& tile) const;
    virtual bool containsWithMargin(const marok::worldmap::TWorldMapCoordinate& coordinate) const;
    // The top-left stays within 0 .. 65535 - extent.
    virtual void moveHorizontally(int dx);
    virtual void moveVertically(int dy);
    virtual void changeFloorBy(int dz);
    virtual int getFloor() const;
    virtual void setFloor(int z);
    virtual QMatrix4x4 getTransform() const;
    virtual void zoomIn();
    virtual void zoomOut();
    // Pixels per field: 2 to the power of the zoom level.
    virtual float getScale() const;
    virtual marok::worldmap::TWorldMapCoordinate mapToWorld(int px, int py) const;
    // The pixel of the field's centre.
    virtual QPoint mapFromWorld(int x, int y) const;

public Q_SLOTS:
    // Takes the zoom level from the sidebar options, limited to -1 .. 2 (0 for a value that is
    // not a number).
    virtual void restoreZoomLevelFromOptions();

private:
    void rebuildTransform();
    void recomputeExtent();
    void storeZoomLevelInOptions();
    static std::int32_t clampedMove(std::int32_t position, int delta, std::int32_t extent);

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<marok::config::ISidebarOptionsSource> m_pGameSession;
    std::shared_ptr<marok::config::TSidebarOptions> m_pSidebarOptions;
    marok::worldmap::TWorldMapCoordinate m_topLeft{0, 0, 0};
    marok::worldmap::TWorldMapExtent m_extent{1, 1, 1};
    float m_zoomLevel = 0.0f;
    int m_viewportWidth = 1;
    int m_viewportHeight = 1;
    QMatrix4x4 m_transform;
};

}  // namespace marok::minimap
