#include "chat/chatmodemanager.h"

namespace marok::chat {

TChatModeManager::TChatModeManager(QObject* pParent) : QObject(pParent) {}

TChatModeManager::~TChatModeManager() = default;

void TChatModeManager::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

void TChatModeManager::onCurrentGamesessionDisconnected() {}

}  // namespace marok::chat
