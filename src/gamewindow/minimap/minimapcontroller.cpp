// The minimap panel's bindings: the session, the storages and the panel item, and the refresh
// that keeps the map, its crosshair and its markers in step with them.
#include "gamewindow/minimap/minimapcontroller.h"

#include "creatures/creature.h"
#include "game/igamesession.h"
#include "gamewindow/minimap/minimapmarkeroverlaycontroller.h"
#include "gamewindow/minimap/minimapquickitem.h"
#include "minimap/minimapgameactionprovider.h"
#include "minimap/minimapmarkerrenderprovider.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaprenderprovider.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"
#include "worldmap/ambientlightstorage.h"

#include <QDebug>
#include <QQuickItem>

#include <cmath>
#include <exception>

namespace marok::gamewindow {

namespace minimapcontroller_detail {

// A field whose colour has full blue (water and the like) gets the dark crosshair.
constexpr int MINIMAP_CROSSHAIR_DARK_BLUE = 255;

}  // namespace minimapcontroller_detail

const worldmap::TWorldMapCoordinate TMinimapController::START_CENTRE(32369, 32215, 7);

// The visible area exists from here on, so the methods below use it without a null check.
// Storages, session and panel item arrive later through their own calls, and the refresh tests for
// them.
TMinimapController::TMinimapController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
    : m_pMouseMapper(std::move(pMouseMapper))
    , m_pVisibleArea(std::make_shared<minimap::TMinimapVisibleArea>())
    , m_pGameActionProvider(std::make_shared<minimap::TMinimapGameActionProvider>())
{
    // The panel can be bound and refreshed before any player is known, so the view needs a centre
    // and a floor from the start.
    m_pVisibleArea->setCenter(START_CENTRE);
}

// QObject would drop the connections too, but only after the members are gone. Cutting them first
// keeps a late signal from reaching a slot that uses those members.
TMinimapController::~TMinimapController()
{
    disconnect(m_playerConnection);
    m_SessionConnections.disconnectAll();
    m_storageConnections.disconnectAll();
    m_ItemConnections.disconnectAll();
    m_pMarkerOverlay.reset();
}

// The floor is kept in the visible area alone, so the property can't differ from what the map
// shows.
int TMinimapController::currentLayer() const
{
    return m_pVisibleArea->getFloor();
}

// Null before a player is followed, after the session is cleared and once the creature is
// destroyed. The returned pointer keeps the creature alive while the caller works with it.
std::shared_ptr<creatures::TCreature> TMinimapController::playerCreature() const
{
    return m_pPlayerCreature.lock();
}

// Cuts the ties to the earlier session before taking anything from the new one, so its signals no
// longer reach this panel. Null means the session ended: the tiles are saved and the player is
// forgotten.
void TMinimapController::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    disconnect(m_playerConnection);
    m_pAmbientLightStorage.reset();
    m_pGameSession = pGameSession;
    if (pGameSession) {
        m_pAmbientLightStorage = pGameSession->getAmbientLightStorage();
        if (m_pAmbientLightStorage) {
            // Both signals must have the same pointer type, or the braced list would not compile.
            for (const auto signal : {&worldmap::TAmbientLightStorage::normalizedMarokTimeOfDayWasChanged,
                                      &worldmap::TAmbientLightStorage::interpolatedMarokTimeOfDayChanged})
                m_SessionConnections.addConnection(
                    connect(m_pAmbientLightStorage.get(), signal, this, &TMinimapController::updateTimeDisplay));
        }
        // The player may be there before the session is handed over, in which case it is followed
        // at once. Otherwise the session's signal delivers it later.
        if (auto pPlayer = pGameSession->getPlayerCreature().lock())
            followPlayerCreature(pPlayer);
        else
            m_SessionConnections.addConnection(connect(pGameSession.get(),
                                                       &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                                                       &TMinimapController::followPlayerCreature));
    } else {
        // The tiles go to disk; the next character's map loads afresh.
        if (m_pTileStorage)
            m_pTileStorage->saveAllTilesToDisk();
        // Something else may still hold the creature; without the reset the old character's
        // crosshair would survive the next refresh.
        m_pPlayerCreature.reset();
    }
    m_pVisibleArea->setGameSession(pGameSession);
    // After a null session there is no light storage, so this returns early and the last time
    // stays.
    updateTimeDisplay();
}

// Drops the earlier player's connection first, or the moves of two creatures would both pull the
// view. An expired pointer leaves nobody followed. The view itself stays put until the creature
// reports a position.
void TMinimapController::followPlayerCreature(std::weak_ptr<creatures::TCreature> pPlayer)
{
    disconnect(m_playerConnection);
    m_pPlayerCreature = pPlayer;
    const auto pCreature = pPlayer.lock();
    if (!pCreature)
        return;
    // Queued: the map follows once the move that announced it is complete.
    m_playerConnection = connect(pCreature.get(), &creatures::TCreature::positionWasUpdated, this,
                                 &TMinimapController::onPlayerPositionChanged, Qt::QueuedConnection);
}

