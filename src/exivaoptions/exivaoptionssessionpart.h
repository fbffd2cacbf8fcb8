#pragma once

#include <memory>

namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::exivaoptions {

class TExivaOptionsGameActionHandler;
class TExivaOptionsProtocolMessageHandler;
class TExivaOptionsStorage;

// The exiva options of one game session: their storage, protocol message handler and game-action
// handler. The session runs each step inside its building operation of the same name; a step
// replaces what an earlier run built.
class TExivaOptionsSessionPart
{
public:
    TExivaOptionsSessionPart();
    ~TExivaOptionsSessionPart();
    TExivaOptionsSessionPart(const TExivaOptionsSessionPart&) = delete;
    TExivaOptionsSessionPart& operator=(const TExivaOptionsSessionPart&) = delete;

    void createStorages();
    void createProtocolMessageHandlers();
    void createGameActionHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TExivaOptionsStorage> getExivaOptionsStorage() const { return m_pExivaOptionsStorage; }
    std::shared_ptr<TExivaOptionsProtocolMessageHandler> getExivaOptionsProtocolMessageHandler() const
    {
        return m_pExivaOptionsProtocolMessageHandler;
    }
    std::shared_ptr<TExivaOptionsGameActionHandler> getExivaOptionsGameActionHandler() const
    {
        return m_pExivaOptionsGameActionHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setExivaOptionsProtocolMessageHandler(
        std::shared_ptr<TExivaOptionsProtocolMessageHandler> pExivaOptionsProtocolMessageHandler);
    void setExivaOptionsGameActionHandler(
        std::shared_ptr<TExivaOptionsGameActionHandler> pExivaOptionsGameActionHandler);

private:
    std::shared_ptr<TExivaOptionsStorage> m_pExivaOptionsStorage;
    std::shared_ptr<TExivaOptionsProtocolMessageHandler> m_pExivaOptionsProtocolMessageHandler;
    std::shared_ptr<TExivaOptionsGameActionHandler> m_pExivaOptionsGameActionHandler;
};

}  // namespace marok::exivaoptions
