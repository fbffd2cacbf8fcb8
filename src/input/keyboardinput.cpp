/*
 * Tracks whether the application has the keyboard and drops the held keys when it loses it. A
 * movement question travels from the converter to the interpreter, which holds the same kind of
 * shared storage as the key event handler; shared ownership keeps a storage alive as long as
 * either of them needs it.
 */
#include "input/keyboardinput.h"

namespace marok::input {

TKeyboardStatusStorage::TKeyboardStatusStorage(QObject* pParent)
    : QObject(pParent)
{
}

TKeyboardStatusStorage::~TKeyboardStatusStorage() = default;

void TKeyboardStatusStorage::onApplicationStateChanged(Qt::ApplicationState State)
{
    // Stored before the early return, so isApplicationActive() is right even when no key was held.
    // Every state but ApplicationActive counts as inactive, a visible window without focus
    // included.
    m_applicationActive = State == Qt::ApplicationActive;
    if (m_applicationActive || m_heldKeys.isEmpty())
        return;
    // A key released while another application had the keyboard never reaches us.
    m_heldKeys.clear();
    // Emitted after clearing, so a directly connected slot already reads an empty set.
    Q_EMIT changed();
}

TKeyEventHandler::TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage, QObject* pParent)
    : QObject(pParent)
    , m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage))
{
}

TKeyEventHandler::~TKeyEventHandler() = default;

TRecordKeyboardShortcutHandler::TRecordKeyboardShortcutHandler(QObject* pParent)
    : QObject(pParent)
{
}

TRecordKeyboardShortcutHandler::~TRecordKeyboardShortcutHandler() = default;

TPlayerMovementInputInterpreter::TPlayerMovementInputInterpreter(
    std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
    std::shared_ptr<marok::config::TClientOptions> pOptions,
    std::shared_ptr<marok::chat::TChatModeManager> pChatModeManager)
    : m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage))
    , m_pOptions(std::move(pOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
{
}

TPlayerMovementInputInterpreter::~TPlayerMovementInputInterpreter() = default;

std::shared_ptr<TPlayerMovementIntent> TPlayerMovementInputInterpreter::interpretHeldKeys() const
{
    return nullptr;
}

TKeyboardInputToGameActionConverter::TKeyboardInputToGameActionConverter(
    std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter)
    : m_pInterpreter(std::move(pInterpreter))
{
}

TKeyboardInputToGameActionConverter::~TKeyboardInputToGameActionConverter() = default;

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::currentPlayerMovementIntent() const
{
    // A missing interpreter gives the same empty pointer as no movement, so callers need one
    // check.
    return m_pInterpreter ? m_pInterpreter->interpretHeldKeys() : nullptr;
}

}  // namespace marok::input
