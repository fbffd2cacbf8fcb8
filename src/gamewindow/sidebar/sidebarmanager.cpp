/*
 * Opens, closes and fills the sidebars beside the game window. They live in one map ordered by
 * number, with a count for each side; a side grows and shrinks at its highest number, so its
 * numbers have no gaps. New widgets, moved ones and those shifted out of the way of a closing
 * sidebar all end in addWidgetToSidebar, while panels go to the first right sidebar. Saving,
 * refitting after a height change and closing emptied sidebars wait for single-shot timers, so
 * they happen from the event loop and not inside the change that caused them.
 */
#include "gamewindow/sidebar/sidebarmanager.h"

#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarpanelcontrollerbase.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "qmlcomponents/soundhelperservice.h"

#include <QPointer>

#include <QQuickItem>
#include <QVariant>
#include <algorithm>

namespace marok::gamewindow {

namespace {

const char* const CONTROLLER_PROPERTY = "controller";
// The item's place within its pane. moveWidgetsOf sorts by it, and the panel and widget
// controllers read the same property.
const char* const IDENTIFIER_PROPERTY = "identifier";

// Hands the QML item its controller. The destructor calls this with null, so that bindings see no
// controller instead of a deleted one.
void publishController(QQuickItem* pItem, QObject* pController)
{
    if (pItem != nullptr)
        pItem->setProperty(CONTROLLER_PROPERTY, QVariant::fromValue(pController));
}

}  // namespace

TSidebarManager::TSidebarManager(QQmlEngine* pQmlEngine, QQuickItem* pRightSidebarPlaceholder,
                                 QQuickItem* pRightSidebarManagerItem, QQuickItem* pLeftSidebarPlaceholder,
                                 QQuickItem* pLeftSidebarManagerItem)
    : m_pQmlEngine(pQmlEngine)
    , m_pRightSidebarPlaceholder(pRightSidebarPlaceholder)
    , m_pRightSidebarManagerItem(pRightSidebarManagerItem)
    , m_pLeftSidebarPlaceholder(pLeftSidebarPlaceholder)
    , m_pLeftSidebarManagerItem(pLeftSidebarManagerItem)
{
    // Both entries must exist before the first sidebarCount call: it reads with at(), which throws
    // for a missing side.
    m_SidebarCounts[RIGHT] = 0;
    m_SidebarCounts[LEFT] = 0;
    // This already starts the widget timer, before its interval is set. Setting the interval below
    // applies to the running timer too, and no timeout can come before the connections are made,
    // because the event loop does not run in between.
    setSidebarCount(RIGHT, 1);
    publishController(m_pRightSidebarManagerItem, this);
    publishController(m_pLeftSidebarManagerItem, this);
    for (QTimer* pTimer : {&m_PanelConfigurationTimer, &m_WidgetConfigurationTimer}) {
        pTimer->setInterval(CONFIGURATION_SETTLE_MILLISECONDS);
        pTimer->setSingleShot(true);
    }
    connect(&m_PanelConfigurationTimer, &QTimer::timeout, this, &TSidebarManager::panelConfigurationChanged);
    connect(&m_WidgetConfigurationTimer, &QTimer::timeout, this, &TSidebarManager::widgetConfigurationChanged);
    m_windowHeightTimer.setInterval(WINDOW_HEIGHT_SETTLE_MILLISECONDS);
    m_windowHeightTimer.setSingleShot(true);
    connect(&m_windowHeightTimer, &QTimer::timeout, this, &TSidebarManager::checkBounds);
    // Zero means the next turn of the event loop. Several child changes in one go restart the same
    // timer and give one pass.
    m_emptiedSidebarTimer.setInterval(0);
    m_emptiedSidebarTimer.setSingleShot(true);
    connect(&m_emptiedSidebarTimer, &QTimer::timeout, this, &TSidebarManager::closeEmptiedSidebars);
    // Both sides' placeholders take the window's height; one of them tells of its changes.
    if (m_pRightSidebarPlaceholder != nullptr)
        connect(m_pRightSidebarPlaceholder, &QQuickItem::heightChanged, &m_windowHeightTimer,
                qOverload<>(&QTimer::start));
}

TSidebarManager::~TSidebarManager()
{
    m_Connections.disconnectAll();
    // No timeout may reach a manager that is being taken down, and the QML loses its controller
    // before the sidebars go.
    m_PanelConfigurationTimer.stop();
    m_WidgetConfigurationTimer.stop();
    m_windowHeightTimer.stop();
    m_emptiedSidebarTimer.stop();
    publishController(m_pRightSidebarManagerItem, nullptr);
    publishController(m_pLeftSidebarManagerItem, nullptr);
    // The highest first, so that the views lose their sidebars from the game window outwards.
    while (!m_Sidebars.empty())
        m_Sidebars.erase(std::prev(m_Sidebars.end()));
}

// Judged by the counts alone. With two right sidebars and one left, 0, 1 and 100 are open, while
// 2, 101 and 255 are not.
bool TSidebarManager::isSidebarOpen(TSidebarID sidebarId) const
{
    return sidebarId < sidebarCount(RIGHT)
        || (sidebarId >= FIRST_LEFT_SIDEBAR_ID && sidebarId < FIRST_LEFT_SIDEBAR_ID + sidebarCount(LEFT));
}

// The map keeps the ownership; the pointer is good until that sidebar is closed.
TSidebarController* TSidebarManager::sidebar(TSidebarID sidebarId) const
{
    const auto found = m_Sidebars.find(sidebarId);
    return found == m_Sidebars.end() ? nullptr : found->second.get();
}

// Index 0 is the sidebar farthest from the game window: left 1 gives 101, right 1 gives 1. A right
// index must stay below 100, where the left numbers begin.
TSidebarID TSidebarManager::sidebarIdOf(ESide side, int index)
{
    return static_cast<TSidebarID>(side == LEFT ? FIRST_LEFT_SIDEBAR_ID + index : FIRST_RIGHT_SIDEBAR_ID + index);
}

// The match is exact: whatever is not "left" in small letters, an empty text included, means the
// right side.
TSidebarManager::ESide TSidebarManager::sideOfPosition(const QString& position)
{
    return position == QLatin1String("left") ? LEFT : RIGHT;
}

// The count before opening is the new sidebar's index, so it is raised only after the number was
// taken. The signals are left to the callers, which lets setSidebarCount open several and tell it
// once.
void TSidebarManager::openSidebar(ESide side)
{
    const TSidebarID sidebarId = sidebarIdOf(side, sidebarCount(side));
    QQuickItem* pPlaceholder = side == LEFT ? m_pLeftSidebarPlaceholder : m_pRightSidebarPlaceholder;
    auto pSidebar = std::make_shared<TSidebarController>(sidebarId, m_pQmlEngine, pPlaceholder);
    // The pane reports added children as well as removed ones, so closeEmptiedSidebars has to
    // check for itself what is empty.
    if (QQuickItem* pLowerPane = pSidebar->lowerPane())
        connect(pLowerPane, &QQuickItem::childrenChanged, &m_emptiedSidebarTimer, qOverload<>(&QTimer::start));
    m_Sidebars[sidebarId] = std::move(pSidebar);
    ++m_SidebarCounts[side];
    m_WidgetConfigurationTimer.start();
}

bool TSidebarManager::eraseClosestSidebar(ESide side)
{
    if (sidebarCount(side) == 0)
        return false;
    // The count follows the map: it drops only when an entry really went. With three right
    // sidebars, number 2 is erased and the count becomes 2.
    if (m_Sidebars.erase(sidebarIdOf(side, sidebarCount(side) - 1)) > 0)
        --m_SidebarCounts[side];
    m_WidgetConfigurationTimer.start();
    return true;
}

void TSidebarManager::closeSidebar(ESide side)
{
    eraseClosestSidebar(side);
}

// A negative or unchanged count does nothing and emits nothing. Unlike
// closeSidebarClosestToGamewindow, this does not hold back the first right sidebar: a count of 0
// closes it too.
void TSidebarManager::setSidebarCount(ESide side, int count)
{
    if (count < 0 || count == sidebarCount(side))
        return;
    while (sidebarCount(side) < count)
        openSidebar(side);
    while (sidebarCount(side) > count)
        if (!eraseClosestSidebar(side))
            break;
    Q_EMIT numberOfSidebarsChanged(m_Sidebars.size());
    Q_EMIT sidebarMangerOptionsChanged();
}

void TSidebarManager::openAdditionalSidebar(const QString& Position)
{
    const ESide side = sideOfPosition(Position);
    openSidebar(side);
    // The new sidebar is still empty, and without this mark the next pass of closeEmptiedSidebars
    // would close it. The first widget placed in it takes the mark away.
    sidebar(sidebarIdOf(side, sidebarCount(side) - 1))->setWaitsForWidgets(true);
    Q_EMIT numberOfSidebarsChanged(m_Sidebars.size());
    Q_EMIT sidebarMangerOptionsChanged();
}

void TSidebarManager::closeSidebarClosestToGamewindow(const QString& Position)
{
    const ESide side = sideOfPosition(Position);
    // The first right sidebar holds the panels and always stays.
    if ((side == LEFT && sidebarCount(LEFT) == 0) || (side == RIGHT && sidebarCount(RIGHT) <= 1))
        return;
    closeSidebar(side);
    Q_EMIT numberOfSidebarsChanged(m_Sidebars.size());
    Q_EMIT sidebarMangerOptionsChanged();
}

// A preferred number may be out of date: 101 while one left sidebar is open leads to the search
// for space instead.
void TSidebarManager::addWidget(TSidebarID preferredSidebarId, TSidebarWidgetControllerBase* pWidget)
{
    if (preferredSidebarId != NO_SIDEBAR_ID && isSidebarOpen(preferredSidebarId))
        addWidgetToSidebar(preferredSidebarId, pWidget);
    else
        addWidgetToSidebarWithSpace(pWidget);
}

// One left sidebar beside two right ones gives 100; without the left one it is 1. At least one
// sidebar must be open, or the index would be -1; the caller returns early on an empty map.
TSidebarID TSidebarManager::closestSidebarToGameWindow() const
{
    if (sidebarCount(LEFT) > 0)
        return sidebarIdOf(LEFT, sidebarCount(LEFT) - 1);
    return sidebarIdOf(RIGHT, sidebarCount(RIGHT) - 1);
}

void TSidebarManager::addWidgetToSidebarWithSpace(TSidebarWidgetControllerBase* pWidget)
{
    const int requiredHeight = pWidget->getInitialHeight();
    qmlcomponents::TSoundHelperService::playSound(PLACE_WIDGET_SOUND);
    if (m_Sidebars.empty())
        return;
    // The map's order decides: right sidebars before left ones, and on each side from the outer
    // edge inwards. If 200 is needed and sidebars 0 and 1 have 100 and 300 left, the widget goes
    // to 1.
    for (const auto& [sidebarId, pSidebar] : m_Sidebars) {
        if (pSidebar->remainingHeight() >= requiredHeight) {
            addWidgetToSidebar(sidebarId, pWidget);
            return;
        }
    }
    // Every sidebar is full: a new one where the window has the width for it, else the one next
    // to the game window, whose widgets then make room; where even that leaves too little, the
    // player learns why the widget is not seen whole.
    if (m_fitsArrivingWidgets && canOpenSidebar()) {
        // The left side grows here only if it already has a sidebar. The unused width starts at 0,
        // so none is opened until onUnusedWidthChanged has told at least 176.
        const ESide side = sidebarCount(LEFT) > 0 ? LEFT : RIGHT;
        openSidebar(side);
        Q_EMIT numberOfSidebarsChanged(m_Sidebars.size());
        Q_EMIT sidebarMangerOptionsChanged();
        addWidgetToSidebar(sidebarIdOf(side, sidebarCount(side) - 1), pWidget);
        return;
    }
    // addWidgetToSidebar fits the widgets too, but its result says only whether the sidebar was
    // open. Hence the second fitting below, whose result decides about noRoomForWidget.
    const TSidebarID closestId = closestSidebarToGameWindow();
    addWidgetToSidebar(closestId, pWidget);
    TSidebarController* pSidebar = sidebar(closestId);
    QQuickItem* pItem = pWidget->getWidgetQuickItem();
    if (m_fitsArrivingWidgets && pSidebar != nullptr && pItem != nullptr && !pSidebar->fitWidgetsKeeping(pItem))
        Q_EMIT noRoomForWidget();
}

// Widgets come through here again after a move, so the connections are unique; otherwise a slot
// would run once more for every earlier placement. A closed sidebar number changes nothing and
// gives false.
bool TSidebarManager::addWidgetToSidebar(TSidebarID sidebarId, TSidebarWidgetControllerBase* pWidget)
{
    TSidebarController* pSidebar = isSidebarOpen(sidebarId) ? sidebar(sidebarId) : nullptr;
    if (pSidebar == nullptr)
        return false;
    connect(pWidget, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
            &TSidebarManager::onWidgetWantsToMoveToSidebar, Qt::UniqueConnection);
    connect(pWidget, &TSidebarWidgetControllerBase::widgetDragChanged, this, &TSidebarManager::onWidgetDragChanged,
            Qt::UniqueConnection);
    connect(pWidget, &TSidebarWidgetControllerBase::positionInSidebarChanged, this,
            &TSidebarManager::enqueueWidgetConfigurationChangedToBeEmitted, Qt::UniqueConnection);
    connect(pSidebar, &QObject::destroyed, pWidget, &TSidebarWidgetControllerBase::onSidebarDestroyed,
            Qt::UniqueConnection);
    pSidebar->setWaitsForWidgets(false);
    if (QQuickItem* pItem = pWidget->getWidgetQuickItem()) {
        // The position and the sidebar number come before the new parent: setParentItem makes the
        // pane emit childrenChanged at once, and whoever reacts to it finds both values in place.
        pItem->setProperty(IDENTIFIER_PROPERTY, pSidebar->takeNextWidgetPosition());
        pWidget->setParentSidebarId(sidebarId);
        pItem->setParentItem(pSidebar->lowerPane());
        if (m_fitsArrivingWidgets)
            fitSidebarAround(pSidebar, pItem);
    } else {
        pWidget->setParentSidebarId(sidebarId);
    }
    m_WidgetConfigurationTimer.start();
    return true;
}

// Fits twice, now and on the next turn of the event loop. By then the item may be deleted, which
// the QPointer shows, or moved to another sidebar, which the parent check shows. The sidebar is
// the context of the delayed call, so the call is dropped if the sidebar goes first.
void TSidebarManager::fitSidebarAround(TSidebarController* pSidebar, QQuickItem* pWidgetItem)
{
    pSidebar->fitWidgetsKeeping(pWidgetItem);
    // The widget's controller may give its stored height only after it was placed.
    QTimer::singleShot(0, pSidebar, [pSidebar, pItem = QPointer<QQuickItem>(pWidgetItem)]() {
        if (pItem != nullptr && pItem->parentItem() == pSidebar->lowerPane())
            pSidebar->fitWidgetsKeeping(pItem);
    });
}

// If right sidebar 1 of 0, 1 and 2 is empty, the widgets of 2 move into 1 and then 2 is erased. So
// the numbers stay without gaps though an inner sidebar was the empty one.
void TSidebarManager::closeEmptiedSidebars()
{
    bool closed = false;
    for (const ESide side : {RIGHT, LEFT}) {
        const int firstClosable = side == RIGHT ? 1 : 0;
        // Counting down means the sidebars above the index were already looked at; shifting them
        // by one leaves none unchecked.
        for (int index = sidebarCount(side) - 1; index >= firstClosable; --index) {
            TSidebarController* pEmpty = sidebar(sidebarIdOf(side, index));
            if (pEmpty == nullptr || pEmpty->holdsWidgets() || pEmpty->waitsForWidgets())
                continue;
            for (int next = index + 1; next < sidebarCount(side); ++next) {
                TSidebarController* pSource = sidebar(sidebarIdOf(side, next));
                TSidebarController* pTarget = sidebar(sidebarIdOf(side, next - 1));
                if (pSource == nullptr || pTarget == nullptr)
                    continue;
                moveWidgetsOf(pSource, pTarget->getSidebarId());
                // Must follow the move: placing a widget clears the target's mark, and the target
                // now stands in for the source, mark included.
                pTarget->setWaitsForWidgets(pSource->waitsForWidgets());
            }
            eraseClosestSidebar(side);
            closed = true;
        }
    }
    // Moving widgets starts the timer again, so a pass that closes nothing has to stay silent.
    if (!closed)
        return;
    Q_EMIT numberOfSidebarsChanged(m_Sidebars.size());
    Q_EMIT sidebarMangerOptionsChanged();
}

void TSidebarManager::moveWidgetsOf(TSidebarController* pSource, TSidebarID targetId)
{
    if (pSource->lowerPane() == nullptr)
        return;
    // childItems gives a list of its own, so taking items out of the pane does not disturb the
    // loop. Child order need not be the shown order, hence the sort: items numbered 5, 2 and 9
    // move as 2, 5, 9, and equal numbers keep their child order.
    QList<QQuickItem*> items = pSource->lowerPane()->childItems();
    std::stable_sort(items.begin(), items.end(), [](const QQuickItem* pLeft, const QQuickItem* pRight) {
        return pLeft->property(IDENTIFIER_PROPERTY).toInt() < pRight->property(IDENTIFIER_PROPERTY).toInt();
    });
    for (QQuickItem* pItem : items) {
        // Children without a widget controller stay where they are.
        TSidebarWidgetControllerBase* pWidget = TSidebarWidgetControllerBase::controllerOf(pItem);
        if (pWidget != nullptr && pSource->removeWidget(pWidget))
            addWidgetToSidebar(targetId, pWidget);
    }
}

void TSidebarManager::addPanel(TSidebarPanelControllerBase* pPanel)
{
    TSidebarController* pSidebar = sidebar(FIRST_RIGHT_SIDEBAR_ID);
    if (pSidebar == nullptr)
        return;
    connect(pPanel, &TSidebarPanelControllerBase::positionInSidebarChanged, this,
            &TSidebarManager::enqueuePanelConfigurationChangedToBeEmitted, Qt::UniqueConnection);
    connect(pSidebar, &QObject::destroyed, pPanel, &TSidebarPanelControllerBase::onSidebarDestroyed,
            Qt::UniqueConnection);
    if (QQuickItem* pItem = pPanel->panelQuickItem()) {
        pItem->setProperty(IDENTIFIER_PROPERTY, pSidebar->takeNextPanelPosition());
        pItem->setParentItem(pSidebar->upperPane());
        // Besides the visual parent the pane becomes the owner, so the panel item is deleted with
        // it. Widget items get only the visual parent, as their controllers delete them.
        pItem->setParent(pSidebar->upperPane());
    }
    m_PanelConfigurationTimer.start();
}

// Gives the panel a new number only; unlike addPanel it makes no connections and leaves the item
// in its pane.
void TSidebarManager::assignPanelPosition(TSidebarPanelControllerBase* pPanel)
{
    TSidebarController* pSidebar = sidebar(FIRST_RIGHT_SIDEBAR_ID);
    if (pSidebar == nullptr || pPanel->panelQuickItem() == nullptr)
        return;
    pPanel->panelQuickItem()->setProperty(IDENTIFIER_PROPERTY, pSidebar->takeNextPanelPosition());
}

void TSidebarManager::checkBounds()
{
    // A direct call does the work of a waiting one, so that one is dropped.
    m_windowHeightTimer.stop();
    bool allFit = true;
    for (const auto& entry : m_Sidebars) {
        Q_EMIT entry.second->checkBounds();
        // After the first sidebar that does not fit, the others are no longer asked, but each
        // still gets its checkBounds above. The player is told once per run, however many are too
        // full.
        allFit = allFit && entry.second->widgetsFit();
    }
    if (!allFit)
        Q_EMIT noRoomForWidget();
}

// The signal comes with each new width, even where canOpenSidebar stays the same. Going from 170
// to 180 passes SIDEBAR_WIDTH and turns it true.
void TSidebarManager::onUnusedWidthChanged(int UnusedWidth)
{
    if (UnusedWidth == m_UnusedWidth)
        return;
    m_UnusedWidth = UnusedWidth;
    Q_EMIT sidebarMangerOptionsChanged();
}

void TSidebarManager::onWidgetWantsToMoveToSidebar(TSidebarID TargetSidebarId,
                                                   TSidebarWidgetControllerBase* pWidgetToMove)
{
    // The target is checked before the widget is taken out, since a widget removed for a closed
    // target would end up in no sidebar.
    if (pWidgetToMove == nullptr || !isSidebarOpen(TargetSidebarId))
        return;
    bool removed = false;
    for (const auto& entry : m_Sidebars) {
        if (entry.second->removeWidget(pWidgetToMove)) {
            removed = true;
            break;
        }
    }
    if (!removed)
        return;
    // addWidgetToSidebar makes this connection again at the new place.
    disconnect(pWidgetToMove, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
               &TSidebarManager::onWidgetWantsToMoveToSidebar);
    addWidget(TargetSidebarId, pWidgetToMove);
}

// While a widget is dragged, the sidebars other than its own accept drops; when the drag ends,
// none does.
void TSidebarManager::onWidgetDragChanged(TSidebarID StartSidebarId, bool IsDragging)
{
    for (const auto& [sidebarId, pSidebar] : m_Sidebars)
        pSidebar->setAcceptsWidgetDrops(sidebarId != StartSidebarId && IsDragging);
}

// Starting a running timer begins its wait anew: changes at 0, 60 and 120 ms give one signal at
// 220 ms.
void TSidebarManager::enqueuePanelConfigurationChangedToBeEmitted()
{
    m_PanelConfigurationTimer.start();
}

void TSidebarManager::enqueueWidgetConfigurationChangedToBeEmitted()
{
    m_WidgetConfigurationTimer.start();
}

}  // namespace marok::gamewindow
