#pragma once

#include <QColor>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::config {
class TClientOptions;
class TSidebarOptions;
}  // namespace marok::config
namespace marok::game {
class IPlayerStatesProvider;
class IPremiumStatusProvider;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
class IPlayerGameActionProvider;
class TGenericObjectGameActionProvider;
}  // namespace marok::input
namespace marok::minimap {
class TMinimapTileStorage;
}
namespace marok::protocol {
class TProtocolMessageQueue;
}
namespace marok::quickloot {
class TQuickLootBlackWhitelistStorage;
}
namespace marok::shared {
class TMarokClipboardHelper;
}
namespace marok::worldmap {
class IRenderVolumeSource;
}

namespace marok::creatures {

class ICreatureWorldMap;
class IWorldMapHighlight;
class TBattleListGameActionHandler;
class TBattleListGameActionProvider;
class TBattleListRenderProvider;
class TCreatureProtocolMessageHandler;
class TCreatureStorage;
class TCreaturesGameActionHandler;
class TInspectPlayerGameActionProvider;
class TPartyGameActionProvider;
class TUnjustifiedPointsProtocolMessageHandler;
class TUnjustifiedPointsStorage;
class TVipGameActionHandler;
class TVipProtocolMessageHandler;
class TVipStorage;

// The creatures of one game session with the VIP list and the unjustified points: their
// storages and protocol message handlers, the battle list, the creature menus (party, inspection
// and the generic object actions they share) and the creature, VIP and battle-list game-action
// handlers. The session runs each step inside its building operation of the same name; a step
// replaces what an earlier run built. Components of other features come in as arguments of the
// step that needs them.
class TCreaturesSessionPart
{
public:
    // The session's services; it keeps them for its whole life.
    struct TServices
    {
        std::shared_ptr<::shared::IClockService> pClockService;
        std::shared_ptr<marok::config::TClientOptions> pClientOptions;
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
        std::shared_ptr<marok::shared::TMarokClipboardHelper> pClipboardHelper;
    };

    explicit TCreaturesSessionPart(TServices services);
    ~TCreaturesSessionPart();
    TCreaturesSessionPart(const TCreaturesSessionPart&) = delete;
    TCreaturesSessionPart& operator=(const TCreaturesSessionPart&) = delete;

    // The VIP list announces logins and logouts in the colour of status messages.
    void createStorages(const QColor& vipStatusMessageColor);
    void createProtocolMessageHandlers(std::shared_ptr<ICreatureWorldMap> pWorldMap);
    void createRenderProviders(std::shared_ptr<marok::worldmap::IRenderVolumeSource> pRenderVolume);
    // The generic object actions include the chat's actions on a player.
    void createGameActionProviders(
        std::shared_ptr<marok::game::IPlayerStatesProvider> pPlayerData,
        std::shared_ptr<marok::input::IPlayerGameActionProvider> pGenericChatGameActionProvider,
        std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelist);
    struct TGameActionHandlerInputs
    {
        std::shared_ptr<IWorldMapHighlight> pWorldMapHighlight;
        // What greeting a creature opens: the chat's default channel.
        std::shared_ptr<marok::gameactions::IGameAction> pLocalChatChannelAction;
        std::shared_ptr<marok::config::TSidebarOptions> pSidebarOptions;
    };
    void createGameActionHandlers(const TGameActionHandlerInputs& inputs);
    // The creature, VIP and unjustified-points handlers' receivers, in this order. Throws
    // std::logic_error before they exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // The creature actions' senders. Throws std::logic_error before the handler exists.
    void connectCreaturesGameActionSenders(marok::protocol::TProtocolMessageQueue& queue);
    // The VIP actions' senders. Throws std::logic_error before the handler exists.
    void connectVipGameActionSenders(marok::protocol::TProtocolMessageQueue& queue);

    // Components not built yet are skipped.
    void setMinimapTileStorage(std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage);
    void setPremiumTimeStorage(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage);

    std::shared_ptr<TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<TVipStorage> getVipStorage() const { return m_pVipStorage; }
    std::shared_ptr<TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const
    {
        return m_pUnjustifiedPointsStorage;
    }
    std::shared_ptr<TCreatureProtocolMessageHandler> getProtocolMessageHandler() const
    {
        return m_pProtocolMessageHandler;
    }
    std::shared_ptr<TVipProtocolMessageHandler> getVipProtocolMessageHandler() const
    {
        return m_pVipProtocolMessageHandler;
    }
    std::shared_ptr<TUnjustifiedPointsProtocolMessageHandler> getUnjustifiedPointsProtocolMessageHandler() const
    {
        return m_pUnjustifiedPointsProtocolMessageHandler;
    }
    std::shared_ptr<TBattleListRenderProvider> getBattleListRenderProvider() const
    {
        return m_pBattleListRenderProvider;
    }
    std::shared_ptr<TPartyGameActionProvider> getPartyGameActionProvider() const { return m_pPartyGameActionProvider; }
    std::shared_ptr<TInspectPlayerGameActionProvider> getInspectPlayerGameActionProvider() const
    {
        return m_pInspectPlayerGameActionProvider;
    }
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> getGenericObjectGameActionProvider() const
    {
        return m_pGenericObjectGameActionProvider;
    }
    std::shared_ptr<TBattleListGameActionProvider> getBattleListGameActionProvider() const
    {
        return m_pBattleListGameActionProvider;
    }
    std::shared_ptr<TCreaturesGameActionHandler> getGameActionHandler() const { return m_pGameActionHandler; }
    std::shared_ptr<TVipGameActionHandler> getVipGameActionHandler() const { return m_pVipGameActionHandler; }
    std::shared_ptr<TBattleListGameActionHandler> getBattleListGameActionHandler() const
    {
        return m_pBattleListGameActionHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setProtocolMessageHandler(std::shared_ptr<TCreatureProtocolMessageHandler> pHandler);
    void setVipProtocolMessageHandler(std::shared_ptr<TVipProtocolMessageHandler> pHandler);
    void setUnjustifiedPointsProtocolMessageHandler(std::shared_ptr<TUnjustifiedPointsProtocolMessageHandler> pHandler);
    void setGameActionHandler(std::shared_ptr<TCreaturesGameActionHandler> pHandler);
    void setVipGameActionHandler(std::shared_ptr<TVipGameActionHandler> pHandler);
    void setBattleListGameActionHandler(std::shared_ptr<TBattleListGameActionHandler> pHandler);

private:
    const TServices m_services;
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TVipStorage> m_pVipStorage;
    std::shared_ptr<TUnjustifiedPointsStorage> m_pUnjustifiedPointsStorage;
    std::shared_ptr<TCreatureProtocolMessageHandler> m_pProtocolMessageHandler;
    std::shared_ptr<TVipProtocolMessageHandler> m_pVipProtocolMessageHandler;
    std::shared_ptr<TUnjustifiedPointsProtocolMessageHandler> m_pUnjustifiedPointsProtocolMessageHandler;
    std::shared_ptr<TBattleListRenderProvider> m_pBattleListRenderProvider;
    std::shared_ptr<TPartyGameActionProvider> m_pPartyGameActionProvider;
    std::shared_ptr<TInspectPlayerGameActionProvider> m_pInspectPlayerGameActionProvider;
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    std::shared_ptr<TBattleListGameActionProvider> m_pBattleListGameActionProvider;
    std::shared_ptr<TCreaturesGameActionHandler> m_pGameActionHandler;
    std::shared_ptr<TVipGameActionHandler> m_pVipGameActionHandler;
    std::shared_ptr<TBattleListGameActionHandler> m_pBattleListGameActionHandler;
};

}  // namespace marok::creatures
