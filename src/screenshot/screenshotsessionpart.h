#pragma once

#include <memory>

namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::screenshot {

class TScreenshotProtocolMessageHandler;

// The screenshot events of one game session: their protocol message handler. The session runs each
// step inside its building operation of the same name; a step replaces what an earlier run built.
class TScreenshotSessionPart
{
public:
    TScreenshotSessionPart();
    ~TScreenshotSessionPart();
    TScreenshotSessionPart(const TScreenshotSessionPart&) = delete;
    TScreenshotSessionPart& operator=(const TScreenshotSessionPart&) = delete;

    void createProtocolMessageHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TScreenshotProtocolMessageHandler> getScreenshotProtocolMessageHandler() const
    {
        return m_pScreenshotProtocolMessageHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setScreenshotProtocolMessageHandler(
        std::shared_ptr<TScreenshotProtocolMessageHandler> pScreenshotProtocolMessageHandler);

private:
    std::shared_ptr<TScreenshotProtocolMessageHandler> m_pScreenshotProtocolMessageHandler;
};

}  // namespace marok::screenshot
