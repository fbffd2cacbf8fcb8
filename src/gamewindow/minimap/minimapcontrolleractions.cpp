// The minimap panel's input: the buttons, the rose, the hotkeys, drags, clicks on the map and its
// markers, and the cursor over the map.
#include "gamewindow/minimap/minimapcontroller.h"

#include "creatures/creature.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/minimap/minimapmarkerqmlrenderinfo.h"
#include "input/mouseinputmapper.h"
#include "minimap/minimapgameactionprovider.h"
#include "minimap/minimapmarkergameactions.h"
#include "minimap/minimapvisiblearea.h"

#include <QGuiApplication>

#include <cmath>

namespace marok::gamewindow {

namespace minimapcontrolleractions_detail {

// What the panel's hotkeys ask for.
enum EMinimapHotkey : int {
    // handleGameAction uses these numbers as case labels against an action's getType(), so they
    // must stay distinct and equal to the types the hotkeys send.
    MINIMAP_HOTKEY_FLOOR_UP = 90,
    MINIMAP_HOTKEY_FLOOR_DOWN = 91,
    MINIMAP_HOTKEY_ZOOM_IN = 92,
    MINIMAP_HOTKEY_ZOOM_OUT = 93,
    MINIMAP_HOTKEY_SCROLL_NORTH = 94,
    MINIMAP_HOTKEY_SCROLL_EAST = 95,
    MINIMAP_HOTKEY_SCROLL_SOUTH = 96,
    MINIMAP_HOTKEY_SCROLL_WEST = 97,
    MINIMAP_HOTKEY_CENTRE = 98,
};

// Within this distance of the rose's middle (in halves of its width) a click centres.
constexpr double MINIMAP_ROSE_CENTRE_RADIUS = 0.33;
// At or below this fraction an axis points west or north, and from the high bound on it points
// east or south. Between the two it stays still.
constexpr double MINIMAP_ROSE_LOW_THIRD = 0.33;
constexpr double MINIMAP_ROSE_HIGH_THIRD = 0.66;

// -1, 0 or +1 for a fraction across the rose.
int roseDirection(double fraction)
{
    // Both bounds belong to the outer thirds: 0.66 gives 1, 0.33 gives -1 and 0.5 gives 0.
    if (fraction >= MINIMAP_ROSE_HIGH_THIRD)
        return 1;
    if (fraction <= MINIMAP_ROSE_LOW_THIRD)
        return -1;
    return 0;
}

// The whole fields of a drag, the fraction carried over to the next one.
int takeWholeFields(float pixels, float zoomFactor, float& remainder)
{
    // At zoom factor 4 a drag of 6 pixels is 1.5 fields: 2 are moved and -0.5 is kept. The next 6
    // pixels give 1.5 - 0.5 = 1, so 12 pixels move exactly 3 fields. Without the remainder slow
    // drags would drift from the mouse.
    const float fields = pixels / zoomFactor + remainder;
    const float whole = std::round(fields);
    // Rounding goes to the nearest field, so the remainder may be negative and stays within half a
    // field either way.
    remainder = fields - whole;
    return static_cast<int>(whole);
}

}  // namespace minimapcontrolleractions_detail

// The scale is pixels per field, so dividing by it keeps a step about equally long on the screen
// at each zoom. The quotient is rounded: 2.5 fields become 3.
int TMinimapController::scrollStep() const
{
    return static_cast<int>(std::lround(SCROLL_FIELDS_AT_FACTOR_ONE / m_pVisibleArea->getScale()));
}

// Positive values go east and south. Callers follow up with a single onMinimapDataChanged, so a
// diagonal step is announced once and not per axis.
void TMinimapController::scrollBy(int fieldsX, int fieldsY)
{
    if (fieldsX != 0)
        m_pVisibleArea->moveHorizontally(fieldsX);
    if (fieldsY != 0)
        m_pVisibleArea->moveVertically(fieldsY);
}

void TMinimapController::onZoomOutButtonClicked()
{
    m_pVisibleArea->zoomOut();
    onMinimapDataChanged();
}

void TMinimapController::onZoomInButtonClicked()
{
    m_pVisibleArea->zoomIn();
    onMinimapDataChanged();
}

void TMinimapController::onMoveUpButtonClicked()
{
    // Floor numbers grow downwards, so going up subtracts one.
    m_pVisibleArea->changeFloorBy(-1);
    onMinimapDataChanged();
}

void TMinimapController::onMoveDownButtonClicked()
{
    m_pVisibleArea->changeFloorBy(1);
    onMinimapDataChanged();
}

void TMinimapController::onCenterButtonClicked()
{
    // Without a player there is nothing to centre on, and the view is not announced as changed
    // either.
    if (!playerCreature())
        return;
    centreOnPlayer();
    onMinimapDataChanged();
}

void TMinimapController::onMinimapRoseButtonClicked(int offsetX, int offsetY)
{
    // The offsets are directions in steps, not pixels: (0, 0) is the middle, and (1, -1) scrolls
    // one step east and one step north.
    if (offsetX == 0 && offsetY == 0) {
        centreOnPlayer();
    } else {
        const int step = scrollStep();
        scrollBy(offsetX * step, offsetY * step);
    }
    onMinimapDataChanged();
}

void TMinimapController::emulateClickOnAutomapRose()
{
    namespace detail = minimapcontrolleractions_detail;
    // The fractions are NaN while no point on the rose is known. Nothing moves then, but the
    // change is still announced below.
    if (!std::isnan(m_roseFractionX) && !std::isnan(m_roseFractionY)) {
        // Maps the fractions from 0..1 to -1..1 around the middle. (0.6, 0.5) lies 0.2 away and
        // centres; (0.9, 0.5) lies 0.8 away and scrolls one step east.
        if (std::hypot(2.0 * m_roseFractionX - 1.0, 2.0 * m_roseFractionY - 1.0) < detail::MINIMAP_ROSE_CENTRE_RADIUS) {
            centreOnPlayer();
        } else {
            const int step = scrollStep();
            scrollBy(detail::roseDirection(m_roseFractionX) * step, detail::roseDirection(m_roseFractionY) * step);
        }
    }
    onMinimapDataChanged();
}

void TMinimapController::onCyclopediaMapButtonClicked()
{
    std::shared_ptr<gameactions::TGameActionOpenCyclopedia> pAction;
    // With a player the map opens at the player's position and a set zoom; without one only the
    // tab is chosen.
    if (const auto pPlayer = playerCreature()) {
        pAction = std::make_shared<gameactions::TGameActionOpenCyclopedia>(CYCLOPEDIA_MAP_TAB, pPlayer->getPosition());
        pAction->setZoom(static_cast<float>(CYCLOPEDIA_MAP_SCALE));
    } else {
        pAction = std::make_shared<gameactions::TGameActionOpenCyclopedia>(CYCLOPEDIA_MAP_TAB);
    }
    Q_EMIT publishGameAction(pAction);
}

void TMinimapController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    namespace detail = minimapcontrolleractions_detail;
    // The base class gets each action first, also a null one and those this panel does not handle.
    TGameActionPanelController::handleGameAction(pGameAction);
    if (!pGameAction)
        return;
    const int step = scrollStep();
    switch (pGameAction->getType()) {
    case detail::MINIMAP_HOTKEY_FLOOR_UP:
        m_pVisibleArea->changeFloorBy(-1);
        break;
    case detail::MINIMAP_HOTKEY_FLOOR_DOWN:
        m_pVisibleArea->changeFloorBy(1);
        break;
    case detail::MINIMAP_HOTKEY_ZOOM_IN:
        m_pVisibleArea->zoomIn();
        break;
    case detail::MINIMAP_HOTKEY_ZOOM_OUT:
        m_pVisibleArea->zoomOut();
        break;
    case detail::MINIMAP_HOTKEY_SCROLL_NORTH:
        scrollBy(0, -step);
        break;
    case detail::MINIMAP_HOTKEY_SCROLL_EAST:
        scrollBy(step, 0);
        break;
    case detail::MINIMAP_HOTKEY_SCROLL_SOUTH:
        scrollBy(0, step);
        break;
    case detail::MINIMAP_HOTKEY_SCROLL_WEST:
        scrollBy(-step, 0);
        break;
    case detail::MINIMAP_HOTKEY_CENTRE:
        centreOnPlayer();
        break;
    // Actions of other types leave before the announcement below, so they cause no refresh of the
    // minimap.
    default:
        return;
    }
    onMinimapDataChanged();
}

