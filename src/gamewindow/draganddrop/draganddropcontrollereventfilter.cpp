/*
 * Translates window input into drag events for one current drop area at a time, remembered in
 * m_pLastDropArea. eventFilter sorts the input: ending events go straight to finish, while moves
 * and the left release first pass through trackDropArea. Drag events are posted, not sent, so the
 * areas handle them after the filter has returned, in the order of posting. The filter works only
 * between beginDrag and finish, and finish tells the owner to take it off the application.
 */
#include "gamewindow/draganddrop/draganddropcontrollereventfilter.h"

#include "qmlcomponents/itemtreesearch.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace marok::gamewindow {

const QString TDragAndDropControllerEventFilter::MIME_TYPE = QStringLiteral("application/x-move-marok-object");

TDragAndDropControllerEventFilter::TDragAndDropControllerEventFilter(QQuickItem* pGameWindowItem, QObject* pParent)
    : QObject(pParent)
    , m_pGameWindowItem(pGameWindowItem)
    , m_pMimeData(std::make_unique<QMimeData>())
{
    // The moved object is the controller's; the drag itself carries nothing.
    m_pMimeData->setData(MIME_TYPE, QByteArray());
}

TDragAndDropControllerEventFilter::~TDragAndDropControllerEventFilter() = default;

void TDragAndDropControllerEventFilter::beginDrag()
{
    m_dragging = true;
}

// The left button's release is not listed as an end because it is the drop, which eventFilter
// handles itself. Keys other than Escape leave the drag running, so modifiers can be pressed
// during it.
bool TDragAndDropControllerEventFilter::endsTheDrag(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
        return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ApplicationStateChange:
        return true;
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton;
    default:
        return false;
    }
}

bool TDragAndDropControllerEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The application's state changes reach the application; input reaches the windows first
    // and their items through the application again.
    const bool forApplication = pEvent->type() == QEvent::ApplicationStateChange;
    // The same mouse event passes here again on its way to an item; judging only the window's copy
    // keeps one move from posting two drag events.
    if (!m_dragging || (!pWatched->isWindowType() && !forApplication))
        return false;
    // Sent for every window event during the drag, not just for moves, and before the end is
    // judged.
    Q_EMIT dragAndDropMouseCursorPositionChanged();
    if (endsTheDrag(*pEvent)) {
        finish();
        return false;
    }
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // Only moves and releases get this far, so the cast holds. A release here is the left
    // button's, since endsTheDrag has taken the others.
    const auto& mouseEvent = *static_cast<const QMouseEvent*>(pEvent);
    // A release is tracked like a move, so the area has been entered before it gets the drop.
    // Letting go over a new area posts leave to the old one, then enter, drop and leave to the new
    // one.
    QQuickItem* pDropArea = trackDropArea(pWatched, mouseEvent);
    if (type == QEvent::MouseMove)
        return false;
    if (pDropArea != nullptr) {
        // The controller stores the modifiers before the drop area hears of the drop.
        Q_EMIT dragAndDropConfirmed(mouseEvent.modifiers());
        // Truncation cuts towards zero: 12.7 becomes 12 and -0.5 becomes 0. The enter and move
        // events round the same way.
        const QPointF point = pDropArea->mapFromScene(mouseEvent.windowPos());
        QCoreApplication::postEvent(pDropArea,
                                    new QDropEvent(QPointF(std::trunc(point.x()), std::trunc(point.y())),
                                                   Qt::MoveAction, m_pMimeData.get(), Qt::LeftButton,
                                                   mouseEvent.modifiers()));
        disconnect(pDropArea, &QObject::destroyed, this,
                   &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
    }
    // Must come after the drop is posted, since finish posts the leave and the area should hear of
    // the drop first.
    finish();
    return false;
}

QQuickItem* TDragAndDropControllerEventFilter::trackDropArea(QObject* pWindow, const QMouseEvent& event)
{
    QQuickItem* pDropArea = nullptr;
    // Events of another window find no area here, so the last one is left as if the cursor had
    // moved off it.
    if (!m_pGameWindowItem.isNull() && m_pGameWindowItem->window() == pWindow)
        pDropArea = qmlcomponents::findDropArea(event.windowPos(), m_pGameWindowItem, MIME_TYPE);
    if (m_pLastDropArea != nullptr && m_pLastDropArea != pDropArea) {
        QCoreApplication::postEvent(m_pLastDropArea, new QDragLeaveEvent());
        setLastDropArea(nullptr);
    }
    if (pDropArea == nullptr)
        return nullptr;
    const QPointF point = pDropArea->mapFromScene(event.windowPos());
    const QPoint position(static_cast<int>(std::trunc(point.x())), static_cast<int>(std::trunc(point.y())));
    // The comparison with the last area chooses between move and enter, so m_pLastDropArea may
    // only be updated after it.
    if (pDropArea == m_pLastDropArea)
        QCoreApplication::postEvent(
            pDropArea,
            new QDragMoveEvent(position, Qt::MoveAction, m_pMimeData.get(), Qt::LeftButton, event.modifiers()));
    else
        QCoreApplication::postEvent(
            pDropArea,
            new QDragEnterEvent(position, Qt::MoveAction, m_pMimeData.get(), Qt::LeftButton, event.modifiers()));
    setLastDropArea(pDropArea);
    return pDropArea;
}

void TDragAndDropControllerEventFilter::setLastDropArea(QQuickItem* pDropArea)
{
    // Returning early for the same area prevents a second connection, as connect does not merge
    // duplicates. One connection guards the raw pointer at a time.
    if (m_pLastDropArea == pDropArea)
        return;
    if (m_pLastDropArea != nullptr)
        disconnect(m_pLastDropArea, &QObject::destroyed, this,
                   &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
    m_pLastDropArea = pDropArea;
    if (pDropArea != nullptr)
        connect(pDropArea, &QObject::destroyed, this, &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
}

void TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed()
{
    // No leave is posted and nothing is disconnected: the area is already being destroyed, and Qt
    // drops its connections with it.
    m_pLastDropArea = nullptr;
}

void TDragAndDropControllerEventFilter::finish()
{
    // Cleared first, so that input arriving while the drag is wound up is ignored. The signal
    // comes last, when no area is remembered any more.
    m_dragging = false;
    if (m_pLastDropArea != nullptr) {
        QCoreApplication::postEvent(m_pLastDropArea, new QDragLeaveEvent());
        setLastDropArea(nullptr);
    }
    Q_EMIT dragAndDropEventFilterFinished();
}

}  // namespace marok::gamewindow
