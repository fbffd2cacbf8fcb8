#pragma once

#include <memory>

namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::teamfinder {

class TTeamFinderProtocolMessageHandler;
class TTeamFinderStorage;

// The team finder of one game session: its storage and protocol message handler. The session runs
// each step inside its building operation of the same name; a step replaces what an earlier run
// built.
class TTeamFinderSessionPart
{
public:
    TTeamFinderSessionPart();
    ~TTeamFinderSessionPart();
    TTeamFinderSessionPart(const TTeamFinderSessionPart&) = delete;
    TTeamFinderSessionPart& operator=(const TTeamFinderSessionPart&) = delete;

    void createStorages();
    void createProtocolMessageHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TTeamFinderStorage> getTeamFinderStorage() const { return m_pTeamFinderStorage; }
    std::shared_ptr<TTeamFinderProtocolMessageHandler> getTeamFinderProtocolMessageHandler() const
    {
        return m_pTeamFinderProtocolMessageHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setTeamFinderProtocolMessageHandler(
        std::shared_ptr<TTeamFinderProtocolMessageHandler> pTeamFinderProtocolMessageHandler);

private:
    std::shared_ptr<TTeamFinderStorage> m_pTeamFinderStorage;
    std::shared_ptr<TTeamFinderProtocolMessageHandler> m_pTeamFinderProtocolMessageHandler;
};

}  // namespace marok::teamfinder
