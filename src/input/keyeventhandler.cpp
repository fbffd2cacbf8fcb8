#include "input/keyeventhandler.h"

#include "input/arrowkeys.h"
#include "input/focusedtextinput.h"
#include "input/keyboardstatusstorage.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace marok::input {

TKeyEventHandler::TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pStatusStorage, QObject* pParent)
    : QObject(pParent)
    , m_pStatusStorage(std::move(pStatusStorage))
{
}

TKeyEventHandler::~TKeyEventHandler() = default;

bool TKeyEventHandler::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !m_pStatusStorage)
        return false;
    const auto* pKeyEvent = static_cast<const QKeyEvent*>(pEvent);
    const int key = pKeyEvent->key();
    bool keypad = pKeyEvent->modifiers().testFlag(Qt::KeypadModifier);
    // Platforms differ in whether they mark the arrow keys as keypad keys.
    if (std::find(ARROW_KEYS.begin(), ARROW_KEYS.end(), TKeyEntry{key, keypad}) != ARROW_KEYS.end())
        keypad = false;

    if (type == QEvent::KeyPress) {
        // The cursor keys of a focused field move its cursor, not the character.
        if (focusedTextInputTakesKey(pWatched, *pKeyEvent))
            return false;
        // Num Lock changes what the number block's keys mean.
        if (key == Qt::Key_NumLock)
            m_pStatusStorage->releaseKeys(true);
        m_pStatusStorage->onKeyPressed(key, keypad, pKeyEvent->modifiers());
    } else if (!pKeyEvent->isAutoRepeat()) {
        m_pStatusStorage->onKeyReleased(key, keypad);
    }
    return false;
}

}  // namespace marok::input
