#pragma once

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::appearances {
class TAppearanceInstanceFactory;
class TAppearancesManager;
}  // namespace marok::appearances
namespace marok::config {
class TClientOptions;
}
namespace marok::input {
class TGenericObjectGameActionProvider;
}
namespace marok::protocol {
class TGameActionContextHelper;
class TProtocolMessageQueue;
}  // namespace marok::protocol
namespace marok::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace marok::container {

class TContainerGameActionHandler;
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TContainerRenderProvider;
class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;

// The containers of one game session: the inventory and container storages with the stash,
// object counts, depot search and object infos, the containers' protocol message handler, their
// render provider, game-action provider and game-action handler. The session runs each step
// inside its building operation of the same name; a step replaces what an earlier run built.
class TContainerSessionPart
{
public:
    // The session's services; it keeps them for its whole life.
    struct TServices
    {
        std::shared_ptr<::shared::IClockService> pClockService;
        std::shared_ptr<marok::config::TClientOptions> pClientOptions;
        std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager;
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
    };

    explicit TContainerSessionPart(TServices services);
    ~TContainerSessionPart();
    TContainerSessionPart(const TContainerSessionPart&) = delete;
    TContainerSessionPart& operator=(const TContainerSessionPart&) = delete;

    void createStorages();
    void createProtocolMessageHandlers();
    void createRenderProviders();
    // The object menus of the containers include the generic object actions.
    void createGameActionProviders(
        std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelist,
        std::shared_ptr<marok::input::TGenericObjectGameActionProvider> pGenericObjectGameActionProvider);
    // The context helper is shared with the session's other object handlers.
    void createGameActionHandlers(std::shared_ptr<marok::protocol::TGameActionContextHelper> pContextHelper);
    // Throws std::logic_error before the handler exists.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // The protocol handler's and then the game-action handler's senders. Throws
    // std::logic_error before they exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TContainerStorage> getContainerStorage() const { return m_pContainerStorage; }
    std::shared_ptr<TStashStorage> getStashStorage() const { return m_pStashStorage; }
    std::shared_ptr<TObjectCountStorage> getObjectCountStorage() const { return m_pObjectCountStorage; }
    std::shared_ptr<TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const
    {
        return m_pDepotSearchDetailListStorage;
    }
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> getObjectAppearanceInstanceInfoStorage() const
    {
        return m_pObjectAppearanceInstanceInfoStorage;
    }
    std::shared_ptr<TContainerProtocolMessageHandler> getProtocolMessageHandler() const
    {
        return m_pProtocolMessageHandler;
    }
    std::shared_ptr<TContainerRenderProvider> getRenderProvider() const { return m_pRenderProvider; }
    std::shared_ptr<TContainerGameActionProvider> getGameActionProvider() const { return m_pGameActionProvider; }
    std::shared_ptr<TContainerGameActionHandler> getGameActionHandler() const { return m_pGameActionHandler; }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setProtocolMessageHandler(std::shared_ptr<TContainerProtocolMessageHandler> pHandler);
    void setGameActionHandler(std::shared_ptr<TContainerGameActionHandler> pHandler);

private:
    const TServices m_services;
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<TObjectCountStorage> m_pObjectCountStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<TContainerProtocolMessageHandler> m_pProtocolMessageHandler;
    std::shared_ptr<TContainerRenderProvider> m_pRenderProvider;
    std::shared_ptr<TContainerGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<TContainerGameActionHandler> m_pGameActionHandler;
};

}  // namespace marok::container
