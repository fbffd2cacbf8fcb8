#pragma once

#include <QObject>

#include <memory>

namespace marok::chat {
class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;
}  // namespace marok::chat
namespace marok::config {
class TClientOptions;
}
namespace marok::creatures {
class TCreature;
}
namespace marok::cyclopedia {
class TItemPriceStorage;
}
namespace marok::effects {
class TEffectStorage;
}
namespace marok::input {
class IGameAction;
}
namespace marok::shared {
class TMarokUrlTools;
}
namespace shared {
class IClockService;
}
namespace marok::game {
enum EWorldTournamentType : int;
}
namespace marok::protobuf::protocol {
class GameserverMessageChannelEvent;
class GameserverMessageChannels;
class GameserverMessageCloseChannel;
class GameserverMessageMessage;
class GameserverMessageOpenChannel;
class GameserverMessageOpenOwnChannel;
class GameserverMessagePrivateChannel;
class GameserverMessageTalk;
}  // namespace marok::protobuf::protocol

namespace marok::chat {

// Turns the server's talk and channel messages into chat lines, speech bubbles and on-screen
// texts.
class TChatProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TChatProtocolMessageHandler(std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
                                std::shared_ptr<TTextStorage> pTextStorage,
                                std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
                                std::shared_ptr<marok::cyclopedia::TItemPriceStorage> pItemPriceStorage,
                                std::shared_ptr<::shared::IClockService> pClockService,
                                std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools,
                                std::weak_ptr<marok::creatures::TCreature> pPlayerCreature, QObject* pParent = nullptr);
    ~TChatProtocolMessageHandler() override;

    // Ignored names are filtered with the client's list; an empty pointer detaches it.
    virtual void setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist);
    std::shared_ptr<marok::chat::TWhiteBlacklist> getWhiteBlacklist() const { return m_pWhiteBlacklist; }

    std::shared_ptr<marok::effects::TEffectStorage> getEffectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<TTextStorage> getTextStorage() const { return m_pTextStorage; }
    std::shared_ptr<TChatChannelStorage> getChatChannelStorage() const { return m_pChatChannelStorage; }
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> getItemPriceStorage() const { return m_pItemPriceStorage; }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    std::shared_ptr<marok::shared::TMarokUrlTools> getUrlTools() const { return m_pUrlTools; }
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }
    marok::game::EWorldTournamentType getWorldTournamentType() const { return m_worldTournamentType; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleTalkMessage(const marok::protobuf::protocol::GameserverMessageTalk& Message);
    virtual void handleMessageMessage(const marok::protobuf::protocol::GameserverMessageMessage& Message);
    virtual void handleOpenChannelMessage(const marok::protobuf::protocol::GameserverMessageOpenChannel& Message);
    virtual void handleOpenOwnChannelMessage(const marok::protobuf::protocol::GameserverMessageOpenOwnChannel& Message);
    virtual void handleCloseChannelMessage(const marok::protobuf::protocol::GameserverMessageCloseChannel& Message);
    virtual void handleChannelsMessage(const marok::protobuf::protocol::GameserverMessageChannels& Message);
    virtual void handlePrivateChannelMessage(const marok::protobuf::protocol::GameserverMessagePrivateChannel& Message);
    virtual void handleChannelEventMessage(const marok::protobuf::protocol::GameserverMessageChannelEvent& Message);

    virtual void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer);
    virtual void onWorldTournamentTypeSet(marok::game::EWorldTournamentType TournamentType);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::shared::TMarokUrlTools> m_pUrlTools;
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
    marok::game::EWorldTournamentType m_worldTournamentType{};
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
};

}  // namespace marok::chat
