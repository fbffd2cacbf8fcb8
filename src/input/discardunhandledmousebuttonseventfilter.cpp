/*
 * Looks at mouse press, release, double-click and move events and lets those pass that involve
 * only the left and right buttons. Any other is consumed, and a copy without the extra buttons is
 * queued for the same receiver. The copy comes through this filter again, but has nothing left to
 * remove, so it passes and the cycle ends.
 */
#include "input/discardunhandledmousebuttonseventfilter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

namespace marok::input {

namespace {

constexpr Qt::MouseButtons HANDLED_BUTTONS = Qt::LeftButton | Qt::RightButton;

bool isMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick
        || type == QEvent::MouseMove;
}

}  // namespace

TDiscardUnhandledMouseButtonsEventFilter::~TDiscardUnhandledMouseButtonsEventFilter() = default;

bool TDiscardUnhandledMouseButtonsEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (!isMouseButtonEvent(pEvent->type()))
        return QObject::eventFilter(pWatched, pEvent);
    const auto* pMouseEvent = static_cast<const QMouseEvent*>(pEvent);
    // button() is the one that caused the event, buttons() those held, and a move has only the
    // latter, so both count. A middle press with left held gives Left|Middle here, leaving Middle
    // as unhandled; the copy is still a press, with button NoButton and buttons Left.
    const Qt::MouseButtons unhandled = (pMouseEvent->button() | pMouseEvent->buttons()) & ~HANDLED_BUTTONS;
    if (unhandled == Qt::NoButton)
        return false;
    // Posted, not sent: Qt drops the posted events of a receiver that is deleted meanwhile.
    QCoreApplication::postEvent(pWatched,
                                new QMouseEvent(pMouseEvent->type(), pMouseEvent->localPos(), pMouseEvent->windowPos(),
                                                pMouseEvent->screenPos(),
                                                Qt::MouseButton(int(pMouseEvent->button() & HANDLED_BUTTONS)),
                                                pMouseEvent->buttons() & HANDLED_BUTTONS, pMouseEvent->modifiers()));
    return true;
}

}  // namespace marok::input