// A null tile or marker storage keeps the one already held, while the static data is replaced even
// by null. For markers, setPanelQuickItem has to come first, because the overlay item is looked up
// here. The map itself works in either order: whichever call comes second gives the render
// provider to the item.
void TMinimapController::setMinimapStorages(
    std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage)
{
    m_storageConnections.disconnectAll();
    if (pTileStorage) {
        m_pTileStorage = std::move(pTileStorage);
        m_pRenderProvider = std::make_shared<minimap::TMinimapRenderProvider>(m_pTileStorage, m_pVisibleArea);
        if (m_pMinimapItem)
            m_pMinimapItem->setRenderProviderAndVisibleArea(m_pRenderProvider, m_pVisibleArea);
        m_storageConnections.addConnection(connect(m_pTileStorage.get(),
                                                   &minimap::TMinimapTileStorage::minimapTileChanged, this,
                                                   &TMinimapController::onMinimapDataChanged));
        // The corners are read when the signal arrives, so the reload covers what is visible then,
        // not what was visible when connecting.
        m_storageConnections.addConnection(
            connect(m_pTileStorage.get(), &minimap::TMinimapTileStorage::reloadVisibleMinimap, this, [this] {
                m_pTileStorage->reloadTilesOfArea(m_pVisibleArea->getTopLeft(), m_pVisibleArea->getBottomRight());
            }));
    }
    if (pMarkerStorage) {
        m_pMarkerStorage = std::move(pMarkerStorage);
        m_pMarkerRenderProvider = std::make_shared<minimap::TMinimapMarkerRenderProvider>(m_pVisibleArea,
                                                                                          m_pMarkerStorage);
        // The old overlay was built on the previous marker provider. It goes first, so none is
        // left over when no overlay item is found.
        m_pMarkerOverlay.reset();
        QQuickItem* pOverlayItem = panelQuickItem()
            ? panelQuickItem()->findChild<QQuickItem*>(QStringLiteral("minimapMarkerOverlay"))
            : nullptr;
        if (pOverlayItem != nullptr) {
            // The overlay logged why its marker view failed; the map goes on without markers.
            try {
                // If the constructor throws, the pointer stays null and the refresh skips the
                // overlay.
                m_pMarkerOverlay = std::make_unique<minimap::TMinimapMarkerOverlayController>(
                    pOverlayItem, m_pMarkerRenderProvider, m_pVisibleArea);
            } catch (const std::exception& error) {
                qWarning() << "The minimap shows no markers:" << error.what();
            }
        }
        m_storageConnections.addConnection(connect(m_pMarkerStorage.get(),
                                                   &minimap::TMinimapMarkerStorage::markersChanged, this,
                                                   &TMinimapController::onMinimapDataChanged));
    }
    m_pStaticDataStorage = std::move(pStaticDataStorage);
    updateMinimapVisibleAreaFromQuickitemSize();
    onMinimapDataChanged();
}

