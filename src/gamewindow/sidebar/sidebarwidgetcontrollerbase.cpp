/*
 * Creates a sidebar widget's QML item and passes sizes, state and requests between it and the rest
 * of the program. Heights and the maximized flag live in the item's properties; the getters read
 * them there and fall back to fixed values without an item. Resizing and maximizing lead to
 * contentSizeChanged and from there to a queued saveWidgetOptions. Moves and drags leave as
 * signals that the sidebar manager handles, and closing leaves as widgetClosed.
 */
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "qmlcomponents/quickitemfactory.h"

#include <QQuickItem>
#include <QVariant>

#include <utility>

namespace marok::gamewindow {

namespace {

// These names must match the widget QML, and the compiler cannot check that: reading an unknown
// name gives an invalid value, and writing one just adds a dynamic property to the item.
const char* const WIDGET_CONTROLLER_PROPERTY = "widgetController";
const char* const WIDGET_IDENTIFIER_PROPERTY = "identifier";
const char* const MIN_CONTENT_HEIGHT_PROPERTY = "minContentHeight";
const char* const MAX_CONTENT_HEIGHT_PROPERTY = "maxContentHeight";
const char* const INITIAL_CONTENT_HEIGHT_PROPERTY = "initialContentHeight";
const char* const MAXIMIZED_CONTENT_HEIGHT_PROPERTY = "maximizedContentHeight";
const char* const PLAYERS_CONTENT_HEIGHT_PROPERTY = "playersContentHeight";
const char* const INITIAL_HEIGHT_PROPERTY = "initialHeight";
const char* const MIN_HEIGHT_PROPERTY = "minHeight";
const char* const MAXIMIZED_PROPERTY = "maximized";
const char* const APPLY_INITIAL_CONTENT_HEIGHT_FUNCTION = "applyInitialContentHeight";

void applyInitialContentHeight(QQuickItem* pItem)
{
    QMetaObject::invokeMethod(pItem, APPLY_INITIAL_CONTENT_HEIGHT_FUNCTION);
}

}  // namespace

// Finds the placeholder at any depth below the game window and falls back to the window itself, so
// the result is null only for a null window.
QQuickItem* dialogPlaceholderOf(QQuickItem* pGameWindowQuickItem)
{
    if (pGameWindowQuickItem == nullptr)
        return nullptr;
    auto* pPlaceholder = pGameWindowQuickItem->findChild<QQuickItem*>(QStringLiteral("dialogPlaceholder"));
    return pPlaceholder != nullptr ? pPlaceholder : pGameWindowQuickItem;
}

TSidebarWidgetControllerBase::TSidebarWidgetControllerBase(const QUrl& widgetUrl, QQuickItem* pGameWindowQuickItem,
                                                           QQmlEngine* pQmlEngine)
    : m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pQmlEngine(pQmlEngine)
{
    // The item belongs to the controller from here on; its place on the screen comes later, when
    // addWidgetToSidebar sets the parent item.
    m_pWidgetQuickItem = qmlcomponents::createQuickItem(widgetUrl, pQmlEngine, nullptr, this);
    m_ResizeSettleTimer.setInterval(RESIZE_SETTLE_MILLISECONDS);
    m_ResizeSettleTimer.setSingleShot(true);
    connect(&m_ResizeSettleTimer, &QTimer::timeout, this, &TSidebarWidgetControllerBase::contentSizeChanged);
    // Queued: the save reads the item's sizes after its own handlers of the change have run.
    connect(this, &TSidebarWidgetControllerBase::contentSizeChanged, this,
            &TSidebarWidgetControllerBase::saveWidgetOptions, Qt::QueuedConnection);

    QQuickItem* pItem = m_pWidgetQuickItem;
    m_ItemConnections.addConnection(
        connect(pItem, &QObject::destroyed, this, &TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed));
    // The widget QML declares these signals; signal-to-slot connections by name.
    m_ItemConnections.addConnection(connect(pItem, SIGNAL(maximizedChanged()), this, SIGNAL(contentSizeChanged())));
    // Resizing by hand goes through the settle timer, while a change of the maximized flag is
    // passed on at once.
    m_ItemConnections.addConnection(connect(pItem, SIGNAL(manuallyResizing()), this, SLOT(onManuallyResizing())));
    m_ItemConnections.addConnection(
        connect(pItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
}

TSidebarWidgetControllerBase::~TSidebarWidgetControllerBase()
{
    // Must come first, or the item's signals could still reach a controller that is half gone.
    m_ItemConnections.disconnectAll();
    m_ResizeSettleTimer.stop();
    if (QQuickItem* pItem = std::exchange(m_pWidgetQuickItem, nullptr)) {
        pItem->setVisible(false);
        pItem->setParentItem(nullptr);
        // Later, and no longer the controller's child: a QML handler on the item may still run.
        pItem->setParent(nullptr);
        pItem->deleteLater();
    }
}

// Gives null for an item that was not published or whose property holds an object of another
// class.
TSidebarWidgetControllerBase* TSidebarWidgetControllerBase::controllerOf(const QQuickItem* pItem)
{
    if (pItem == nullptr)
        return nullptr;
    return qobject_cast<TSidebarWidgetControllerBase*>(pItem->property(WIDGET_CONTROLLER_PROPERTY).value<QObject*>());
}

// Until this has run, controllerOf does not know the item, and the manager would leave it behind
// when it shifts widgets between sidebars. The cast to QObject* matters, as controllerOf reads the
// value back as that type.
void TSidebarWidgetControllerBase::publishControllerToItem()
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setProperty(WIDGET_CONTROLLER_PROPERTY, QVariant::fromValue(static_cast<QObject*>(this)));
}

// The options belong to the old session, so they go together with its connections. A derived
// controller has to call takeSidebarOptionsFollowing again for the new one.
void TSidebarWidgetControllerBase::resetGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
}

// Follows one change signal of the session's sidebar options, chosen by the caller. False means
// there is no session, no configuration or no options, and nothing is connected. Call it once
// after each resetGameSession: a second call for the same signal would run onWidgetOptionsChanged
// twice per change.
bool TSidebarWidgetControllerBase::takeSidebarOptionsFollowing(void (config::TSidebarOptions::*optionsChanged)())
{
    const auto pConfiguration = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
    if (!m_pSidebarOptions)
        return false;
    m_SessionConnections.addConnection(
        connect(m_pSidebarOptions.get(), optionsChanged, this, &TSidebarWidgetControllerBase::onWidgetOptionsChanged));
    return true;
}

void TSidebarWidgetControllerBase::hideWidget()
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setVisible(false);
}

