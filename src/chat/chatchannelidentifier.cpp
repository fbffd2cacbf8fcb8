/*
 * Implements the channel identifiers and decides when two of them mean the same channel. The base
 * class shows its stored name; kinds with a fixed name leave that empty and translate a text id on
 * each call. Because equality compares content and not addresses, a freshly built identifier can
 * find a channel that was opened with another object.
 */
#include "chat/chatchannelidentifier.h"

namespace marok::chat {

TChatChannelIdentifierBase::TChatChannelIdentifierBase(QString name)
    : m_name(std::move(name))
{
}

TChatChannelIdentifierBase::~TChatChannelIdentifierBase() = default;

QString TChatChannelIdentifierBase::getDisplayName() const
{
    return m_name;
}

bool operator==(const TChatChannelIdentifierBase& left, const TChatChannelIdentifierBase& right)
{
    if (left.getType() != right.getType())
        return false;
    switch (left.getType()) {
    case TChatChannelIdentifierBase::ChannelId: {
        // A help identifier lands here too: it equals a plain one with number 7 only if that one's
        // name is the translated help name.
        const auto* pLeft = dynamic_cast<const TChannelIDChatChannelIdentifier*>(&left);
        const auto* pRight = dynamic_cast<const TChannelIDChatChannelIdentifier*>(&right);
        return pLeft != nullptr && pRight != nullptr && pLeft->getChannelId() == pRight->getChannelId()
            && left.getDisplayName() == right.getDisplayName();
    }
    case TChatChannelIdentifierBase::MessageTo:
    case TChatChannelIdentifierBase::OwnPrivateChannelToOpen:
        return left.getDisplayName() == right.getDisplayName();
    // The remaining kinds carry no number or name of their own, so two objects of such a type
    // always match.
    default:
        return true;
    }
}

bool operator!=(const TChatChannelIdentifierBase& left, const TChatChannelIdentifierBase& right)
{
    return !(left == right);
}

QString TLocalChatChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_local_chat");
}

QString TServerLogChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_server_log");
}

QString TNpcChatChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_npcs");
}

TChannelIDChatChannelIdentifier::TChannelIDChatChannelIdentifier(quint16 channelId, QString channelName)
    : TChatChannelIdentifierBase(std::move(channelName))
    , m_channelId(channelId)
{
}

// The stored name stays empty, so getName returns nothing useful here; getDisplayName supplies the
// name.
THelpChannelIdentifier::THelpChannelIdentifier()
    : TChannelIDChatChannelIdentifier(HELP_CHANNEL_ID, QString())
{
}

QString THelpChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_help");
}

TMessageToChatChannelIdentifier::TMessageToChatChannelIdentifier(QString partnerName)
    : TChatChannelIdentifierBase(std::move(partnerName))
{
}

TOwnPrivateChannelToOpenIdentifier::TOwnPrivateChannelToOpenIdentifier(QString channelName)
    : TChatChannelIdentifierBase(std::move(channelName))
{
}

QString TLootChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_loot");
}

QString TCharacterTrackingChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_character_tracking");
}

std::optional<quint16> channelIdOf(const TChatChannelIdentifierBase& identifier)
{
    if (identifier.getType() != TChatChannelIdentifierBase::ChannelId)
        return std::nullopt;
    // The cast also accepts the help identifier, which derives from the numbered one and yields 7.
    const auto* pNumbered = dynamic_cast<const TChannelIDChatChannelIdentifier*>(&identifier);
    if (pNumbered == nullptr)
        return std::nullopt;
    return pNumbered->getChannelId();
}

}  // namespace marok::chat
