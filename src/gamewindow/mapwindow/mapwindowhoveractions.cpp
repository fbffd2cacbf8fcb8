/*
 * Keeps the game actions and the field under the pointer between frames and replaces them only
 * when the answer may differ. Signals from the session's map storage and message queue merely
 * clear a validity flag, so a burst of them costs one look at the next refresh. That refresh
 * compares the point, camera and viewport centre with the kept ones, reads what lies under the
 * point if needed, and rebuilds only when that content would give other actions.
 */
#include "gamewindow/mapwindow/mapwindowhoveractions.h"

#include "game/igamesession.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapgameactionprovider.h"
#include "renderer/worldmappicker.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

namespace marok::gamewindow {

std::optional<QPoint> worldMapPointOf(const renderer::TWorldMapCamera* pCamera, const QPoint& mapWindowPoint)
{
    if (pCamera == nullptr)
        return std::nullopt;
    bool invertible = false;
    // The view matrix leads from world-map pixels to window points, so its inverse leads back.
    // With a view that only scales by 2, window point (100, 40) becomes map pixel (50, 20).
    const QMatrix4x4 inverse = pCamera->getViewMatrix().inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    return inverse.map(mapWindowPoint);
}

TMapWindowHoverActions::TMapWindowHoverActions() = default;

TMapWindowHoverActions::~TMapWindowHoverActions() = default;

void TMapWindowHoverActions::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Without this, the storage and queue of the former session would go on invalidating the
    // answer, and setting the same session twice would double the connections.
    disconnect(m_fieldConnection);
    disconnect(m_volumeConnection);
    disconnect(m_messageConnection);
    m_pCamera = pGameSession ? pGameSession->getWorldMapCamera() : nullptr;
    m_pViewport = pGameSession ? pGameSession->getWorldMapViewport() : nullptr;
    m_pPicker = pGameSession ? pGameSession->getWorldMapPicker() : nullptr;
    m_pGameActionProvider = pGameSession ? pGameSession->getWorldMapGameActionProvider() : nullptr;
    if (const auto pStorage = pGameSession ? pGameSession->getWorldMapStorage() : nullptr) {
        m_fieldConnection = connect(pStorage.get(),
                                    &worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this,
                                    &TMapWindowHoverActions::invalidate);
        m_volumeConnection = connect(pStorage.get(), &worldmap::TWorldMapStorage::storedVolumeHasChanged, this,
                                     &TMapWindowHoverActions::invalidate);
    }
    if (const auto pQueue = pGameSession ? pGameSession->getProtocolMessageQueue() : nullptr)
        m_messageConnection = connect(pQueue.get(), &protocol::TProtocolMessageQueue::receivedMessage, this,
                                      &TMapWindowHoverActions::invalidate);
    // The old actions stay readable until the next refresh, which then cannot keep them.
    invalidate();
}

void TMapWindowHoverActions::invalidate()
{
    m_valid = false;
}

void TMapWindowHoverActions::refresh(const QPoint& mapWindowPoint, bool reachable, bool pictureChanged)
{
    // A missing camera or viewport counts as unchanged; gaining or losing one goes through
    // setGameSession, which clears m_valid.
    const bool placeKept = m_valid && mapWindowPoint == m_mapWindowPoint && reachable == m_reachable
        && (!m_pCamera || m_pCamera->getViewMatrix() == m_viewMatrix)
        && (!m_pViewport || m_pViewport->getCenterField() == m_centerField);
    m_rebuilt = false;
    // A creature walking under a resting pointer and the light going out change no field, but
    // they change the picture.
    m_keptUnlooked = placeKept && !pictureChanged;
    if (m_keptUnlooked)
        return;
    // These three are taken before the members are overwritten, since the comparison below needs
    // the former state.
    const bool wasValid = m_valid;
    const bool hadWorldPoint = m_worldPoint.has_value();
    worldmap::TWorldMapPointContent previous = std::move(m_content);
    m_valid = true;
    m_mapWindowPoint = mapWindowPoint;
    m_reachable = reachable;
    m_viewMatrix = m_pCamera ? m_pCamera->getViewMatrix() : QMatrix4x4();
    m_centerField = m_pViewport ? m_pViewport->getCenterField() : worldmap::TWorldMapCoordinate();
    m_worldPoint = reachable ? worldMapPointOf(m_pCamera.get(), mapWindowPoint) : std::nullopt;
    m_content = m_worldPoint && m_pGameActionProvider ? m_pGameActionProvider->getPointContent(*m_worldPoint)
                                                      : worldmap::TWorldMapPointContent();
    // The actions follow from what lies under the point, wherever in the field it is.
    m_rebuilt = !wasValid || hadWorldPoint != m_worldPoint.has_value()
        || !worldmap::TWorldMapGameActionProvider::giveSameGameActions(previous, m_content);
    // A pointer moved from (100, 40) to (102, 40) over the same content gets here with m_rebuilt
    // false: the point is updated, the actions and field stay.
    if (m_rebuilt)
        rebuild();
}

void TMapWindowHoverActions::rebuild()
{
    ++m_rebuildCount;
    m_actions.clear();
    // Set before the early return, so a point off the map leaves no stale field.
    m_field = worldmap::TWorldMapCoordinate(0, 0, 0);
    if (!m_worldPoint)
        return;
    if (m_pGameActionProvider)
        m_pGameActionProvider->fillGameActions(m_content, m_actions);
    // The picker is asked only when there is no action provider; with a provider whose content has
    // no pick, the field stays zero.
    if (m_content.pick)
        m_field = m_content.pick->pickedCoordinate;
    else if (!m_pGameActionProvider && m_pPicker)
        if (const auto picked = m_pPicker->pickField(m_worldPoint->x(), m_worldPoint->y()))
            m_field = picked->first;
}

}  // namespace marok::gamewindow