void TSidebarWidgetControllerBase::showWidget()
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setVisible(true);
}

void TSidebarWidgetControllerBase::setParentSidebarId(TSidebarID sidebarId)
{
    if (sidebarId == m_ParentSidebarId)
        return;
    m_ParentSidebarId = sidebarId;
    Q_EMIT sidebarIdChanged();
}

// An item that has no number yet gives 0; NO_ITEM_IDENTIFIER stands for a missing item only.
int TSidebarWidgetControllerBase::getIdentifier() const
{
    if (m_pWidgetQuickItem == nullptr)
        return NO_ITEM_IDENTIFIER;
    return m_pWidgetQuickItem->property(WIDGET_IDENTIFIER_PROPERTY).toInt();
}

void TSidebarWidgetControllerBase::setMinContentHeight(int height)
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setProperty(MIN_CONTENT_HEIGHT_PROPERTY, height);
}

void TSidebarWidgetControllerBase::setMaxContentHeight(int height)
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setProperty(MAX_CONTENT_HEIGHT_PROPERTY, height);
}

void TSidebarWidgetControllerBase::setInitialContentHeight(int height)
{
    // While the player is resizing, a height from the options would pull the edge away again, so
    // it is ignored until the timer has run out. Zero and negative heights count as not stored.
    if (m_pWidgetQuickItem == nullptr || height <= 0 || m_ResizeSettleTimer.isActive())
        return;
    m_pWidgetQuickItem->setProperty(INITIAL_CONTENT_HEIGHT_PROPERTY, height);
    applyInitialContentHeight(m_pWidgetQuickItem);
}

// Unlike maximize and minimize, which only set the flag, this also has the item apply its initial
// height again.
void TSidebarWidgetControllerBase::setMaximized(bool maximized)
{
    if (m_pWidgetQuickItem == nullptr)
        return;
    m_pWidgetQuickItem->setProperty(MAXIMIZED_PROPERTY, maximized);
    applyInitialContentHeight(m_pWidgetQuickItem);
}

// Sets both values before applying them once. Calling the two single setters in turn would apply
// the height twice, the first time with one value still old.
void TSidebarWidgetControllerBase::setInitialContentHeightAndMaximized(int height, bool maximized)
{
    if (m_pWidgetQuickItem == nullptr || height <= 0 || m_ResizeSettleTimer.isActive())
        return;
    m_pWidgetQuickItem->setProperty(MAXIMIZED_PROPERTY, maximized);
    m_pWidgetQuickItem->setProperty(INITIAL_CONTENT_HEIGHT_PROPERTY, height);
    applyInitialContentHeight(m_pWidgetQuickItem);
}

