/*
 * Keeps Qt Quick marker items over map fields, driven by the tutorial's game actions.
 * handleGameAction stores a field under its marker id, and update makes the missing items and then
 * moves and sizes them with the session's camera. Fields are stored even while there is no session
 * or parent item, and their items are made by the first update that finds both. m_items holds
 * plain pointers, so removeAllMarkers hands the items to the event loop and forgets them in one
 * go; setGameSession calls it before it takes over the next viewport and camera.
 */
#include "gamewindow/mapwindow/worldmaptutorialmarkeroverlaycontroller.h"

#include "game/igamesession.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/tutorialactions.h"
#include "qmlcomponents/quickitemfactory.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "renderer/worldmapcamera.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <stdexcept>

namespace marok::worldmap {

namespace {

const QUrl TUTORIAL_MARKER_URL(QStringLiteral("qrc:/qmlcomponents/MarokTutorialMarkerTemplate.qml"));
// Edge of a field in unscaled pixels, used for a marker's position as well as its size.
constexpr int MARKER_FIELD_SIZE = 32;

}  // namespace

TWorldMapTutorialMarkerOverlayController::TWorldMapTutorialMarkerOverlayController(QQuickItem* pParentItem)
    : m_pParentItem(pParentItem)
{
}

TWorldMapTutorialMarkerOverlayController::~TWorldMapTutorialMarkerOverlayController()
{
    m_items.clear();
    m_markers.clear();
}

void TWorldMapTutorialMarkerOverlayController::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The markers are the ended session's tutorial's; the next one places its own.
    removeAllMarkers();
    m_pViewport = pGameSession ? pGameSession->getWorldMapViewport() : nullptr;
    m_pCamera = pGameSession ? pGameSession->getWorldMapCamera() : nullptr;
}

QQuickItem* TWorldMapTutorialMarkerOverlayController::itemOf(int markerId) const
{
    const auto found = m_items.find(markerId);
    return found == m_items.end() ? nullptr : found->second;
}

void TWorldMapTutorialMarkerOverlayController::handleGameAction(
    std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The type id decides the static_cast below, so it has to belong to that one action class.
    if (pGameAction->getType() == gameactions::TGameActionAddGUITutorialMarker::TYPE_ID) {
        const auto* pAdd = static_cast<const gameactions::TGameActionAddGUITutorialMarker*>(pGameAction.get());
        const auto pLocation = pAdd->getLocation();
        // A location of another kind, or none at all, matches neither cast and stores nothing. A
        // known id gets its field overwritten, so its existing item moves and no second one is
        // made.
        if (const auto* pField = dynamic_cast<const gameactions::TLocationWorldMapCoordinateContext*>(pLocation.get()))
            m_markers[int(pAdd->getMarkerId())] = pField->coordinate();
        else if (const auto* pStack =
                     dynamic_cast<const gameactions::TLocationWorldMapCoordinateWithStackPositionContext*>(
                         pLocation.get()))
            m_markers[int(pAdd->getMarkerId())] = pStack->coordinate();
        update();
    } else if (pGameAction->getType() == gameactions::TGameActionRemoveAllTutorialMarkers::TYPE_ID) {
        removeAllMarkers();
    }
}

void TWorldMapTutorialMarkerOverlayController::removeAllMarkers()
{
    for (const auto& [id, pItem] : m_items) {
        // Gone from the next frame on, whenever the event loop deletes it.
        pItem->setVisible(false);
        pItem->deleteLater();
    }
    // The items may still exist until the event loop runs; dropping the pointers now keeps a
    // following update from touching them.
    m_items.clear();
    m_markers.clear();
}

void TWorldMapTutorialMarkerOverlayController::update()
{
    // The QPointer turns null once the parent item is destroyed, and then there is nothing to
    // place markers in.
    if (!m_pViewport || !m_pCamera || m_pParentItem.isNull())
        return;
    const float scale = m_pCamera->getScaleFactor();
    const QSizeF markerSize(MARKER_FIELD_SIZE * scale, MARKER_FIELD_SIZE * scale);
    for (const auto& [id, field] : m_markers) {
        // The floor shifts a field equally on both axes: field (100, 200, 7) lies at (32 * 107, 32
        // * 207) = (3424, 6624) before the view matrix is applied. At scale 1.5 its marker is 48
        // pixels wide.
        const QPointF position = m_pCamera->getViewMatrix().map(
            QPointF(MARKER_FIELD_SIZE * (field.x + field.z), MARKER_FIELD_SIZE * (field.y + field.z)));
        auto found = m_items.find(id);
        if (found == m_items.end()) {
            QQuickItem* pCreated = qmlcomponents::createQuickItem(TUTORIAL_MARKER_URL, qmlEngine(m_pParentItem),
                                                                  m_pParentItem, this);
            auto* pMarker = qobject_cast<qmlcomponents::TTutorialMarkerQuickItem*>(pCreated);
            // The item is not in m_items yet, so it must be disposed of here before the throw.
            if (pMarker == nullptr) {
                pCreated->deleteLater();
                throw std::runtime_error("The tutorial marker's QML is no MarokTutorialMarker");
            }
            pMarker->setMarkerID(id);
            found = m_items.emplace(id, pMarker).first;
        }
        QQuickItem* pItem = found->second;
        pItem->setPosition(position);
        pItem->setSize(markerSize);
    }
}

}  // namespace marok::worldmap
