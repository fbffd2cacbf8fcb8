/*
 * Shows and hides the tooltip of an area under the pointer. A hover starts the single-shot delay
 * timer, its timeout runs showTooltip(), and that builds the delegate's item, places it at the
 * cursor and watches the window for input. Hiding ends in dropTooltipItem(), which undoes what
 * showing set up: the item, the mouse grab, the event filter and, without autoShow, the pointer
 * handling. Areas reach each other through the signal of TTooltipAreaGlobal, which each of them
 * both sends and hears.
 */
#include "qmlcomponents/tooltips/tooltipareaquickitem.h"

#include "qmlcomponents/tooltips/tooltipareaglobal.h"

#include <QCursor>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtDebug>

#include <algorithm>

namespace marok::qmlcomponents {

TTooltipAreaQuickItem::TTooltipAreaQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    acceptPointer(true);
    Q_EMIT autoShowChanged();
    m_delayTimer.setSingleShot(true);
    m_delayTimer.setInterval(DEFAULT_DELAY_MS);
    m_connections.addConnection(connect(&m_delayTimer, &QTimer::timeout, this, &TTooltipAreaQuickItem::onTimerTimeout));
    m_connections.addConnection(connect(&TTooltipAreaGlobal::instance(), &TTooltipAreaGlobal::closeTooltips, this,
                                        &TTooltipAreaQuickItem::onHideTooltipThroughSignal));
}

TTooltipAreaQuickItem::~TTooltipAreaQuickItem()
{
    m_connections.disconnectAll();
    m_delayTimer.stop();
    dropTooltipItem();
}

void TTooltipAreaQuickItem::setDelayInMs(int delayInMs)
{
    if (delayInMs == m_delayTimer.interval())
        return;
    m_delayTimer.setInterval(delayInMs);
    Q_EMIT showTooltipDelayMsChanged();
}

void TTooltipAreaQuickItem::setAutoShow(bool autoShow)
{
    if (autoShow == m_autoShow)
        return;
    m_autoShow = autoShow;
    acceptPointer(autoShow);
    Q_EMIT autoShowChanged();
}

void TTooltipAreaQuickItem::setDelegate(QQmlComponent* pDelegate)
{
    if (pDelegate == m_pDelegate)
        return;
    replaceDelegate(pDelegate);
}

void TTooltipAreaQuickItem::replaceDelegate(QQmlComponent* pDelegate)
{
    // The visible tooltip was made by the old delegate, so it goes first; passing true leaves the
    // tooltips of other areas alone.
    internalHideTooltip(true);
    m_pDelegate = pDelegate;
    Q_EMIT delegateChanged();
}

