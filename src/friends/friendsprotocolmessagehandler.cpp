/*
 * Translates friend-system messages between protobuf and the client's own types, in both
 * directions. Incoming data enters through handleFriendSystemDataMessage, where the data type
 * selects one part of the message; the helpers in the unnamed namespace convert it, and the result
 * goes to a storage reached through the shared TFriendsStorage or becomes a signal. Outgoing
 * operations each build one action message and end in sendAction, which emits it, so nothing
 * leaves the handler unless sendFriendSystemAction is connected. The outgoing side writes to no
 * storage: a caller sees the effect of its action only once the receiving side has handled a
 * matching message.
 */
#include "friends/friendsprotocolmessagehandler.h"

#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsstorage.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/shared_friends.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/colors/colorpalette.h"

#include <QLoggingCategory>

#include <stdexcept>

namespace marok::friends {

// Carries the warnings about requests that were dropped because of a bad friend group.
Q_LOGGING_CATEGORY(lcFriendsHandler, "marok.friends.protocol")

namespace {

namespace pb = marok::protobuf::protocol;

// Protobuf strings hold UTF-8, which is the encoding fromStdString decodes.
QString textOf(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The conversion throws for a group it does not know. Nothing here catches that, so the exception
// leaves through handleFriendSystemDataMessage and ends the handling of the whole message.
EFriendGroup friendGroupOf(int protocolValue)
{
    return static_cast<EFriendGroup>(marok::protocol::convertFriendGroup(protocolValue));
}

// The outgoing counterpart of friendGroupOf. It can throw as well, and both callers catch
// std::runtime_error around it; a new caller on the sending side has to do the same.
pb::FRIENDSYSTEM_GROUP protocolGroupOf(EFriendGroup friendGroup)
{
    return static_cast<pb::FRIENDSYSTEM_GROUP>(marok::protocol::convertFriendSystemEnum(static_cast<int>(friendGroup)));
}

// Shared by the friend, invite, blacklist and search conversions, which then overwrite or pick
// from the result. A message without an outfit is no special case: protobuf hands back a default
// instance, so the outfit ID reads as 0 and both addons as off.
TFriendCharacterData characterOf(const pb::FriendCharacterData& message)
{
    TFriendCharacterData character;
    character.accountID = message.account_id();
    character.characterID = message.character_id();
    character.characterName = textOf(message.character_name());
    character.isMainCharacter = message.is_main_character();
    character.characterTitle = textOf(message.character_title());
    character.world = textOf(message.world_name());
    character.vocation = textOf(message.vocation());
    character.isTournamentWinner = message.is_tournament_winner();
    character.isOnline = message.is_online();
    character.level = static_cast<quint16>(message.level());
    const pb::Outfit& outfit = message.outfit();
    character.outfitID = static_cast<quint16>(outfit.outfit_id());
    // The addons value is a bit mask: 1 sets addon1 alone, 2 sets addon2 alone, 3 sets both, and
    // higher bits are ignored.
    character.addon1 = (outfit.addons() & 0x1u) != 0;
    character.addon2 = (outfit.addons() & 0x2u) != 0;
    character.headColor = marok::shared::outfitColorIndexThroughPalette(outfit.colors().head());
    character.torsoColor = marok::shared::outfitColorIndexThroughPalette(outfit.colors().torso());
    character.legsColor = marok::shared::outfitColorIndexThroughPalette(outfit.colors().legs());
    character.detailColor = marok::shared::outfitColorIndexThroughPalette(outfit.colors().detail());
    return character;
}

TFriendListEntry friendOf(const pb::FriendListEntry& message)
{
    TFriendListEntry entry;
    entry.character = characterOf(message.character());
    // The online flag that characterOf copied from the message is discarded for friend list
    // entries. The reset has to stay after the conversion, which would otherwise overwrite it.
    entry.character.isOnline = false;
    entry.friendGroup = friendGroupOf(message.friend_group());
    return entry;
}

// Converts the whole character and keeps the fields an invitation needs. The direction of the
// invitation is not written to the entry; the caller expresses it by the list it puts the entry
// in.
TFriendInviteEntry inviteOf(const pb::FriendInviteListEntry& message)
{
    const TFriendCharacterData character = characterOf(message.character());
    TFriendInviteEntry entry;
    entry.isMainCharacter = character.isMainCharacter;
    entry.accountID = character.accountID;
    entry.characterName = character.characterName;
    entry.isTournamentWinner = character.isTournamentWinner;
    entry.characterTitle = character.characterTitle;
    entry.inviterName = textOf(message.inviter_name());
    entry.inviteDate = message.invite_date();
    return entry;
}

// Takes the same route through characterOf as inviteOf, but keeps only the main flag, account ID
// and name, and adds the date.
TFriendBlacklistEntry blacklistEntryOf(const pb::FriendBlacklistEntry& message)
{
    const TFriendCharacterData character = characterOf(message.character());
    TFriendBlacklistEntry entry;
    entry.isMainCharacter = character.isMainCharacter;
    entry.accountID = character.accountID;
    entry.characterName = character.characterName;
    entry.blacklistDate = message.blacklist_date();
    return entry;
}

TFriendAccountSearchResult searchResultOf(const pb::FriendAccountSearchResults& message)
{
    TFriendAccountSearchResult result;
    result.isFriendOrInvited = message.is_friend_or_invited();
    result.isOnBlacklist = message.is_on_blacklist();
    result.accountID = message.account_id();
    // The record's first flag says whether the account shows its details.
    result.showAccountInfo = message.has_main_character();
    // For an account that hides its details, these fields keep the defaults of
    // TFriendAccountSearchResult even if the message carries values for them. The characters below
    // are filled in either way.
    if (result.showAccountInfo) {
        result.isOnline = message.is_online();
        result.isPremium = message.is_premium();
        result.lastGameLogin = message.last_game_login();
        result.loyaltyTitle = textOf(message.loyalty_title());
        // Only the ID and name are taken from a search badge. The description stays empty, and the
        // unlocked and visible flags are set to true; the positional order is the one used for the
        // badge list in handleFriendSystemDataMessage.
        for (const pb::FriendAccountSearchBadgeInfo& badge : message.badges())
            result.badges.push_back(TFriendBadge{badge.badge_id(), textOf(badge.badge_name()), QString(), true, true});
    }
    for (const pb::FriendCharacterData& characterMessage : message.friend_character_data()) {
        TFriendCharacterData character = characterOf(characterMessage);
        // Characters of a search result carry no account ID of their own; the account is
        // identified by result.accountID. This must follow characterOf, which fills the field from
        // the message.
        character.accountID = 0;
        result.characters.push_back(character);
    }
    return result;
}

}  // namespace

// The handler shares ownership of the storage and dereferences it without a check when data
// arrives, so it must not be null by then.
TFriendsProtocolMessageHandler::TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pFriendsStorage,
                                                               QObject* pParent)
    : QObject(pParent)
    , m_pFriendsStorage(std::move(pFriendsStorage))
{
}

TFriendsProtocolMessageHandler::~TFriendsProtocolMessageHandler() = default;

// Runs one branch per message and reads only the part that belongs to its data type, even if other
// parts are filled. An empty list in the message is still passed on as an empty vector, not
// skipped.
void TFriendsProtocolMessageHandler::handleFriendSystemDataMessage(const pb::GameserverMessageFriendSystemData& Message)
{
    // Every list is converted whole before anything is stored, so a bad group drops the message.
    switch (Message.data_type()) {
    case pb::FRIENDSYSTEM_DATATYPE_ERROR:
        handleError(Message);
        break;
    case pb::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE:
        Q_EMIT newFriendInviteReceived();
        break;
    // With three entries of which the last has an unknown group, friendOf throws on the third, the
    // two converted entries vanish with the local vector, and setFriendList is never reached.
    case pb::FRIENDSYSTEM_DATATYPE_FRIENDLIST: {
        std::vector<TFriendListEntry> friendList;
        for (const pb::FriendListEntry& entry : Message.friends())
            friendList.push_back(friendOf(entry));
        m_pFriendsStorage->getFriendsFriendListStorage()->setFriendList(std::move(friendList));
        break;
    }
    // One message holds both directions, and the sent flag sorts each entry. Both lists go over in
    // a single call, so two sent entries and no received one pass a list of two and an empty list.
    case pb::FRIENDSYSTEM_DATATYPE_INVITELIST: {
        std::vector<TFriendInviteEntry> sent;
        std::vector<TFriendInviteEntry> received;
        for (const pb::FriendInviteListEntry& entry : Message.invitations())
            (entry.sent() ? sent : received).push_back(inviteOf(entry));
        m_pFriendsStorage->getFriendsInviteStorage()->setInvites(std::move(sent), std::move(received));
        break;
    }
    case pb::FRIENDSYSTEM_DATATYPE_BLACKLIST: {
        std::vector<TFriendBlacklistEntry> blacklist;
        for (const pb::FriendBlacklistEntry& entry : Message.blacklist())
            blacklist.push_back(blacklistEntryOf(entry));
        m_pFriendsStorage->getFriendsInviteStorage()->setBlacklist(std::move(blacklist));
        break;
    }
    case pb::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH:
        m_pFriendsStorage->getFriendsAccountSearchStorage()->setSearchResult(
            searchResultOf(Message.account_search_results()));
        break;
    // Badges and visibility settings are kept by TFriendsStorage itself, not by one of the
    // storages it joins.
    case pb::FRIENDSYSTEM_DATATYPE_BADGELIST: {
        std::vector<TFriendBadge> badges;
        for (const pb::FriendBadgeEntry& badge : Message.badges())
            badges.push_back(TFriendBadge{badge.badge_id(), textOf(badge.badge_name()),
                                          textOf(badge.badge_description()), badge.is_unlocked(), badge.is_visible()});
        m_pFriendsStorage->setBadges(std::move(badges));
        break;
    }
    case pb::FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE:
        Q_EMIT newFriendshipReceived();
        break;
    // The group is checked by the conversion and then stored as a plain integer, which
    // changeSetting casts back to EFriendGroup before sending. An empty list makes
    // visibilitySettings() return its defaults again.
    case pb::FRIENDSYSTEM_DATATYPE_SETTINGS: {
        std::vector<TVisibilitySetting> settings;
        for (const pb::FriendSettingsEntry& entry : Message.settings())
            settings.push_back(TVisibilitySetting{static_cast<qint32>(friendGroupOf(entry.friend_group())),
                                                  entry.show_character_info(), entry.show_account_info(),
                                                  entry.allow_inspect()});
        m_pFriendsStorage->setVisibilitySettings(std::move(settings));
        break;
    }
    // Data types not listed above are ignored without a log entry or a signal.
    default:
        break;
    }
}

// Each known error first triggers its own signal and then the general errorReceived, so a listener
// to both hears the specific one first.
void TFriendsProtocolMessageHandler::handleError(const pb::GameserverMessageFriendSystemData& Message)
{
    switch (Message.error().error()) {
    case pb::FRIENDSYSTEM_ERROR_NO_MAINCHARACTER:
        Q_EMIT cannotUseFriendSystemError();
        break;
    case pb::FRIENDSYSTEM_ERROR_OTHER:
        Q_EMIT genericFriendSystemError(textOf(Message.error().message()));
        break;
    case pb::FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS: {
        const auto pSearchStorage = m_pFriendsStorage->getFriendsAccountSearchStorage();
        // A default result replaces that of the previous search before the signal goes out, so
        // slots reacting to receivedNoResultsFound do not find the old account in the storage.
        pSearchStorage->setSearchResult(TFriendAccountSearchResult());
        Q_EMIT pSearchStorage->receivedNoResultsFound();
        break;
    }
    default:
        // Returns instead of breaking, so an unknown error code does not emit errorReceived
        // either.
        return;
    }
    Q_EMIT errorReceived();
}

// Returns no list: this class updates the stored one only when it handles a message of type
// FRIENDSYSTEM_DATATYPE_FRIENDLIST.
void TFriendsProtocolMessageHandler::requestFriendList()
{
    pb::GameclientMessageFriendSystemAction message;
    message.set_action(pb::FRIENDSYSTEM_ACTION_LOADFRIENDLIST);
    sendAction(message);
}

void TFriendsProtocolMessageHandler::requestInviteList()
{
    pb::GameclientMessageFriendSystemAction message;
    message.set_action(pb::FRIENDSYSTEM_ACTION_LOADINVITELIST);
    sendAction(message);
}

void TFriendsProtocolMessageHandler::requestBlacklist()
{
    pb::GameclientMessageFriendSystemAction message;
    message.set_action(pb::FRIENDSYSTEM_ACTION_LOADBLACKLIST);
    sendAction(message);
}

// Nothing here remembers earlier invitations, so calling it twice emits two actions.
void TFriendsProtocolMessageHandler::sendInvite(quint32 accountID)
{
    sendAccountAction(pb::FRIENDSYSTEM_ACTION_SENDINVITE, accountID);
}

// The group is sent together with the acceptance. If it cannot be converted, the acceptance is not
// sent either.
void TFriendsProtocolMessageHandler::acceptInvite(quint32 accountID, EFriendGroup friendGroup)
{
    sendGroupAction(pb::FRIENDSYSTEM_ACTION_ACCEPTINVITE, accountID, friendGroup);
}

void TFriendsProtocolMessageHandler::declineInvite(quint32 accountID)
{
    sendAccountAction(pb::FRIENDSYSTEM_ACTION_DECLINEINVITE, accountID);
}

void TFriendsProtocolMessageHandler::cancelInvite(quint32 accountID)
{
    sendAccountAction(pb::FRIENDSYSTEM_ACTION_CANCELINVITE, accountID);
}

void TFriendsProtocolMessageHandler::addToBlacklist(quint32 accountID)
{
    sendAccountAction(pb::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST, accountID);
}

void TFriendsProtocolMessageHandler::removeFromBlacklist(quint32 accountID)
{
    sendAccountAction(pb::FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST, accountID);
}

void TFriendsProtocolMessageHandler::removeFriend(quint32 accountID)
{
    sendAccountAction(pb::FRIENDSYSTEM_ACTION_REMOVEFRIEND, accountID);
}

// The stored friend list is left as it is; the friend keeps the old group there until new data is
// handled.
void TFriendsProtocolMessageHandler::changeFriendGroup(quint32 accountID, EFriendGroup friendGroup)
{
    sendGroupAction(pb::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP, accountID, friendGroup);
}

// The text is sent as UTF-8 exactly as given, without trimming, and an empty text is sent too.
void TFriendsProtocolMessageHandler::searchAccount(const QString& searchText)
{
    pb::GameclientMessageFriendSystemAction message;
    message.set_action(pb::FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
    message.set_search_text(searchText.toStdString());
    sendAction(message);
}

void TFriendsProtocolMessageHandler::requestBadges()
{
    pb::GameclientMessageFriendSystemAction message;
    message.set_action(pb::FRIENDSYSTEM_ACTION_LOADBADGES);
    sendAction(message);
}

// The badge list in the storage keeps its old visible flag until a new badge list is handled.
void TFriendsProtocolMessageHandler::changeBadgeVisibility(quint32 badgeID, bool visible)
{
    pb::GameclientMessageFriendSystemAction message;
    message.set_action(pb::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
    message.set_badge_id(badgeID);
    message.set_badge_visible(visible);
    sendAction(message);
}

void TFriendsProtocolMessageHandler::setCharacterTitle(quint8 titleID)
{
    pb::GameclientMessageFriendSystemAction message;
    message.set_action(pb::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
    message.set_title_value(titleID);
    sendAction(message);
}

void TFriendsProtocolMessageHandler::requestSettings()
{
    pb::GameclientMessageFriendSystemAction message;
    message.set_action(pb::FRIENDSYSTEM_ACTION_LOADSETTINGS);
    sendAction(message);
}

// All three flags travel in every message, so a caller changing one has to fill the other two with
// their current values.
void TFriendsProtocolMessageHandler::changeSetting(const TVisibilitySetting& setting)
{
    pb::GameclientMessageFriendSystemAction message;
    message.set_action(pb::FRIENDSYSTEM_ACTION_CHANGESETTING);
    // The group is converted first, so a bad one returns while only the local message has been
    // touched.
    try {
        message.mutable_setting()->set_friend_group(protocolGroupOf(static_cast<EFriendGroup>(setting.friendGroup)));
    } catch (const std::runtime_error& error) {
        qCWarning(lcFriendsHandler).noquote() << "Friend setting not sent:" << error.what();
        return;
    }
    message.mutable_setting()->set_show_character_info(setting.showCharacterInfo);
    message.mutable_setting()->set_show_account_info(setting.showAccountInfo);
    message.mutable_setting()->set_allow_inspect(setting.allowInspect);
    sendAction(message);
}

// The header does not include the protobuf enum, so the action arrives as an int and is cast back
// unchecked; callers must pass a FRIENDSYSTEM_ACTION constant. The account ID travels in the field
// named character_id, as it does in sendGroupAction.
void TFriendsProtocolMessageHandler::sendAccountAction(int action, quint32 accountID)
{
    pb::GameclientMessageFriendSystemAction message;
    message.set_action(static_cast<pb::FRIENDSYSTEM_ACTION>(action));
    message.set_character_id(accountID);
    sendAction(message);
}

// Like sendAccountAction, with a friend group added, whose conversion can fail.
void TFriendsProtocolMessageHandler::sendGroupAction(int action, quint32 accountID, EFriendGroup friendGroup)
{
    pb::GameclientMessageFriendSystemAction message;
    message.set_action(static_cast<pb::FRIENDSYSTEM_ACTION>(action));
    message.set_character_id(accountID);
    // The page controllers call these directly, outside the queue's error boundary.
    try {
        message.set_friend_group(protocolGroupOf(friendGroup));
    } catch (const std::runtime_error& error) {
        // The log entry is the only trace of the dropped action; the caller gets neither a return
        // value nor a signal.
        qCWarning(lcFriendsHandler).noquote() << "Friend action not sent:" << error.what();
        return;
    }
    sendAction(message);
}

// The single exit for all actions. The message is a local variable of the caller, so a directly
// connected slot must not keep the reference after it returns.
void TFriendsProtocolMessageHandler::sendAction(const pb::GameclientMessageFriendSystemAction& Message)
{
    Q_EMIT sendFriendSystemAction(Message);
}

}  // namespace marok::friends
