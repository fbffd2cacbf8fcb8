/*
 * Looks at each event before the watched object gets it, emits a signal for key, wheel and button
 * events, and returns the base class's false, so the event still reaches its receiver.
 */
#include "gamewindow/characterselection/preventautocloseeventfilter.h"

#include <QEvent>

namespace marok::gamewindow {

TPreventAutoCloseEventFilter::~TPreventAutoCloseEventFilter() = default;

bool TPreventAutoCloseEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        Q_EMIT preventAutoClose();
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

}  // namespace marok::gamewindow
