// Bodies of the friend system, the team finder and the party hunt analyser.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_partyhunt_bosstiary.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "protobuf/protocol/shared_creature_enums.pb.h"
#include "protobuf/protocol/shared_friends.pb.h"
#include "protobuf/protocol/shared_houses_teams.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// The value is the first byte of the friend-system data and selects the body. The numbering has
// gaps: 1 and 7 have no case in the switch.
enum EFriendSystemDataType : quint8 {
    FRIEND_SYSTEM_ERROR = 0,
    FRIEND_LIST = 2,
    FRIEND_INVITE_LIST = 3,
    FRIEND_BLACKLIST = 4,
    FRIEND_ACCOUNT_SEARCH = 5,
    FRIEND_BADGE_LIST = 6,
    FRIEND_SETTINGS = 8,
};

// The friend-system error that carries a text.
constexpr quint8 FRIEND_SYSTEM_OTHER_ERROR = 1;

// A team-finder message carries its data only with this status.
constexpr quint8 TEAM_FINDER_DATA = 0;

// The activity decides which ids follow the type byte: one for a boss or a quest, two for a hunt.
constexpr quint8 BOSS_ACTIVITY = 1;
constexpr quint8 HUNT_ACTIVITY = 2;
constexpr quint8 QUEST_ACTIVITY = 3;

// A name and an outfit of look type 0 with a zero object type.
constexpr quint64 FRIENDS_MIN_OUTFIT_BYTES = 2 + 2;
// The terms follow the order of the reads, and each text counts as the 2 bytes it takes when
// empty. A friend comes to at least 28 bytes: 23 for the character with its outfit, 1 for the
// group and 4 for the extra value.
constexpr quint64 MIN_FRIEND_BYTES = 4 + 4 + 2 + 1 + 2 + 2 + 2 + 2 + FRIENDS_MIN_OUTFIT_BYTES + 1 + 4;
// Sent flag, account id, name, winner flag, title, inviter name and date add up to 16 bytes with
// empty texts. An invitation has no outfit.
constexpr quint64 MIN_INVITE_BYTES = 1 + 4 + 2 + 1 + 2 + 2 + 4;
constexpr quint64 MIN_BLACKLIST_BYTES = 4 + 2 + 4;
constexpr quint64 MIN_BADGE_INFO_BYTES = 4 + 2;
// At least 20 bytes. The tournament flag is not part of the sum, because it is sent once ahead of
// the characters.
constexpr quint64 MIN_SEARCHED_CHARACTER_BYTES = 4 + 2 + 1 + 2 + 2 + 2 + 2 + 1 + FRIENDS_MIN_OUTFIT_BYTES;
constexpr quint64 FRIENDS_MIN_BADGE_BYTES = 4 + 2 + 2 + 1 + 1;
constexpr quint64 SETTINGS_BYTES = 1 + 1 + 1 + 1;
// The last byte is the activity type alone, giving 14 bytes. Its ids are left out because their
// number depends on the type.
constexpr quint64 MIN_TEAM_SETTINGS_BYTES = 2 + 2 + 1 + 2 + 2 + 4 + 1;
constexpr quint64 MIN_TEAM_MEMBER_BYTES = 4 + 2 + 2 + 1 + 1;
// Leader id and name, the settings and the status byte give at least 21 bytes. The sum builds on
// the settings size, so a change there carries over.
constexpr quint64 MIN_TEAM_BYTES = 4 + 2 + MIN_TEAM_SETTINGS_BYTES + 1;
// The only member entry without a text, so 37 is its exact size: id, party flag and four 64-bit
// amounts.
constexpr quint64 MEMBER_STATS_BYTES = 4 + 1 + 4 * 8;
constexpr quint64 MIN_MEMBER_NAME_BYTES = 4 + 2;

}  // namespace

