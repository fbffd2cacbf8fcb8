// Friend system, team finder and party hunt analyser messages.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_partyhunt_bosstiary.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "protobuf/protocol/shared_friends.pb.h"
#include "protobuf/protocol/shared_houses_teams.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using TFriendCase = marok::test::TServerMessageCase;

// Checks how server messages with the opcodes 116, 43, 44 and 45 decode into friend data, party
// hunt figures and team finder data. A case joins a name and hand-built wire bytes to a lambda
// that inspects the decoded GameserverMessage. Two parameterised tests hand every case to helpers
// inherited from the fixture, so a new entry in either value list gets both checks without further
// code. The builder functions append byte runs that several cases share, in wire order, and the
// expected values in the lambdas must stay in step with the constants in those builders.
class ServerFriendMessages : public marok::test::TServerMessageTest
{
};

// Runs once per case of both value lists below. The case must hold one complete message, because a
// missing or surplus byte in it shifts where the next opcode is looked for.
TEST_P(ServerFriendMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

// Uses the same cases as the test above, so the bytes of a case serve twice: whole there, and cut
// short here.
TEST_P(ServerFriendMessages, LoseOnlyTheirPacketWhenCut)
{
    expectEveryCutToLoseOnlyItsPacket(GetParam());
}

// The reference points into the message, so it must not outlive it. For an absent extension
// protobuf returns the default instance, which is why the cases check a field's value and not
// merely that the call works.
const GameserverMessageFriendSystemData& friends(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageFriendSystemData::extension);
}

// An outfit: look type 128 with colours 1 to 4 and addons 3.
TWireBytes outfit(TWireBytes bytes)
{
    // Appends seven bytes: two for the look type, four colours, one for the addons. The argument
    // is everything that precedes the outfit on the wire, so a case wraps its earlier bytes in
    // this call and chains the later ones after it.
    return bytes.u16(128).u8(1).u8(2).u8(3).u8(4).u8(3);
}

// Team-finder settings with the given activity and its values.
TWireBytes settings(TWireBytes bytes, unsigned activity)
{
    // The fixed part takes 14 bytes, and its last byte, the activity, decides what follows.
    // Activity 1 or 3 adds one 16-bit value (16 bytes in all), activity 2 adds two (18 bytes), and
    // any other activity adds none.
    bytes.u16(100).u16(200).u8(0x0F).u16(5).u16(2).u32(0x66000000).u8(activity);
    if (activity == 1)
        bytes.u16(0x0C0C);
    else if (activity == 2)
        bytes.u16(0x0D0D).u16(0x0E0E);
    else if (activity == 3)
        bytes.u16(0x0F0F);
    return bytes;
}

// An account search up to the characters' shared flag.
TWireBytes accountSearch(bool withMainCharacter)
{
    TWireBytes bytes;
    // The last byte here announces whether the main character's block follows. Both forms end just
    // before the shared flag, so the caller has to append that flag, the character count and the
    // characters.
    bytes.u8(116).u8(5).u32(0x01020304).u8(1).u8(0).u8(withMainCharacter ? 1 : 0);
    // This block holds the online flag, last login, premium flag, a text, and a list of one badge
    // with id 5. With the flag at 0 none of it is on the wire, not even an empty badge count.
    if (withMainCharacter)
        bytes.u8(1).u32(0x67000000).u8(1).text("Veteran").u8(1).u32(5).text("Founder");
    return bytes;
}

// Covers only what settings() writes for every activity, so callers check the activity's own
// values themselves. No byte in settings() stands for include_party, hence it must remain unset
// and not merely false.
void expectSettings(const TeamFinderSettings& teamSettings)
{
    EXPECT_EQ(teamSettings.min_level(), 100u);
    EXPECT_EQ(teamSettings.max_level(), 200u);
    EXPECT_EQ(teamSettings.vocations(), 0x0Fu);
    EXPECT_EQ(teamSettings.start_time(), 0x66000000u);
    EXPECT_FALSE(teamSettings.has_include_party());
}