void TTooltipAreaQuickItem::showTooltip()
{
    // This area hears the signal too, so its own earlier tooltip is dropped before a new one is
    // made. Without autoShow that drop also turns the pointer off, so acceptPointer(true) has to
    // come after it.
    Q_EMIT TTooltipAreaGlobal::instance().closeTooltips();
    QQuickWindow* pWindow = window();
    if (pWindow == nullptr || !isEnabled() || m_suppressed)
        return;
    if (!m_autoShow)
        acceptPointer(true);
    if (!m_pDelegate)
        return;
    if (!m_pDelegate->isReady()) {
        qCritical().noquote() << "The tooltip could not be made:"
                              << (m_pDelegate->isError() ? m_pDelegate->errorString()
                                                         : QStringLiteral("its delegate is not ready"));
        return;
    }
    // The delegate sees the names in scope where the area stands; an area made outside QML has no
    // context, and then the component's own is used.
    QQmlContext* pContext = QQmlEngine::contextForObject(this);
    QObject* pObject = m_pDelegate->beginCreate(pContext != nullptr ? pContext : m_pDelegate->creationContext());
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    if (pItem == nullptr) {
        if (pObject != nullptr) {
            m_pDelegate->completeCreate();
            pObject->deleteLater();
            qCritical().noquote() << "The tooltip could not be made: its delegate made no item";
        } else {
            qCritical().noquote() << "The tooltip could not be made:" << m_pDelegate->errorString();
        }
        return;
    }
    // Set before the signal, so that listeners reach the new item through tooltipItem() and can
    // give it values before its creation completes.
    m_pTooltipItem = pItem;
    Q_EMIT beforeTooltipShow();
    pItem->setParent(this);
    // The area owns the item, but the window's content item shows it, so clipping and stacking
    // around the area don't touch it.
    pItem->setParentItem(pWindow->contentItem());
    pItem->setZ(TOOLTIP_Z);
    m_pDelegate->completeCreate();
    if (m_pDelegate->isError()) {
        m_pTooltipItem = nullptr;
        pItem->deleteLater();
        qCritical().noquote() << "The tooltip could not be made:" << m_pDelegate->errorString();
        return;
    }
    // Placed after completion, when the item's bindings have given it a size; later size changes
    // come through the two connections below.
    const bool coversCursor = calculateTooltipPositionAndReturnsIfItContainsCursor();
    connect(pItem, &QQuickItem::widthChanged, this, &TTooltipAreaQuickItem::onTooltipComponentResized);
    connect(pItem, &QQuickItem::heightChanged, this, &TTooltipAreaQuickItem::onTooltipComponentResized);
    setMouseGrab(coversCursor);
    // Remembered so that the filter is taken off this same window, even if the area has moved to
    // another one by then.
    m_pFilteredWindow = pWindow;
    pWindow->installEventFilter(this);
    Q_EMIT tooltipVisibleChanged();
}

void TTooltipAreaQuickItem::hideTooltip()
{
    internalHideTooltip(false);
}

void TTooltipAreaQuickItem::hoverEnterEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverEnterEvent(pEvent);
    pEvent->ignore();
    // A tooltip shown on request, before the pointer came in, goes with the first movement; an
    // area that shows only when asked starts no delay.
    if (m_pTooltipItem && pEvent->timestamp() != 0)
        internalHideTooltip(false);
    if (m_autoShow)
        m_delayTimer.start();
    Q_EMIT hoverEnter();
}

void TTooltipAreaQuickItem::hoverMoveEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverMoveEvent(pEvent);
    pEvent->ignore();
    // A move with no time is the window re-sending the pointer, not the mouse moving.
    if (pEvent->timestamp() == 0)
        return;
    // Each real movement starts the wait afresh: with a delay of 500 ms, a move after 300 ms puts
    // the tooltip off to 800 ms at the earliest.
    internalHideTooltip(false);
    m_delayTimer.stop();
    // An area that shows only when asked must not bring its tooltip back by itself.
    if (m_autoShow)
        m_delayTimer.start();
}

void TTooltipAreaQuickItem::hoverLeaveEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverLeaveEvent(pEvent);
    pEvent->ignore();
    internalHideTooltip(false);
    m_delayTimer.stop();
    Q_EMIT hoverLeave();
}

bool TTooltipAreaQuickItem::hidesTooltip(const QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool TTooltipAreaQuickItem::event(QEvent* pEvent)
{
    const bool handled = QQuickItem::event(pEvent);
    const QEvent::Type type = pEvent->type();
    if (m_pTooltipItem) {
        if (type == QEvent::MouseMove) {
            // With the mouse grabbed, moves arrive here even from outside the area, so the bounds
            // are checked by hand: inside, the tooltip follows the cursor; outside, it goes.
            const QPointF at = static_cast<QMouseEvent*>(pEvent)->localPos();
            if (at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height())
                calculateTooltipPositionAndReturnsIfItContainsCursor();
            else
                internalHideTooltip(false);
        } else if (hidesTooltip(pEvent) || type == QEvent::EnabledChange) {
            internalHideTooltip(false);
        }
    } else if (m_delayTimer.isActive()) {
        if (type == QEvent::MouseMove)
            m_delayTimer.start();
        else if (hidesTooltip(pEvent))
            m_delayTimer.stop();
    }
    return handled;
}

bool TTooltipAreaQuickItem::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_pTooltipItem && pWatched == m_pFilteredWindow && hidesTooltip(pEvent))
        internalHideTooltip(false);
    return QQuickItem::eventFilter(pWatched, pEvent);
}

