// Highscore pages and tournament messages.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/shared_highscores.pb.h"
#include "protobuf/protocol/shared_tournament.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using THighscoreCase = marok::test::TServerMessageCase;

// Checks how highscore pages (opcode 177), tournament playtime (193), tournament information (196)
// and tournament leaderboards (197) are decoded. Bytes near the start of these messages decide
// which fields follow, so the cases walk through the variants, including error codes and kinds
// outside the known range. Every case goes through both parameterised tests, and its lambda then
// reads the fields through protobuf extensions. The two long layouts, a highscore page and a
// tournament character, are built by functions whose constants reappear in the expectations, so
// both sides have to be changed together.
class ServerHighscoreMessages : public marok::test::TServerMessageTest
{
};

// A case is fed as a complete message. For the short error and unknown-kind cases this is the real
// point: after the deciding byte the reader has to stop and leave the rest alone.
TEST_P(ServerHighscoreMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

// Long cases are the valuable ones here, as they offer cut positions inside counts, texts, 32-bit
// and 64-bit values.
TEST_P(ServerHighscoreMessages, LoseOnlyTheirPacketWhenCut)
{
    expectEveryCutToLoseOnlyItsPacket(GetParam());
}

// Returns a reference into the message, valid only as long as the message is. An absent extension
// gives protobuf's default instance, whose fields are all unset.
const GameserverMessageHighscores& highscores(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageHighscores::extension);
}

// The same lookup for opcode 196. Its kinds fill different submessages of this one extension, so
// the has_ checks on it tell which kind was decoded.
const GameserverMessageTournamentInformation& tournament(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageTournamentInformation::extension);
}

// A highscore page with two entries of the vocation bytes 3 and 13.
TWireBytes highscorePage()
{
    TWireBytes bytes;
    // Error byte 0 lets the page follow: two worlds, the selected world, two world types (1 and
    // 9), and the protection filter 0xFF.
    bytes.u8(177).u8(0).u8(2).text("Brava").text("Zuna").text("Brava").u8(2).u8(1).u8(9).u8(0xFF);
    // One vocation filter with a 32-bit id, the selected filter 2, one category 5 and the selected
    // category 5, then page 2 of 7. Filter ids take four bytes here, whereas the vocation of an
    // entry takes one.
    bytes.u8(1).u32(0xFFFFFFFF).text("All").u32(2).u8(1).u8(5).text("Magic").u8(5).u16(2).u16(7);
    // The entry count is a single byte and has to match the two entries written next.
    bytes.u8(2);
    // An entry is rank, name, title, vocation, world, level, own-character flag and 64-bit score.
    // This score is one more than 32 bits can hold, so a narrower read would give 0.
    bytes.u32(1).text("Ann").text("Hero").u8(3).text("Brava").u16(300).u8(1).u64(0x100000000ULL);
    bytes.u32(2).text("Bo").text("").u8(13).text("Zuna").u16(299).u8(0).u64(5);
    // The index of the selected entry is one signed byte, followed by the loyalty title flag, the
    // value type and the time of the last update.
    bytes.u8(0xFE).u8(1).u8(2).u32(0x6A000000);
    return bytes;
}

// Tournament character data with one unclaimed and one claimed item.
TWireBytes tournamentCharacter(TWireBytes bytes)
{
    // Expects the caller to have written the opcode, the kind and the two presence flags. The item
    // lists differ in layout: an unclaimed item is reward id 7 and type 0x0707, a claimed one is
    // type 0x0808 and amount 2. The outfit is look type 128 and five zero bytes, and two 32-bit
    // values close the record, the last being the deaths.
    return bytes.u32(0x10000001)
        .text("Ann")
        .u16(3)
        .u32(4)
        .u32(0x6B000000)
        .text("Fourth")
        .u32(100)
        .u32(200)
        .u16(5)
        .u8(1)
        .u8(7)
        .u16(0x0707)
        .u8(1)
        .u16(0x0808)
        .u8(2)
        .u16(128)
        .u32(0)
        .u8(0)
        .u32(36000)
        .u32(12);
}