// The byte after opcode 116 selects the kind of data, from 0 to 8, and the cases are listed in
// that order. Kind 5 has two cases, with and without a main character, as has kind 0, whose layout
// depends on the error code.
INSTANTIATE_TEST_SUITE_P(
    FriendSystem, ServerFriendMessages,
    ::testing::Values(
        TFriendCase{"ErrorWithoutMainCharacterHasNoText", TWireBytes().u8(116).u8(0).u8(0),
                    [](const GameserverMessage& m) {
                        // Error code 0 ends the message, while code 1 in the next case is followed
                        // by a text. Reading a text here too would run into the bytes of the
                        // following message.
                        EXPECT_EQ(friends(m).error().error(), FRIENDSYSTEM_ERROR_NO_MAINCHARACTER);
                        EXPECT_FALSE(friends(m).error().has_message());
                    }},
        TFriendCase{"OtherErrorHasItsText", TWireBytes().u8(116).u8(0).u8(1).text("Try later"),
                    [](const GameserverMessage& m) { EXPECT_EQ(friends(m).error().message(), "Try later"); }},
        TFriendCase{"InviteNoticeIsOneByte", TWireBytes().u8(116).u8(1),
                    [](const GameserverMessage& m) {
                        // Kind 1 has no body, so the kind itself is all that is stored. The check
                        // on the error guards against treating the notice like kind 0.
                        EXPECT_EQ(friends(m).data_type(), 1);
                        EXPECT_FALSE(friends(m).has_error());
                    }},
        TFriendCase{"FriendList",
                    outfit(TWireBytes()
                               .u8(116)
                               .u8(2)
                               .u16(1)
                               .u32(0x0A0A0A0A)
                               .u32(0x0B0B0B0B)
                               .text("Ann")
                               .u8(1)
                               .text("Hero")
                               .text("Brava")
                               .text("Knight")
                               .u16(300))
                        .u8(3)
                        .u32(0x0C0C0C0C),
                    [](const GameserverMessage& m) {
                        // After the 16-bit count come account id, character id, name, flag, title,
                        // world, vocation, level, outfit, group and extra value. The three 32-bit
                        // values differ, so swapping any two fails a check. The record has a
                        // single flag byte, yet two flags are expected true, so one of them is not
                        // read from a byte of its own.
                        const auto& entry = friends(m).friends(0);
                        EXPECT_TRUE(entry.character().is_main_character());
                        EXPECT_EQ(entry.character().account_id(), 0x0A0A0A0Au);
                        EXPECT_EQ(entry.character().character_id(), 0x0B0B0B0Bu);
                        EXPECT_EQ(entry.character().character_name(), "Ann");
                        EXPECT_TRUE(entry.character().is_tournament_winner());
                        EXPECT_EQ(entry.character().world_name(), "Brava");
                        EXPECT_EQ(entry.character().level(), 300u);
                        EXPECT_EQ(entry.character().outfit().addons(), 3u);
                        EXPECT_EQ(entry.friend_group(), FRIENDSYSTEM_GROUP_CLOSEFRIEND);
                        EXPECT_EQ(entry.extra_value(), 0x0C0C0C0Cu);
                    }},
        TFriendCase{
            "InviteList",
            TWireBytes().u8(116).u8(3).u16(1).u8(1).u32(7).text("Bo").u8(0).text("Newbie").text("Cy").u32(0x68000000),
            [](const GameserverMessage& m) {
                // The entry starts with a flag byte of 1 and has a 0 after the name "Bo". Unlike a
                // friend list entry it carries no world, level or outfit: the title is followed
                // directly by the inviter's name and the date.
                const auto& invitation = friends(m).invitations(0);
                EXPECT_TRUE(invitation.sent());
                EXPECT_TRUE(invitation.character().is_main_character());
                EXPECT_EQ(invitation.character().account_id(), 7u);
                EXPECT_EQ(invitation.character().character_title(), "Newbie");
                EXPECT_EQ(invitation.inviter_name(), "Cy");
                EXPECT_EQ(invitation.invite_date(), 0x68000000u);
            }},
        TFriendCase{"Blacklist", TWireBytes().u8(116).u8(4).u16(1).u32(8).text("Di").u32(0x69000000),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(friends(m).blacklist(0).character().character_name(), "Di");
                        EXPECT_EQ(friends(m).blacklist(0).blacklist_date(), 0x69000000u);
                    }},
        TFriendCase{
            "AccountSearchWithItsMainCharacter",
            outfit(
                accountSearch(true).u8(1).u8(1).u32(9).text("Ed").u8(1).text("").text("Zuna").text("Druid").u16(50).u8(
                    1)),
            [](const GameserverMessage& m) {
                // The two flags after the account id are 1 and 0, so exchanging friend and
                // blacklist state would be noticed. A badge in this message is only an id and a
                // name, shorter than the badge records of kind 6.
                const auto& search = friends(m).account_search_results();
                EXPECT_EQ(search.account_id(), 0x01020304u);
                EXPECT_TRUE(search.is_friend_or_invited());
                EXPECT_FALSE(search.is_on_blacklist());
                EXPECT_TRUE(search.has_main_character());
                EXPECT_TRUE(search.is_online());
                EXPECT_EQ(search.last_game_login(), 0x67000000u);
                EXPECT_TRUE(search.is_premium());
                EXPECT_EQ(search.badges(0).badge_name(), "Founder");
                // The character's online byte comes after its level and before the outfit. Being
                // last, the outfit also shows that everything before it was read with the right
                // width.
                const auto& character = search.friend_character_data(0);
                EXPECT_EQ(character.character_id(), 9u);
                EXPECT_TRUE(character.is_tournament_winner());
                EXPECT_EQ(character.vocation(), "Druid");
                EXPECT_TRUE(character.is_online());
                EXPECT_EQ(character.outfit().outfit_id(), 128u);
            }},
        TFriendCase{
            "AccountSearchWithoutMainCharacterStillReadsTheCharacters",
            outfit(accountSearch(false).u8(0).u8(1).u32(9).text("Ed").u8(0).text("").text("").text("").u16(1).u8(0)),
            [](const GameserverMessage& m) {
                // With the main character flag at 0, the next byte is already the shared flag,
                // then the count of 1. The presence check on the login time separates a field
                // never set from one that was sent as 0.
                const auto& search = friends(m).account_search_results();
                EXPECT_FALSE(search.has_main_character());
                EXPECT_FALSE(search.has_last_game_login());
                // An assertion that stops the case is needed here, since indexing an empty
                // repeated field on the next line would be invalid.
                ASSERT_EQ(search.friend_character_data_size(), 1);
                EXPECT_FALSE(search.friend_character_data(0).is_tournament_winner());
            }},
        TFriendCase{"Badges", TWireBytes().u8(116).u8(6).u8(1).u32(3).text("Loyal").text("Years").u8(1).u8(0),
                    [](const GameserverMessage& m) {
                        // The two trailing bytes are visible and unlocked in that order, given as
                        // 1 and 0 so that a swap shows up.
                        EXPECT_EQ(friends(m).badges(0).badge_description(), "Years");
                        EXPECT_TRUE(friends(m).badges(0).is_visible());
                        EXPECT_FALSE(friends(m).badges(0).is_unlocked());
                    }},
        TFriendCase{"FriendshipNoticeIsOneByte", TWireBytes().u8(116).u8(7),
                    [](const GameserverMessage& m) { EXPECT_EQ(friends(m).data_type(), 7); }},
        TFriendCase{"Settings", TWireBytes().u8(116).u8(8).u8(1).u8(2).u8(1).u8(0).u8(1),
                    [](const GameserverMessage& m) {
                        // One entry: group byte 2, then three flags 1, 0, 1. Group 2 means an
                        // ordinary friend, where the friend list case uses 3 for a close one.
                        const auto& entry = friends(m).settings(0);
                        EXPECT_EQ(entry.friend_group(), FRIENDSYSTEM_GROUP_FRIEND);
                        EXPECT_TRUE(entry.show_character_info());
                        EXPECT_FALSE(entry.show_account_info());
                        EXPECT_TRUE(entry.allow_inspect());
                    }}),
    marok::test::TCaseNameMember());

