#pragma once

#include <memory>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::game {
class IPlayerGoldBalanceProvider;
}
namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::market {

class TMarketGameActionHandler;
class TMarketProtocolMessageHandler;
class TMarketStorage;

// The market of one game session: its storage, protocol message handler and game-action handler.
// The session runs each step inside its building operation of the same name; a step replaces what
// an earlier run built.
class TMarketSessionPart
{
public:
    explicit TMarketSessionPart(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager);
    ~TMarketSessionPart();
    TMarketSessionPart(const TMarketSessionPart&) = delete;
    TMarketSessionPart& operator=(const TMarketSessionPart&) = delete;

    void createStorages(std::shared_ptr<marok::game::IPlayerGoldBalanceProvider> pPlayerData);
    void createProtocolMessageHandlers();
    void createGameActionHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TMarketStorage> getMarketStorage() const { return m_pMarketStorage; }
    std::shared_ptr<TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const
    {
        return m_pMarketProtocolMessageHandler;
    }
    std::shared_ptr<TMarketGameActionHandler> getMarketGameActionHandler() const { return m_pMarketGameActionHandler; }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setMarketProtocolMessageHandler(std::shared_ptr<TMarketProtocolMessageHandler> pMarketProtocolMessageHandler);
    void setMarketGameActionHandler(std::shared_ptr<TMarketGameActionHandler> pMarketGameActionHandler);

private:
    const std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<TMarketStorage> m_pMarketStorage;
    std::shared_ptr<TMarketProtocolMessageHandler> m_pMarketProtocolMessageHandler;
    std::shared_ptr<TMarketGameActionHandler> m_pMarketGameActionHandler;
};

}  // namespace marok::market
