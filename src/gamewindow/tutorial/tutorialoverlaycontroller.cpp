/*
 * Lays the tutorial over the game window: an overlay item on each marker found, mouse filters over
 * the rest, and one mouse trail between two markers. Game actions store hints and the trail or
 * switch the mode; updateOverlayItems then rebuilds the layout from the markers present at that
 * time. Hints may arrive while the mode is off, since they are stored first and the update does
 * nothing until the mode is on. The mode also sets a flag in the event filter manager and controls
 * a cursor region, and both must be released when it ends.
 */
#include "gamewindow/tutorial/tutorialoverlaycontroller.h"

#include "gameactions/tutorialactions.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "input/eventfiltermanager.h"
#include "qmlcomponents/itemtreesearch.h"
#include "qmlcomponents/quickitemfactory.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "uihelpers/rectsubtraction.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include <cmath>
#include <exception>
#include <set>

namespace marok::gamewindow {

namespace {
Q_LOGGING_CATEGORY(tutorialOverlayLog, "marok.gamewindow.tutorial.overlay")

// The button bar's Logout.
const char* const WAY_OUT_OBJECT_NAME = "logoutButton";

// Rounds the size down as well as the position: (10.7, 5.2, 20.9, 8.4) becomes (10, 5, 20, 8).
QRectF flooredRectangle(const QRectF& rectangle)
{
    return {std::floor(rectangle.x()), std::floor(rectangle.y()), std::floor(rectangle.width()),
            std::floor(rectangle.height())};
}
}  // namespace

const QUrl TTutorialOverlayController::OVERLAY_ITEM_URL(
    QStringLiteral("qrc:/qmlcomponents/TutorialOverlayTemplate.qml"));
const QUrl TTutorialOverlayController::MOUSE_FILTER_URL(
    QStringLiteral("qrc:/qmlcomponents/TutorialOverlayMouseFilterTemplate.qml"));
const QUrl TTutorialOverlayController::MOUSE_TRAIL_URL(
    QStringLiteral("qrc:/qmlcomponents/TutorialOverlayMouseTrailAnimation.qml"));

TTutorialOverlayController::TTutorialOverlayController(
    QQmlEngine* pEngine, QQuickItem* pOverlayParentItem, QQuickItem* pRootItem,
    std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager)
    : TDialogControllerBase(pEngine, pOverlayParentItem)
    , m_pOverlayParentItem(pOverlayParentItem)
    , m_pRootItem(pRootItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->setCursorForRegion(MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY,
                                                          MOUSE_CURSOR_DEFAULT_REJECT);
}

TTutorialOverlayController::~TTutorialOverlayController()
{
    // The event filter manager is shared and can outlive this object, so its tutorial flag must
    // not stay set.
    if (m_tutorialModeEnabled)
        setTutorialModeEnabled(false);
}

// Returns null when the parent is gone or the view fails to load, and logs the failure. Callers
// must check for null and carry on without the item.
QQuickItem* TTutorialOverlayController::createOverlayQuickItem(const QUrl& url)
{
    if (m_pOverlayParentItem.isNull())
        return nullptr;
    try {
        return qmlcomponents::createQuickItem(url, engine(), m_pOverlayParentItem, nullptr);
    } catch (const std::exception& error) {
        qCWarning(tutorialOverlayLog) << "The tutorial overlay could not make" << url << ":" << error.what();
        return nullptr;
    }
}

// Makes only the mouse trail; overlay items and filters are made in updateOverlayItems. If the
// trail could not be made, the pointer stays null and the next switch to tutorial mode tries
// again.
void TTutorialOverlayController::createDialogItem()
{
    if (m_pMouseTrail)
        return;
    if (QQuickItem* pItem = createOverlayQuickItem(MOUSE_TRAIL_URL))
        m_pMouseTrail = std::make_shared<TTutorialOverlayMouseTrailAnimationController>(pItem);
}

void TTutorialOverlayController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using namespace marok::gameactions;
    switch (pGameAction->getType()) {
    case TGameActionRemoveAllTutorialMarkers::TYPE_ID:
        forgetHints();
        updateOverlayItems();
        break;
    case TGameActionAddHintAtTutorialMarker::TYPE_ID:
        if (const auto* pHint = dynamic_cast<const TGameActionAddHintAtTutorialMarker*>(pGameAction.get())) {
            const int markerId = int(pHint->getMarkerId());
            // Kept by marker id, so a second hint for the same marker replaces the first. The
            // marker itself need not exist yet.
            m_hints[markerId] = {markerId, pHint->getTitle(), pHint->getText(), pHint->getTextAnchor(),
                                 pHint->hasBorder()};
            updateOverlayItems();
        }
        break;
    case TGameActionAddMouseTrailHintAtTutorialMarker::TYPE_ID:
        if (const auto* pTrail = dynamic_cast<const TGameActionAddMouseTrailHintAtTutorialMarker*>(pGameAction.get())) {
            // There is one trail at a time; a new one overwrites both ends and the animation kind.
            const TMouseTrailHint hint = pTrail->getHint();
            m_mouseTrailSourceId = int(hint.fromMarkerId);
            m_mouseTrailDestinationId = int(hint.toMarkerId);
            m_mouseTrailAnimationType = hint.mouseHintKind;
            updateOverlayItems();
        }
        break;
    case TGameActionChangeTutorialModeEnabled::TYPE_ID:
        if (const auto* pMode = dynamic_cast<const TGameActionChangeTutorialModeEnabled*>(pGameAction.get()))
            setTutorialModeEnabled(pMode->getEnabled() != 0);
        break;
    default:
        break;
    }
}