void TTooltipAreaQuickItem::onTimerTimeout()
{
    showTooltip();
}

void TTooltipAreaQuickItem::onHideTooltipThroughSignal()
{
    // Must not send closeTooltips() again, or the areas would answer each other without end.
    dropTooltipItem();
}

bool TTooltipAreaQuickItem::calculateTooltipPositionAndReturnsIfItContainsCursor()
{
    QQuickWindow* pWindow = window();
    if (!m_pTooltipItem || pWindow == nullptr)
        return true;
    // In a window 800 wide, a tooltip of 200 by 30 with the cursor at (700, 100) goes to (600, 70)
    // and ends at row 99, just above the cursor. With the cursor at (700, 20) the top stops it at
    // row 0, and it covers the cursor.
    const QPoint cursor = pWindow->mapFromGlobal(QCursor::pos());
    const int tooltipWidth = int(m_pTooltipItem->width());
    const int tooltipHeight = int(m_pTooltipItem->height());
    int x = std::min(pWindow->width() - tooltipWidth, cursor.x());
    if (x < 1)
        x = 0;
    int y = cursor.y() - tooltipHeight;
    if (y < 1)
        y = 0;
    m_pTooltipItem->setPosition(QPointF(x, y));
    // Edges don't count, so a tooltip whose left edge stands at the cursor doesn't cover it;
    // covering takes a shift on both axes.
    return QRect(x, y, tooltipWidth, tooltipHeight).contains(cursor, true);
}

void TTooltipAreaQuickItem::internalHideTooltip(bool throughGlobalSignal)
{
    dropTooltipItem();
    if (!throughGlobalSignal)
        Q_EMIT TTooltipAreaGlobal::instance().closeTooltips();
}

void TTooltipAreaQuickItem::onTooltipComponentResized()
{
    // Let go first, because setMouseGrab() ignores a request that matches its flag and would not
    // grab anew.
    setMouseGrab(false);
    setMouseGrab(calculateTooltipPositionAndReturnsIfItContainsCursor());
}

void TTooltipAreaQuickItem::acceptPointer(bool accept)
{
    setAcceptHoverEvents(accept);
    setAcceptedMouseButtons(accept ? Qt::AllButtons : Qt::NoButton);
}

void TTooltipAreaQuickItem::setMouseGrab(bool grab)
{
    if (grab == m_mouseGrabbed)
        return;
    // Another item may have taken the grab since, so it is released only if this area still holds
    // it.
    m_mouseGrabbed = grab;
    if (grab)
        grabMouse();
    else if (window() != nullptr && window()->mouseGrabberItem() == this)
        ungrabMouse();
}

void TTooltipAreaQuickItem::dropTooltipItem()
{
    if (!m_pTooltipItem)
        return;
    if (!m_autoShow)
        acceptPointer(false);
    QQuickItem* pItem = m_pTooltipItem;
    // Cleared before the calls below, so that an event they cause finds no tooltip and cannot drop
    // it twice.
    m_pTooltipItem = nullptr;
    disconnect(pItem, nullptr, this, nullptr);
    // deleteLater() waits for the event loop; hiding takes the tooltip off the screen at once.
    pItem->setVisible(false);
    pItem->deleteLater();
    setMouseGrab(false);
    if (m_pFilteredWindow)
        m_pFilteredWindow->removeEventFilter(this);
    m_pFilteredWindow = nullptr;
    Q_EMIT tooltipVisibleChanged();
}

}  // namespace marok::qmlcomponents
