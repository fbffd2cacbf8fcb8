#include "chat/chatgameactionprovider.h"

namespace marok::chat {

TChatGameActionProvider::TChatGameActionProvider() = default;

TChatGameActionProvider::TChatGameActionProvider(
    std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> pGenericChatGameActionProvider,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pGenericChatGameActionProvider(std::move(pGenericChatGameActionProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TChatGameActionProvider::~TChatGameActionProvider() = default;

}  // namespace marok::chat
