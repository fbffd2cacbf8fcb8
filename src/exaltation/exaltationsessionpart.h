#pragma once

#include <memory>

namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::exaltation {

class TExaltationGameActionHandler;
class TExaltationProtocolMessageHandler;
class TExaltationStorage;

// The exaltation forge of one game session: its storage, protocol message handler and game-action
// handler. The session runs each step inside its building operation of the same name; a step
// replaces what an earlier run built.
class TExaltationSessionPart
{
public:
    TExaltationSessionPart();
    ~TExaltationSessionPart();
    TExaltationSessionPart(const TExaltationSessionPart&) = delete;
    TExaltationSessionPart& operator=(const TExaltationSessionPart&) = delete;

    void createStorages();
    void createProtocolMessageHandlers();
    void createGameActionHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TExaltationStorage> getExaltationStorage() const { return m_pExaltationStorage; }
    std::shared_ptr<TExaltationProtocolMessageHandler> getExaltationProtocolMessageHandler() const
    {
        return m_pExaltationProtocolMessageHandler;
    }
    std::shared_ptr<TExaltationGameActionHandler> getExaltationGameActionHandler() const
    {
        return m_pExaltationGameActionHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setExaltationStorage(std::shared_ptr<TExaltationStorage> pExaltationStorage);
    void setExaltationProtocolMessageHandler(
        std::shared_ptr<TExaltationProtocolMessageHandler> pExaltationProtocolMessageHandler);
    void setExaltationGameActionHandler(std::shared_ptr<TExaltationGameActionHandler> pExaltationGameActionHandler);

private:
    std::shared_ptr<TExaltationStorage> m_pExaltationStorage;
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pExaltationProtocolMessageHandler;
    std::shared_ptr<TExaltationGameActionHandler> m_pExaltationGameActionHandler;
};

}  // namespace marok::exaltation
