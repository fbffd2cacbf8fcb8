/*
 * Defines actions that pair a type id with the data a chat handler needs to act on them. Channel
 * operations share one class and differ by id, while the subclasses for sending text each fix a
 * TYPE_ID and pass the text up to a common base. Fields are set in the constructors and have only
 * getters, so an action keeps its values once built. Where a class has two constructors, the
 * fields one of them is not given stay empty or zero.
 */
#pragma once

#include "chat/chatchannelidentifier.h"
#include "gameactions/gameaction.h"

#include <QString>
#include <QtGlobal>

#include <memory>

// The game actions that carry chat channel identifiers or send chat texts. They belong to the
// game-action vocabulary (namespace marok::gameactions) and live beside the identifiers they carry.

namespace marok::gameactions {

// A channel operation; the producer picks the id (open, close, clear, server-log subscription,
// mute, secondary-chat view).
class TGameActionChatChannel : public IGameAction
{
public:
    // The identifier is shared and not cloned, so the action keeps it alive. A null pointer is
    // stored as given.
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
    // The id is fixed, so a caller supplies only the name; a receiver still reads the target
    // through getChannel().
    static constexpr int TYPE_ID = 44;
    explicit TGameActionOpenMessageToChatChannel(const QString& partnerName);
};

// A chat text to send; building one plays the send sound.
class TGameActionSendChatMessage : public TGameActionSimple
{
public:
    static constexpr int SEND_SOUND_ID = 2784;

    // The id is a parameter because subclasses pass their own TYPE_ID, while the class can also be
    // built directly for a text that needs no further data.
    TGameActionSendChatMessage(int typeId, QString text);
    QString getText() const { return m_text; }

private:
    QString m_text;
};

// The player's own name and level, which the line the client adds for a sent text shows.
struct TOwnChatAuthor
{
    QString name;
    quint16 level = 0;
};

class TGameActionSendChatMessageToNpc : public TGameActionSendChatMessage
{
public:
    static constexpr int TYPE_ID = 203;
    // For a named NPC in a channel. No author is carried, so getOwnName() is empty and
    // getOwnLevel() is 0.
    TGameActionSendChatMessageToNpc(QString text, QString npcName, quint16 channelId)
        : TGameActionSendChatMessage(TYPE_ID, std::move(text))
        , m_npcName(std::move(npcName))
        , m_channelId(channelId)
    {
    }
    // Carries the own name and level instead of a target: getNpcName() is empty and getChannelId()
    // is 0. Both forms share one TYPE_ID, so a receiver can tell them apart only by these fields.
    TGameActionSendChatMessageToNpc(QString text, TOwnChatAuthor author)
        : TGameActionSendChatMessage(TYPE_ID, std::move(text))
        , m_channelId(0)
        , m_author(std::move(author))
    {
    }
    QString getNpcName() const { return m_npcName; }
    quint16 getChannelId() const { return m_channelId; }
    QString getOwnName() const { return m_author.name; }
    quint16 getOwnLevel() const { return m_author.level; }

private:
    QString m_npcName;
    quint16 m_channelId;
    TOwnChatAuthor m_author;
};

class TGameActionSendChatMessageWithChannelID : public TGameActionSendChatMessage
{
public:
    static constexpr int TYPE_ID = 201;
    // The gamemaster flag is stored beside the mode and does not alter it, so a receiver has to
    // look at both.
    TGameActionSendChatMessageWithChannelID(QString text, quint16 channelId, quint8 messageMode,
                                            bool gamemaster = false)
        : TGameActionSendChatMessage(TYPE_ID, std::move(text))
        , m_channelId(channelId)
        , m_messageMode(messageMode)
        , m_gamemaster(gamemaster)
    {
    }
    quint16 getChannelId() const { return m_channelId; }
    quint8 getMessageMode() const { return m_messageMode; }
    // A gamemaster speaks in a channel with a mode of its own.
    bool isGamemaster() const { return m_gamemaster; }

private:
    quint16 m_channelId;
    quint8 m_messageMode;
    bool m_gamemaster;
};

class TGameActionSendChatMessageWithRecipient : public TGameActionSendChatMessage
{
public:
    static constexpr int TYPE_ID = 202;
    // Carries the channel and mode but no author, and leaves the kind at 0, which is not
    // GAMEMASTER_KIND.
    TGameActionSendChatMessageWithRecipient(QString text, QString recipient, QString channelName, quint16 channelId,
                                            quint32 messageMode)
        : TGameActionSendChatMessage(TYPE_ID, std::move(text))
        , m_recipient(std::move(recipient))
        , m_channelName(std::move(channelName))
        , m_channelId(channelId)
        , m_messageMode(messageMode)
    {
    }
    // Carries the author and the kind; the channel name stays empty, and the channel id and mode
    // are 0.
    TGameActionSendChatMessageWithRecipient(QString text, QString recipient, TOwnChatAuthor author, quint32 kind)
        : TGameActionSendChatMessage(TYPE_ID, std::move(text))
        , m_recipient(std::move(recipient))
        , m_channelId(0)
        , m_messageMode(0)
        , m_author(std::move(author))
        , m_kind(kind)
    {
    }
    QString getRecipient() const { return m_recipient; }
    QString getChannelName() const { return m_channelName; }
    quint16 getChannelId() const { return m_channelId; }
    quint32 getMessageMode() const { return m_messageMode; }
    QString getOwnName() const { return m_author.name; }
    quint16 getOwnLevel() const { return m_author.level; }
    quint32 getKind() const { return m_kind; }

    static constexpr quint32 GAMEMASTER_KIND = 1;

private:
    QString m_recipient;
    QString m_channelName;
    quint16 m_channelId;
    quint32 m_messageMode;
    TOwnChatAuthor m_author;
    quint32 m_kind = 0;
};

class TGameActionSendChatMessageWithSpeechVolume : public TGameActionSendChatMessage
{
public:
    static constexpr int TYPE_ID = 199;
    // The volume is not checked here, so a value outside the known ones is stored and meets its
    // check only in the handler.
    TGameActionSendChatMessageWithSpeechVolume(QString text, quint32 speechVolume)
        : TGameActionSendChatMessage(TYPE_ID, std::move(text))
        , m_speechVolume(speechVolume)
    {
    }
    quint32 getSpeechVolume() const { return m_speechVolume; }

private:
    quint32 m_speechVolume;
};

}  // namespace marok::gameactions
