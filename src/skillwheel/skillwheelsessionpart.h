#pragma once

#include <memory>

namespace marok::creatures {
class TCreature;
}
namespace marok::game {
class IPlayerDataProvider;
class IPlayerVocationProvider;
}  // namespace marok::game
namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::skillwheel {

class TSkillWheelGameActionHandler;
class TSkillWheelProtocolMessageHandler;
class TSkillWheelStorage;

// The skill wheel of one game session: its storage, protocol message handler and game-action
// handler. The session runs each step inside its building operation of the same name; a step
// replaces what an earlier run built.
class TSkillWheelSessionPart
{
public:
    TSkillWheelSessionPart();
    ~TSkillWheelSessionPart();
    TSkillWheelSessionPart(const TSkillWheelSessionPart&) = delete;
    TSkillWheelSessionPart& operator=(const TSkillWheelSessionPart&) = delete;

    void createStorages();
    void createProtocolMessageHandlers();
    void createGameActionHandlers(std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
                                  std::shared_ptr<marok::game::IPlayerVocationProvider> pPlayerVocation,
                                  std::weak_ptr<marok::creatures::TCreature> pPlayerCreature);
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TSkillWheelStorage> getSkillWheelStorage() const { return m_pSkillWheelStorage; }
    std::shared_ptr<TSkillWheelProtocolMessageHandler> getSkillWheelProtocolMessageHandler() const
    {
        return m_pSkillWheelProtocolMessageHandler;
    }
    std::shared_ptr<TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const
    {
        return m_pSkillWheelGameActionHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setSkillWheelProtocolMessageHandler(
        std::shared_ptr<TSkillWheelProtocolMessageHandler> pSkillWheelProtocolMessageHandler);
    void setSkillWheelGameActionHandler(std::shared_ptr<TSkillWheelGameActionHandler> pSkillWheelGameActionHandler);

private:
    std::shared_ptr<TSkillWheelStorage> m_pSkillWheelStorage;
    std::shared_ptr<TSkillWheelProtocolMessageHandler> m_pSkillWheelProtocolMessageHandler;
    std::shared_ptr<TSkillWheelGameActionHandler> m_pSkillWheelGameActionHandler;
};

}  // namespace marok::skillwheel
