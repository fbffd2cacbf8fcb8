/*
 * Routes chat lines to channels and keeps the list of those channels. The add methods build an
 * entry and pick its target: a fixed channel, one found by number or partner name, or the channels
 * subscribed to the server log. Channels enter the list through openChatChannel, which reuses one
 * with an equal identifier, and leave it through removeChatChannel. A closed channel stays listed
 * with its lines and can be reopened. Local chat and server log are opened in the constructor and
 * cannot be removed, so the local chat pointer is used without a check.
 */
#include "chat/chatchannelstorage.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/clientchatentryfactory.h"
#include "chat/messagecolors.h"
#include "creatures/creature.h"

#include <algorithm>
#include <limits>

namespace marok::chat {

namespace {

using ESound = TChatChannel::ESound;

// Both ends belong to each range. The help channel, number 7, lies outside all three.
constexpr quint16 FIRST_ADVERTISING_CHANNEL_ID = 5;
constexpr quint16 LAST_ADVERTISING_CHANNEL_ID = 6;
constexpr quint16 FIRST_TEAM_FINDER_CHANNEL_ID = 20000;
constexpr quint16 LAST_TEAM_FINDER_CHANNEL_ID = 29999;
constexpr quint16 FIRST_PRIVATE_CHANNEL_ID = 10;
constexpr quint16 LAST_PRIVATE_CHANNEL_ID = 9999;

TChatEntry systemLine(int kind, const QDateTime& time, const QColor& color, const QString& text)
{
    TChatEntry entry;
    entry.kind = kind;
    entry.timestamp = time;
    entry.text = text;
    entry.color = color;
    return entry;
}

TChatEntry authorLine(const QDateTime& time, const QColor& color, const QString& text, const QString& author)
{
    TChatEntry entry = systemLine(TChatEntry::AUTHOR, time, color, text);
    entry.author = author;
    return entry;
}

TChatEntry talkLine(const QDateTime& time, const QColor& color, const QString& text, const QString& author,
                    quint16 authorLevel, bool traded, quint32 statementId)
{
    TChatEntry entry = authorLine(time, color, text, author);
    // Replaces the AUTHOR kind that authorLine has just set.
    entry.kind = TChatEntry::TALK;
    entry.authorLevel = authorLevel;
    entry.traded = traded;
    entry.statementId = statementId;
    return entry;
}

bool inRange(quint16 value, quint16 first, quint16 last)
{
    return value >= first && value <= last;
}

}  // namespace

// Channels count their lines in int, so the limit is clamped before the cast: 4000000000 would
// otherwise turn negative, and the channel would take it as 1.
TChatChannelStorage::TChatChannelStorage(quint32 MaxChatBacklogLength,
                                         std::shared_ptr<TClientChatEntryFactory> pClientChatEntryFactory,
                                         QObject* pParent)
    : QObject(pParent)
    , m_maxChatBacklogLength(MaxChatBacklogLength)
    , m_maxEntriesPerChannel(
          static_cast<int>(std::clamp<quint32>(MaxChatBacklogLength, 1, quint32(std::numeric_limits<int>::max()))))
    , m_pClientChatEntryFactory(std::move(pClientChatEntryFactory))
{
    // Nobody can be connected to this object yet, so the opening signals of these two channels go
    // unheard; they are reached through the getters or the identifier list.
    m_pLocalChatChannel = openChatChannel(std::make_shared<TLocalChatChannelIdentifier>(), true);
    m_pServerLogChannel = openChatChannel(std::make_shared<TServerLogChannelIdentifier>(), true);
}

TChatChannelStorage::~TChatChannelStorage() = default;

void TChatChannelStorage::addServerLogLine(const QDateTime& Time, const QColor& Color, const QString& Text)
{
    addToServerLogChannels(systemLine(TChatEntry::SYSTEM, Time, Color, Text));
}

void TChatChannelStorage::addLootLine(const QDateTime& Time, const QColor& Color, const QString& Text)
{
    const TChatEntry entry = systemLine(TChatEntry::LOOT, Time, Color, Text);
    // The pointer is set only while a loot channel is listed. Without one the line goes to the
    // server-log subscribers instead of being lost.
    if (m_pLootChannel)
        m_pLootChannel->addEntry(entry);
    else
        addToServerLogChannels(entry);
}

void TChatChannelStorage::addCharacterTrackingLine(const QDateTime& Time, const QColor& Color, const QString& Text)
{
    // Unlike loot, tracking lines have no fallback: without their channel they are dropped.
    if (m_pCharacterTrackingChannel)
        m_pCharacterTrackingChannel->addEntry(systemLine(TChatEntry::SYSTEM, Time, Color, Text));
}

void TChatChannelStorage::addLocalChatLine(const QDateTime& Time, const QColor& Color, const QString& Text,
                                           const QString& Author, quint16 AuthorLevel, bool Traded, quint32 StatementId)
{
    TChatEntry entry = talkLine(Time, Color, Text, Author, AuthorLevel, Traded, StatementId);
    // Level 0 switches the line to the AUTHOR kind, while level 8, for example, keeps TALK. The
    // other talk fields stay filled in either case.
    if (AuthorLevel == 0)
        entry.kind = TChatEntry::AUTHOR;
    m_pLocalChatChannel->addEntry(entry);
}

void TChatChannelStorage::addNpcLine(const QDateTime& Time, const QColor& Color, const QString& Text,
                                     const QString& Author)
{
    // Opens the NPC channel on the first line. NPC lines trigger the arrival sound; the player's
    // own lines, added by addOwnNpcLine, do not.
    openNpcChannel()->addEntryWithSound(authorLine(Time, Color, Text, Author), ESound::CHAT_MESSAGE_ARRIVED);
}

void TChatChannelStorage::addOwnNpcLine(const QDateTime& Time, const QColor& Color, const QString& Text,
                                        const QString& Author, quint16 AuthorLevel)
{
    openNpcChannel()->addEntry(talkLine(Time, Color, Text, Author, AuthorLevel, false, 0));
}

void TChatChannelStorage::addChannelTalkLine(const QDateTime& Time, const QColor& Color, quint16 ChannelId,
                                             const QString& Text, const QString& Author, quint16 AuthorLevel,
                                             bool Traded, quint32 StatementId)
{
    // A closed channel counts as not found, so a line that arrives after closing is dropped.
    const auto pChannel = findOpenChatChannelById(ChannelId);
    if (!pChannel)
        return;
    const TChatEntry entry = talkLine(Time, Color, Text, Author, AuthorLevel, Traded, StatementId);
    if (isOwnName(Author))
        pChannel->addEntry(entry);
    else
        pChannel->addEntryWithSound(entry, ESound::CHAT_MESSAGE_ARRIVED);
}

void TChatChannelStorage::addChannelLineOrServerLog(const QDateTime& Time, const QColor& Color, quint16 ChannelId,
                                                    const QString& Text)
{
    const TChatEntry entry = systemLine(TChatEntry::SYSTEM, Time, Color, Text);
    // Here a missing or closed channel sends the line to the server-log subscribers;
    // addChannelLine does the same lookup but drops the line.
    if (const auto pChannel = findOpenChatChannelById(ChannelId))
        pChannel->addEntry(entry);
    else
        addToServerLogChannels(entry);
}

void TChatChannelStorage::addChannelLine(const QDateTime& Time, const QColor& Color, quint16 ChannelId,
                                         const QString& Text)
{
    if (const auto pChannel = findOpenChatChannelById(ChannelId))
        pChannel->addEntry(systemLine(TChatEntry::SYSTEM, Time, Color, Text));
}

void TChatChannelStorage::addPrivateLine(const QDateTime& Time, const QColor& Color, const QString& PartnerName,
                                         const QString& Text, const QString& Author, quint16 AuthorLevel, bool Traded,
                                         quint32 StatementId)
{
    const TChatEntry entry = talkLine(Time, Color, Text, Author, AuthorLevel, Traded, StatementId);
    auto pChannel = findChatChannel(std::make_shared<TMessageToChatChannelIdentifier>(PartnerName));
    // The sound must be chosen before local chat is put in as the fallback, since afterwards
    // pChannel no longer tells whether the partner has a channel. An incoming line does not open
    // one.
    const ESound sound = pChannel ? ESound::CHAT_MESSAGE_ARRIVED : ESound::PRIVATE_MESSAGE_IN_LOCAL_CHAT;
    if (!pChannel)
        pChannel = m_pLocalChatChannel;
    // The channel follows PartnerName but the sound follows Author: a line the player wrote to a
    // partner appears in that partner's channel silently.
    if (isOwnName(Author))
        pChannel->addEntry(entry);
    else
        pChannel->addEntryWithSound(entry, sound);
}

void TChatChannelStorage::addBroadcastLine(const QDateTime& Time, const QColor& Color, const QString& Text,
                                           const QString& Author, quint16 AuthorLevel, bool Traded, quint32 StatementId)
{
    addToServerLogChannels(talkLine(Time, Color, Text, Author, AuthorLevel, Traded, StatementId));
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openChatChannel(
    std::shared_ptr<TChatChannelIdentifierBase> pIdentifier, bool BringToFront)
{
    if (!pIdentifier)
        return nullptr;
    // An existing channel keeps its lines and its original identifier. The BringToFront argument
    // is not applied to it; a private conversation gets the flag set in any case. The reopening
    // signal goes out even if the channel was not closed.
    if (auto pFound = findChatChannel(pIdentifier)) {
        pFound->setClosed(false);
        Q_EMIT chatChannelReopend(pIdentifier);
        if (pIdentifier->getType() == TChatChannelIdentifierBase::MessageTo)
            pFound->setBringToFront(true);
        return pFound;
    }

    // Created without a QObject parent, because the shared_ptr owns it and a parent would delete
    // it a second time.
    auto pChannel = std::make_shared<TChatChannel>(m_maxEntriesPerChannel, pIdentifier);
    pChannel->setBringToFront(BringToFront);
    // The introduction is added before the connection below is made, so it is not reported through
    // entryAddedToChatChannel; the channel is announced with the line already in it. Only the
    // number decides: 5 and 6 get the advertising text, 7 the help text, 8 none.
    if (const auto* pNumbered = dynamic_cast<const TChannelIDChatChannelIdentifier*>(pIdentifier.get());
        pNumbered != nullptr && m_pClientChatEntryFactory) {
        const quint16 channelId = pNumbered->getChannelId();
        if (inRange(channelId, FIRST_ADVERTISING_CHANNEL_ID, LAST_ADVERTISING_CHANNEL_ID))
            pChannel->addEntry(m_pClientChatEntryFactory->createAdvertisingChannelIntroductionEntry());
        else if (channelId == THelpChannelIdentifier::HELP_CHANNEL_ID)
            pChannel->addEntry(m_pClientChatEntryFactory->createHelpChannelIntroductionEntry());
    }
    // These shortcuts spare the line methods a search. removeChatChannel has to reset them.
    if (pIdentifier->getType() == TChatChannelIdentifierBase::Loot)
        m_pLootChannel = pChannel;
    else if (pIdentifier->getType() == TChatChannelIdentifierBase::CharacterTracking)
        m_pCharacterTrackingChannel = pChannel;

    // Listed before the signal, so that a slot looking up the identifier finds the channel.
    m_channels.push_back(pChannel);
    connect(pChannel.get(), &TChatChannel::chatEntryAdded, this, &TChatChannelStorage::entryAddedToChatChannel);
    Q_EMIT newChatChannelOpened(pIdentifier);
    return pChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openChatChannelWithParticipants(quint16 ChannelId,
                                                                                   const QString& ChannelName,
                                                                                   bool OwnChannel,
                                                                                   const QStringList& Participants,
                                                                                   const QDateTime& Time)
{
    // Not null, since the identifier passed in is not. The own-channel flag is set only after the
    // opening signal, so a slot run directly from that signal still sees the earlier value.
    auto pChannel = openChatChannel(std::make_shared<TChannelIDChatChannelIdentifier>(ChannelId, ChannelName), true);
    pChannel->setOwnChannel(OwnChannel);
    // A reopened channel gets this line again, below its older ones. The names are joined with a
    // comma and a space.
    if (!Participants.isEmpty()) {
        pChannel->addEntry(
            systemLine(TChatEntry::SYSTEM, Time, MESSAGE_COLOR_WHITE,
                       qtTrId("chat_channel_participants").arg(Participants.join(QStringLiteral(", ")))));
    }
    return pChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openPrivateMessageChannel(const QString& PartnerName,
                                                                             bool BringToFront)
{
    return openChatChannel(std::make_shared<TMessageToChatChannelIdentifier>(PartnerName), BringToFront);
}

void TChatChannelStorage::closeChatChannel(quint16 ChannelId)
{
    const auto pChannel = findOpenChatChannelById(ChannelId);
    if (!pChannel)
        return;
    // The closing line depends on the number: 20000 gets the team finder text, 19999 the general
    // one. Closing the same channel twice adds no second line, because the lookup skips closed
    // channels.
    if (m_pClientChatEntryFactory)
        pChannel->addEntry(inRange(ChannelId, FIRST_TEAM_FINDER_CHANNEL_ID, LAST_TEAM_FINDER_CHANNEL_ID)
                               ? m_pClientChatEntryFactory->createTeamFinderChannelClosedEntry()
                               : m_pClientChatEntryFactory->createChannelClosedEntry());
    pChannel->setClosed(true);
}

void TChatChannelStorage::clearAllChatChannels()
{
    for (const auto& pChannel : m_channels)
        pChannel->clearEntries();
}

void TChatChannelStorage::removeChatChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    // The constructor's two channels are refused here, which keeps the stored pointers to them in
    // step with the list.
    if (!pIdentifier || pIdentifier->getType() == TChatChannelIdentifierBase::LocalChat
        || pIdentifier->getType() == TChatChannelIdentifierBase::ServerLog)
        return;
    const auto found = std::find_if(m_channels.begin(), m_channels.end(),
                                    [&](const auto& pChannel) { return *pChannel->getIdentifier() == *pIdentifier; });
    if (found == m_channels.end())
        return;
    // This copy keeps the channel alive through the signal and the erase.
    const std::shared_ptr<TChatChannel> pChannel = *found;
    // Sent while the channel is still listed, so a slot can still look it up.
    Q_EMIT chatChannelRemoved(pChannel->getIdentifier());
    // Without the reset, loot lines would keep going into a channel that is no longer listed,
    // instead of to the server-log subscribers.
    if (pChannel == m_pLootChannel)
        m_pLootChannel.reset();
    if (pChannel == m_pCharacterTrackingChannel)
        m_pCharacterTrackingChannel.reset();
    // Searched again because a slot of the signal may have opened another channel, and growing the
    // vector invalidates the iterator found earlier.
    m_channels.erase(std::find(m_channels.begin(), m_channels.end(), pChannel));
}

int TChatChannelStorage::getChatChannelCount() const
{
    return static_cast<int>(m_channels.size());
}

// Returns closed channels as well, which is what lets openChatChannel reopen them;
// findOpenChatChannelById skips them.
std::shared_ptr<TChatChannel> TChatChannelStorage::findChatChannel(
    const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier) const
{
    if (!pIdentifier)
        return nullptr;
    for (const auto& pChannel : m_channels)
        if (*pChannel->getIdentifier() == *pIdentifier)
            return pChannel;
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findOpenChatChannelById(quint16 ChannelId) const
{
    // Only the number is compared, not the name. The same number can be listed twice under
    // different names, for example an old closed channel and a newer open one, and then the open
    // one is returned.
    for (const auto& pChannel : m_channels) {
        const auto* pNumbered = dynamic_cast<const TChannelIDChatChannelIdentifier*>(pChannel->getIdentifier().get());
        if (pNumbered != nullptr && pNumbered->getChannelId() == ChannelId && !pChannel->isClosed())
            return pChannel;
    }
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getLocalChatChannel() const
{
    return m_pLocalChatChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getServerLogChannel() const
{
    return m_pServerLogChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getLootChannel() const
{
    return m_pLootChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getCharacterTrackingChannel() const
{
    return m_pCharacterTrackingChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getOwnPrivateChatChannel() const
{
    for (const auto& pChannel : m_channels) {
        const auto* pNumbered = dynamic_cast<const TChannelIDChatChannelIdentifier*>(pChannel->getIdentifier().get());
        // The flag and the range must both hold, so an own channel numbered 7 is passed over,
        // while 10 and 9999 qualify. A closed channel is returned too.
        if (pNumbered != nullptr && pChannel->isOwnChannel()
            && inRange(pNumbered->getChannelId(), FIRST_PRIVATE_CHANNEL_ID, LAST_PRIVATE_CHANNEL_ID))
            return pChannel;
    }
    return nullptr;
}

std::vector<std::shared_ptr<TChatChannelIdentifierBase>> TChatChannelStorage::getChatChannelIdentifiers() const
{
    // The identifiers come in the order the channels were opened, closed ones included, with local
    // chat and server log in front.
    std::vector<std::shared_ptr<TChatChannelIdentifierBase>> identifiers;
    identifiers.reserve(m_channels.size());
    for (const auto& pChannel : m_channels)
        identifiers.push_back(pChannel->getIdentifier());
    return identifiers;
}

void TChatChannelStorage::setNpcChannelTutorialMarker(int MarkerId, const QString& Keyword)
{
    // Only looks the channel up: without an NPC channel nothing happens, and none is opened for
    // the marker.
    if (const auto pChannel = findChatChannel(std::make_shared<TNpcChatChannelIdentifier>()))
        pChannel->setTutorialMarker(MarkerId, Keyword);
}

void TChatChannelStorage::removeAllTutorialMarkers()
{
    // Each channel emits tutorialMarkerChanged here, even one that had no marker.
    for (const auto& pChannel : m_channels)
        pChannel->removeTutorialMarker();
}

void TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = pPlayer;
    // If the creature is already gone, the name known before stays in use. It is lowered once
    // here, so isOwnName has to lower only the author.
    if (const auto pCreature = pPlayer.lock())
        m_ownNameLower = pCreature->getName().toLower();
}

bool TChatChannelStorage::isOwnName(const QString& author) const
{
    // Ignores case, so an author "ALVA" matches a player called "Alva".
    return author.toLower() == m_ownNameLower;
}

void TChatChannelStorage::addToServerLogChannels(const TChatEntry& entry)
{
    // A copy: adding a line may make a listener open or remove channels.
    const std::vector<std::shared_ptr<TChatChannel>> channels = m_channels;
    // The subscription is read just before each add, so a change made by a listener during an
    // earlier add already counts. The server log always qualifies, so the line reaches at least
    // that channel.
    for (const auto& pChannel : channels)
        if (pChannel->isSubscribedToServerLog())
            pChannel->addEntry(entry);
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openNpcChannel()
{
    const auto pIdentifier = std::make_shared<TNpcChatChannelIdentifier>();
    // Looked up first, because going straight to openChatChannel would clear the closed flag and
    // announce a reopening for each NPC line.
    if (auto pChannel = findChatChannel(pIdentifier))
        return pChannel;
    return openChatChannel(pIdentifier, true);
}

}  // namespace marok::chat
