/*
 * Decides whether a key press belongs to the focused text field by two tests: the key must be one
 * used for editing, and the object that has the focus must accept input methods. The key is tested
 * first, so the focus object is queried only for keys that could matter.
 */
#include "input/focusedtextinput.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWindow>

namespace marok::input {

namespace {

const char* const LEAVES_KEYS_TO_HOTKEYS_PROPERTY = "leavesKeysToHotkeys";

// The object the key goes to: a window hands it to its focus object.
QObject* focusObjectFor(QObject* pWatched)
{
    // A window without a focus object yields null here, which editsText answers with false.
    if (auto* pWindow = qobject_cast<QWindow*>(pWatched))
        return pWindow->focusObject();
    // A key handed on inside a window (to the focus item, or up to its parents) is the focus
    // object's still.
    QObject* pFocus = QGuiApplication::focusObject();
    return pFocus != nullptr ? pFocus : pWatched;
}

bool editsText(QObject* pObject)
{
    // An object that lacks the property returns an invalid QVariant, which reads as false, so a
    // field has to opt out explicitly.
    if (pObject == nullptr || pObject->property(LEAVES_KEYS_TO_HOTKEYS_PROPERTY).toBool())
        return false;
    // sendEvent delivers synchronously, so the answer is in the query when it returns. An object
    // that does not answer leaves the value invalid, which counts as not editing text.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(pObject, &query);
    return query.value(Qt::ImEnabled).toBool();
}

bool isEditingKey(const QKeyEvent& event)
{
    static const QKeySequence::StandardKey EDITING_SHORTCUTS[] = {
        QKeySequence::Copy,
        QKeySequence::Cut,
        QKeySequence::Paste,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::SelectAll,
        QKeySequence::Delete,
        QKeySequence::Backspace,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
    };
    // The standard shortcuts must be matched before the modifier test: Ctrl+C is accepted as Copy
    // here, whereas a combination such as Ctrl+F matches none and is turned down below. Shift is
    // not in that mask, so Shift+A goes on and is accepted for its text "A".
    for (const QKeySequence::StandardKey shortcut : EDITING_SHORTCUTS) {
        if (event.matches(shortcut))
            return true;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    // Function keys carry no text and control characters are not printable, so both stay available
    // to hotkeys.
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

bool focusedTextInputTakesKey(QObject* pWatched, const QKeyEvent& event)
{
    return isEditingKey(event) && editsText(focusObjectFor(pWatched));
}

}  // namespace marok::input
