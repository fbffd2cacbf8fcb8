#pragma once

#include <memory>

namespace marok::market {
class TMarketStorage;
}
namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::store {

class TStoreGameActionHandler;
class TStoreProtocolMessageHandler;
class TStoreStorage;

// The store of one game session: its storage, protocol message handler and game-action handler.
// The session runs each step inside its building operation of the same name; a step replaces what
// an earlier run built.
class TStoreSessionPart
{
public:
    TStoreSessionPart();
    ~TStoreSessionPart();
    TStoreSessionPart(const TStoreSessionPart&) = delete;
    TStoreSessionPart& operator=(const TStoreSessionPart&) = delete;

    void createStorages();
    // The store reads the market's item names.
    void createProtocolMessageHandlers(std::shared_ptr<marok::market::TMarketStorage> pMarketStorage);
    void createGameActionHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TStoreStorage> getStoreStorage() const { return m_pStoreStorage; }
    std::shared_ptr<TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const
    {
        return m_pStoreProtocolMessageHandler;
    }
    std::shared_ptr<TStoreGameActionHandler> getStoreGameActionHandler() const { return m_pStoreGameActionHandler; }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setStoreProtocolMessageHandler(std::shared_ptr<TStoreProtocolMessageHandler> pStoreProtocolMessageHandler);
    void setStoreGameActionHandler(std::shared_ptr<TStoreGameActionHandler> pStoreGameActionHandler);

private:
    std::shared_ptr<TStoreStorage> m_pStoreStorage;
    std::shared_ptr<TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
    std::shared_ptr<TStoreGameActionHandler> m_pStoreGameActionHandler;
};

}  // namespace marok::store
