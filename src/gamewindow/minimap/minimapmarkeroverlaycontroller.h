#pragma once

#include "gamewindow/sidebar/sidebarpanelcontrollerbase.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QPointer>

#include <cstddef>
#include <memory>
#include <unordered_map>

class QQmlComponent;
class QQuickItem;

namespace marok::minimap {

class TMinimapMarkerController;
class TMinimapMarkerRenderProvider;
class TMinimapVisibleArea;

// The sidebar minimap's markers as items over it: one controller per visible marker, kept by its
// field across updates, so that panning only moves items and only new markers create one.
class TMinimapMarkerOverlayController : public marok::gamewindow::TSidebarPanelControllerBase
{
    Q_OBJECT

public:
    // Throws std::runtime_error (logged first) when the marker's QML fails to load.
    TMinimapMarkerOverlayController(QQuickItem* pOverlayItem,
                                    std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
                                    std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    ~TMinimapMarkerOverlayController() override;

    std::size_t markerCount() const { return m_controllers.size(); }
    // Null for a field without a shown marker.
    TMinimapMarkerController* controllerAt(const marok::worldmap::TWorldMapCoordinate& coordinate) const;

public Q_SLOTS:
    void update();
    void refreshMinimapMarkers();

private:
    struct TCoordinateHash
    {
        std::size_t operator()(const marok::worldmap::TWorldMapCoordinate& coordinate) const;
    };
    using TControllers = std::unordered_map<marok::worldmap::TWorldMapCoordinate,
                                            std::shared_ptr<TMinimapMarkerController>, TCoordinateHash>;

    QPointer<QQuickItem> m_pOverlayItem;
    std::shared_ptr<TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    TControllers m_controllers;
    std::shared_ptr<QQmlComponent> m_pMarkerComponent;
};

}  // namespace marok::minimap