void TMinimapController::onMinimapDragged(int deltaX, int deltaY)
{
    namespace detail = minimapcontrolleractions_detail;
    const float factor = m_pVisibleArea->getScale();
    // Each axis keeps its own remainder across calls, since the two directions lose different
    // fractions.
    const int fieldsX = detail::takeWholeFields(static_cast<float>(deltaX), factor, m_dragRemainderX);
    const int fieldsY = detail::takeWholeFields(static_cast<float>(deltaY), factor, m_dragRemainderY);
    scrollBy(fieldsX, fieldsY);
    onMinimapDataChanged();
}

void TMinimapController::onMinimapClick(int x, int y, int button, int modifiers)
{
    // The position is kept because updateMouseCursor works from it and can then run without a new
    // mouse event.
    m_lastMouseX = x;
    m_lastMouseY = y;
    const auto candidates = m_pGameActionProvider->getGameActionsForCoordinate(m_pVisibleArea->mapToWorld(x, y));
    // The menu for a bare field may offer creating a marker; a marker's own menu gets other types
    // below.
    resolveMinimapClick(candidates, {gameactions::TGameActionShowDialogCreateMinimapMarker::TYPE_ID}, button,
                        modifiers);
}

void TMinimapController::onMinimapMarkerClick(QObject* pMarkerInfo, int button, int modifiers)
{
    // The cast gives null for a null pointer as well as for an object of another class, and the
    // click is then dropped.
    const auto* pInfo = qobject_cast<const minimap::TMinimapMarkerQmlRenderInfo*>(pMarkerInfo);
    if (pInfo == nullptr)
        return;
    const auto candidates = m_pGameActionProvider->getGameActionsForMarker(pInfo->marker());
    resolveMinimapClick(candidates,
                        {gameactions::TGameActionForMinimapMarkerUsingFullMarkerData::TYPE_ID,
                         gameactions::TGameActionDeleteMinimapMarker::TYPE_ID},
                        button, modifiers);
}

