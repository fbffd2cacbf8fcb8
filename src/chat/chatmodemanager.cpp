#include "chat/chatmodemanager.h"

namespace marok::chat {

TChatModeManager::TChatModeManager(QObject* pParent) : IChatModeSource(pParent) {}

TChatModeManager::~TChatModeManager() = default;

void TChatModeManager::setChatMode(const int& chatMode)
{
    if (chatMode == m_chatMode) {
        return;
    }
    m_chatMode = chatMode;
    Q_EMIT chatModeChanged();
}

}  // namespace marok::chat