void TTutorialOverlayController::forgetHints()
{
    m_hints.clear();
    m_mouseTrailSourceId = 0;
    m_mouseTrailDestinationId = 0;
    m_mouseTrailAnimationType = 0;
}

void TTutorialOverlayController::forgetTutorial()
{
    // Unlike merely switching the mode off, this also drops the stored hints, so nothing returns
    // when the mode next goes on.
    forgetHints();
    setTutorialModeEnabled(false);
}

void TTutorialOverlayController::setTutorialModeEnabled(bool enabled)
{
    // Makes repeated calls harmless: the items are built or dropped and the manager is told only
    // on a real change.
    if (enabled == m_tutorialModeEnabled)
        return;
    m_tutorialModeEnabled = enabled;
    if (enabled) {
        createDialogItem();
    } else {
        // The stored hints and trail stay for the next time the mode goes on.
        m_pMouseTrail.reset();
        m_mouseFilters.clear();
        m_overlayItems.clear();
        m_markerItems.clear();
        if (mouseCursorControllerInstance)
            mouseCursorControllerInstance->onExitRegion(MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY);
    }
    setEventFilterTutorialFlag(enabled);
}

void TTutorialOverlayController::setEventFilterTutorialFlag(bool active)
{
    // The manager re-evaluates its filters on the change: shortcuts and movement keys go off
    // and the keyboard is discarded while the overlay is up.
    if (m_pEventFilterManager)
        m_pEventFilterManager->setTutorialOverlayActive(active);
}

// Gives the item's place in the overlay parent's coordinates. Only the position is rounded down;
// the size is the item's own, so a scale on the way is not included.
QRectF TTutorialOverlayController::overlayRectangleOf(const QQuickItem& item) const
{
    const QPointF topLeft = item.mapToItem(m_pOverlayParentItem, QPointF(0, 0));
    return {std::floor(topLeft.x()), std::floor(topLeft.y()), item.width(), item.height()};
}

