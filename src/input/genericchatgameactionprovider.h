#pragma once

#include <memory>

namespace marok::chat {
class TChatChannelStorage;
class TWhiteBlacklist;
}  // namespace marok::chat
namespace marok::creatures {
class TVipStorage;
}

namespace marok::input {

// The game actions offered for a player's name in chat and lists (message, ignore, add to VIPs).
// Ignoring needs the client's white/black list, which the session hands over while it is primary.
class TGenericChatGameActionProvider
{
public:
    TGenericChatGameActionProvider(std::shared_ptr<marok::chat::TChatChannelStorage> pChatChannelStorage,
                                   std::shared_ptr<marok::creatures::TVipStorage> pVipStorage);
    virtual ~TGenericChatGameActionProvider();

    std::shared_ptr<marok::chat::TChatChannelStorage> getChatChannelStorage() const { return m_pChatChannelStorage; }
    std::shared_ptr<marok::creatures::TVipStorage> getVipStorage() const { return m_pVipStorage; }

    // An empty pointer detaches the list.
    virtual void setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist);
    std::shared_ptr<marok::chat::TWhiteBlacklist> getWhiteBlacklist() const { return m_pWhiteBlacklist; }

private:
    std::shared_ptr<marok::chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<marok::creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<marok::chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

}  // namespace marok::input
