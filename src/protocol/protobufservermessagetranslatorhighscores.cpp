// Bodies of the highscore pages and the tournaments.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/shared_creature_enums.pb.h"
#include "protobuf/protocol/shared_highscores.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"
#include "protobuf/protocol/shared_tournament.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// Zero is the code that lets a body follow. parseHighscores and parseTournamentLeaderboard both
// compare their raw error byte with it and stop reading on any other value.
constexpr quint8 HIGHSCORES_NO_ERROR = 0;

// A vocation byte names the vocation in its last decimal digit; above 9 it is promoted.
constexpr quint8 PROMOTED_VOCATION_OFFSET = 10;

// The first byte of a tournament information message, which picks the section that
// parseTournamentInformation reads. The numbers are wire values, so renumbering them would send
// the reader into the wrong layout.
enum ETournamentInformationKind : quint8 {
    PURCHASE_DATA = 0,
    PHASE_DATA = 1,
    SERVER_CONFIGURATION = 2,
    TICKET_CONFIGURATION = 3,
    CHARACTERS = 4,
    PLAYTIME = 5,
};

// Wire values that decide which playtime numbers follow the mode byte: 0 brings the daily one, 1
// the entire one, and 2 both, with the daily one first.
constexpr quint8 DAILY_PLAYTIME = 0;
constexpr quint8 ENTIRE_PLAYTIME = 1;
constexpr quint8 DAILY_AND_ENTIRE_PLAYTIME = 2;

// The purchase phases that describe the registration.
constexpr quint8 FIRST_REGISTRATION_PHASE = 1;
constexpr quint8 LAST_REGISTRATION_PHASE = 2;

// The two leaderboard kinds that have a body. The world kind carries a world list and paging
// before the entries, while the search kind goes straight to the entries.
constexpr quint8 WORLD_LEADERBOARD = 0;
constexpr quint8 SEARCH_LEADERBOARD = 1;

// Byte sizes per list element, handed to ensureCountFits with the count before a list is read. A
// string counts as 2 bytes, its minimum, so a longer one only adds to the real size and the figure
// remains a lower bound. When a read is added to one of the loops below or removed from it, the
// matching sum has to change too.
constexpr quint64 HIGHSCORES_MIN_STRING_BYTES = 2;
constexpr quint64 MIN_VOCATION_FILTER_BYTES = 4 + 2;
constexpr quint64 MIN_CATEGORY_BYTES = 1 + 2;
// The terms follow the reads in the entry loop of parseHighscores: rank 4, name 2, loyalty title
// 2, vocation 1, world 2, level 2, own-character flag 1 and score 8, which makes 22 bytes. A full
// list of 255 entries therefore needs at least 5610 bytes.
constexpr quint64 MIN_HIGHSCORE_ENTRY_BYTES = 4 + 2 + 2 + 1 + 2 + 2 + 1 + 8;
// The two item sizes are exact, not lower bounds, since neither item holds a string. Both come to
// 3 bytes, so a count of 10 stands for 30 bytes.
constexpr quint64 UNCLAIMED_ITEM_BYTES = 1 + 2;
constexpr quint64 CLAIMED_ITEM_BYTES = 2 + 1;
constexpr quint64 MIN_WORLD_INFO_BYTES = 2 + 2;
// Rank 4, previous rank 4, name 2, vocation 1, score 8, rank movement 1 and two flag bytes, again
// 22 in total.
constexpr quint64 MIN_LEADERBOARD_ENTRY_BYTES = 4 + 4 + 2 + 1 + 8 + 1 + 1 + 1;

