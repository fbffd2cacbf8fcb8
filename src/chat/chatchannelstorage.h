#pragma once

#include "chat/chatentry.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::creatures {
class TCreature;
}

namespace marok::chat {

class TChatChannel;
class TChatChannelIdentifierBase;
class TClientChatEntryFactory;

// The chat channels of one game session, in opening order: local chat and the server log from
// the start, never removed, then the channels the server, the player and the client open. The
// adders take rich text: server and player text in it must be escaped already. It recognises the
// player's own lines by the player creature's name. GUI thread only.
class TChatChannelStorage : public QObject
{
    Q_OBJECT

public:
    // Every channel keeps at most the backlog length of lines, at least 1.
    TChatChannelStorage(quint32 MaxChatBacklogLength, std::shared_ptr<TClientChatEntryFactory> pClientChatEntryFactory,
                        QObject* pParent = nullptr);
    ~TChatChannelStorage() override;

    quint32 getMaxChatBacklogLength() const { return m_maxChatBacklogLength; }
    int getMaxEntriesPerChannel() const { return m_maxEntriesPerChannel; }
    std::shared_ptr<TClientChatEntryFactory> getClientChatEntryFactory() const { return m_pClientChatEntryFactory; }
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }
    QString getOwnNameLower() const { return m_ownNameLower; }

    // To every channel subscribed to the server log.
    virtual void addServerLogLine(const QDateTime& Time, const QColor& Color, const QString& Text);
    // To the loot channel; without one, to every channel subscribed to the server log.
    virtual void addLootLine(const QDateTime& Time, const QColor& Color, const QString& Text);
    // Dropped without a character-tracking channel.
    virtual void addCharacterTrackingLine(const QDateTime& Time, const QColor& Color, const QString& Text);
    virtual void addLocalChatLine(const QDateTime& Time, const QColor& Color, const QString& Text,
                                  const QString& Author, quint16 AuthorLevel, bool Traded, quint32 StatementId);
    virtual void addNpcLine(const QDateTime& Time, const QColor& Color, const QString& Text, const QString& Author);
    virtual void addOwnNpcLine(const QDateTime& Time, const QColor& Color, const QString& Text, const QString& Author,
                               quint16 AuthorLevel);
    // Dropped when no open channel has the number.
    virtual void addChannelTalkLine(const QDateTime& Time, const QColor& Color, quint16 ChannelId, const QString& Text,
                                    const QString& Author, quint16 AuthorLevel, bool Traded, quint32 StatementId);
    // Without an open channel of the number, to every channel subscribed to the server log.
    virtual void addChannelLineOrServerLog(const QDateTime& Time, const QColor& Color, quint16 ChannelId,
                                           const QString& Text);
    // Dropped when no open channel has the number.
    virtual void addChannelLine(const QDateTime& Time, const QColor& Color, quint16 ChannelId, const QString& Text);
    // Without a conversation with the partner, to local chat.
    virtual void addPrivateLine(const QDateTime& Time, const QColor& Color, const QString& PartnerName,
                                const QString& Text, const QString& Author, quint16 AuthorLevel, bool Traded,
                                quint32 StatementId);
    virtual void addBroadcastLine(const QDateTime& Time, const QColor& Color, const QString& Text,
                                  const QString& Author, quint16 AuthorLevel, bool Traded, quint32 StatementId);
    // An existing channel is reopened and returned; the flag then counts only for a new one.
    virtual std::shared_ptr<TChatChannel> openChatChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier,
                                                          bool BringToFront);
    // The participant names are plain text; the line escapes them.
    virtual std::shared_ptr<TChatChannel> openChatChannelWithParticipants(quint16 ChannelId, const QString& ChannelName,
                                                                          bool OwnChannel,
                                                                          const QStringList& Participants,
                                                                          const QDateTime& Time);
    virtual std::shared_ptr<TChatChannel> openPrivateMessageChannel(const QString& PartnerName, bool BringToFront);
    // Adds the closed line and keeps the channel, closed, in the list.
    virtual void closeChatChannel(quint16 ChannelId);
    virtual void clearAllChatChannels();
    // Local chat and the server log stay.
    virtual void removeChatChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier);
    virtual int getChatChannelCount() const;
    virtual std::shared_ptr<TChatChannel> findChatChannel(
        const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier) const;
    virtual std::shared_ptr<TChatChannel> findOpenChatChannelById(quint16 ChannelId) const;
    virtual std::shared_ptr<TChatChannel> getLocalChatChannel() const;
    virtual std::shared_ptr<TChatChannel> getServerLogChannel() const;
    virtual std::shared_ptr<TChatChannel> getLootChannel() const;
    virtual std::shared_ptr<TChatChannel> getCharacterTrackingChannel() const;
    // The first own channel numbered 10 to 9999.
    virtual std::shared_ptr<TChatChannel> getOwnPrivateChatChannel() const;
    virtual std::vector<std::shared_ptr<TChatChannelIdentifierBase>> getChatChannelIdentifiers() const;
    virtual void setNpcChannelTutorialMarker(int MarkerId, const QString& Keyword);
    virtual void removeAllTutorialMarkers();

Q_SIGNALS:
    void newChatChannelOpened(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelReopend(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelRemoved(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);
    void entryAddedToChatChannel(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);

public Q_SLOTS:
    virtual void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer);

private:
    bool isOwnName(const QString& author) const;
    void addToServerLogChannels(const TChatEntry& entry);
    std::shared_ptr<TChatChannel> openNpcChannel();

    quint32 m_maxChatBacklogLength;
    int m_maxEntriesPerChannel;
    std::shared_ptr<TClientChatEntryFactory> m_pClientChatEntryFactory;
    std::shared_ptr<TChatChannel> m_pLocalChatChannel;
    std::shared_ptr<TChatChannel> m_pServerLogChannel;
    std::shared_ptr<TChatChannel> m_pLootChannel;
    std::shared_ptr<TChatChannel> m_pCharacterTrackingChannel;
    std::vector<std::shared_ptr<TChatChannel>> m_channels;
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
    QString m_ownNameLower;
};

}  // namespace marok::chat
