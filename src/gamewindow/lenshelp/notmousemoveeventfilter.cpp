/*
 * Turns input such as button, wheel and key events into one signal, then swallows the event or
 * passes it on. It keeps no state, so each further matching event emits again while the filter
 * stays installed.
 */
#include "gamewindow/lenshelp/notmousemoveeventfilter.h"

#include <QEvent>

namespace marok::gamewindow {

bool TNotMouseMoveEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::MouseTrackingChange:
        Q_EMIT notMouseMoveEventHappend();
        return true;
    case QEvent::KeyPress:
    case QEvent::Close:
        Q_EMIT notMouseMoveEventHappend();
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

}  // namespace marok::gamewindow