// Stores a vocation byte as the vocation and its promotion flag.
template <typename Message>
void setVocation(TEnumerationGuard& guard, Message& message, void (Message::*setVocation)(VOCATION),
                 void (Message::*setPromoted)(bool), quint8 vocation, const char* fieldName)
{
    // Splits the byte by decimal digits: 14 gives vocation 4 with the flag on, 9 gives 9 with it
    // off, and 10 gives 0 with it on. The VOCATION check sees the remainder, not the whole byte.
    // The setters come in as member pointers because highscore and leaderboard entries are
    // separate message types.
    guard.setCheckedEnum(message, setVocation, &VOCATION_IsValid, vocation % PROMOTED_VOCATION_OFFSET, fieldName);
    (message.*setPromoted)(vocation >= PROMOTED_VOCATION_OFFSET);
}

}  // namespace

// Fields are read strictly in wire order and carry no tags, so leaving out, adding or swapping a
// read shifts the meaning of whatever comes after it.
void TProtobufServerMessageTranslator::parseHighscores(GameserverMessageHighscores& message)
{
    const quint8 error = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageHighscores::set_error, &HighscoresError_IsValid, error,
                   "Highscores.error");
    // On an error reading ends after the first byte, so the lists and selections below stay unset
    // and the error field is the one part of the message to look at.
    if (error != HIGHSCORES_NO_ERROR)
        return;
    const quint8 worldCount = m_cursor.readUInt8();
    // The check has to come before the loop, because the loop itself reads as many strings as the
    // byte names. The count is at most 255, a bound the quint8 index reaches without wrapping, and
    // a count of zero skips the loop.
    ensureCountFits(worldCount, HIGHSCORES_MIN_STRING_BYTES);
    for (quint8 i = 0; i < worldCount; ++i)
        message.add_worlds(m_cursor.readStringAsUtf8());
    message.set_selected_world(m_cursor.readStringAsUtf8());
    const quint8 typeCount = m_cursor.readUInt8();
    ensureCountFits(typeCount, 1);
    for (quint8 i = 0; i < typeCount; ++i) {
        // A type that fails the check is left out of the list although its byte has been consumed,
        // so later reads stay aligned. Three bytes with one unknown type leave two entries, which
        // is why indexes in world_types need not match positions on the wire.
        if (const auto type = checkedEnum<PVP_TYPE>(m_cursor.readUInt8(), &PVP_TYPE_IsValid, "Highscores.world_types"))
            message.add_world_types(*type);
    }
    // Read as a signed byte, as the vocation filters below are read as signed 32-bit numbers, so
    // negative enum values survive. An unsigned read would turn -1 into 255.
    setCheckedSignedEnum(message, &GameserverMessageHighscores::set_world_protection_filter,
                         &HighscoresWorldProtectionFilter_IsValid, m_cursor.readInt8(),
                         "Highscores.world_protection_filter");
    const quint8 vocationCount = m_cursor.readUInt8();
    ensureCountFits(vocationCount, MIN_VOCATION_FILTER_BYTES);
    for (quint8 i = 0; i < vocationCount; ++i) {
        // The element is added before its value is checked, unlike a world type, so the filter's
        // name has a place in the list whatever the check makes of the value.
        HighscoreVocationFilterInfo* pVocation = message.add_vocations();
        setCheckedSignedEnum(*pVocation, &HighscoreVocationFilterInfo::set_vocation_filter, &VOCATION_FILTER_IsValid,
                             m_cursor.readInt32(), "HighscoreVocationFilterInfo.vocation_filter");
        pVocation->set_name(m_cursor.readStringAsUtf8());
    }
    setCheckedSignedEnum(message, &GameserverMessageHighscores::set_selected_vocation, &VOCATION_FILTER_IsValid,
                         m_cursor.readInt32(), "Highscores.selected_vocation");
    const quint8 categoryCount = m_cursor.readUInt8();
    ensureCountFits(categoryCount, MIN_CATEGORY_BYTES);
    for (quint8 i = 0; i < categoryCount; ++i) {
        HighscoreCategoryInfo* pCategory = message.add_categories();
        // The id is stored as a plain number without an enum check, so a category this client has
        // no constant for still arrives with its name.
        pCategory->set_category_id(m_cursor.readUInt8());
        pCategory->set_name(m_cursor.readStringAsUtf8());
    }
    message.set_selected_category(m_cursor.readUInt8());
    message.set_page(m_cursor.readUInt16());
    message.set_page_count(m_cursor.readUInt16());
    const quint8 entryCount = m_cursor.readUInt8();
    ensureCountFits(entryCount, MIN_HIGHSCORE_ENTRY_BYTES);
    for (quint8 i = 0; i < entryCount; ++i) {
        HighscoreEntry* pEntry = message.add_entries();
        pEntry->set_rank(m_cursor.readUInt32());
        pEntry->set_character_name(m_cursor.readStringAsUtf8());
        pEntry->set_loyalty_title(m_cursor.readStringAsUtf8());
        // One byte fills both the vocation and the promotion flag, which is why the entry size
        // counts 1 for the pair.
        setVocation(*this, *pEntry, &HighscoreEntry::set_vocation, &HighscoreEntry::set_is_promoted,
                    m_cursor.readUInt8(), "HighscoreEntry.vocation");
        pEntry->set_world(m_cursor.readStringAsUtf8());
        pEntry->set_level(m_cursor.readUInt16());
        pEntry->set_is_own_character(m_cursor.readBool());
        pEntry->set_score(m_cursor.readUInt64());
    }
    // The index is signed here: 0xFF comes out as -1, which matches no entry.
    message.set_selected_index(m_cursor.readInt8());
    message.set_show_loyalty_title(m_cursor.readBool());
    setCheckedEnum(message, &GameserverMessageHighscores::set_value_type, &HighscoresValueType_IsValid,
                   m_cursor.readUInt8(), "Highscores.value_type");
    message.set_last_update(m_cursor.readUInt32());
}

