/*
 * Builds the ordered action lists behind two context menus. The channel list looks the identifier
 * up in the storage and lets the channel's state choose one half of each toggle pair, such as mute
 * or unmute. The line list goes by the entry's kind and grows for player talk, where the generic
 * provider adds its player actions. A missing storage or generic provider shortens the lists
 * instead of failing. Nothing is carried out here; both methods only return actions.
 */
#include "chat/chatgameactionprovider.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatentry.h"
#include "chat/chatgameactions.h"
#include "chat/genericchatgameactionprovider.h"
#include "chat/htmlformattinghelper.h"
#include "config/clientoptions.h"
#include "gameactions/chatactions.h"
#include "gameactions/clipboardactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/reportactions.h"

#include <algorithm>
#include <optional>

namespace marok::chat {

namespace {

using marok::gameactions::TGameActions;

// The ids of the channel and line actions this provider picks.
enum EChatActionType : int {
    CLOSE_CHAT = 45,
    CLEAR_CHAT = 47,
    SHOW_SERVER_MESSAGES = 48,
    HIDE_SERVER_MESSAGES = 49,
    MUTE = 50,
    UNMUTE = 51,
    // 53 fills the picker list built without an identifier; 52 and 54 are the two halves of the
    // toggle on a channel's own tab.
    SHOW_AS_SECONDARY_CHAT = 52,
    SELECT_AS_SECONDARY_CHAT = 53,
    HIDE_AS_SECONDARY_CHAT = 54,
    SAVE_CHANNEL = 56,
    SELECT_ALL = 57,
    INVITE = 83,
    EXCLUDE = 84,
    COPY_SELECTION = 141,
    SHOW_JOIN_LEAVE_MESSAGES = 168,
    HIDE_JOIN_LEAVE_MESSAGES = 169,
};

// The join/leave range also starts at 10000 and runs on to 29999, so a guild channel lies in both
// ranges.
constexpr quint16 FIRST_GUILD_CHANNEL_ID = 10000;
constexpr quint16 LAST_GUILD_CHANNEL_ID = 19999;
constexpr quint16 LAST_JOIN_LEAVE_CHANNEL_ID = 29999;

// Both bounds are inclusive: for 10000 to 19999, the id 19999 passes and 20000 fails. A channel
// without a numeric id is in no range, as the empty optional ends the test before it is
// dereferenced.
bool chatActionInRange(const std::optional<quint16>& channelId, quint16 first, quint16 last)
{
    return channelId && *channelId >= first && *channelId <= last;
}

}  // namespace

TChatGameActionProvider::TChatGameActionProvider() = default;

TChatGameActionProvider::TChatGameActionProvider(
    std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> pGenericChatGameActionProvider,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pGenericChatGameActionProvider(std::move(pGenericChatGameActionProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TChatGameActionProvider::~TChatGameActionProvider() = default;

TGameActions TChatGameActionProvider::getChannelGameActions(
    const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier) const
{
    using marok::gameactions::TGameActionChatChannel;
    using marok::gameactions::TGameActionVisibleChatChannel;

    TGameActions actions{std::make_shared<marok::gameactions::TGameActionContextMenu>()};
    if (!pIdentifier) {
        auto identifiers = m_pChatChannelStorage ? m_pChatChannelStorage->getChatChannelIdentifiers()
                                                 : std::vector<std::shared_ptr<TChatChannelIdentifierBase>>();
        // Reorders a local vector, not the storage's own. QString compares by character code, so
        // "Trade" comes before "help".
        std::sort(identifiers.begin(), identifiers.end(), [](const auto& pLeft, const auto& pRight) {
            return pLeft->getDisplayName() < pRight->getDisplayName();
        });
        for (const auto& pChannelIdentifier : identifiers)
            actions.push_back(std::make_shared<TGameActionChatChannel>(SELECT_AS_SECONDARY_CHAT, pChannelIdentifier));
        return actions;
    }

    const int kind = pIdentifier->getType();
    // These two kinds get neither the close action nor the server-log toggle.
    const bool fixedChannel = kind == TChatChannelIdentifierBase::LocalChat
        || kind == TChatChannelIdentifierBase::ServerLog;
    const auto pChannel = m_pChatChannelStorage ? m_pChatChannelStorage->findChatChannel(pIdentifier) : nullptr;
    // Save channel names the view the channel is shown in, which only the channel knows.
    const bool secondary = pChannel && pChannel->isDisplayed();

    actions.push_back(std::make_shared<TGameActionChatChannel>(CLEAR_CHAT, pIdentifier));
    actions.push_back(std::make_shared<TGameActionVisibleChatChannel>(SAVE_CHANNEL, secondary ? 1 : 0));
    if (!fixedChannel)
        actions.push_back(std::make_shared<TGameActionChatChannel>(CLOSE_CHAT, pIdentifier));
    // An identifier the storage does not know still gets clear, save and, unless fixed, close.
    // Everything below reads the channel's state and needs the pointer.
    if (!pChannel)
        return actions;

    if (!fixedChannel)
        actions.push_back(std::make_shared<TGameActionChatChannel>(
            pChannel->isSubscribedToServerLog() ? HIDE_SERVER_MESSAGES : SHOW_SERVER_MESSAGES, pIdentifier));
    const std::optional<quint16> channelId = channelIdOf(*pIdentifier);
    if (pChannel->isOwnChannel()) {
        actions.push_back(std::make_shared<TGameActionVisibleChatChannel>(INVITE, secondary ? 1 : 0));
        actions.push_back(std::make_shared<TGameActionVisibleChatChannel>(EXCLUDE, secondary ? 1 : 0));
        if (chatActionInRange(channelId, FIRST_GUILD_CHANNEL_ID, LAST_GUILD_CHANNEL_ID))
            actions.push_back(std::make_shared<marok::gameactions::TGameActionGetGuildMessage>());
    }
    // Ownership does not matter here. An own channel 10005 gets the guild message and this toggle,
    // a channel 25000 only the toggle, and a channel 5 neither.
    if (chatActionInRange(channelId, FIRST_GUILD_CHANNEL_ID, LAST_JOIN_LEAVE_CHANNEL_ID)) {
        // Without client options the messages count as hidden, so the menu offers to show them.
        const bool joinLeaveShown = m_pClientOptions
            && m_pClientOptions->getBoolOption(marok::config::EClientOption::ConsoleShowJoinLeaveMessages);
        actions.push_back(std::make_shared<marok::gameactions::TGameActionSimple>(
            joinLeaveShown ? HIDE_JOIN_LEAVE_MESSAGES : SHOW_JOIN_LEAVE_MESSAGES));
    }
    actions.push_back(std::make_shared<TGameActionChatChannel>(
        secondary ? HIDE_AS_SECONDARY_CHAT : SHOW_AS_SECONDARY_CHAT, pIdentifier));
    // The server log alone has no mute toggle; local chat gets one although it is fixed.
    if (kind != TChatChannelIdentifierBase::ServerLog)
        actions.push_back(std::make_shared<TGameActionChatChannel>(pChannel->isMuted() ? UNMUTE : MUTE, pIdentifier));
    return actions;
}

TGameActions TChatGameActionProvider::getChatEntryGameActions(const QString& richText, const TChatEntry& entry,
                                                              const QString& selectedText, const QString& ownName,
                                                              bool offerThanks, quint8 visibleChannel) const
{
    using namespace marok::gameactions;

    // Covers both kinds that name a speaker. Only TALK goes on to the player actions further down.
    const bool hasAuthor = entry.kind == TChatEntry::AUTHOR || entry.kind == TChatEntry::TALK;
    TGameActions actions{std::make_shared<TGameActionContextMenu>()};
    actions.push_back(std::make_shared<TGameActionVisibleChatChannel>(SELECT_ALL, visibleChannel));
    // Taken from the line as shown and not from entry.text, so what the prefix displays is copied
    // too.
    actions.push_back(
        std::make_shared<TGameActionCopyChatEntryToClipboard>(THtmlFormattingHelper::toPlainText(richText)));
    if (hasAuthor)
        actions.push_back(std::make_shared<TGameActionCopyCreatureNameToClipboard>(entry.author));
    if (!selectedText.isEmpty())
        actions.push_back(std::make_shared<TGameActionCopyTextToClipboard>(COPY_SELECTION, selectedText));
    if (m_canReportBugs && (entry.kind == TChatEntry::SYSTEM || entry.kind == TChatEntry::AUTHOR))
        actions.push_back(std::make_shared<TGameActionReportTypo>(entry.author, entry.text));
    // The remaining actions need a player as author, so the other kinds stop here.
    if (entry.kind != TChatEntry::TALK)
        return actions;

    // The comparison is case-sensitive, so ownName must be spelled exactly as in the entry.
    if (entry.author != ownName) {
        if (m_pGenericChatGameActionProvider)
            m_pGenericChatGameActionProvider->appendPlayerGameActions(actions, entry.author);
        actions.push_back(std::make_shared<TGameActionReportStatement>(entry.author, entry.statementId, entry.text));
        if (offerThanks)
            actions.push_back(std::make_shared<TGameActionThankYou>(entry.statementId));
    }
    // Stands outside the name check because the mark applies to the own lines as well.
    if (entry.traded)
        actions.push_back(std::make_shared<TGameActionRecentlyTraded>(entry.author));
    return actions;
}

}  // namespace marok::chat
