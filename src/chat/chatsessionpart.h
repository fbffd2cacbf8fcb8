#pragma once

#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::creatures {
class TCreature;
class TCreatureStorage;
class TVipStorage;
}  // namespace marok::creatures
namespace marok::cyclopedia {
class TItemPriceStorage;
}
namespace marok::effects {
class TEffectStorage;
}
namespace marok::input {
class TGenericChatGameActionProvider;
}
namespace marok::protocol {
class TProtocolMessageQueue;
}
namespace marok::shared {
class TMarokUrlTools;
}

namespace marok::chat {

class TChatChannelStorage;
class TChatGameActionHandler;
class TChatGameActionProvider;
class TChatProtocolMessageHandler;
class TTextOverlayRenderProvider;
class TTextStorage;
class TWhiteBlacklist;

// The chat of one game session: the text and channel storages, the chat's protocol message
// handler, the text overlay, the chat's game-action providers and its game-action handler.
// The session runs each step inside its building operation of the same name, at the place its
// order gives the chat; a step replaces what an earlier run built. Components of other features
// come in as arguments of the step that needs them.
class TChatSessionPart
{
public:
    // What the session asks of its text storage.
    static constexpr int MAXIMUM_NUMBER_OF_SPEECH_BUBBLES = 10;
    static constexpr int TEXT_MESSAGE_QUEUE_LENGTH = 9;

    // The session's services; it keeps them for its whole life.
    struct TServices
    {
        std::shared_ptr<::shared::IClockService> pClockService;
        std::shared_ptr<marok::config::TClientOptions> pClientOptions;
        std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools;
        std::shared_ptr<marok::cyclopedia::TItemPriceStorage> pItemPriceStorage;
    };

    explicit TChatSessionPart(TServices services);
    ~TChatSessionPart();
    TChatSessionPart(const TChatSessionPart&) = delete;
    TChatSessionPart& operator=(const TChatSessionPart&) = delete;

    void createStorages(quint32 maxChatBacklogLength);
    // The text storage's share of the player creature's arrival.
    void connectStorages(marok::creatures::TCreatureStorage& creatureStorage);
    void createProtocolMessageHandlers(std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
                                       std::weak_ptr<marok::creatures::TCreature> pPlayerCreature);
    // The handler's and then the channel storage's share of the player creature's arrival.
    void connectProtocolMessageHandlers(marok::creatures::TCreatureStorage& creatureStorage);
    void createRenderProviders();
    // The generic chat provider comes first: the object menus of other features include it.
    void createGameActionHandlers(std::shared_ptr<marok::creatures::TVipStorage> pVipStorage);
    // The chat handler's receivers. Throws std::logic_error before the handler exists.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // The chat game-action handler's senders. Throws std::logic_error before it exists.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    // Components not built yet are skipped; an empty pointer detaches.
    void setWhiteBlacklist(const std::shared_ptr<TWhiteBlacklist>& pWhiteBlacklist);
    void setCanReportBugs(bool canReportBugs);

    std::shared_ptr<TTextStorage> getTextStorage() const { return m_pTextStorage; }
    std::shared_ptr<TChatChannelStorage> getChatChannelStorage() const { return m_pChatChannelStorage; }
    std::shared_ptr<TChatProtocolMessageHandler> getProtocolMessageHandler() const { return m_pProtocolMessageHandler; }
    std::shared_ptr<TTextOverlayRenderProvider> getTextOverlayRenderProvider() const
    {
        return m_pTextOverlayRenderProvider;
    }
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> getGenericChatGameActionProvider() const
    {
        return m_pGenericChatGameActionProvider;
    }
    std::shared_ptr<TChatGameActionProvider> getGameActionProvider() const { return m_pGameActionProvider; }
    std::shared_ptr<TChatGameActionHandler> getGameActionHandler() const { return m_pGameActionHandler; }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects; the components built with the replaced one keep theirs.
    void setTextStorage(std::shared_ptr<TTextStorage> pTextStorage);
    void setChatChannelStorage(std::shared_ptr<TChatChannelStorage> pChatChannelStorage);
    void setProtocolMessageHandler(std::shared_ptr<TChatProtocolMessageHandler> pHandler);
    void setGameActionProvider(std::shared_ptr<TChatGameActionProvider> pProvider);
    void setGameActionHandler(std::shared_ptr<TChatGameActionHandler> pHandler);

private:
    const TServices m_services;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<TChatProtocolMessageHandler> m_pProtocolMessageHandler;
    std::shared_ptr<TTextOverlayRenderProvider> m_pTextOverlayRenderProvider;
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<TChatGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<TChatGameActionHandler> m_pGameActionHandler;
};

}  // namespace marok::chat
