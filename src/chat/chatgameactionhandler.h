#pragma once

#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
class TGameActionAddGUITutorialMarker;
class TGameActionAddTextMessage;
class TGameActionChatChannel;
class TGameActionExcludePlayerFromChatChannel;
class TGameActionIgnoreName;
class TGameActionInvitePlayerToChatChannel;
class TGameActionSendChatMessage;
class TGameActionSendChatMessageToNpc;
class TGameActionSendChatMessageWithChannelID;
class TGameActionSendChatMessageWithRecipient;
class TGameActionSendChatMessageWithSpeechVolume;
class TGameActionSetStatusLine;
class TGameActionUnignoreName;
}  // namespace marok::gameactions

namespace marok::input {
}  // namespace marok::input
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

// Carries out talking and the channel actions: client messages for the server, and the local
// changes of the chat channels, the on-map texts, the ignore list and the join/leave option.
// Ignoring names needs the client's white/black list, which the session hands over while it
// is primary.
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
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void handleGetChanneListGameAction();
    // Channels the client keeps by itself open at once; the others open when the server answers.
    void handleOpenChatChannelGameAction(std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction);
    // The tab goes in any case; the server hears of it unless it closed the channel itself.
    void handleCloseChatChannelGameAction(std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction);
    void handleClearChatChannelGameAction(std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction);
    void handleSubscripeToServerLogGameAction(std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction);
    void handleUnsubscripeServerLogGameAction(std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction);
    void handleMuteChannelGameAction(std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction);
    void handleUnmuteChannelGameAction(std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction);
    void handleInvitePlayerToChannelGameAction(
        std::shared_ptr<marok::gameactions::TGameActionInvitePlayerToChatChannel> pGameAction);
    void handleExcludePlayerFromChannelGameAction(
        std::shared_ptr<marok::gameactions::TGameActionExcludePlayerFromChatChannel> pGameAction);
    // Only while the game window shows messages.
    void handleSetStatusLineGameAction(std::shared_ptr<marok::gameactions::TGameActionSetStatusLine> pGameAction);
    void handleAddSystemChatMessageGameAction(
        std::shared_ptr<marok::gameactions::TGameActionAddTextMessage> pGameAction);
    // Only while the game window shows messages.
    void handleAddBeneathMiddleWorldmapMessageGameAction(
        std::shared_ptr<marok::gameactions::TGameActionAddTextMessage> pGameAction);
    void handleClearOldestMessageFromMapwindowGameAction();
    // Only for the session's ignore list; the name is ignored until the client closes.
    void handleIgnoreNameGameAction(std::shared_ptr<marok::gameactions::TGameActionIgnoreName> pGameAction);
    void handleUnignoreNameGameAction(std::shared_ptr<marok::gameactions::TGameActionUnignoreName> pGameAction);
    void handleGetGuildMessage();
    // Throws std::runtime_error for a volume other than whisper, say or yell, before sending.
    void handleSendTalkChatMessageWithSpeechVolumeGameAction(
        std::shared_ptr<marok::gameactions::TGameActionSendChatMessageWithSpeechVolume> pGameAction);
    void handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
        std::shared_ptr<marok::gameactions::TGameActionSendChatMessage> pGameAction);
    void handleSendTalkChatMessageWithChannelIDGameAction(
        std::shared_ptr<marok::gameactions::TGameActionSendChatMessageWithChannelID> pGameAction);
    // The own line is added before the text leaves, so it shows in the order it was written.
    void handleSendTalkChatMessageWidthRecipientGameAction(
        std::shared_ptr<marok::gameactions::TGameActionSendChatMessageWithRecipient> pGameAction);
    void handleSendTalkChatMessageToNpcGameAction(
        std::shared_ptr<marok::gameactions::TGameActionSendChatMessageToNpc> pGameAction);
    // Marks an NPC-chat keyword; markers meant for other places are left to their handlers.
    void handleAddGUITutorialMarkerGameAction(
        std::shared_ptr<marok::gameactions::TGameActionAddGUITutorialMarker> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction();
    void handleToggleChannelJoinLeaveMessagesGameAction(bool ShowJoinLeaveMessages);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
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
    bool showsMessagesOnMap() const;
    void logIgnoreChange(const char* textId, const QString& name);
    void sendTalk(int mode, const QString& text, quint16 channelId = 0, const QString& receiver = QString());

    std::shared_ptr<marok::chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<marok::chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<marok::chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

}  // namespace marok::chat