// Opcode 177 turns on its error byte, opcode 193 on its playtime kind. Kinds 0, 1 and 2 carry the
// daily value, the entire value, or both, and 3 stands for any kind that is not known.
INSTANTIATE_TEST_SUITE_P(
    Highscores, ServerHighscoreMessages,
    ::testing::Values(
        THighscoreCase{"AnErrorIsOneByte", TWireBytes().u8(177).u8(1),
                       [](const GameserverMessage& m) {
                           // A non-zero error replaces the whole page, so the byte after it
                           // already belongs to the next message and must not be taken for a world
                           // count.
                           EXPECT_EQ(highscores(m).error(), 1);
                           EXPECT_EQ(highscores(m).worlds_size(), 0);
                       }},
        THighscoreCase{"PageWithPlainAndPromotedVocations", highscorePage(),
                       [](const GameserverMessage& m) {
                           const auto& page = highscores(m);
                           EXPECT_EQ(page.worlds(1), "Zuna");
                           EXPECT_EQ(page.selected_world(), "Brava");
                           // Two types are sent and one is kept, but the byte of the dropped one
                           // still has to be consumed. Otherwise 9 would be read as the protection
                           // filter in place of 0xFF.
                           ASSERT_EQ(page.world_types_size(), 1) << "type 9 is outside its enumeration";
                           EXPECT_EQ(page.world_types(0), 1);
                           EXPECT_EQ(page.world_protection_filter(), HIGHSCORES_WORLD_PROTECTION_ANY);
                           // The id 0xFFFFFFFF is the filter that matches any vocation. It is the
                           // only filter listed, although the selected one below is 2, so the
                           // selection is not checked against the list.
                           EXPECT_EQ(page.vocations(0).vocation_filter(), VOCATION_FILTER_ANY);
                           EXPECT_EQ(page.vocations(0).name(), "All");
                           EXPECT_EQ(page.selected_vocation(), 2);
                           EXPECT_EQ(page.categories(0).category_id(), 5);
                           EXPECT_EQ(page.selected_category(), 5u);
                           EXPECT_EQ(page.page(), 2u);
                           EXPECT_EQ(page.page_count(), 7u);
                           ASSERT_EQ(page.entries_size(), 2);
                           // The vocation byte holds two facts. Byte 3 gives vocation 3 without
                           // promotion, and byte 13 in the second entry gives 13 - 10 = 3 with
                           // promotion.
                           EXPECT_EQ(page.entries(0).vocation(), 3);
                           EXPECT_FALSE(page.entries(0).is_promoted());
                           EXPECT_TRUE(page.entries(0).is_own_character());
                           EXPECT_EQ(page.entries(0).score(), 0x100000000ULL);
                           EXPECT_EQ(page.entries(1).vocation(), 3);
                           EXPECT_TRUE(page.entries(1).is_promoted());
                           // The byte 0xFE is 254 unsigned and -2 as a signed byte, so the sign
                           // has to survive the widening to the message field.
                           EXPECT_EQ(page.selected_index(), -2);
                           EXPECT_TRUE(page.show_loyalty_title());
                           EXPECT_EQ(page.value_type(), 2);
                           EXPECT_EQ(page.last_update(), 0x6A000000u);
                       }},
        THighscoreCase{"PlayerDataOfDailyPlaytime", TWireBytes().u8(193).u8(0).u32(600),
                       [](const GameserverMessage& m) {
                           // Only one 32-bit value was sent. The other playtime must be unset,
                           // since a stored 0 would look like no time left.
                           const auto& data = m.GetExtension(GameserverMessagePlayerDataTournament::extension);
                           EXPECT_EQ(data.daily_remaining_seconds(), 600u);
                           EXPECT_FALSE(data.has_entire_remaining_seconds());
                       }},
        THighscoreCase{"PlayerDataOfEntirePlaytime", TWireBytes().u8(193).u8(1).u32(700),
                       [](const GameserverMessage& m) {
                           const auto& data = m.GetExtension(GameserverMessagePlayerDataTournament::extension);
                           EXPECT_FALSE(data.has_daily_remaining_seconds());
                           EXPECT_EQ(data.entire_remaining_seconds(), 700u);
                       }},
        THighscoreCase{"PlayerDataOfBothPlaytimes", TWireBytes().u8(193).u8(2).u32(600).u32(700),
                       [](const GameserverMessage& m) {
                           // Kind 2 sends both values, the daily one first. 600 and 700 differ so
                           // that a reversed order is caught.
                           const auto& data = m.GetExtension(GameserverMessagePlayerDataTournament::extension);
                           EXPECT_EQ(data.daily_remaining_seconds(), 600u);
                           EXPECT_EQ(data.entire_remaining_seconds(), 700u);
                       }},
        THighscoreCase{"PlayerDataOfAnUnknownKindIsOneByte", TWireBytes().u8(193).u8(3),
                       [](const GameserverMessage& m) {
                           // The presence check matters because a plain getter would return a
                           // default for an unset enum and so look like a valid kind. No playtime
                           // is read after the unknown byte.
                           EXPECT_FALSE(
                               m.GetExtension(GameserverMessagePlayerDataTournament::extension).has_playtime_type());
                       }}),
    marok::test::TCaseNameMember());

