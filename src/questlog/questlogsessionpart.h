#pragma once

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::questlog {

class TQuestLogGameActionHandler;
class TQuestLogProtocolMessageHandler;
class TQuestLogStorage;

// The quest log of one game session: its storage, which the per-character settings also keep, its
// protocol message handler and its game-action handler. The storage lives as long as the part; the
// session runs each other step inside its building operation of the same name.
class TQuestLogSessionPart
{
public:
    explicit TQuestLogSessionPart(std::shared_ptr<::shared::IClockService> pClockService);
    ~TQuestLogSessionPart();
    TQuestLogSessionPart(const TQuestLogSessionPart&) = delete;
    TQuestLogSessionPart& operator=(const TQuestLogSessionPart&) = delete;

    void createProtocolMessageHandlers();
    void createGameActionHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TQuestLogStorage> getQuestLogStorage() const { return m_pQuestLogStorage; }
    std::shared_ptr<TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const
    {
        return m_pQuestLogProtocolMessageHandler;
    }
    std::shared_ptr<TQuestLogGameActionHandler> getQuestLogGameActionHandler() const
    {
        return m_pQuestLogGameActionHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setQuestLogProtocolMessageHandler(
        std::shared_ptr<TQuestLogProtocolMessageHandler> pQuestLogProtocolMessageHandler);
    void setQuestLogGameActionHandler(std::shared_ptr<TQuestLogGameActionHandler> pQuestLogGameActionHandler);

private:
    const std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<TQuestLogProtocolMessageHandler> m_pQuestLogProtocolMessageHandler;
    std::shared_ptr<TQuestLogGameActionHandler> m_pQuestLogGameActionHandler;
};

}  // namespace marok::questlog