// Binds a new item, or unbinds on null. The children are found by object name, so "minimap" and
// "timedisplay" must match the names in QML; a missing one gives a null pointer that later steps
// skip.
void TMinimapController::setPanelQuickItem(QQuickItem* pPanelQuickItem)
{
    TGameActionPanelController::setPanelQuickItem(pPanelQuickItem);
    m_ItemConnections.disconnectAll();
    m_pMinimapItem = pPanelQuickItem
        ? pPanelQuickItem->findChild<minimap::TMinimapQuickItem*>(QStringLiteral("minimap"))
        : nullptr;
    m_pTimeDisplayItem = pPanelQuickItem ? pPanelQuickItem->findChild<QQuickItem*>(QStringLiteral("timedisplay"))
                                         : nullptr;
    if (m_pMinimapItem) {
        // A resize in both directions sends both signals and so refreshes twice.
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            m_ItemConnections.addConnection(connect(m_pMinimapItem.data(), signal, this,
                                                    &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
        if (m_pRenderProvider)
            m_pMinimapItem->setRenderProviderAndVisibleArea(m_pRenderProvider, m_pVisibleArea);
    }
    updateMinimapVisibleAreaFromQuickitemSize();
}

// Lets go of everything inside the panel before the base class takes its turn, so no resize signal
// or overlay touches items on their way out. Storages, providers and the visible area stay for the
// next panel.
void TMinimapController::destroyPanelQuickItem()
{
    m_ItemConnections.disconnectAll();
    m_pMinimapItem = nullptr;
    m_pTimeDisplayItem = nullptr;
    m_pMarkerOverlay.reset();
    TGameActionPanelController::destroyPanelQuickItem();
}

// Fractions of a pixel are cut off, so a width of 180.9 counts as 180. Without an item the
// viewport keeps its size, but the refresh still runs.
void TMinimapController::updateMinimapVisibleAreaFromQuickitemSize()
{
    if (m_pMinimapItem) {
        // Keep the centre: the area grows and shrinks around what the user looks at.
        const worldmap::TWorldMapCoordinate centre = m_pVisibleArea->getCenter();
        m_pVisibleArea->setViewportSize(static_cast<int>(m_pMinimapItem->width()),
                                        static_cast<int>(m_pMinimapItem->height()));
        m_pVisibleArea->setCenter(centre);
    }
    onMinimapDataChanged();
}

// Changes of tiles, markers, size, floor and player position all end here. The tile storage learns
// the area before updateCrosshair reads its tiles, and the crosshair is set before the repaint is
// requested.
void TMinimapController::onMinimapDataChanged()
{
    if (m_pTileStorage)
        m_pTileStorage->updateVisibleArea(m_pVisibleArea->getTopLeft(), m_pVisibleArea->getExtent());
    updateCrosshair();
    repaintMinimap();
    if (m_pMarkerOverlay)
        m_pMarkerOverlay->update();
    updateMouseCursor();
    Q_EMIT currentLayerChanged();
}

// Shows the crosshair only when the view is on the player's floor: with the player on 7 and the
// view on 6 it is hidden. Whether the field lies within the visible part is not tested, so the
// pixel can fall outside the item.
void TMinimapController::updateCrosshair()
{
    namespace detail = minimapcontroller_detail;
    bool visible = false;
    if (const auto pPlayer = playerCreature()) {
        m_lastPlayerPosition = pPlayer->getPosition();
        visible = m_pVisibleArea->getFloor() == m_lastPlayerPosition.z;
        if (visible && m_pMinimapItem) {
            const QPoint pixel = m_pVisibleArea->mapFromWorld(m_lastPlayerPosition.x, m_lastPlayerPosition.y);
            m_pMinimapItem->setProperty("crosshairX", pixel.x());
            m_pMinimapItem->setProperty("crosshairY", pixel.y());
        }
        bool dark = false;
        if (m_pTileStorage) {
            // Tiles are keyed by their origin, so the player's field is first mapped to the origin
            // of its tile. A tile that is absent or held as null leaves the crosshair light.
            const auto& tiles = m_pTileStorage->getTiles();
            const auto found = tiles.find(minimap::TMinimapTileStorage::tileOrigin(m_lastPlayerPosition));
            if (found != tiles.end() && found->second)
                dark = found->second->getColor(m_lastPlayerPosition).blue() == detail::MINIMAP_CROSSHAIR_DARK_BLUE;
        }
        if (m_pMinimapItem)
            m_pMinimapItem->setProperty("crosshairIsDark", dark);
    }
    // Written without a player too; otherwise the last character's crosshair would remain on the
    // map.
    if (m_pMinimapItem)
        m_pMinimapItem->setProperty("crosshairVisible", visible);
}

// Only schedules the painting for the next frame, so several refreshes in a row cost little.
void TMinimapController::repaintMinimap()
{
    if (m_pMinimapItem)
        m_pMinimapItem->update();
}

// The call arrives queued, so the creature may be gone by now and the move is then dropped. Any
// position other than the current centre pulls the view back to the player, undoing a scroll.
void TMinimapController::onPlayerPositionChanged(worldmap::TWorldMapCoordinate position)
{
    if (!playerCreature())
        return;
    if (position == m_pVisibleArea->getCenter())
        return;
    m_lastPlayerPosition = position;
    m_pVisibleArea->setCenter(position);
    onMinimapDataChanged();
}

// Moves the visible area but starts no refresh, unlike onPlayerPositionChanged.
void TMinimapController::centreOnPlayer()
{
    const auto pPlayer = playerCreature();
    if (!pPlayer)
        return;
    m_lastPlayerPosition = pPlayer->getPosition();
    if (m_lastPlayerPosition != m_pVisibleArea->getCenter())
        m_pVisibleArea->setCenter(m_lastPlayerPosition);
}

// The early return also stops a loop: the refresh emits currentLayerChanged, and a QML handler
// that writes the same layer back ends here.
void TMinimapController::setCurrentLayer(int layer)
{
    if (layer == m_pVisibleArea->getFloor())
        return;
    m_pVisibleArea->setFloor(layer);
    onMinimapDataChanged();
    Q_EMIT currentLayerChanged();
}

// Keeps the fraction of the day: 1.25 becomes 0.25, and -0.25 becomes 0.75 because floor rounds
// down. An infinite or NaN time counts as 0.0, since the subtraction would yield NaN.
void TMinimapController::updateTimeDisplay()
{
    if (!m_pTimeDisplayItem || !m_pAmbientLightStorage)
        return;
    // The interpolated time grows past a day until the server's next announcement.
    const double timeOfDay = m_pAmbientLightStorage->getInterpolatedTimeOfDay();
    m_timeOfDayNormalized = std::isfinite(timeOfDay) ? timeOfDay - std::floor(timeOfDay) : 0.0;
    Q_EMIT timeOfDayChanged();
}

}  // namespace marok::gamewindow
