#include "chat/chatmodemanager.h"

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
    Q_EMIT chatModeChanged();
}

void TChatModeManager::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

void TChatModeManager::onCurrentGamesessionDisconnected() { }

}  // namespace marok::chat
