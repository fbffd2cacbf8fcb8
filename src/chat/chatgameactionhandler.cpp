#include "chat/chatgameactionhandler.h"

namespace marok::chat {

TChatGameActionHandler::TChatGameActionHandler(std::shared_ptr<marok::chat::TChatChannelStorage> pChatChannelStorage,
                                               std::shared_ptr<marok::chat::TTextStorage> pTextStorage,
                                               std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                               std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
{
}

TChatGameActionHandler::~TChatGameActionHandler() = default;

void TChatGameActionHandler::setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TChatGameActionHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::chat
