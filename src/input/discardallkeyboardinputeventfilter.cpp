/*
 * Consumes each KeyPress by returning true, after emitting escapePressed if the key is Escape.
 * Other event types go to the base filter, so releases of keys already held still get through.
 */
#include "input/discardallkeyboardinputeventfilter.h"

#include <QEvent>
#include <QKeyEvent>

namespace marok::input {

TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::
    ~TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter() = default;

bool TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress)
        return QObject::eventFilter(pWatched, pEvent);
    if (static_cast<const QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
        Q_EMIT escapePressed();
    return true;
}

}  // namespace marok::input
