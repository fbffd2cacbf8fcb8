/*
 * Holds a single chat mode value and routes its changes through setChatMode, so chatModeChanged is
 * emitted from one place. Game actions arrive in handleGameAction, which filters them by type
 * before switchChatMode applies the requested mode.
 */
#include "chat/chatmodemanager.h"

#include "gameactions/chatactions.h"

namespace marok::chat {

TChatModeManager::TChatModeManager(QObject* pParent)
    : IChatModeSource(pParent)
{
}

TChatModeManager::~TChatModeManager() = default;

void TChatModeManager::setChatMode(const int& chatMode)
{
    if (chatMode == m_chatMode) {
        return;
    }
    m_chatMode = chatMode;
    // The new value is stored before the signal, so a slot that calls getChatMode already reads
    // it.
    Q_EMIT chatModeChanged();
}

void TChatModeManager::toggleChatMode()
{
    // Mode 2 counts as on here: 0 becomes 1, while both 1 and 2 become 0.
    setChatMode(m_chatMode == CHAT_MODE_OFF ? CHAT_MODE_ON : CHAT_MODE_OFF);
}

void TChatModeManager::endTemporaryChatMode()
{
    if (m_chatMode == CHAT_MODE_TEMPORARILY_ON)
        setChatMode(CHAT_MODE_OFF);
}

void TChatModeManager::turnChatModeOnIfOff()
{
    if (m_chatMode == CHAT_MODE_OFF)
        setChatMode(CHAT_MODE_ON);
}

void TChatModeManager::switchChatMode(std::shared_ptr<marok::gameactions::TGameActionSwitchChatMode> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getMode()) {
    case CHAT_MODE_OFF:
    case CHAT_MODE_ON:
        setChatMode(pGameAction->getMode());
        break;
    case CHAT_MODE_TEMPORARILY_ON:
        if (m_chatMode == CHAT_MODE_OFF)
            setChatMode(CHAT_MODE_TEMPORARILY_ON);
        break;
    default:
        break;
    }
}

void TChatModeManager::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != marok::gameactions::TGameActionSwitchChatMode::TYPE_ID)
        return;
    // A failed cast gives a null pointer, which switchChatMode ignores.
    switchChatMode(std::dynamic_pointer_cast<marok::gameactions::TGameActionSwitchChatMode>(pGameAction));
}

void TChatModeManager::onCurrentGamesessionDisconnected()
{
    endTemporaryChatMode();
}

}  // namespace marok::chat
