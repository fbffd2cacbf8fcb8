#pragma once

#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::input {
class IGameAction;
}
namespace marok::protobuf::protocol {
class GameclientMessageCloseNPCChannel;
class GameclientMessageExcludeFromChannel;
class GameclientMessageGetChannels;
class GameclientMessageGuildMessage;
class GameclientMessageInviteToChannel;
class GameclientMessageJoinChannel;
class GameclientMessageLeaveChannel;
class GameclientMessageOpenChannel;
class GameclientMessagePrivateChannel;
class GameclientMessageSubscribeToUpdates;
class GameclientMessageTalk;
}  // namespace marok::protobuf::protocol
namespace shared {
class IClockService;
}

namespace marok::chat {

class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

// Carries out talking and the channel actions as client messages. Carrying them out is not
// modelled yet: every action is ignored. Ignoring names needs the client's white/black list,
// which the session hands over while it is primary.
class TChatGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TChatGameActionHandler(std::shared_ptr<marok::chat::TChatChannelStorage> pChatChannelStorage,
                           std::shared_ptr<marok::chat::TTextStorage> pTextStorage,
                           std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                           std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TChatGameActionHandler() override;

    std::shared_ptr<marok::chat::TChatChannelStorage> getChatChannelStorage() const { return m_pChatChannelStorage; }
    std::shared_ptr<marok::chat::TTextStorage> getTextStorage() const { return m_pTextStorage; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

    // An empty pointer detaches the list.
    virtual void setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist);
    std::shared_ptr<marok::chat::TWhiteBlacklist> getWhiteBlacklist() const { return m_pWhiteBlacklist; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    void sendGetChanneList(const marok::protobuf::protocol::GameclientMessageGetChannels& Message);
    void sendJoinChannel(const marok::protobuf::protocol::GameclientMessageJoinChannel& Message);
    void sendOpenChannel(const marok::protobuf::protocol::GameclientMessageOpenChannel& Message);
    void sendPrivateChannel(const marok::protobuf::protocol::GameclientMessagePrivateChannel& Message);
    void sendCloseNPCChannel(const marok::protobuf::protocol::GameclientMessageCloseNPCChannel& Message);
    void sendLeaveChannel(const marok::protobuf::protocol::GameclientMessageLeaveChannel& Message);
    void sendInviteToChannel(const marok::protobuf::protocol::GameclientMessageInviteToChannel& Message);
    void sendExcludeFromChannel(const marok::protobuf::protocol::GameclientMessageExcludeFromChannel& Message);
    void sendGuildMessage(const marok::protobuf::protocol::GameclientMessageGuildMessage& Message);
    void sendTalkMessage(const marok::protobuf::protocol::GameclientMessageTalk& Message);
    void sendSubscribeToUpdatesMessage(const marok::protobuf::protocol::GameclientMessageSubscribeToUpdates& Message);

private:
    std::shared_ptr<marok::chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<marok::chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<marok::chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

}  // namespace marok::chat
