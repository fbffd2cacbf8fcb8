#pragma once

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::config {
class TSidebarOptions;
}
namespace marok::container {
class TInventoryContainer;
}
namespace marok::creatures {
class TCreatureStorage;
}
namespace marok::game {
class IPlayerDataProvider;
}
namespace marok::protocol {
class TGameActionContextHelper;
class TProtocolMessageQueue;
}  // namespace marok::protocol

namespace marok::trade {

class TCharacterTradeProtocolMessageHandler;
class TCharacterTradeStorage;
class TNPCTradeProtocolMessageHandler;
class TNPCTradeStorage;
class TPlayerTradeGameActionHandler;
class TPlayerTradeProtocolMessageHandler;
class TPlayerTradeStorage;

// The trades of one game session: with NPCs, with other players and of characters. Their storages,
// protocol message handlers and the player trade's game-action handler. The session runs each step
// inside its building operation of the same name; a step replaces what an earlier run built.
class TTradeSessionPart
{
public:
    TTradeSessionPart(std::shared_ptr<::shared::IClockService> pClockService,
                      std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TTradeSessionPart();
    TTradeSessionPart(const TTradeSessionPart&) = delete;
    TTradeSessionPart& operator=(const TTradeSessionPart&) = delete;

    // An NPC trade counts the player's money and the goods in the inventory.
    void createStorages(std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
                        std::shared_ptr<marok::container::TInventoryContainer> pInventory,
                        std::shared_ptr<marok::config::TSidebarOptions> pSidebarOptions);
    void createProtocolMessageHandlers();
    // The context helper is shared with the session's other object handlers.
    void createGameActionHandlers(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                  std::shared_ptr<marok::protocol::TGameActionContextHelper> pContextHelper);
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TNPCTradeStorage> getNPCTradeStorage() const { return m_pNPCTradeStorage; }
    std::shared_ptr<TPlayerTradeStorage> getPlayerTradeStorage() const { return m_pPlayerTradeStorage; }
    std::shared_ptr<TCharacterTradeStorage> getCharacterTradeStorage() const { return m_pCharacterTradeStorage; }
    std::shared_ptr<TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const
    {
        return m_pNPCTradeProtocolMessageHandler;
    }
    std::shared_ptr<TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler() const
    {
        return m_pPlayerTradeProtocolMessageHandler;
    }
    std::shared_ptr<TCharacterTradeProtocolMessageHandler> getCharacterTradeProtocolMessageHandler() const
    {
        return m_pCharacterTradeProtocolMessageHandler;
    }
    std::shared_ptr<TPlayerTradeGameActionHandler> getPlayerTradeGameActionHandler() const
    {
        return m_pPlayerTradeGameActionHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setNPCTradeProtocolMessageHandler(
        std::shared_ptr<TNPCTradeProtocolMessageHandler> pNPCTradeProtocolMessageHandler);
    void setPlayerTradeProtocolMessageHandler(
        std::shared_ptr<TPlayerTradeProtocolMessageHandler> pPlayerTradeProtocolMessageHandler);
    void setCharacterTradeProtocolMessageHandler(
        std::shared_ptr<TCharacterTradeProtocolMessageHandler> pCharacterTradeProtocolMessageHandler);
    void setPlayerTradeGameActionHandler(std::shared_ptr<TPlayerTradeGameActionHandler> pPlayerTradeGameActionHandler);

private:
    const std::shared_ptr<::shared::IClockService> m_pClockService;
    const std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<TCharacterTradeStorage> m_pCharacterTradeStorage;
    std::shared_ptr<TNPCTradeProtocolMessageHandler> m_pNPCTradeProtocolMessageHandler;
    std::shared_ptr<TPlayerTradeProtocolMessageHandler> m_pPlayerTradeProtocolMessageHandler;
    std::shared_ptr<TCharacterTradeProtocolMessageHandler> m_pCharacterTradeProtocolMessageHandler;
    std::shared_ptr<TPlayerTradeGameActionHandler> m_pPlayerTradeGameActionHandler;
};

}  // namespace marok::trade
