/*
 * Finds the overlay items of the map window pane by object name and passes the session, handled
 * game actions and the frame step on to those that exist. Creature HUDs and tutorial markers are
 * driven through controllers owned here, while speech bubbles and numerical effects are items
 * called directly. Each overlay's call runs in its own guard, so one that throws is logged and the
 * others still get their turn. Setting a session and updating the HUDs first make sure that the
 * QML engine has an incubation controller.
 */
#include "gamewindow/mapwindow/mapwindowoverlays.h"

#include "gamewindow/mapwindow/creaturehudoverlaycontroller.h"
#include "gamewindow/mapwindow/numericaleffectoverlayquickitem.h"
#include "gamewindow/mapwindow/speechbubbleoverlayquickitem.h"
#include "gamewindow/mapwindow/worldmaptutorialmarkeroverlaycontroller.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <exception>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcMapWindowOverlays, "marok.gamewindow.mapwindow.overlays")

// Runs one overlay's step; a failure leaves that overlay as it is, logged.
template <typename F>
void guardOverlay(const char* what, F&& work)
{
    // Only exceptions derived from std::exception stop here; anything else passes on to the
    // caller.
    try {
        work();
    } catch (const std::exception& error) {
        qCCritical(lcMapWindowOverlays).noquote() << QStringLiteral("The map window's %1 failed: %2")
                                                         .arg(QLatin1String(what), QString::fromUtf8(error.what()));
    }
}

template <typename T>
T* findOverlayItem(QQuickItem* pPaneItem, const char* objectName)
{
    // The search goes through all descendants and needs both the name and the type to match, so an
    // item of another type under the same name counts as absent.
    return pPaneItem != nullptr ? pPaneItem->findChild<T*>(QLatin1String(objectName)) : nullptr;
}

}  // namespace

TMapWindowOverlays::TMapWindowOverlays(QQuickItem* pPaneItem)
    : m_pPaneItem(pPaneItem)
{
    if (auto* pHUDs = findOverlayItem<QQuickItem>(pPaneItem, "creatureHUDs"))
        m_pCreatureHUDs = std::make_unique<worldmap::TCreatureHUDOverlayController>(pHUDs);
    if (auto* pMarkers = findOverlayItem<QQuickItem>(pPaneItem, "tutorialMarkers"))
        m_pTutorialMarkers = std::make_unique<worldmap::TWorldMapTutorialMarkerOverlayController>(pMarkers);
    m_pSpeechBubbles = findOverlayItem<worldmap::TSpeechBubbleOvelayQuickItem>(pPaneItem, "speechBubbleOverlay");
    m_pNumericalEffects = findOverlayItem<worldmap::TNumericalEffectOverlayQuickItem>(pPaneItem,
                                                                                      "numericalEffectOverlay");
    // The flag is set only after the component was created. If that throws, it stays false and
    // updateFrame leaves the bubbles out, though setGameSession still reaches the item.
    if (!m_pSpeechBubbles.isNull())
        guardOverlay("speech bubbles", [&] {
            m_pSpeechBubbles->createBubbleComponent();
            m_speechBubblesLoaded = true;
        });
}

TMapWindowOverlays::~TMapWindowOverlays() = default;

worldmap::TSpeechBubbleOvelayQuickItem* TMapWindowOverlays::speechBubbles() const
{
    return m_pSpeechBubbles;
}

worldmap::TNumericalEffectOverlayQuickItem* TMapWindowOverlays::numericalEffects() const
{
    return m_pNumericalEffects;
}

// Repeated because the pane may have no window yet on earlier calls; until it has one, nothing is
// set. An engine that already has a controller keeps it.
void TMapWindowOverlays::useWindowIncubation() const
{
    // The overlays create their items in slices; the window drives the slices between frames.
    // The pane's engine is looked up once: every frame asks.
    if (m_pEngine.isNull() && !m_pPaneItem.isNull())
        m_pEngine = qmlEngine(m_pPaneItem);
    QQmlEngine* pEngine = m_pEngine;
    QQuickWindow* pWindow = m_pPaneItem.isNull() ? nullptr : m_pPaneItem->window();
    if (pEngine != nullptr && pWindow != nullptr && pEngine->incubationController() == nullptr)
        pEngine->setIncubationController(pWindow->incubationController());
}

// Incubation is prepared before the overlays hear of the session. An empty session is passed on as
// well, so each overlay learns that the former one is gone.
void TMapWindowOverlays::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    useWindowIncubation();
    if (m_pCreatureHUDs)
        guardOverlay("creature HUDs", [&] { m_pCreatureHUDs->setGameSession(pGameSession); });
    if (m_pTutorialMarkers)
        guardOverlay("tutorial markers", [&] { m_pTutorialMarkers->setGameSession(pGameSession); });
    if (!m_pSpeechBubbles.isNull())
        guardOverlay("speech bubbles", [&] { m_pSpeechBubbles->setGameSession(pGameSession); });
    if (!m_pNumericalEffects.isNull())
        guardOverlay("numerical effects", [&] { m_pNumericalEffects->setGameSession(pGameSession); });
}

void TMapWindowOverlays::handleGameAction(const std::shared_ptr<gameactions::IGameAction>& pGameAction)
{
    if (m_pTutorialMarkers)
        guardOverlay("tutorial markers", [&] { m_pTutorialMarkers->handleGameAction(pGameAction); });
}

// The HUD step comes first and also prepares incubation for the overlays after it. With
// showNumericalEffects false, that overlay's update is skipped, but its item is not hidden here.
void TMapWindowOverlays::updateFrame(bool showNumericalEffects)
{
    updateCreatureHUDs();
    if (m_pTutorialMarkers)
        guardOverlay("tutorial markers", [&] { m_pTutorialMarkers->update(); });
    if (!m_pSpeechBubbles.isNull() && m_speechBubblesLoaded)
        guardOverlay("speech bubbles", [&] { m_pSpeechBubbles->triggerUpdate(); });
    if (!m_pNumericalEffects.isNull() && showNumericalEffects)
        guardOverlay("numerical effects", [&] { m_pNumericalEffects->updateNumericalEffects(); });
}

// Can be called apart from the frame step, so it prepares incubation itself.
void TMapWindowOverlays::updateCreatureHUDs()
{
    useWindowIncubation();
    if (m_pCreatureHUDs)
        guardOverlay("creature HUDs", [&] { m_pCreatureHUDs->update(); });
}

}  // namespace marok::gamewindow