void TSidebarWidgetControllerBase::minimize()
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setProperty(MAXIMIZED_PROPERTY, false);
}

void TSidebarWidgetControllerBase::maximize()
{
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setProperty(MAXIMIZED_PROPERTY, true);
}

// The height the manager looks for when it searches a sidebar with space. A missing property reads
// as 0, so an initial height of 0 with a minimum of 80 gives 80, and if both are 0 the default is
// used.
int TSidebarWidgetControllerBase::getInitialHeight() const
{
    if (m_pWidgetQuickItem == nullptr)
        return DEFAULT_INITIAL_HEIGHT;
    const int initialHeight = m_pWidgetQuickItem->property(INITIAL_HEIGHT_PROPERTY).toInt();
    if (initialHeight > 0)
        return initialHeight;
    const int minHeight = m_pWidgetQuickItem->property(MIN_HEIGHT_PROPERTY).toInt();
    return minHeight > 0 ? minHeight : DEFAULT_INITIAL_HEIGHT;
}

int TSidebarWidgetControllerBase::getMaximizedContentHeight() const
{
    if (m_pWidgetQuickItem == nullptr)
        return 0;
    return m_pWidgetQuickItem->property(MAXIMIZED_CONTENT_HEIGHT_PROPERTY).toInt();
}

int TSidebarWidgetControllerBase::getPlayersContentHeight() const
{
    if (m_pWidgetQuickItem == nullptr)
        return 0;
    return m_pWidgetQuickItem->property(PLAYERS_CONTENT_HEIGHT_PROPERTY).toInt();
}

bool TSidebarWidgetControllerBase::isMaximized() const
{
    // Without an item the widget counts as maximized.
    if (m_pWidgetQuickItem == nullptr)
        return true;
    return m_pWidgetQuickItem->property(MAXIMIZED_PROPERTY).toBool();
}

void TSidebarWidgetControllerBase::setCursorToResizeVertical(bool Enabled)
{
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->setResizeVertical(Enabled);
}

void TSidebarWidgetControllerBase::onCloseClicked()
{
    onRequestClose();
}

void TSidebarWidgetControllerBase::onRequestClose()
{
    Q_EMIT widgetClosed();
}

void TSidebarWidgetControllerBase::onRequestMoveToSidebar(int TargetSidebar)
{
    // A negative number means no target. Numbers up to 255 pass the mask unchanged and then fit
    // TSidebarID.
    if (TargetSidebar < 0)
        return;
    // The drag ends before the move, so the sidebars have stopped accepting drops by the time the
    // widget changes its place.
    onSetDragActive(false);
    Q_EMIT widgetWantsToMoveToSidebar(static_cast<TSidebarID>(TargetSidebar & 0xff), this);
}

// Sends the widget's own sidebar along, which the manager leaves out as a drop target.
void TSidebarWidgetControllerBase::onSetDragActive(bool Active)
{
    Q_EMIT widgetDragChanged(m_ParentSidebarId, Active);
}

void TSidebarWidgetControllerBase::onSidebarDestroyed()
{
    if (m_pWidgetQuickItem == nullptr)
        return;
    // Receivers of the close may take the item away, so the pointer is checked again below.
    onRequestClose();
    // The item must not go with the sidebar's items: its owner deletes it with the controller.
    if (m_pWidgetQuickItem != nullptr)
        m_pWidgetQuickItem->setParentItem(nullptr);
    Q_EMIT widgetClosed();
}

void TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed()
{
    // Cleared before the signal, because receivers may call back into this controller and must not
    // reach the dying item.
    m_pWidgetQuickItem = nullptr;
    Q_EMIT widgetClosed();
}

void TSidebarWidgetControllerBase::onManuallyResizing()
{
    // Every step of the resize restarts the wait, so contentSizeChanged comes once, after the last
    // step. The running timer also keeps the initial height setters from interfering.
    m_ResizeSettleTimer.start();
}

// This and the four handlers below do nothing in the base, so a widget without use for premium
// time, visibility, frames or game actions needs no code for them.
void TSidebarWidgetControllerBase::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage>) { }

void TSidebarWidgetControllerBase::onWidgetVisible(EWidgetType) { }

void TSidebarWidgetControllerBase::onWidgetHidden(EWidgetType) { }

void TSidebarWidgetControllerBase::updateEveryFrame(::shared::TMilliseconds) { }

void TSidebarWidgetControllerBase::handleGameAction(std::shared_ptr<gameactions::IGameAction>) { }

}  // namespace marok::gamewindow
