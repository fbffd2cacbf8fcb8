#pragma once

#include "input/playergameactionprovider.h"

#include <memory>

namespace marok::chat {
class TChatChannelStorage;
class TWhiteBlacklist;
}  // namespace marok::chat
namespace marok::creatures {
class TVipStorage;
}

// The provider belongs to the game-action vocabulary (namespace marok::input) but reads the chat
// channels, the VIP list and the ignore list, so it lives with the chat.
namespace marok::input {

// The game actions offered for a player's name in chat and lists (message, invite, report,
// ignore, add to VIPs). Ignoring needs the client's white/black list, which the session hands
// over while it is primary.
class TGenericChatGameActionProvider : public IPlayerGameActionProvider
{
public:
    TGenericChatGameActionProvider(std::shared_ptr<marok::chat::TChatChannelStorage> pChatChannelStorage,
                                   std::shared_ptr<marok::creatures::TVipStorage> pVipStorage);
    ~TGenericChatGameActionProvider() override;

    std::shared_ptr<marok::chat::TChatChannelStorage> getChatChannelStorage() const { return m_pChatChannelStorage; }
    std::shared_ptr<marok::creatures::TVipStorage> getVipStorage() const { return m_pVipStorage; }

    // An empty pointer detaches the list.
    virtual void setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist);
    std::shared_ptr<marok::chat::TWhiteBlacklist> getWhiteBlacklist() const { return m_pWhiteBlacklist; }

    // The name goes unchanged into every action.
    void appendPlayerGameActions(gameactions::TGameActions& actions, const QString& name) const override;

private:
    std::shared_ptr<marok::chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<marok::creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<marok::chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

}  // namespace marok::input
