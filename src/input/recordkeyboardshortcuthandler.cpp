/*
 * Filters events ahead of their receivers: a press of a key Qt knows is consumed and emitted as a
 * key sequence, while other event types pass on.
 */
#include "input/recordkeyboardshortcuthandler.h"

#include <QEvent>
#include <QKeyEvent>

namespace marok::input {

TRecordKeyboardShortcutHandler::TRecordKeyboardShortcutHandler(QObject* pParent)
    : QObject(pParent)
{
}

TRecordKeyboardShortcutHandler::~TRecordKeyboardShortcutHandler() = default;

bool TRecordKeyboardShortcutHandler::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress)
        return QObject::eventFilter(pWatched, pEvent);
    const auto* pKeyEvent = static_cast<const QKeyEvent*>(pEvent);
    const int key = pKeyEvent->key();
    // Keys Qt does not know cannot be bound; they go on to the user interface.
    if (key == Qt::Key_unknown)
        return false;
    if (!pKeyEvent->isAutoRepeat()) {
        // Shift, Control, Meta and Alt have consecutive key codes in Qt, so a range covers them.
        // Ctrl alone gives just its modifier bit, Ctrl+S gives S combined with it.
        const bool modifierAlone = key >= Qt::Key_Shift && key <= Qt::Key_Alt;
        const int modifiers = int(pKeyEvent->modifiers());
        Q_EMIT shortcutPressed(QKeySequence(modifierAlone ? modifiers : key | modifiers));
    }
    // Repeats are consumed as well, though not reported.
    return true;
}

}  // namespace marok::input
