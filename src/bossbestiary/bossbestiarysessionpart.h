#pragma once

#include <memory>

namespace marok::cyclopedia {
class TMonsterRaceStorage;
class TStaticMonsterTables;
}  // namespace marok::cyclopedia
namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::bossbestiary {

class TBossBestiaryProtocolMessageHandler;
class TBossTrackerStorage;
class TBosstiaryStorage;

// The boss bestiary of one game session: the boss tracker and bosstiary storages and their
// protocol message handler. The session runs each step inside its building operation of the same
// name; a step replaces what an earlier run built.
class TBossBestiarySessionPart
{
public:
    TBossBestiarySessionPart();
    ~TBossBestiarySessionPart();
    TBossBestiarySessionPart(const TBossBestiarySessionPart&) = delete;
    TBossBestiarySessionPart& operator=(const TBossBestiarySessionPart&) = delete;

    void createStorages();
    // The bosses are monster races of the cyclopedia; their names and looks come from the tables.
    void createProtocolMessageHandlers(
        std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> pMonsterRaces,
        std::shared_ptr<const marok::cyclopedia::TStaticMonsterTables> pStaticMonsterTables = {});
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TBossTrackerStorage> getBossTrackerStorage() const { return m_pBossTrackerStorage; }
    std::shared_ptr<TBosstiaryStorage> getBosstiaryStorage() const { return m_pBosstiaryStorage; }
    std::shared_ptr<TBossBestiaryProtocolMessageHandler> getBossBestiaryProtocolMessageHandler() const
    {
        return m_pBossBestiaryProtocolMessageHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setBossBestiaryProtocolMessageHandler(
        std::shared_ptr<TBossBestiaryProtocolMessageHandler> pBossBestiaryProtocolMessageHandler);

private:
    std::shared_ptr<TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<TBosstiaryStorage> m_pBosstiaryStorage;
    std::shared_ptr<TBossBestiaryProtocolMessageHandler> m_pBossBestiaryProtocolMessageHandler;
};

}  // namespace marok::bossbestiary
