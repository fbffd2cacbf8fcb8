#pragma once

#include <memory>

namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::tournament {

class TTournamentInformationStorage;
class TTournamentLeaderboardStorage;
class TTournamentLeaderboardWidgetStorage;
class TTournamentProtocolMessageHandler;

// The tournaments of one game session: the information, leaderboard and leaderboard-widget storages
// and their protocol message handler. The session runs each step inside its building operation of
// the same name; a step replaces what an earlier run built.
class TTournamentSessionPart
{
public:
    TTournamentSessionPart();
    ~TTournamentSessionPart();
    TTournamentSessionPart(const TTournamentSessionPart&) = delete;
    TTournamentSessionPart& operator=(const TTournamentSessionPart&) = delete;

    void createStorages();
    void createProtocolMessageHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TTournamentInformationStorage> getTournamentInformationStorage() const
    {
        return m_pTournamentInformationStorage;
    }
    std::shared_ptr<TTournamentLeaderboardStorage> getTournamentLeaderboardStorage() const
    {
        return m_pTournamentLeaderboardStorage;
    }
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> getTournamentLeaderboardWidgetStorage() const
    {
        return m_pTournamentLeaderboardWidgetStorage;
    }
    std::shared_ptr<TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const
    {
        return m_pTournamentProtocolMessageHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setTournamentProtocolMessageHandler(
        std::shared_ptr<TTournamentProtocolMessageHandler> pTournamentProtocolMessageHandler);

private:
    std::shared_ptr<TTournamentInformationStorage> m_pTournamentInformationStorage;
    std::shared_ptr<TTournamentLeaderboardStorage> m_pTournamentLeaderboardStorage;
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> m_pTournamentLeaderboardWidgetStorage;
    std::shared_ptr<TTournamentProtocolMessageHandler> m_pTournamentProtocolMessageHandler;
};

}  // namespace marok::tournament
