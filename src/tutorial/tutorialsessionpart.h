#pragma once

#include <memory>

namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::tutorial {

class TTutorialProtocolMessageHandler;

// The tutorial hints of one game session: their protocol message handler. The session runs each
// step inside its building operation of the same name; a step replaces what an earlier run built.
class TTutorialSessionPart
{
public:
    TTutorialSessionPart();
    ~TTutorialSessionPart();
    TTutorialSessionPart(const TTutorialSessionPart&) = delete;
    TTutorialSessionPart& operator=(const TTutorialSessionPart&) = delete;

    void createProtocolMessageHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TTutorialProtocolMessageHandler> getTutorialProtocolMessageHandler() const
    {
        return m_pTutorialProtocolMessageHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setTutorialProtocolMessageHandler(
        std::shared_ptr<TTutorialProtocolMessageHandler> pTutorialProtocolMessageHandler);

private:
    std::shared_ptr<TTutorialProtocolMessageHandler> m_pTutorialProtocolMessageHandler;
};

}  // namespace marok::tutorial