// Shared end of both click handlers. The mapper picks one candidate by button and modifiers. A
// chosen action is published directly, unless it is the context menu action, which opens a menu
// built from the same candidates.
void TMinimapController::resolveMinimapClick(const gameactions::TGameActions& candidates,
                                             const std::vector<int>& menuTypes, int button, int modifiers)
{
    if (!m_pMouseMapper)
        return;
    const auto pAction = m_pMouseMapper->getGameActionForMouseInput(input::MOUSE_INPUT_AREA_MINIMAP, button, modifiers,
                                                                    candidates);
    if (!pAction)
        return;
    if (pAction->getType() != gameactions::TGameActionContextMenu::TYPE_ID) {
        Q_EMIT publishGameAction(pAction);
        return;
    }
    // menuTypes tells the arranging which action types this menu is about. An empty result opens
    // no menu at all.
    const gameactions::TGameActions entries = gameactions::arrangeContextMenuGameActions(candidates, menuTypes);
    if (!entries.empty() && contextMenuControllerInstance)
        contextMenuControllerInstance->showContextMenuForObject(entries, input::MOUSE_INPUT_AREA_MINIMAP,
                                                                *m_pMouseMapper);
}

void TMinimapController::onMinimapMouseMoved(int x, int y)
{
    m_lastMouseX = x;
    m_lastMouseY = y;
    updateMouseCursor();
}

void TMinimapController::updateMouseCursor()
{
    const auto& pCursor = mouseCursorControllerInstance;
    if (!pCursor)
        return;
    // Asked from the window system, since neither the stored position nor this call carries the
    // state of the modifier keys.
    const int modifiers = static_cast<int>(QGuiApplication::queryKeyboardModifiers());
    // Stays empty while a dialog is open, so the map offers no field actions to the cursor then.
    gameactions::TGameActions candidates;
    if (noDialogOpen())
        candidates = m_pGameActionProvider->getGameActionsForCoordinate(
            m_pVisibleArea->mapToWorld(m_lastMouseX, m_lastMouseY));
    // Asks the question a left click would ask, so the cursor previews that click. No mapper or no
    // matching action ends in the default cursor.
    const auto pAction = m_pMouseMapper ? m_pMouseMapper->getGameActionForMouseInput(
                             input::MOUSE_INPUT_AREA_MINIMAP, Qt::LeftButton, modifiers, candidates)
                                        : nullptr;
    pCursor->setCursorForRegion(MOUSE_CURSOR_REGION_MINIMAP,
                                pAction ? cursorTypeForGameAction(pAction) : MOUSE_CURSOR_DEFAULT);
}

}  // namespace marok::gamewindow
