#pragma once

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::imbuing {

class TImbuementDurationsStorage;
class TImbuingProtocolMessageHandler;
class TImbuingStorage;

// The imbuing of one game session: the imbuing and imbuement-duration storages and their protocol
// message handler. The session runs each step inside its building operation of the same name; a
// step replaces what an earlier run built.
class TImbuingSessionPart
{
public:
    TImbuingSessionPart(std::shared_ptr<::shared::IClockService> pClockService,
                        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TImbuingSessionPart();
    TImbuingSessionPart(const TImbuingSessionPart&) = delete;
    TImbuingSessionPart& operator=(const TImbuingSessionPart&) = delete;

    void createStorages();
    void createProtocolMessageHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TImbuingStorage> getImbuingStorage() const { return m_pImbuingStorage; }
    std::shared_ptr<TImbuementDurationsStorage> getImbuementDurationsStorage() const
    {
        return m_pImbuementDurationsStorage;
    }
    std::shared_ptr<TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const
    {
        return m_pImbuingProtocolMessageHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setImbuingProtocolMessageHandler(
        std::shared_ptr<TImbuingProtocolMessageHandler> pImbuingProtocolMessageHandler);

private:
    const std::shared_ptr<::shared::IClockService> m_pClockService;
    const std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<TImbuingStorage> m_pImbuingStorage;
    std::shared_ptr<TImbuementDurationsStorage> m_pImbuementDurationsStorage;
    std::shared_ptr<TImbuingProtocolMessageHandler> m_pImbuingProtocolMessageHandler;
};

}  // namespace marok::imbuing
