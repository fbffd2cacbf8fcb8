#pragma once

#include "prey/preytypes.h"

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

namespace marok::prey {

class TPreyGameActionHandler;
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;
class TPreyStorage;

// The prey of one game session: the prey and hunting-task storages, their protocol message
// handler and game-action handler. The session runs each step inside its building operation of the
// same name; a step replaces what an earlier run built.
class TPreySessionPart
{
public:
    // The session's clock and its view of the static monster table.
    TPreySessionPart(std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                     std::shared_ptr<::shared::IClockService> pClock, TPreyMonsterLookup monsterLookup);
    ~TPreySessionPart();
    TPreySessionPart(const TPreySessionPart&) = delete;
    TPreySessionPart& operator=(const TPreySessionPart&) = delete;

    void createStorages();
    void createProtocolMessageHandlers();
    void createGameActionHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TPreyStorage> getPreyStorage() const { return m_pPreyStorage; }
    std::shared_ptr<TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const { return m_pPreyHuntingTaskStorage; }
    std::shared_ptr<TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const
    {
        return m_pPreyProtocolMessageHandler;
    }
    std::shared_ptr<TPreyGameActionHandler> getPreyGameActionHandler() const { return m_pPreyGameActionHandler; }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setPreyProtocolMessageHandler(std::shared_ptr<TPreyProtocolMessageHandler> pPreyProtocolMessageHandler);
    void setPreyGameActionHandler(std::shared_ptr<TPreyGameActionHandler> pPreyGameActionHandler);

private:
    const std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    const std::shared_ptr<::shared::IClockService> m_pClock;
    const TPreyMonsterLookup m_monsterLookup;
    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
    std::shared_ptr<TPreyGameActionHandler> m_pPreyGameActionHandler;
};

}  // namespace marok::prey
