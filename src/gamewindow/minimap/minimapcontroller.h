/*
 * Ties a game session, the map storages and a QML panel together through one visible area, which
 * decides what part of the map is shown. The three come in separate calls and can be replaced or
 * missing, so the state built from them may be null. Changes lead to onMinimapDataChanged, which
 * brings tiles, crosshair, markers and cursor in line with the area. Storages and panel item have
 * connection sets of their own, apart from session and player, so replacing one leaves the rest
 * connected.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "gamewindow/sidebar/gameactionpanelcontroller.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QPointer>

#include <limits>
#include <memory>

class QQuickItem;

namespace marok::creatures {
class TCreature;
}
namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}
namespace marok::minimap {
class TMinimapGameActionProvider;
class TMinimapMarkerOverlayController;
class TMinimapMarkerRenderProvider;
class TMinimapMarkerStorage;
class TMinimapQuickItem;
class TMinimapRenderProvider;
class TMinimapTileStorage;
class TMinimapVisibleArea;
}  // namespace marok::minimap
namespace marok::worldmap {
class TAmbientLightStorage;
}

namespace marok::gamewindow {

// The minimap panel: the automap around the player with its crosshair, markers, compass rose,
// zoom and floor controls. It owns the visible area and follows the player's moves; the user can
// scroll away until the player moves again.
class TMinimapController : public TGameActionPanelController
{
    Q_OBJECT
    Q_PROPERTY(int currentLayer READ currentLayer WRITE setCurrentLayer NOTIFY currentLayerChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)

public:
    // Where the view is centred from construction until something moves it.
    static const marok::worldmap::TWorldMapCoordinate START_CENTRE;
    static constexpr double CYCLOPEDIA_MAP_SCALE = 0.0625;
    static constexpr int CYCLOPEDIA_MAP_TAB = 4;
    // Fields a scroll moves at zoom factor 1.
    static constexpr double SCROLL_FIELDS_AT_FACTOR_ONE = 12.0;

    // The mapper defaults to null, so code that uses it has to allow for that.
    explicit TMinimapController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper = {});
    // Defined in the .cpp, because the unique_ptr can delete the marker overlay only where its
    // full type is known and here it is merely declared.
    ~TMinimapController() override;

    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override
    {
        setGameSession(pGameSession);
    }
    void setMinimapStorages(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                            std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
                            std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage);
    void setPanelQuickItem(QQuickItem* pPanelQuickItem) override;
    void destroyPanelQuickItem() override;

    // Null until setMinimapStorages has received one. The reference is to the member itself, so a
    // later call changes what the caller sees; copy the pointer to keep a storage.
    const std::shared_ptr<minimap::TMinimapTileStorage>& tileStorage() const { return m_pTileStorage; }
    const std::shared_ptr<minimap::TMinimapMarkerStorage>& markerStorage() const { return m_pMarkerStorage; }
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& staticDataStorage() const
    {
        return m_pStaticDataStorage;
    }
    // The render providers and the marker overlay share this very object. After changing it, call
    // onMinimapDataChanged to bring the panel in step.
    minimap::TMinimapVisibleArea& visibleArea() const { return *m_pVisibleArea; }
    // Null when the panel had no overlay item, when building the overlay failed and after
    // destroyPanelQuickItem.
    minimap::TMinimapMarkerOverlayController* markerOverlay() const { return m_pMarkerOverlay.get(); }
    // Fields a rose click, hotkey or arrow moves at the current zoom.
    int scrollStep() const;

    int currentLayer() const;
    // A fraction of the day, so 0.5 is half of it. It is 0.0 until the first update.
    double timeOfDayNormalized() const { return m_timeOfDayNormalized; }

Q_SIGNALS:
    // Sent by each refresh, so it doesn't prove that the floor number differs.
    void currentLayerChanged();
    void timeOfDayChanged();

public Q_SLOTS:
    void updateMinimapVisibleAreaFromQuickitemSize();
    // By value, as the call is queued and Qt has to hold a copy of the position until it is
    // delivered.
    void onPlayerPositionChanged(marok::worldmap::TWorldMapCoordinate position);
    void onMinimapDataChanged();
    void onZoomOutButtonClicked();
    void onZoomInButtonClicked();
    void onCyclopediaMapButtonClicked();
    void onMoveUpButtonClicked();
    void onMoveDownButtonClicked();
    void onCenterButtonClicked();
    void emulateClickOnAutomapRose();
    void onMinimapRoseButtonClicked(int offsetX, int offsetY);
    void onMinimapDragged(int deltaX, int deltaY);
    void onMinimapClick(int x, int y, int button, int modifiers);
    void onMinimapMouseMoved(int x, int y);
    void onMinimapMarkerClick(QObject* pMarkerInfo, int button, int modifiers);
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction) override;
    void updateMouseCursor();
    void updateTimeDisplay();
    void setCurrentLayer(int layer);

private:
    std::shared_ptr<creatures::TCreature> playerCreature() const;
    void followPlayerCreature(std::weak_ptr<creatures::TCreature> pPlayer);
    // Re-centres on the player's position unless the view is already centred there.
    void centreOnPlayer();
    void scrollBy(int fieldsX, int fieldsY);
    void updateCrosshair();
    // The mapper's pick among the candidates: a context menu of the listed types, or published.
    void resolveMinimapClick(const gameactions::TGameActions& candidates, const std::vector<int>& menuTypes, int button,
                             int modifiers);
    void repaintMinimap();

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<minimap::TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<minimap::TMinimapGameActionProvider> m_pGameActionProvider;
    // Weak, so the panel doesn't keep a creature alive that the game has dropped; go through
    // playerCreature() to use it.
    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;
    // Overwritten from the creature itself whenever the crosshair is updated.
    marok::worldmap::TWorldMapCoordinate m_lastPlayerPosition;
    // QPointer turns null by itself when the item is deleted, which the null checks before its use
    // rely on.
    QPointer<minimap::TMinimapQuickItem> m_pMinimapItem;
    QPointer<QQuickItem> m_pTimeDisplayItem;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTileStorage;
    // Built over one tile storage and the visible area, so a new storage needs a new provider.
    std::shared_ptr<minimap::TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<minimap::TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::unique_ptr<minimap::TMinimapMarkerOverlayController> m_pMarkerOverlay;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
    int m_lastMouseX = 0;
    int m_lastMouseY = 0;
    // NaN equals nothing, not even itself, so testing for this start value takes std::isnan rather
    // than a comparison.
    double m_roseFractionX = std::numeric_limits<double>::quiet_NaN();
    double m_roseFractionY = std::numeric_limits<double>::quiet_NaN();
    double m_timeOfDayNormalized = 0.0;
    float m_dragRemainderX = 0.0f;
    float m_dragRemainderY = 0.0f;
    ::shared::TQtConnectionManager m_SessionConnections;
    // The player's moves; one player at a time.
    QMetaObject::Connection m_playerConnection;
    ::shared::TQtConnectionManager m_storageConnections;
    ::shared::TQtConnectionManager m_ItemConnections;
};

}  // namespace marok::gamewindow