// Here the opcode itself picks the message: 44 for the team leader, 45 for the team member, 43 for
// the party hunt. For 44 and 45 a second byte of 1 ends the message, while 0 lets the data follow.
INSTANTIATE_TEST_SUITE_P(
    TeamsAndParty, ServerFriendMessages,
    ::testing::Values(
        TFriendCase{"TeamLeaderWithAnUpdateStatusIsOneByte", TWireBytes().u8(44).u8(1),
                    [](const GameserverMessage& m) {
                        const auto& leader = m.GetExtension(GameserverMessageTeamFinderTeamLeader::extension);
                        EXPECT_EQ(leader.info_type(), TEAM_FINDER_SEVER_INFO_UPDATE);
                        EXPECT_FALSE(leader.has_settings());
                    }},
        TFriendCase{"TeamLeaderForABoss",
                    settings(TWireBytes().u8(44).u8(0), 1).u16(1).u32(0x10000001).text("Ann").u16(300).u8(1).u8(3),
                    [](const GameserverMessage& m) {
                        // The settings end with boss race 0x0C0C, then a 16-bit member count of 1
                        // leads into id, name, level 300, vocation 1 and status 3, which is
                        // expected as accepted.
                        const auto& leader = m.GetExtension(GameserverMessageTeamFinderTeamLeader::extension);
                        expectSettings(leader.settings());
                        EXPECT_EQ(leader.settings().activity().boss_race_id(), 0x0C0Cu);
                        EXPECT_EQ(leader.members(0).name(), "Ann");
                        EXPECT_EQ(leader.members(0).level(), 300u);
                        EXPECT_EQ(leader.members(0).vocation(), 1);
                        EXPECT_EQ(leader.members(0).status(), TEAM_FINDER_STATUS_ACCEPTED);
                    }},
        TFriendCase{
            "TeamMemberSeesTeamsForAHuntAQuestAndOther",
            settings(settings(settings(TWireBytes().u8(45).u8(0).u16(3).u32(1).text("A"), 2).u8(1).u32(2).text("B"), 3)
                         .u8(2)
                         .u32(3)
                         .text("C"),
                     4)
                .u8(0),
            [](const GameserverMessage& m) {
                // The nested calls build the teams from the inside out: the innermost writes team
                // "A" with activity 2, the next "B" with 3, the outermost "C" with 4. Each team's
                // status byte follows its settings, so the final 0 belongs to "C". Since activity
                // 2 takes four extra bytes, 3 takes two and 4 none, a wrong length for one team
                // garbles the next.
                const auto& member = m.GetExtension(GameserverMessageTeamFinderTeamMember::extension);
                ASSERT_EQ(member.teams_size(), 3);
                expectSettings(member.teams(0).settings());
                EXPECT_EQ(member.teams(0).settings().activity().hunt_area_id(), 0x0D0Du);
                EXPECT_EQ(member.teams(0).settings().activity().hunt_sub_area_id(), 0x0E0Eu);
                EXPECT_EQ(member.teams(1).settings().activity().quest_id(), 0x0F0Fu);
                EXPECT_EQ(member.teams(2).leader_name(), "C");
                EXPECT_EQ(member.teams(2).settings().activity().type(), TEAM_FINDER_ACTIVTY_OTHER);
                EXPECT_EQ(member.teams(2).status(), TEAM_FINDER_STATUS_NOTINTEAM);
            }},
        TFriendCase{"TeamMemberWithAnUpdateStatusIsOneByte", TWireBytes().u8(45).u8(1),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(m.GetExtension(GameserverMessageTeamFinderTeamMember::extension).teams_size(), 0);
                    }},
        TFriendCase{"PartyHuntWithNames",
                    TWireBytes()
                        .u8(43)
                        .u32(3600)
                        .u32(0x10000001)
                        .u8(1)
                        .u8(1)
                        .u32(0x10000001)
                        .u8(1)
                        .u64(1)
                        .u64(2)
                        .u64(3)
                        .u64(0x500000000ULL)
                        .u8(1)
                        .u8(1)
                        .u32(0x10000001)
                        .text("Ann"),
                    [](const GameserverMessage& m) {
                        // The member's four 64-bit totals are 1, 2, 3 and 0x500000000. The last
                        // does not fit in 32 bits, and cutting it to that width would leave 0.
                        // Names form a separate list after the stats, introduced by a flag byte
                        // and a count, and repeat the member's id.
                        const auto& party = m.GetExtension(GameserverMessagePartyHuntAnalyser::extension);
                        EXPECT_EQ(party.session_duration(), 3600u);
                        EXPECT_EQ(party.loot_price_type(), PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
                        EXPECT_TRUE(party.member_stats(0).is_in_party());
                        EXPECT_EQ(party.member_stats(0).waste(), 2u);
                        EXPECT_EQ(party.member_stats(0).healing(), 0x500000000ULL);
                        EXPECT_EQ(party.member_names(0).name(), "Ann");
                    }},
        TFriendCase{"PartyHuntWithoutNames", TWireBytes().u8(43).u32(1).u32(2).u8(0).u8(0).u8(0),
                    [](const GameserverMessage& m) {
                        // The final 0 is the flag for the name list. No count follows it, so the
                        // message ends there.
                        EXPECT_EQ(m.GetExtension(GameserverMessagePartyHuntAnalyser::extension).member_names_size(), 0);
                    }}),
    marok::test::TCaseNameMember());

}  // namespace
