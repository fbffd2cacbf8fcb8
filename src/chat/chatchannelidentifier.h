#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::chat {

// Names one chat channel, whether or not it is open.
class TChatChannelIdentifierBase
{
public:
    enum EKind : int {
        LocalChat = 0,
        ServerLog = 1,
        Npc = 2,
        ChannelId = 3,
        MessageTo = 4,
        OwnPrivateChannelToOpen = 5,
        Loot = 6,
        CharacterTracking = 7,
    };

    virtual ~TChatChannelIdentifierBase() = default;
    virtual int getKind() const = 0;
    virtual QString getDisplayName() const = 0;
};

class TLocalChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    int getKind() const override { return LocalChat; }
    QString getDisplayName() const override { return QStringLiteral("Local Chat"); }
};

class TServerLogChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    int getKind() const override { return ServerLog; }
    QString getDisplayName() const override { return QStringLiteral("Server Log"); }
};

class TNpcChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    int getKind() const override { return Npc; }
    QString getDisplayName() const override { return QStringLiteral("NPCs"); }
};

class TChannelIDChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    explicit TChannelIDChatChannelIdentifier(quint16 channelId)
        : m_channelId(channelId)
    {
    }
    int getKind() const override { return ChannelId; }
    QString getDisplayName() const override { return QString::number(m_channelId); }
    quint16 getChannelId() const { return m_channelId; }

private:
    quint16 m_channelId;
};

// The help channel is a numbered channel whose number the server gives; the identifier names it
// before that.
class THelpChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    int getKind() const override { return ChannelId; }
    QString getDisplayName() const override { return QStringLiteral("Help"); }
};

class TMessageToChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    explicit TMessageToChatChannelIdentifier(QString partnerName)
        : m_partnerName(std::move(partnerName))
    {
    }
    int getKind() const override { return MessageTo; }
    QString getDisplayName() const override { return m_partnerName; }
    QString getPartnerName() const { return m_partnerName; }

private:
    QString m_partnerName;
};

class TLootChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    int getKind() const override { return Loot; }
    QString getDisplayName() const override { return QStringLiteral("Loot"); }
};

}  // namespace marok::chat