// Stores the data type and then fills only the member that belongs to it. A consumer can use
// data_type to tell an empty list from one that was not sent.
void TProtobufServerMessageTranslator::parseFriendSystemData(GameserverMessageFriendSystemData& message)
{
    const quint8 dataType = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageFriendSystemData::set_data_type, &FriendSystemDataType_IsValid, dataType,
                   "FriendSystemData.data_type");
    switch (dataType) {
    case FRIEND_SYSTEM_ERROR: {
        FriendDataError* pError = message.mutable_error();
        const quint8 errorType = m_cursor.readUInt8();
        setCheckedEnum(*pError, &FriendDataError::set_error, &FRIENDSYSTEM_ERROR_IsValid, errorType,
                       "FriendDataError.error");
        // Only error 1 is followed by a text. For the other errors the body ends at the error
        // byte, and the message field stays unset.
        if (errorType == FRIEND_SYSTEM_OTHER_ERROR)
            pError->set_message(m_cursor.readStringAsUtf8());
        break;
    }
    case FRIEND_LIST: {
        const quint16 count = m_cursor.readUInt16();
        ensureCountFits(count, MIN_FRIEND_BYTES);
        for (quint16 i = 0; i < count; ++i) {
            FriendListEntry* pEntry = message.add_friends();
            FriendCharacterData* pCharacter = pEntry->mutable_character();
            // Set by the code and not read, as this list sends no such flag. Invitations and
            // blacklist entries do the same, while the account search reads it from the wire.
            pCharacter->set_is_main_character(true);
            pCharacter->set_account_id(m_cursor.readUInt32());
            pCharacter->set_character_id(m_cursor.readUInt32());
            pCharacter->set_character_name(m_cursor.readStringAsUtf8());
            pCharacter->set_is_tournament_winner(m_cursor.readBool());
            pCharacter->set_character_title(m_cursor.readStringAsUtf8());
            pCharacter->set_world_name(m_cursor.readStringAsUtf8());
            pCharacter->set_vocation(m_cursor.readStringAsUtf8());
            pCharacter->set_level(m_cursor.readUInt16());
            // The outfit varies in length, so the group and the extra value behind it are found
            // only after it has been read completely.
            readOutfit(*pCharacter->mutable_outfit(), true, true, true);
            // The group and the extra value belong to the friendship and go to the entry, while
            // the fields before them describe the character.
            setCheckedEnum(*pEntry, &FriendListEntry::set_friend_group, &FRIENDSYSTEM_GROUP_IsValid,
                           m_cursor.readUInt8(), "FriendListEntry.friend_group");
            pEntry->set_extra_value(m_cursor.readUInt32());
        }
        break;
    }
    case FRIEND_INVITE_LIST: {
        const quint16 count = m_cursor.readUInt16();
        ensureCountFits(count, MIN_INVITE_BYTES);
        for (quint16 i = 0; i < count; ++i) {
            FriendInviteListEntry* pEntry = message.add_invitations();
            // The flag is read before the character, though it is stored in the entry around it.
            pEntry->set_sent(m_cursor.readBool());
            FriendCharacterData* pCharacter = pEntry->mutable_character();
            pCharacter->set_is_main_character(true);
            // An invitation sends the account id but no character id, so character_id stays unset
            // here. World, vocation and level are missing as well.
            pCharacter->set_account_id(m_cursor.readUInt32());
            pCharacter->set_character_name(m_cursor.readStringAsUtf8());
            pCharacter->set_is_tournament_winner(m_cursor.readBool());
            pCharacter->set_character_title(m_cursor.readStringAsUtf8());
            pEntry->set_inviter_name(m_cursor.readStringAsUtf8());
            pEntry->set_invite_date(m_cursor.readUInt32());
        }
        break;
    }
    case FRIEND_BLACKLIST: {
        const quint16 count = m_cursor.readUInt16();
        ensureCountFits(count, MIN_BLACKLIST_BYTES);
        for (quint16 i = 0; i < count; ++i) {
            FriendBlacklistEntry* pEntry = message.add_blacklist();
            FriendCharacterData* pCharacter = pEntry->mutable_character();
            pCharacter->set_is_main_character(true);
            // The blacklist also identifies its entries by account. Only the name is sent along
            // with it, and then the date for the entry.
            pCharacter->set_account_id(m_cursor.readUInt32());
            pCharacter->set_character_name(m_cursor.readStringAsUtf8());
            pEntry->set_blacklist_date(m_cursor.readUInt32());
        }
        break;
    }
    case FRIEND_ACCOUNT_SEARCH:
        readFriendAccountSearchResults(*message.mutable_account_search_results());
        break;
    case FRIEND_BADGE_LIST: {
        // Badges and settings have one-byte counts, whereas the friend, invitation and blacklist
        // counts take two bytes.
        const quint8 count = m_cursor.readUInt8();
        ensureCountFits(count, FRIENDS_MIN_BADGE_BYTES);
        for (quint8 i = 0; i < count; ++i) {
            FriendBadgeEntry* pBadge = message.add_badges();
            pBadge->set_badge_id(m_cursor.readUInt32());
            pBadge->set_badge_name(m_cursor.readStringAsUtf8());
            pBadge->set_badge_description(m_cursor.readStringAsUtf8());
            pBadge->set_is_visible(m_cursor.readBool());
            pBadge->set_is_unlocked(m_cursor.readBool());
        }
        break;
    }
    case FRIEND_SETTINGS: {
        const quint8 count = m_cursor.readUInt8();
        // The size is exact: a group byte and three flags. Three groups stand for 12 bytes.
        ensureCountFits(count, SETTINGS_BYTES);
        for (quint8 i = 0; i < count; ++i) {
            FriendSettingsEntry* pSettings = message.add_settings();
            setCheckedEnum(*pSettings, &FriendSettingsEntry::set_friend_group, &FRIENDSYSTEM_GROUP_IsValid,
                           m_cursor.readUInt8(), "FriendSettingsEntry.friend_group");
            pSettings->set_show_character_info(m_cursor.readBool());
            pSettings->set_show_account_info(m_cursor.readBool());
            pSettings->set_allow_inspect(m_cursor.readBool());
        }
        break;
    }
    // For another type only data_type has been handled, and no body is read.
    default:
        break;
    }
}