void TTutorialOverlayController::updateOverlayItems()
{
    if (!m_tutorialModeEnabled || m_pOverlayParentItem.isNull() || m_pRootItem.isNull())
        return;
    // Starts with the ids of all present overlay items; each marker found takes its id out, and
    // what remains is removed. With items for 1, 2 and 3 and markers 2, 3 and 4, item 4 is made
    // and item 1 is dropped.
    std::set<int> staleIds;
    for (const auto& entry : m_overlayItems)
        staleIds.insert(entry.first);
    m_markerItems.clear();
    const std::vector<qmlcomponents::TTutorialMarkerQuickItem*> markers = qmlcomponents::findTutorialMarkerItems(
        m_pRootItem);
    // Begins with the whole root item and cuts a hole for each marker. A 100 by 100 root with a 20
    // by 20 marker inside it leaves 9600 of 10000 units covered.
    std::vector<QRectF> filterAreas{
        m_pRootItem->mapRectToItem(m_pOverlayParentItem, QRectF(0, 0, m_pRootItem->width(), m_pRootItem->height()))};
    for (qmlcomponents::TTutorialMarkerQuickItem* pMarker : markers) {
        const int markerId = pMarker->getMarkerID();
        m_markerItems[markerId] = pMarker;
        auto found = m_overlayItems.find(markerId);
        if (found == m_overlayItems.end()) {
            QQuickItem* pItem = createOverlayQuickItem(OVERLAY_ITEM_URL);
            // A marker without an overlay item gets no hole either, so the filters still cover it;
            // the next update tries again.
            if (pItem == nullptr)
                continue;
            found = m_overlayItems.emplace(markerId, std::make_shared<TTutorialOverlayItemController>(pItem)).first;
        } else {
            staleIds.erase(markerId);
        }
        const QRectF rectangle = overlayRectangleOf(*pMarker);
        found->second->setGeometry(flooredRectangle(rectangle));
        // Cuts with the size before rounding, so a marker 20.6 wide gets a hole of 20.6 and an
        // overlay item of 20.
        uihelpers::subtractRect(filterAreas, rectangle);
    }
    for (const int staleId : staleIds)
        m_overlayItems.erase(staleId);
    // Leaving the tutorial stays the player's to ask for by the mouse, as by the logout keys.
    if (m_pWayOut.isNull() || !m_pWayOut->isVisible())
        m_pWayOut = qmlcomponents::findVisibleItemNamed(m_pRootItem, QLatin1String(WAY_OUT_OBJECT_NAME));
    if (!m_pWayOut.isNull())
        uihelpers::subtractRect(filterAreas, overlayRectangleOf(*m_pWayOut));
    // Must come after the last cut, as the filters are placed on exactly the areas left over.
    updateMouseFilters(filterAreas);

    const QString caption = qtTrId("tutorial_hint_caption");
    // These stay empty when the trail's marker has no overlay item, and being weak they do not
    // keep a removed item alive.
    std::weak_ptr<TTutorialOverlayItemController> pSource;
    std::weak_ptr<TTutorialOverlayItemController> pDestination;
    for (const auto& [markerId, pOverlayItem] : m_overlayItems) {
        const auto hint = m_hints.find(markerId);
        // A marker without a stored hint is given an empty one, so a reused item loses the text
        // and border of a hint that has been removed.
        pOverlayItem->applyHint(hint != m_hints.end() ? hint->second : TTutorialMarkerHint{markerId, {}, {}, {}, false},
                                caption);
        if (markerId == m_mouseTrailSourceId)
            pSource = pOverlayItem;
        if (markerId == m_mouseTrailDestinationId)
            pDestination = pOverlayItem;
    }
    if (m_pMouseTrail)
        m_pMouseTrail->update(pSource, pDestination, m_mouseTrailAnimationType);
}

// Matches the number of filters to the areas and reuses those already there. Going from five areas
// to three drops the last two filters and moves the others; no areas at all drops every filter.
void TTutorialOverlayController::updateMouseFilters(const std::vector<QRectF>& areas)
{
    if (m_mouseFilters.size() > areas.size())
        m_mouseFilters.resize(areas.size());
    while (m_mouseFilters.size() < areas.size()) {
        QQuickItem* pItem = createOverlayQuickItem(MOUSE_FILTER_URL);
        // Fewer filters than areas may remain after this, which is why the loop that places them
        // counts filters and not areas.
        if (pItem == nullptr)
            break;
        // The filter's QML signals have no C++ declaration to point at.
        connect(pItem, SIGNAL(entered()), this, SLOT(onMouseFilterAreaEntered()));
        // SIGNAL and SLOT are matched by their text at run time: after a rename on either side the
        // code still compiles, but the connection fails.
        connect(pItem, SIGNAL(exited()), this, SLOT(onMouseFilterAreaExited()));
        m_mouseFilters.push_back(std::make_shared<TTutorialOverlayMouseFilterController>(pItem));
    }
    for (std::size_t index = 0; index < m_mouseFilters.size(); ++index)
        m_mouseFilters[index]->setGeometry(areas[index]);
}

void TTutorialOverlayController::onMouseFilterAreaEntered()
{
    if (!mouseCursorControllerInstance)
        return;
    // Again here: the client may have made its cursor controller after the overlay.
    mouseCursorControllerInstance->setCursorForRegion(MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY,
                                                      MOUSE_CURSOR_DEFAULT_REJECT);
    mouseCursorControllerInstance->onEnterRegion(MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY);
}

// The filters share one cursor region, so moving from one filter to another enters and leaves that
// same region.
void TTutorialOverlayController::onMouseFilterAreaExited()
{
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->onExitRegion(MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY);
}

}  // namespace marok::gamewindow
