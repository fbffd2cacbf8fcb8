/*
 * Emits clickedOutside for mouse button events beyond the watched item and returns false
 * throughout, so the events still reach their targets.
 */
#include "gamewindow/sidebar/clickedoutsideeventfilter.h"

#include <QMouseEvent>
#include <QQuickItem>

namespace marok::gamewindow {

TClickedOutsideEventFilter::TClickedOutsideEventFilter(QObject* pParent)
    : QObject(pParent)
{
}

void TClickedOutsideEventFilter::setWatchedItem(QQuickItem* pItem)
{
    m_pWatchedItem = pItem;
}

bool TClickedOutsideEventFilter::eventFilter(QObject*, QEvent* pEvent)
{
    if (m_pWatchedItem.isNull())
        return false;
    const QEvent::Type type = pEvent->type();
    // Press and release both count, so one click outside emits twice.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    // An item at (10, 10) sized 50 by 20 ignores (30, 15) and signals for (70, 15).
    const QRectF sceneRect(m_pWatchedItem->mapToScene(QPointF(0, 0)), m_pWatchedItem->boundingRect().size());
    if (!sceneRect.contains(static_cast<QMouseEvent*>(pEvent)->windowPos()))
        Q_EMIT clickedOutside();
    return false;
}

}  // namespace marok::gamewindow