// Reads the account's flags, an optional block about the account, and then its characters. The
// character list comes in both cases, with or without the optional block.
void TProtobufServerMessageTranslator::readFriendAccountSearchResults(FriendAccountSearchResults& results)
{
    results.set_account_id(m_cursor.readUInt32());
    results.set_is_friend_or_invited(m_cursor.readBool());
    results.set_is_on_blacklist(m_cursor.readBool());
    const bool hasMainCharacter = m_cursor.readBool();
    results.set_has_main_character(hasMainCharacter);
    // Without a main character the online state, last login, premium flag, loyalty title and
    // badges are all absent from the wire. They stay unset, and the tournament flag follows at
    // once.
    if (hasMainCharacter) {
        results.set_is_online(m_cursor.readBool());
        results.set_last_game_login(m_cursor.readUInt32());
        results.set_is_premium(m_cursor.readBool());
        results.set_loyalty_title(m_cursor.readStringAsUtf8());
        const quint8 badgeCount = m_cursor.readUInt8();
        // A badge here is only an id and a name, at least 6 bytes. The description and the two
        // flags of the badge list are not sent.
        ensureCountFits(badgeCount, MIN_BADGE_INFO_BYTES);
        for (quint8 i = 0; i < badgeCount; ++i) {
            FriendAccountSearchBadgeInfo* pBadge = results.add_badges();
            pBadge->set_badge_id(m_cursor.readUInt32());
            pBadge->set_badge_name(m_cursor.readStringAsUtf8());
        }
    }
    // One flag for every character of the account.
    const bool tournamentWinner = m_cursor.readBool();
    const quint8 characterCount = m_cursor.readUInt8();
    ensureCountFits(characterCount, MIN_SEARCHED_CHARACTER_BYTES);
    for (quint8 i = 0; i < characterCount; ++i) {
        FriendCharacterData* pCharacter = results.add_friend_character_data();
        pCharacter->set_character_id(m_cursor.readUInt32());
        pCharacter->set_character_name(m_cursor.readStringAsUtf8());
        // Read from the wire, since the list can hold several characters of the account and the
        // flag tells which one is the main one.
        pCharacter->set_is_main_character(m_cursor.readBool());
        // Copies the one flag read before the loop, so no byte is taken from the cursor here.
        pCharacter->set_is_tournament_winner(tournamentWinner);
        pCharacter->set_character_title(m_cursor.readStringAsUtf8());
        pCharacter->set_world_name(m_cursor.readStringAsUtf8());
        pCharacter->set_vocation(m_cursor.readStringAsUtf8());
        pCharacter->set_level(m_cursor.readUInt16());
        // This is the online state of the single character. The flag of the same name in the
        // results is set only inside the optional block.
        pCharacter->set_is_online(m_cursor.readBool());
        readOutfit(*pCharacter->mutable_outfit(), true, true, true);
    }
}

