/*
 * Appends the menu actions that concern a player, known by name, to a list the caller owns. Which
 * ones appear depends on the state at the time of the call: the player's own private channel, the
 * ignore list and the VIP storage.
 */
#include "chat/genericchatgameactionprovider.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactions.h"
#include "chat/whiteblacklist.h"
#include "creatures/vipstorage.h"
#include "gameactions/chatactions.h"
#include "gameactions/reportactions.h"
#include "gameactions/socialactions.h"

#include <optional>

namespace marok::input {

namespace {

constexpr int REPORT_NAME = 149;

// The number of the player's own open private channel, if there is one.
std::optional<quint16> ownPrivateChannelId(const marok::chat::TChatChannelStorage* pStorage)
{
    if (pStorage == nullptr)
        return std::nullopt;
    const auto pChannel = pStorage->getOwnPrivateChatChannel();
    // A channel can be present and yet closed, so finding one is not enough to offer an invitation
    // to it.
    if (!pChannel || pChannel->isClosed() || !pChannel->getIdentifier())
        return std::nullopt;
    return marok::chat::channelIdOf(*pChannel->getIdentifier());
}

}  // namespace

TGenericChatGameActionProvider::TGenericChatGameActionProvider(
    std::shared_ptr<marok::chat::TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<marok::creatures::TVipStorage> pVipStorage)
    : m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pVipStorage(std::move(pVipStorage))
{
}

TGenericChatGameActionProvider::~TGenericChatGameActionProvider() = default;

void TGenericChatGameActionProvider::setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TGenericChatGameActionProvider::appendPlayerGameActions(gameactions::TGameActions& actions,
                                                             const QString& name) const
{
    // Actions are added in the order they should be listed, after anything the caller has already
    // put there.
    actions.push_back(std::make_shared<gameactions::TGameActionOpenMessageToChatChannel>(name));
    // Tests whether there is a number, not its value, so a channel numbered 0 would still get the
    // invite action.
    if (const auto channelId = ownPrivateChannelId(m_pChatChannelStorage.get()))
        actions.push_back(std::make_shared<gameactions::TGameActionInvitePlayerToPrivateChatChannel>(name, *channelId));
    actions.push_back(std::make_shared<gameactions::TGameActionReportCharacter>(REPORT_NAME, name));
    if (m_pWhiteBlacklist) {
        // Exactly one of the two is offered, matching the name's present state; without a list,
        // neither is.
        if (m_pWhiteBlacklist->isBlacklisted(name))
            actions.push_back(std::make_shared<gameactions::TGameActionUnignoreName>(name));
        else
            actions.push_back(std::make_shared<gameactions::TGameActionIgnoreName>(name));
    }
    // A null result means the name has no VIP entry yet, so a player who is already listed is not
    // offered again.
    if (m_pVipStorage && m_pVipStorage->getVipDataByName(name).isNull())
        actions.push_back(std::make_shared<gameactions::TGameActionAddNewVip>(name));
}

}  // namespace marok::input