// For opcode 196 the second byte picks the kind, 0 to 5, each filling its own submessage. Opcode
// 197 has two leading bytes instead, the leaderboard type and then an error code.
INSTANTIATE_TEST_SUITE_P(
    Tournaments, ServerHighscoreMessages,
    ::testing::Values(
        THighscoreCase{"PurchaseDataReadsTheCoinPriceButKeepsItOnlyWithItsFlag",
                       TWireBytes().u8(196).u8(0).u8(1).u32(5000).u8(0).u32(250).u8(2).u8(1).u8(0).u16(8),
                       [](const GameserverMessage& m) {
                           // The coin price 250 is on the wire even though its flag byte is 0. Its
                           // four bytes must be skipped, or the action 2 and the registration data
                           // after it would be read from the wrong place.
                           const auto& purchase = tournament(m).purchase_data();
                           EXPECT_EQ(purchase.ticket_purchase_state(), 1);
                           EXPECT_EQ(purchase.regular_ticket_gold_price(), 5000u);
                           EXPECT_FALSE(purchase.has_restricted_ticket_coin_price());
                           EXPECT_EQ(purchase.possible_ticket_action(), 2);
                           // The two flags, 1 and 0, and the minimum level 8 come after the ticket
                           // action and exist only in some messages; the next case ends at the
                           // action.
                           EXPECT_TRUE(purchase.registration_phase().has_regular_tournament_character());
                           EXPECT_FALSE(purchase.registration_phase().has_restricted_tournament_character());
                           EXPECT_EQ(purchase.registration_phase().minimum_level_for_ticket(), 8u);
                       }},
        THighscoreCase{"PurchaseDataWithACoinPriceAndNoRegistration",
                       TWireBytes().u8(196).u8(0).u8(0).u32(5000).u8(1).u32(250).u8(0),
                       [](const GameserverMessage& m) {
                           // With the flag at 1 the same 250 is stored. The message stops after
                           // action 0, so a registration phase read regardless would take bytes
                           // from the next message.
                           EXPECT_EQ(tournament(m).purchase_data().restricted_ticket_coin_price(), 250u);
                           EXPECT_FALSE(tournament(m).purchase_data().has_registration_phase());
                       }},
        THighscoreCase{"PhaseData", TWireBytes().u8(196).u8(1).u32(1).u32(2).u32(3).u8(2).u32(5).u32(6),
                       [](const GameserverMessage& m) {
                           // Three 32-bit values, the phase byte 2, and two more 32-bit values.
                           // The numbers checked are the last of each group, which shows that the
                           // ones before them were consumed.
                           const auto& phase = tournament(m).phase_data();
                           EXPECT_EQ(phase.cycle_end_date(), 3u);
                           EXPECT_EQ(phase.current_phase(), 2);
                           EXPECT_EQ(phase.remaining_phase_seconds(), 6u);
                       }},
        THighscoreCase{"ServerConfigurationWithBothPlaytimes",
                       TWireBytes()
                           .u8(196)
                           .u8(2)
                           .u8(1)
                           .u8(1)
                           .u8(2)
                           .u32(60)
                           .u32(600)
                           .u16(6)
                           .u16(7)
                           .u16(8)
                           .u16(9)
                           .u16(10)
                           .u8(11)
                           .u8(12)
                           .text("Rules")
                           .text("Rewards")
                           .text("Spring"),
                       [](const GameserverMessage& m) {
                           // Mode 2 sends both playtimes, 60 and 600, ahead of the fixed part.
                           // That part is five 16-bit values, 6 to 10, two bytes, 11 and 12, and
                           // three texts. The checks on 10, 12 and "Spring" pick the end of each
                           // run.
                           const auto& configuration = tournament(m).server_configuration();
                           EXPECT_TRUE(configuration.playtime_reduction_on_active_battle_sign());
                           EXPECT_EQ(configuration.daily_playtime_minutes(), 60u);
                           EXPECT_EQ(configuration.entire_playtime_minutes(), 600u);
                           EXPECT_EQ(configuration.loot_probability(), 10u);
                           EXPECT_EQ(configuration.house_auction_duration(), 12u);
                           EXPECT_EQ(configuration.cycle_name(), "Spring");
                       }},
        THighscoreCase{"ServerConfigurationOfAnUnknownModeHasNoPlaytime",
                       TWireBytes()
                           .u8(196)
                           .u8(2)
                           .u8(0)
                           .u8(0)
                           .u8(3)
                           .u16(6)
                           .u16(7)
                           .u16(8)
                           .u16(9)
                           .u16(10)
                           .u8(11)
                           .u8(12)
                           .text("")
                           .text("")
                           .text(""),
                       [](const GameserverMessage& m) {
                           // Mode 3 is unknown, so the fixed part starts right after the mode
                           // byte. Had a 32-bit playtime been read there, it would have swallowed
                           // the 6 and 7, and the death penalty would come out as 8.
                           const auto& configuration = tournament(m).server_configuration();
                           EXPECT_FALSE(configuration.has_daily_playtime_minutes());
                           EXPECT_FALSE(configuration.has_entire_playtime_minutes());
                           EXPECT_EQ(configuration.death_penalty_modifier(), 6u);
                       }},
        THighscoreCase{"TicketConfiguration",
                       TWireBytes()
                           .u8(196)
                           .u8(3)
                           .u8(1)
                           .text("North")
                           .u8(1)
                           .text("South")
                           .u8(2)
                           .u8(2)
                           .u8(7)
                           .u8(1)
                           .text("Harbour")
                           .u8(1)
                           .text("North")
                           .u8(4)
                           .text("Harbour"),
                       [](const GameserverMessage& m) {
                           // Two vocations, 2 and 7, are sent but only 2 is kept. The byte 7 must
                           // still be consumed, because the location list with its own count comes
                           // straight after it. The current configuration closes the message and
                           // uses vocation 4.
                           const auto& ticket = tournament(m).ticket_configuration();
                           EXPECT_EQ(ticket.regular_region_names(0), "North");
                           EXPECT_EQ(ticket.restricted_region_names(0), "South");
                           ASSERT_EQ(ticket.vocations_size(), 1);
                           EXPECT_EQ(ticket.vocations(0), 2);
                           EXPECT_EQ(ticket.current_configuration().vocation(), 4);
                           EXPECT_EQ(ticket.current_configuration().starting_location_name(), "Harbour");
                       }},
        THighscoreCase{"CharactersWithOnlyTheRestrictedOne",
                       tournamentCharacter(TWireBytes().u8(196).u8(4).u8(0).u8(1)),
                       [](const GameserverMessage& m) {
                           // The presence flags 0 and 1 come together before any character data,
                           // so the single record that follows belongs to the restricted
                           // character.
                           const auto& characters = tournament(m).characters();
                           EXPECT_FALSE(characters.has_regular_character());
                           const auto& character = characters.restricted_character();
                           EXPECT_EQ(character.name(), "Ann");
                           EXPECT_EQ(character.highest_rank_date(), 0x6B000000u);
                           EXPECT_EQ(character.total_vouchers(), 5u);
                           EXPECT_EQ(character.tournament_unclaimed_items(0).reward_id(), 7u);
                           EXPECT_EQ(character.tournament_unclaimed_items(0).type_id(), 0x0707u);
                           EXPECT_EQ(character.tournament_claimed_items(0).type_id(), 0x0808u);
                           EXPECT_EQ(character.tournament_claimed_items(0).amount(), 2u);
                           EXPECT_EQ(character.outfit().outfit_id(), 128u);
                           EXPECT_EQ(character.total_deaths(), 12u);
                       }},
        THighscoreCase{"Playtime", TWireBytes().u8(196).u8(5).u8(1),
                       [](const GameserverMessage& m) { EXPECT_TRUE(tournament(m).playtime().playtime_flag()); }},
        THighscoreCase{"AnUnknownKindIsOneByte", TWireBytes().u8(196).u8(6),
                       [](const GameserverMessage& m) {
                           // Kind 6 lies just past the last known one. It fills no submessage, and
                           // the first and last kinds are checked here as samples.
                           EXPECT_FALSE(tournament(m).has_purchase_data());
                           EXPECT_FALSE(tournament(m).has_playtime());
                       }},
        THighscoreCase{"LeaderboardOfAWorld",
                       TWireBytes()
                           .u8(197)
                           .u8(0)
                           .u8(0)
                           .u8(1)
                           .text("Brava")
                           .text("Open")
                           .text("Brava")
                           .u16(60)
                           .u16(1)
                           .u16(4)
                           .u8(1)
                           .u32(1)
                           .u32(3)
                           .text("Ann")
                           .u8(14)
                           .u64(999)
                           .u8(1)
                           .u8(2)
                           .u8(0)
                           .u8(0)
                           .text("{}"),
                       [](const GameserverMessage& m) {
                           // A world board lists its worlds as name and info, then the selected
                           // world, the seconds left, the page and the page count before the
                           // entries. Vocation byte 14 splits as on a highscore page: 14 - 10 = 4,
                           // promoted. After the score come movement 1, a colour flag of 2, which
                           // counts as true, and the online flag 0.
                           const auto& board = m.GetExtension(GameserverMessageTournamentLeaderboard::extension);
                           EXPECT_EQ(board.worlds(0).world_info(), "Open");
                           EXPECT_EQ(board.remaining_seconds(), 60u);
                           EXPECT_EQ(board.page_count(), 4u);
                           const auto& entry = board.entries(0);
                           EXPECT_EQ(entry.previous_rank(), 3u);
                           EXPECT_EQ(entry.vocation(), 4);
                           EXPECT_TRUE(entry.is_promoted());
                           EXPECT_EQ(entry.score(), 999u);
                           EXPECT_EQ(entry.rank_movement(), 1);
                           EXPECT_TRUE(entry.show_movement_in_intense_colors());
                           EXPECT_FALSE(entry.is_online());
                           EXPECT_EQ(board.selected_index(), 0);
                           EXPECT_EQ(board.rewards_json(), "{}");
                       }},
        THighscoreCase{"LeaderboardOfASearch", TWireBytes().u8(197).u8(1).u8(0).u8(0).u8(3).text(""),
                       [](const GameserverMessage& m) {
                           // Type 1 leaves out the worlds, the selected world, the time and the
                           // paging. After the error byte the next 0 is already the entry count,
                           // and 3 is the selected index, stored though there are no entries.
                           const auto& board = m.GetExtension(GameserverMessageTournamentLeaderboard::extension);
                           EXPECT_EQ(board.worlds_size(), 0);
                           EXPECT_FALSE(board.has_selected_world());
                           EXPECT_EQ(board.selected_index(), 3);
                       }},
        THighscoreCase{"LeaderboardWithAnErrorIsTwoBytes", TWireBytes().u8(197).u8(0).u8(2),
                       [](const GameserverMessage& m) {
                           // Error 2 follows the type byte, and nothing comes after it, even
                           // though type 0 would normally bring a world list.
                           EXPECT_EQ(m.GetExtension(GameserverMessageTournamentLeaderboard::extension).error(), 2);
                       }},
        THighscoreCase{"LeaderboardOfAnUnknownKindIsTwoBytes", TWireBytes().u8(197).u8(2).u8(0),
                       [](const GameserverMessage& m) {
                           // The error byte is read even for an unknown type, so two bytes are
                           // used up after the opcode. The type itself stays unset, as with the
                           // unknown playtime kind.
                           EXPECT_FALSE(m.GetExtension(GameserverMessageTournamentLeaderboard::extension)
                                            .has_leaderboard_type());
                       }}),
    marok::test::TCaseNameMember());

}  // namespace