// Shared by the leader and the member message, so a change to the layout affects both, as well as
// MIN_TEAM_SETTINGS_BYTES.
void TProtobufServerMessageTranslator::readTeamFinderSettings(TeamFinderSettings& settings)
{
    settings.set_min_level(m_cursor.readUInt16());
    settings.set_max_level(m_cursor.readUInt16());
    // Stored as a plain number without an enum check, unlike the vocation of a single team member.
    settings.set_vocations(m_cursor.readUInt8());
    settings.set_team_size(m_cursor.readUInt16());
    settings.set_free_slots(m_cursor.readUInt16());
    settings.set_start_time(m_cursor.readUInt32());
    TeamFinderActivity* pActivity = settings.mutable_activity();
    // The raw type is kept because it decides how many bytes come next: 2 for a boss or a quest
    // and 4 for a hunt.
    const quint8 activityType = m_cursor.readUInt8();
    setCheckedEnum(*pActivity, &TeamFinderActivity::set_type, &TEAM_FINDER_ACTIVTY_IsValid, activityType,
                   "TeamFinderActivity.type");
    switch (activityType) {
    case BOSS_ACTIVITY:
        pActivity->set_boss_race_id(m_cursor.readUInt16());
        break;
    case HUNT_ACTIVITY:
        // The area precedes the subarea. Both are 16-bit ids, so a swap would not be noticed while
        // parsing.
        pActivity->set_hunt_area_id(m_cursor.readUInt16());
        pActivity->set_hunt_sub_area_id(m_cursor.readUInt16());
        break;
    case QUEST_ACTIVITY:
        pActivity->set_quest_id(m_cursor.readUInt16());
        break;
    // Another type brings no ids, so the caller goes on reading directly after the type byte.
    default:
        break;
    }
}

// Describes one team from its leader's side: a status, the settings once, and then the members.
void TProtobufServerMessageTranslator::parseTeamFinderTeamLeader(GameserverMessageTeamFinderTeamLeader& message)
{
    const quint8 status = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageTeamFinderTeamLeader::set_info_type, &TeamFinderSeverInfo_IsValid, status,
                   "TeamFinderTeamLeader.info_type");
    // With any status other than 0 the message is a single byte. Settings and members stay unset,
    // and info_type is all the consumer gets.
    if (status != TEAM_FINDER_DATA)
        return;
    readTeamFinderSettings(*message.mutable_settings());
    const quint16 count = m_cursor.readUInt16();
    // A member takes at least 10 bytes, so a count of 20 stands for at least 200.
    ensureCountFits(count, MIN_TEAM_MEMBER_BYTES);
    for (quint16 i = 0; i < count; ++i) {
        TeamFinderMember* pMember = message.add_members();
        pMember->set_character_id(m_cursor.readUInt32());
        pMember->set_name(m_cursor.readStringAsUtf8());
        pMember->set_level(m_cursor.readUInt16());
        setCheckedEnum(*pMember, &TeamFinderMember::set_vocation, &VOCATION_IsValid, m_cursor.readUInt8(),
                       "TeamFinderMember.vocation");
        // The vocation comes before the status. Both are single bytes, but each is checked against
        // its own enum.
        setCheckedEnum(*pMember, &TeamFinderMember::set_status, &TEAM_FINDER_STATUS_IsValid, m_cursor.readUInt8(),
                       "TeamFinderMember.status");
    }
}