// The reads depend on the raw byte, not on the enum stored from it. Type 0 or 1 is followed by 4
// bytes, type 2 by 8, and another value by none. A time that isn't sent is not set.
void TProtobufServerMessageTranslator::parsePlayerDataTournament(GameserverMessagePlayerDataTournament& message)
{
    const quint8 kind = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessagePlayerDataTournament::set_playtime_type, &TOURNAMENT_PLAYTIME_IsValid,
                   kind, "PlayerDataTournament.playtime_type");
    if (kind == DAILY_PLAYTIME || kind == DAILY_AND_ENTIRE_PLAYTIME)
        message.set_daily_remaining_seconds(m_cursor.readUInt32());
    if (kind == ENTIRE_PLAYTIME || kind == DAILY_AND_ENTIRE_PLAYTIME)
        message.set_entire_remaining_seconds(m_cursor.readUInt32());
}

// The leading byte selects one section to fill. Its mutable accessor creates that section, so its
// presence tells the receiver which kind arrived even when the values in it are zero.
void TProtobufServerMessageTranslator::parseTournamentInformation(GameserverMessageTournamentInformation& message)
{
    switch (m_cursor.readUInt8()) {
    case PURCHASE_DATA: {
        TournamentInfoPurchaseData* pPurchase = message.mutable_purchase_data();
        setCheckedEnum(*pPurchase, &TournamentInfoPurchaseData::set_ticket_purchase_state,
                       &TOURNAMENT_TICKET_PURCHASE_STATE_IsValid, m_cursor.readUInt8(),
                       "TournamentInfoPurchaseData.ticket_purchase_state");
        pPurchase->set_regular_ticket_gold_price(m_cursor.readUInt32());
        const bool hasCoinPrice = m_cursor.readBool();
        // The price is sent either way and kept only with its flag.
        const quint32 coinPrice = m_cursor.readUInt32();
        if (hasCoinPrice)
            pPurchase->set_restricted_ticket_coin_price(coinPrice);
        const quint8 phase = m_cursor.readUInt8();
        setCheckedEnum(*pPurchase, &TournamentInfoPurchaseData::set_possible_ticket_action,
                       &TOURNAMENT_POSSIBLE_TICKET_ACTION_IsValid, phase,
                       "TournamentInfoPurchaseData.possible_ticket_action");
        // Values 1 and 2 are followed by 4 more bytes, two flags and a 16-bit level. For another
        // value nothing more is read and registration_phase is not created.
        if (phase >= FIRST_REGISTRATION_PHASE && phase <= LAST_REGISTRATION_PHASE) {
            TournamentInfoPurchaseDataRegistrationPhase* pRegistration = pPurchase->mutable_registration_phase();
            pRegistration->set_has_regular_tournament_character(m_cursor.readBool());
            pRegistration->set_has_restricted_tournament_character(m_cursor.readBool());
            pRegistration->set_minimum_level_for_ticket(m_cursor.readUInt16());
        }
        break;
    }
    case PHASE_DATA: {
        TournamentInfoPhaseData* pPhase = message.mutable_phase_data();
        pPhase->set_registration_begin_date(m_cursor.readUInt32());
        pPhase->set_cycle_begin_date(m_cursor.readUInt32());
        pPhase->set_cycle_end_date(m_cursor.readUInt32());
        setCheckedEnum(*pPhase, &TournamentInfoPhaseData::set_current_phase, &TOURNAMENT_PHASE_IsValid,
                       m_cursor.readUInt8(), "TournamentInfoPhaseData.current_phase");
        pPhase->set_complete_phase_seconds(m_cursor.readUInt32());
        pPhase->set_remaining_phase_seconds(m_cursor.readUInt32());
        break;
    }
    case SERVER_CONFIGURATION: {
        TournamentInfoServerConfigurationData* pConfiguration = message.mutable_server_configuration();
        setCheckedEnum(*pConfiguration, &TournamentInfoServerConfigurationData::set_pvp_type, &PVP_TYPE_IsValid,
                       m_cursor.readUInt8(), "TournamentInfoServerConfigurationData.pvp_type");
        pConfiguration->set_playtime_reduction_on_active_battle_sign(m_cursor.readBool());
        const quint8 mode = m_cursor.readUInt8();
        setCheckedEnum(*pConfiguration, &TournamentInfoServerConfigurationData::set_playtime_type,
                       &TOURNAMENT_PLAYTIME_IsValid, mode, "TournamentInfoServerConfigurationData.playtime_type");
        // The same choice as in parsePlayerDataTournament, but in minutes, not seconds. Under an
        // unknown mode neither number is read and the next bytes are taken as the death penalty
        // modifier.
        if (mode == DAILY_PLAYTIME || mode == DAILY_AND_ENTIRE_PLAYTIME)
            pConfiguration->set_daily_playtime_minutes(m_cursor.readUInt32());
        if (mode == ENTIRE_PLAYTIME || mode == DAILY_AND_ENTIRE_PLAYTIME)
            pConfiguration->set_entire_playtime_minutes(m_cursor.readUInt32());
        pConfiguration->set_death_penalty_modifier(m_cursor.readUInt16());
        pConfiguration->set_experience_multiplier(m_cursor.readUInt16());
        pConfiguration->set_skill_multiplier(m_cursor.readUInt16());
        pConfiguration->set_spawn_rate_multiplier(m_cursor.readUInt16());
        pConfiguration->set_loot_probability(m_cursor.readUInt16());
        pConfiguration->set_rent_percentage(m_cursor.readUInt8());
        pConfiguration->set_house_auction_duration(m_cursor.readUInt8());
        pConfiguration->set_score_rules(m_cursor.readStringAsUtf8());
        pConfiguration->set_reward_sets(m_cursor.readStringAsUtf8());
        pConfiguration->set_cycle_name(m_cursor.readStringAsUtf8());
        break;
    }
    case TICKET_CONFIGURATION: {
        TournamentInfoTicketConfigurationData* pTicket = message.mutable_ticket_configuration();
        const quint8 regularCount = m_cursor.readUInt8();
        ensureCountFits(regularCount, HIGHSCORES_MIN_STRING_BYTES);
        for (quint8 i = 0; i < regularCount; ++i)
            pTicket->add_regular_region_names(m_cursor.readStringAsUtf8());
        const quint8 restrictedCount = m_cursor.readUInt8();
        ensureCountFits(restrictedCount, HIGHSCORES_MIN_STRING_BYTES);
        for (quint8 i = 0; i < restrictedCount; ++i)
            pTicket->add_restricted_region_names(m_cursor.readStringAsUtf8());
        const quint8 vocationCount = m_cursor.readUInt8();
        ensureCountFits(vocationCount, 1);
        // Vocations that fail the check are skipped, so the list can be shorter than its count.
        // The byte is checked whole here, without the promotion split that setVocation makes.
        for (quint8 i = 0; i < vocationCount; ++i) {
            if (const auto vocation = checkedEnum<VOCATION>(m_cursor.readUInt8(), &VOCATION_IsValid,
                                                            "TournamentInfoTicketConfigurationData.vocations"))
                pTicket->add_vocations(*vocation);
        }
        const quint8 locationCount = m_cursor.readUInt8();
        ensureCountFits(locationCount, HIGHSCORES_MIN_STRING_BYTES);
        for (quint8 i = 0; i < locationCount; ++i)
            pTicket->add_starting_location_names(m_cursor.readStringAsUtf8());
        // The flag announces a current configuration. When it is false the section ends here and
        // current_configuration is not created.
        if (m_cursor.readBool()) {
            TournamentInfoCurrentTicketConfiguration* pCurrent = pTicket->mutable_current_configuration();
            pCurrent->set_region_name(m_cursor.readStringAsUtf8());
            setCheckedEnum(*pCurrent, &TournamentInfoCurrentTicketConfiguration::set_vocation, &VOCATION_IsValid,
                           m_cursor.readUInt8(), "TournamentInfoCurrentTicketConfiguration.vocation");
            pCurrent->set_starting_location_name(m_cursor.readStringAsUtf8());
        }
        break;
    }
    case CHARACTERS: {
        TournamentInformationCharacters* pCharacters = message.mutable_characters();
        // Each flag stands directly before its own record, so the second flag is found only after
        // the whole first record, whose length varies with its strings and item lists.
        if (m_cursor.readBool())
            readTournamentCharacterData(*pCharacters->mutable_regular_character());
        if (m_cursor.readBool())
            readTournamentCharacterData(*pCharacters->mutable_restricted_character());
        break;
    }
    case PLAYTIME:
        message.mutable_playtime()->set_playtime_flag(m_cursor.readBool());
        break;
    // An unknown kind leaves the message without a section, and whatever follows the kind byte is
    // not read here.
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::readTournamentCharacterData(TournamentCharacterData& character)
{
    character.set_character_id(m_cursor.readUInt32());
    character.set_name(m_cursor.readStringAsUtf8());
    character.set_completed_tournaments(m_cursor.readUInt16());
    character.set_highest_rank(m_cursor.readUInt32());
    character.set_highest_rank_date(m_cursor.readUInt32());
    character.set_highest_rank_text(m_cursor.readStringAsUtf8());
    character.set_total_tournament_coins(m_cursor.readUInt32());
    character.set_total_marok_coins(m_cursor.readUInt32());
    character.set_total_vouchers(m_cursor.readUInt16());
    const quint8 unclaimedCount = m_cursor.readUInt8();
    ensureCountFits(unclaimedCount, UNCLAIMED_ITEM_BYTES);
    // The two item lists order their bytes differently: an unclaimed item has its one-byte reward
    // id before the type, a claimed item has the type before its one-byte amount. As both take 3
    // bytes, mixing them up would garble the items without shifting later reads.
    for (quint8 i = 0; i < unclaimedCount; ++i) {
        TournamentUnclaimedItem* pItem = character.add_tournament_unclaimed_items();
        pItem->set_reward_id(m_cursor.readUInt8());
        pItem->set_type_id(m_cursor.readUInt16());
    }
    const quint8 claimedCount = m_cursor.readUInt8();
    ensureCountFits(claimedCount, CLAIMED_ITEM_BYTES);
    for (quint8 i = 0; i < claimedCount; ++i) {
        TournamentClaimedItem* pItem = character.add_tournament_claimed_items();
        pItem->set_type_id(m_cursor.readUInt16());
        pItem->set_amount(m_cursor.readUInt8());
    }
    // The outfit lies between the item lists and the two closing totals, so it has to be consumed
    // here for the totals to be read from the right place.
    readOutfit(*character.mutable_outfit(), true, true, true);
    character.set_total_playtime_seconds(m_cursor.readUInt32());
    character.set_total_deaths(m_cursor.readUInt32());
}

void TProtobufServerMessageTranslator::parseTournamentLeaderboard(GameserverMessageTournamentLeaderboard& message)
{
    const quint8 kind = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageTournamentLeaderboard::set_leaderboard_type, &Leaderboard_IsValid, kind,
                   "TournamentLeaderboard.leaderboard_type");
    const quint8 error = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageTournamentLeaderboard::set_error, &TournamentLeaderboard_IsValid, error,
                   "TournamentLeaderboard.error");
    // Kind and error are both stored by now, so the receiver sees them even when reading stops. An
    // unknown kind stops it too, since its layout isn't known.
    if (error != HIGHSCORES_NO_ERROR || (kind != WORLD_LEADERBOARD && kind != SEARCH_LEADERBOARD))
        return;
    // Search results skip this block, leaving the worlds, the selected world, the remaining time
    // and the paging unset.
    if (kind == WORLD_LEADERBOARD) {
        const quint8 worldCount = m_cursor.readUInt8();
        ensureCountFits(worldCount, MIN_WORLD_INFO_BYTES);
        for (quint8 i = 0; i < worldCount; ++i) {
            TournamentLeaderboardWorldInfo* pWorld = message.add_worlds();
            pWorld->set_world_name(m_cursor.readStringAsUtf8());
            pWorld->set_world_info(m_cursor.readStringAsUtf8());
        }
        message.set_selected_world(m_cursor.readStringAsUtf8());
        message.set_remaining_seconds(m_cursor.readUInt16());
        message.set_page(m_cursor.readUInt16());
        message.set_page_count(m_cursor.readUInt16());
    }
    const quint8 entryCount = m_cursor.readUInt8();
    ensureCountFits(entryCount, MIN_LEADERBOARD_ENTRY_BYTES);
    for (quint8 i = 0; i < entryCount; ++i) {
        TournamentLeaderBoardEntry* pEntry = message.add_entries();
        pEntry->set_rank(m_cursor.readUInt32());
        pEntry->set_previous_rank(m_cursor.readUInt32());
        pEntry->set_character_name(m_cursor.readStringAsUtf8());
        setVocation(*this, *pEntry, &TournamentLeaderBoardEntry::set_vocation,
                    &TournamentLeaderBoardEntry::set_is_promoted, m_cursor.readUInt8(),
                    "TournamentLeaderBoardEntry.vocation");
        pEntry->set_score(m_cursor.readUInt64());
        setCheckedEnum(*pEntry, &TournamentLeaderBoardEntry::set_rank_movement, &RANK_MOVEMENT_IsValid,
                       m_cursor.readUInt8(), "TournamentLeaderBoardEntry.rank_movement");
        // Any nonzero byte counts as true in these two flags.
        pEntry->set_show_movement_in_intense_colors(m_cursor.readUInt8() != 0);
        pEntry->set_is_online(m_cursor.readUInt8() != 0);
    }
    message.set_selected_index(m_cursor.readUInt8());
    // The rewards are passed on as JSON text, and nothing here parses them.
    message.set_rewards_json(m_cursor.readStringAsUtf8());
}

}  // namespace marok::protocol
