/*
 * Matches each key press against the bound sequences and passes a hit straight to the handler,
 * whose answer decides whether the press goes any further. The focused text field is asked before
 * the handler, so typing wins over a hotkey.
 */
#include "input/keyboardshortcuthandlereventfilter.h"

#include "input/focusedtextinput.h"
#include "input/keyboardshortcuthandler.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLoggingCategory>

#include <exception>

namespace marok::input {

namespace {

Q_LOGGING_CATEGORY(lcShortcutFilter, "marok.input.shortcutfilter")

bool isModifierKey(int key)
{
    // Shift, Control, Meta and Alt have consecutive codes in Qt::Key, so one range covers them.
    return key >= Qt::Key_Shift && key <= Qt::Key_Alt;
}

}  // namespace

TKeyboardShortcutHandlerEventFilter::TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler& handler,
                                                                         QObject* pParent)
    : QObject(pParent)
    , m_handler(handler)
{
}

TKeyboardShortcutHandlerEventFilter::~TKeyboardShortcutHandlerEventFilter() = default;

void TKeyboardShortcutHandlerEventFilter::setKeySequences(std::set<QKeySequence> keySequences)
{
    m_keySequences = std::move(keySequences);
}

bool TKeyboardShortcutHandlerEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress || m_keySequences.empty()) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    const auto* pKeyEvent = static_cast<const QKeyEvent*>(pEvent);
    if (isModifierKey(pKeyEvent->key())) {
        return false;
    }
    // Key and modifiers form one code: Ctrl with F1 misses a binding of plain F1, and a number
    // block digit, which carries the keypad flag, differs from the same digit in the main row.
    const QKeySequence keySequence(pKeyEvent->key() | int(pKeyEvent->modifiers()));
    if (m_keySequences.count(keySequence) == 0) {
        return false;
    }
    // A typed amount or name is the field's: its digits, Return and Tab are not the game's.
    if (focusedTextInputTakesKey(pWatched, *pKeyEvent)) {
        return false;
    }
    // A filter that throws would unwind through the event loop.
    try {
        return m_handler.onShortcutPressed(keySequence, pKeyEvent->isAutoRepeat());
    } catch (const std::exception& exception) {
        qCCritical(lcShortcutFilter).noquote()
            << "Handling the hotkey" << keySequence.toString() << "failed:" << exception.what();
    } catch (...) {
        qCCritical(lcShortcutFilter).noquote()
            << "Handling the hotkey" << keySequence.toString() << "failed with an unknown exception";
    }
    // Reached only after an exception: the press counts as not consumed and is passed on.
    return false;
}

}  // namespace marok::input