// Lists many teams, each with its own settings, whereas the leader message has one set of settings
// and a member list. The status byte works the same way in both.
void TProtobufServerMessageTranslator::parseTeamFinderTeamMember(GameserverMessageTeamFinderTeamMember& message)
{
    const quint8 status = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageTeamFinderTeamMember::set_info_type, &TeamFinderSeverInfo_IsValid, status,
                   "TeamFinderTeamMember.info_type");
    if (status != TEAM_FINDER_DATA)
        return;
    const quint16 count = m_cursor.readUInt16();
    // Uses the smallest team, 21 bytes. A team with a hunt and a leader name is longer, so this is
    // a lower bound and not the exact length.
    ensureCountFits(count, MIN_TEAM_BYTES);
    for (quint16 i = 0; i < count; ++i) {
        TeamFinderTeam* pTeam = message.add_teams();
        pTeam->set_leader_id(m_cursor.readUInt32());
        pTeam->set_leader_name(m_cursor.readStringAsUtf8());
        readTeamFinderSettings(*pTeam->mutable_settings());
        // The status stands behind the settings, whose length depends on the activity, so it
        // cannot be read ahead of them.
        setCheckedEnum(*pTeam, &TeamFinderTeam::set_status, &TEAM_FINDER_STATUS_IsValid, m_cursor.readUInt8(),
                       "TeamFinderTeam.status");
    }
}

// Reads the session data, the figures of each member and, if they were sent, the members' names.
// Figures and names are separate lists that share only the character id.
void TProtobufServerMessageTranslator::parsePartyHuntAnalyser(GameserverMessagePartyHuntAnalyser& message)
{
    message.set_session_duration(m_cursor.readUInt32());
    message.set_party_leader_id(m_cursor.readUInt32());
    setCheckedEnum(message, &GameserverMessagePartyHuntAnalyser::set_loot_price_type, &PartyLootPriceType_IsValid,
                   m_cursor.readUInt8(), "PartyHuntAnalyser.loot_price_type");
    const quint8 memberCount = m_cursor.readUInt8();
    // With the exact size of 37 bytes, 5 members stand for 185 bytes.
    ensureCountFits(memberCount, MEMBER_STATS_BYTES);
    for (quint8 i = 0; i < memberCount; ++i) {
        PartyMemberStats* pStats = message.add_member_stats();
        pStats->set_character_id(m_cursor.readUInt32());
        pStats->set_is_in_party(m_cursor.readBool());
        // Gain, waste, damage and healing are all 64-bit values in a row, so only their order
        // tells them apart.
        pStats->set_gain(m_cursor.readUInt64());
        pStats->set_waste(m_cursor.readUInt64());
        pStats->set_damage(m_cursor.readUInt64());
        pStats->set_healing(m_cursor.readUInt64());
    }
    // The flag says whether names follow. When it is false the list stays empty, and a consumer
    // has to know the names from elsewhere.
    if (!m_cursor.readBool())
        return;
    // The names have their own count, which is not compared with the number of members. They
    // should be matched by character id and not by position.
    const quint8 nameCount = m_cursor.readUInt8();
    ensureCountFits(nameCount, MIN_MEMBER_NAME_BYTES);
    for (quint8 i = 0; i < nameCount; ++i) {
        PartyMemberName* pName = message.add_member_names();
        pName->set_character_id(m_cursor.readUInt32());
        pName->set_name(m_cursor.readStringAsUtf8());
    }
}

}  // namespace marok::protocol
