#pragma once

#include "chat/chatchannelidentifier.h"
#include "input/gameaction.h"

#include <QString>
#include <QtGlobal>

#include <memory>

// The game actions that carry chat channel identifiers or send chat texts. They belong to the
// game-action vocabulary (namespace marok::input) and live beside the identifiers they carry.

namespace marok::input {

// A channel operation; the producer picks the id (open, close, clear, server-log subscription,
// mute, secondary-chat view).
class TGameActionChatChannel : public IGameAction
{
public:
    TGameActionChatChannel(int typeId, std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pChannel)
        : m_typeId(typeId)
        , m_pChannel(std::move(pChannel))
    {
    }
    int getType() const override { return m_typeId; }
    std::shared_ptr<marok::chat::TChatChannelIdentifierBase> getChannel() const { return m_pChannel; }

private:
    int m_typeId;
    std::shared_ptr<marok::chat::TChatChannelIdentifierBase> m_pChannel;
};

// Opens a private channel with the named player.
class TGameActionOpenMessageToChatChannel : public TGameActionChatChannel
{
public:
    static constexpr int TYPE_ID = 44;
    explicit TGameActionOpenMessageToChatChannel(const QString& partnerName);
};

// A chat text to send; building one plays the send sound.
class TGameActionSendChatMessage : public TGameActionSimple
{
public:
    static constexpr int SEND_SOUND_ID = 2784;

    TGameActionSendChatMessage(int typeId, QString text);
    QString getText() const { return m_text; }

private:
    QString m_text;
};

class TGameActionSendChatMessageToNpc : public TGameActionSendChatMessage
{
public:
    static constexpr int TYPE_ID = 203;
    TGameActionSendChatMessageToNpc(QString text, QString npcName, quint16 channelId)
        : TGameActionSendChatMessage(TYPE_ID, std::move(text))
        , m_npcName(std::move(npcName))
        , m_channelId(channelId)
    {
    }
    QString getNpcName() const { return m_npcName; }
    quint16 getChannelId() const { return m_channelId; }

private:
    QString m_npcName;
    quint16 m_channelId;
};

class TGameActionSendChatMessageWithChannelID : public TGameActionSendChatMessage
{
public:
    static constexpr int TYPE_ID = 201;
    TGameActionSendChatMessageWithChannelID(QString text, quint16 channelId, quint8 messageMode)
        : TGameActionSendChatMessage(TYPE_ID, std::move(text))
        , m_channelId(channelId)
        , m_messageMode(messageMode)
    {
    }
    quint16 getChannelId() const { return m_channelId; }
    quint8 getMessageMode() const { return m_messageMode; }

private:
    quint16 m_channelId;
    quint8 m_messageMode;
};

class TGameActionSendChatMessageWithRecipient : public TGameActionSendChatMessage
{
public:
    static constexpr int TYPE_ID = 202;
    TGameActionSendChatMessageWithRecipient(QString text, QString recipient, QString channelName, quint16 channelId,
                                            quint32 messageMode)
        : TGameActionSendChatMessage(TYPE_ID, std::move(text))
        , m_recipient(std::move(recipient))
        , m_channelName(std::move(channelName))
        , m_channelId(channelId)
        , m_messageMode(messageMode)
    {
    }
    QString getRecipient() const { return m_recipient; }
    QString getChannelName() const { return m_channelName; }
    quint16 getChannelId() const { return m_channelId; }
    quint32 getMessageMode() const { return m_messageMode; }

private:
    QString m_recipient;
    QString m_channelName;
    quint16 m_channelId;
    quint32 m_messageMode;
};

class TGameActionSendChatMessageWithSpeechVolume : public TGameActionSendChatMessage
{
public:
    static constexpr int TYPE_ID = 199;
    TGameActionSendChatMessageWithSpeechVolume(QString text, quint32 speechVolume)
        : TGameActionSendChatMessage(TYPE_ID, std::move(text))
        , m_speechVolume(speechVolume)
    {
    }
    quint32 getSpeechVolume() const { return m_speechVolume; }

private:
    quint32 m_speechVolume;
};

}  // namespace marok::input
