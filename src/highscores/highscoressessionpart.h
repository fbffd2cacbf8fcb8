#pragma once

#include <memory>

namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::highscores {

class THighscoresProtocolMessageHandler;
class THighscoresStorage;

// The highscores of one game session: their storage and protocol message handler. The session runs
// each step inside its building operation of the same name; a step replaces what an earlier run
// built.
class THighscoresSessionPart
{
public:
    THighscoresSessionPart();
    ~THighscoresSessionPart();
    THighscoresSessionPart(const THighscoresSessionPart&) = delete;
    THighscoresSessionPart& operator=(const THighscoresSessionPart&) = delete;

    void createStorages();
    void createProtocolMessageHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<THighscoresStorage> getHighscoresStorage() const { return m_pHighscoresStorage; }
    std::shared_ptr<THighscoresProtocolMessageHandler> getHighscoresProtocolMessageHandler() const
    {
        return m_pHighscoresProtocolMessageHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setHighscoresProtocolMessageHandler(
        std::shared_ptr<THighscoresProtocolMessageHandler> pHighscoresProtocolMessageHandler);

private:
    std::shared_ptr<THighscoresStorage> m_pHighscoresStorage;
    std::shared_ptr<THighscoresProtocolMessageHandler> m_pHighscoresProtocolMessageHandler;
};

}  // namespace marok::highscores
