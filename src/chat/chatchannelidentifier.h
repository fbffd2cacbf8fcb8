#pragma once

#include "sound/soundtriggerdata.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace marok::chat {

// Names one chat channel, whether or not it is open. Identifiers are immutable and shared. A
// chat sound carries its channel's identifier as its context.
class TChatChannelIdentifierBase : public marok::sound::ISoundContext
{
public:
    enum EType : int {
        LocalChat = 0,
        ServerLog = 1,
        Npc = 2,
        ChannelId = 3,
        MessageTo = 4,
        OwnPrivateChannelToOpen = 5,
        Loot = 6,
        CharacterTracking = 7,
    };

    explicit TChatChannelIdentifierBase(QString name = QString());
    ~TChatChannelIdentifierBase() override;
    // Translated at the moment of the call where the channel has a fixed name.
    virtual QString getDisplayName() const;
    virtual int getType() const = 0;

    QString getName() const { return m_name; }

private:
    QString m_name;
};

// Equal types, and then: a channel-number identifier needs the same number and display name, a
// private conversation and an own channel to open the same display name (case-sensitive); the
// other types are equal by type alone.
bool operator==(const TChatChannelIdentifierBase& left, const TChatChannelIdentifierBase& right);
bool operator!=(const TChatChannelIdentifierBase& left, const TChatChannelIdentifierBase& right);

class TLocalChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getDisplayName() const override;
    int getType() const override { return LocalChat; }
};

class TServerLogChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getDisplayName() const override;
    int getType() const override { return ServerLog; }
};

class TNpcChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getDisplayName() const override;
    int getType() const override { return Npc; }
};

// A channel the server opens by number, under the server's name for it.
class TChannelIDChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    TChannelIDChatChannelIdentifier(quint16 channelId, QString channelName);
    int getType() const override { return ChannelId; }
    quint16 getChannelId() const { return m_channelId; }

private:
    quint16 m_channelId;
};

// The help channel, number 7, under its translated name.
class THelpChannelIdentifier : public TChannelIDChatChannelIdentifier
{
public:
    static constexpr quint16 HELP_CHANNEL_ID = 7;

    THelpChannelIdentifier();
    QString getDisplayName() const override;
};

// A private conversation with another player, named after that player.
class TMessageToChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    explicit TMessageToChatChannelIdentifier(QString partnerName);
    int getType() const override { return MessageTo; }
    QString getPartnerName() const { return getName(); }
};

// The player's own private channel, under the name the server offered for it.
class TOwnPrivateChannelToOpenIdentifier : public TChatChannelIdentifierBase
{
public:
    explicit TOwnPrivateChannelToOpenIdentifier(QString channelName);
    int getType() const override { return OwnPrivateChannelToOpen; }
};

class TLootChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getDisplayName() const override;
    int getType() const override { return Loot; }
};

class TCharacterTrackingChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getDisplayName() const override;
    int getType() const override { return CharacterTracking; }
};

// The channel id of a numbered channel's identifier; nothing for other kinds.
std::optional<quint16> channelIdOf(const TChatChannelIdentifierBase& identifier);

}  // namespace marok::chat

Q_DECLARE_METATYPE(std::shared_ptr<marok::chat::TChatChannelIdentifierBase>)
