// Bodies of the prey, reward, forge, imbuing, exiva, tournament, highscores, quest-log, outfit,
// inspection, contact, report, dialog, news and object-request messages, byte for byte, and
// the bodies that must not be sent at all.
#include "clientbodychecks.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/gameclient_prey_rewards_forge.pb.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameclient_tournament_highscores.pb.h"
#include "protocol/protobufobjectpositionhelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace marok::protobuf::protocol;
using marok::test::envelope;
using marok::test::expectRefusedLeavingTheBufferClean;

namespace {

using TBodyCase = marok::test::TClientBodyCase;

// Carries no state of its own. The suites instantiated on it below differ only in the cases they
// supply, so a new body needs just another TBodyCase and no new test code.
class ProgressionBodies : public ::testing::TestWithParam<TBodyCase>
{
};

// Runs once per case. In the expected hex the first byte is the opcode and the spaces only
// separate fields for the reader. Numbers wider than a byte are little-endian, so 0x0123 reads
// 2301, and a text is a two-byte length followed by its characters, so "Ab" reads 0200 4162.
TEST_P(ProgressionBodies, AreWrittenItemByItem)
{
    // The whole encoded payload is compared, so a surplus trailing byte fails a case just as a
    // wrong one does. Many cases rely on this by setting fields that must not appear.
    marok::test::expectPayload(marok::test::encodeClientMessage(GetParam().message), GetParam().hex);
}

// Colours go out as four separate bytes in the order head, torso, legs, detail. Callers pass four
// different values so that a swapped pair shows up: 1, 2, 3, 4 must read 01020304, which is not
// one little-endian number.
void setColours(OutfitColor& colours, quint32 head, quint32 torso, quint32 legs, quint32 detail)
{
    colours.set_head(head);
    colours.set_torso(torso);
    colours.set_legs(legs);
    colours.set_detail(detail);
}

// The lambda given to envelope fills in the message, and a field it leaves alone keeps its
// protobuf default. Case names become part of the test names, so within one instantiation they
// must be unique and made of letters, digits or underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(
    PreyRewardsForgeImbuingExiva, ProgressionBodies,
    ::testing::Values(
        TBodyCase{"PreySelectFromList", envelope<GameclientMessagePreyAction>([](auto& m) {
                      // The slot comes before the action, and the action decides what follows.
                      // Here 02 02 05 is slot 2, action 2 and list index 5; the race id 77 is set
                      // to prove that this action leaves it out.
                      m.set_slot(2);
                      m.set_action(PREY_SELECT_MONSTER_FROM_LIST);
                      m.set_list_index(5);
                      m.set_race_id(77);
                  }),
                  "eb 02 02 05"},
        TBodyCase{"PreyFreezeWritesNoMore", envelope<GameclientMessagePreyAction>([](auto& m) {
                      m.set_slot(1);
                      m.set_action(PREY_FREEZE_AND_SHOW_BESTIARY_MONSTER);
                      // Set on purpose although freezing takes no argument: the body has to end
                      // after slot 01 and action 03.
                      m.set_list_index(7);
                  }),
                  "eb 01 03"},
        TBodyCase{"PreySelectBestiaryRace", envelope<GameclientMessagePreyAction>([](auto& m) {
                      // The slot is left unset and still takes its byte as 00, because the
                      // position of the action depends on it. The race id is two bytes wide, so
                      // 0x0123 becomes 2301.
                      m.set_action(PREY_SELECT_BESTIARY_MONSTER);
                      m.set_race_id(0x0123);
                  }),
                  "eb 00 04 2301"},
        TBodyCase{"PreyAutoExtend", envelope<GameclientMessagePreyAction>([](auto& m) {
                      m.set_slot(2);
                      m.set_action(PREY_SET_AUTO_PREY_EXTEND_TYPE);
                      // The extend type replaces the list index or race id as the only argument of
                      // this action, and is written as the single byte 02.
                      m.set_extend_type(PREY_LOCK_PREY);
                  }),
                  "eb 02 05 02"},
        TBodyCase{"HuntingTaskStartWithoutRace", envelope<GameclientMessagePreyHuntingTaskAction>([](auto& m) {
                      // After slot 01 and action 03 come the big-hunt flag 01 and then the race
                      // id. The unset race is written as 0000 instead of being dropped, so the
                      // length of a start request does not depend on it.
                      m.set_slot(1);
                      m.set_action(PREY_HUNTING_TASK_START_TASK);
                      m.set_big_hunt_amount(true);
                  }),
                  "ba 01 03 01 0000"},
        TBodyCase{"HuntingTaskClaimWritesNoMore", envelope<GameclientMessagePreyHuntingTaskAction>([](auto& m) {
                      // A slot wider than a byte is cut to its low byte, 0x102 to 02, and the
                      // message is still sent. The race id set below must not follow the claim
                      // action 05.
                      m.set_slot(0x102);
                      m.set_action(PREY_HUNTING_TASK_CLAIM_REWARD);
                      m.set_race_id(9);
                  }),
                  "ba 02 05"},
        TBodyCase{"CollectTwoObjectsAtTheShrine", envelope<GameclientMessageCollectDailyReward>([](auto& m) {
                      // The shrine flag is followed by a one-byte object count and then a two-byte
                      // type id and one-byte amount per object: 02, then b80b 02 and 0201 01.
                      // Objects keep the order in which they were added.
                      m.set_using_reward_shrine(true);
                      DailyRewardObjectInfo* pFirst = m.add_chosen_objects();
                      pFirst->mutable_object()->set_type_id(0x0BB8);
                      pFirst->set_count(2);
                      // The name exists in the message but has no place in the body. If it were
                      // written, the second object would no longer start where the reader expects
                      // it.
                      pFirst->set_name("not sent");
                      DailyRewardObjectInfo* pSecond = m.add_chosen_objects();
                      pSecond->mutable_object()->set_type_id(0x0102);
                      pSecond->set_count(1);
                  }),
                  "da 01 02 b80b 02 0201 01"},
        TBodyCase{"CollectNothing", envelope<GameclientMessageCollectDailyReward>(), "da 00 00"},
        TBodyCase{"Fuse", envelope<GameclientMessageExaltationAction>([](auto& m) {
                      // A fusion writes action 00, the first object 3412, its tier 02, the second
                      // object 7856 and then two flag bytes, of which the success-chance flag is
                      // the first.
                      m.set_action(EXALTATION_ACTION_FUSE);
                      m.set_object_type_id(0x1234);
                      m.set_tier(2);
                      m.set_second_object_type_id(0x5678);
                      m.set_success_chance_increased(true);
                  }),
                  "bf 00 3412 02 7856 01 00"},
        TBodyCase{"Transfer", envelope<GameclientMessageExaltationAction>([](auto& m) {
                      m.set_action(EXALTATION_ACTION_TRANSFER);
                      m.set_object_type_id(1);
                      m.set_tier(3);
                      m.set_second_object_type_id(2);
                      // Set to show that a transfer stops after the second object id. Unlike a
                      // fusion it carries no flag bytes, so this value must leave no trace.
                      m.set_tier_loss_improved(true);
                  }),
                  "bf 01 0100 03 0200"},
        TBodyCase{"CreateCoreWritesNoMore", envelope<GameclientMessageExaltationAction>([](auto& m) {
                      m.set_action(EXALTATION_ACTION_CREATE_CORE);
                      // Creating a core takes no object, so the body ends after action 03 even
                      // with an object type set.
                      m.set_object_type_id(1);
                  }),
                  "bf 03"},
        TBodyCase{"ExaltationHistory", envelope<GameclientMessageOpenExaltationHistory>([](auto& m) {
                      // The page is two bytes and the entries per page one, so 0x0102 and 9 read
                      // 0201 09.
                      m.set_page(0x0102);
                      m.set_entries_per_page(9);
                  }),
                  "c0 0201 09"},
        TBodyCase{"ApplyImbuementKeepsTheSlotsLowByte", envelope<GameclientMessageApplyImbuement>([](auto& m) {
                      // The slot is cut to one byte, 0x102 to 02, while the imbuement id keeps all
                      // four of its bytes. The protection-charm flag closes the body.
                      m.set_slot(0x102);
                      m.set_imbuement_id(0x01020304);
                      m.set_use_protection_charm(true);
                  }),
                  "d5 02 04030201 01"},
        TBodyCase{"ClearingCharm", envelope<GameclientMessageApplyClearingCharm>([](auto& m) { m.set_slot(1); }),
                  "d6 01"},
        TBodyCase{"OpenRewardWallIsItsOpcode", envelope<GameclientMessageOpenRewardWall>(), "d8"},
        TBodyCase{"CloseImbuingDialogIsItsOpcode", envelope<GameclientMessageCloseImbuingDialog>(), "d7"},
        TBodyCase{"ExivaFlagsWithEmptyLists", envelope<GameclientMessageUpdateExivaOptions>([](auto& m) {
                      // Six flag bytes come first, then four lists that each start with a two-byte
                      // count. The guild flag is the second byte and the guild-whitelist flag the
                      // sixth, and an empty list still costs its 0000.
                      m.mutable_options()->set_allow_guild(true);
                      m.mutable_options()->set_allow_guild_whitelist(true);
                  }),
                  "ca 00 01 00 00 00 01 0000 0000 0000 0000"},
        TBodyCase{"ExivaListsInFieldOrder", envelope<GameclientMessageUpdateExivaOptions>([](auto& m) {
                      // Added characters are the first list and removed guilds the fourth. The
                      // expected bytes therefore read 0100 with "Ab", two empty lists as 0000
                      // 0000, and 0200 with "X" and "Yz", each text behind its own length.
                      m.mutable_options()->set_allow_everyone(true);
                      m.mutable_options()->add_character_whitelist_added("Ab");
                      m.mutable_options()->add_guild_whitelist_removed("X");
                      m.mutable_options()->add_guild_whitelist_removed("Yz");
                  }),
                  "ca 01 00 00 00 00 00 0100 0200 4162 0000 0000 0200 0100 58 0200 597a"}),
    marok::test::TCaseNameMember());

INSTANTIATE_TEST_SUITE_P(
    TournamentHighscoresQuestLog, ProgressionBodies,
    ::testing::Values(
        TBodyCase{"HighscoresRegularWithUnsetFilters", envelope<GameclientMessageHighscores>([](auto& m) {
                      // The order on the wire is request type, category, vocation filter, world
                      // name, world types, world category, page and entries. The two filters are
                      // left unset and go out as ffffffff and ff, which keeps "no filter" apart
                      // from a real value of zero.
                      m.set_request_type(HIGHSCORES_REQUEST_REGULAR);
                      m.set_world_name("Ab");
                      m.set_category(5);
                      // World types are a one-byte count followed by one byte per type, so these
                      // two calls give 02 00 04.
                      m.add_world_types(OPEN_PVP);
                      m.add_world_types(RETRO_HARDCORE_PVP);
                      m.set_page(0x0203);
                      m.set_entries_per_page(20);
                  }),
                  "b1 00 05 ffffffff 0200 4162 02 00 04 ff 0302 14"},
        TBodyCase{"HighscoresOwnCharacterHasNoPage", envelope<GameclientMessageHighscores>([](auto& m) {
                      m.set_request_type(HIGHSCORES_REQUEST_OWNCHARACTER);
                      m.set_vocation_filter(VOCATION_FILTER_KNIGHT);
                      m.set_world_category_filter(HIGHSCORES_WORLD_PROTECTION_PROTECTED);
                      // The page is set but must vanish, because a request for the own character
                      // ends with the entries per page right after the world category 01. The
                      // empty world name and the empty list of world types still write 0000 and
                      // 00.
                      m.set_page(7);
                      m.set_entries_per_page(20);
                  }),
                  "b1 01 00 01000000 0000 00 01 14"},
        TBodyCase{"LeaderboardPage", envelope<GameclientMessageTournamentLeaderboard>([](auto& m) {
                      // A regular request writes the world, the two-byte page and the entries per
                      // page. The character name set below belongs to the name search only and
                      // must be left out.
                      m.set_request_type(TOURNAMENT_LEADERBOARD_REQUEST_REGULAR);
                      m.set_world_name("W");
                      m.set_character_name("not sent");
                      m.set_page(3);
                      m.set_entries_per_page(20);
                  }),
                  "c7 00 0100 57 0300 14"},
        TBodyCase{"LeaderboardNameSearch", envelope<GameclientMessageTournamentLeaderboard>([](auto& m) {
                      // The name search puts the character name before the world and has no page,
                      // so the 9 set below must not appear. The body reads 0200 426f for "Bo",
                      // 0100 57 for "W" and 14 for 20 entries.
                      m.set_request_type(TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH);
                      m.set_world_name("W");
                      m.set_character_name("Bo");
                      m.set_page(9);
                      m.set_entries_per_page(20);
                  }),
                  "c7 01 0200 426f 0100 57 14"},
        TBodyCase{"LeaderboardOwnCharacter", envelope<GameclientMessageTournamentLeaderboard>([](auto& m) {
                      m.set_request_type(TOURNAMENT_LEADERBOARD_REQUEST_OWNCHARACTER);
                      // The world is set and must be dropped: for the own character only the
                      // entries per page follow the request type.
                      m.set_world_name("W");
                      m.set_entries_per_page(20);
                  }),
                  "c7 02 14"},
        TBodyCase{"TicketConfiguration", envelope<GameclientMessageTournamentTicketAction>([](auto& m) {
                      // The one-byte vocation 04 stands between two texts, the region before it
                      // and the starting location after it. Writing both texts together would
                      // shift the rest of the body.
                      m.set_action(TOURNAMENT_TICKET_ACTION_CONFIGURE);
                      m.set_region_name("EU");
                      m.set_vocation(VOCATION_DRUID);
                      m.set_starting_location_name("Rk");
                  }),
                  "c8 03 0200 4555 04 0200 526b"},
        TBodyCase{"ClaimRewardKeepsTheLowByte",
                  envelope<GameclientMessageClaimTournamentReward>([](auto& m) { m.set_reward_id(0x105); }), "c3 05"},
        TBodyCase{"SubscribeToTopTen", envelope<GameclientMessageSubscribeToUpdates>([](auto& m) {
                      // The subscribe flag comes before the update type. Both are one byte, so
                      // swapping them would keep the length and only show in the values 01 02.
                      m.set_subscribe(true);
                      m.set_update_type(TOURNAMENT_LEADERBOARD_WIDGET_TOP10);
                  }),
                  "c6 01 02"},
        TBodyCase{"StopCharacterTracking", envelope<GameclientMessageSubscribeToUpdates>(), "c6 00 00"},
        TBodyCase{"TournamentInformationIsItsOpcode", envelope<GameclientMessageTournamentInformation>([](auto& m) {
                      // The information type is filled in but has no place on the wire. The
                      // expected body is the opcode alone, even when everything is asked for.
                      m.set_information_type(TOURNAMENT_INFORMATION_DATA_EVERYTHING);
                  }),
                  "c4"},
        TBodyCase{"QuestLogIsItsOpcode", envelope<GameclientMessageGetQuestLog>(), "f0"},
        TBodyCase{"QuestLine", envelope<GameclientMessageGetQuestLine>([](auto& m) { m.set_quest_id(0x1234); }),
                  "f1 3412"},
        TBodyCase{"TrackTwoQuests", envelope<GameclientMessageTrackQuestflags>([](auto& m) {
                      // Quest ids are a one-byte count and then two bytes each, so 1 and 0x0203
                      // give 02 0100 0302.
                      m.add_quest_ids(1);
                      m.add_quest_ids(0x0203);
                  }),
                  "d0 02 0100 0302"},
        TBodyCase{"TrackNoQuest", envelope<GameclientMessageTrackQuestflags>(), "d0 00"}),
    marok::test::TCaseNameMember());

INSTANTIATE_TEST_SUITE_P(
    OutfitsInspectionContacts, ProgressionBodies,
    ::testing::Values(
        TBodyCase{"GetOutfitForThePlayer", envelope<GameclientMessageGetOutfit>([](auto& m) {
                      // Selecting an outfit for the player needs neither id. Both are set so that
                      // writing one of them after request type 00 would fail the case.
                      m.set_request_type(GETOUTFIT_SELECT_FOR_PLAYER);
                      m.set_try_on_id(5);
                      m.set_hireling_id(6);
                  }),
                  "d2 00"},
        TBodyCase{"TryOnAMount", envelope<GameclientMessageGetOutfit>([](auto& m) {
                      m.set_request_type(GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT);
                      // Trying on a mount adds the try-on id in two bytes, 0x0180 as 8001.
                      m.set_try_on_id(0x0180);
                  }),
                  "d2 01 8001"},
        TBodyCase{"GetOutfitForAHireling", envelope<GameclientMessageGetOutfit>([](auto& m) {
                      m.set_request_type(GETOUTFIT_SELECT_FOR_HIRELING);
                      // A hireling is named by a four-byte id, unlike the two-byte try-on id, so
                      // the width of this argument depends on the request type.
                      m.set_hireling_id(0x10000002);
                  }),
                  "d2 02 02000010"},
        TBodyCase{"TryOnAHirelingOutfit", envelope<GameclientMessageGetOutfit>([](auto& m) {
                      m.set_request_type(GETOUTFIT_TRY_HIRELING_OUTFIT);
                      // Trying on a hireling outfit goes back to the two-byte try-on id, although
                      // the request is about a hireling.
                      m.set_try_on_id(7);
                  }),
                  "d2 03 0700"},
        TBodyCase{"PlayerOutfitWithoutMountData", envelope<GameclientMessageSetOutfit>([](auto& m) {
                      // Target, outfit id, colours and addons start the body for each target
                      // covered here, and the tail depends on the target. For the player that tail
                      // is mount, mount colours, summon and random-mount flag, written as zeros
                      // when no mount data is present.
                      m.set_outfit_target(SETOUTFIT_PLAYER);
                      m.mutable_outfit()->set_outfit_id(0x0080);
                      setColours(*m.mutable_outfit()->mutable_colors(), 1, 2, 3, 4);
                      m.mutable_outfit()->set_addons(3);
                      // The object type is part of the outfit message but is not written. The
                      // value 99 would show up as 63 if it were.
                      m.mutable_outfit()->set_object_type_id(99);
                  }),
                  "d3 00 8000 01020304 03 0000 00000000 0000 00"},
        TBodyCase{"PlayerOutfitWithAMount", envelope<GameclientMessageSetOutfit>([](auto& m) {
                      // The target is left unset, which stands for the player and is written as
                      // 00. The tail then reads mount 7001, its colours 05060708, summon 0200 and
                      // the random-mount flag 01.
                      MountAndSummonOutfitData* pMount = m.mutable_mount_data();
                      pMount->set_mount_id(0x0170);
                      setColours(*pMount->mutable_mount_colors(), 5, 6, 7, 8);
                      pMount->set_summon_id(2);
                      pMount->set_random_mount(true);
                  }),
                  "d3 00 0000 00000000 00 7001 05060708 0200 01"},
        TBodyCase{"HirelingOutfitWhileTheOneofHoldsMountData", envelope<GameclientMessageSetOutfit>([](auto& m) {
                      m.set_outfit_target(SETOUTFIT_HIRELING);
                      // The oneof holds mount data here, so reading the hireling id gives its
                      // default of zero. The writer has to follow the target and send the
                      // four-byte id 00000000, not the mount data it finds.
                      m.mutable_mount_data()->set_mount_id(0x0170);
                  }),
                  "d3 01 0000 00000000 00 00000000"},
        TBodyCase{"HirelingOutfit", envelope<GameclientMessageSetOutfit>([](auto& m) {
                      m.set_outfit_target(SETOUTFIT_HIRELING);
                      m.set_hireling_id(0x12345678);
                  }),
                  "d3 01 0000 00000000 00 78563412"},
        TBodyCase{"ShowOffSocketOutfit", envelope<GameclientMessageSetOutfit>([](auto& m) {
                      // The tail for a socket begins with the place of the object: x, y, z, type
                      // id and stack position. Mount, mount colours, direction and the show flag
                      // follow. The coordinate 1000, 2000, 7 reads e803 d007 07, because 1000 is
                      // 0x03E8 and 2000 is 0x07D0.
                      m.set_outfit_target(SETOUTFIT_SHOW_OFF_SOCKET);
                      ShowOffSocketData* pSocket = m.mutable_show_off_socket_data();
                      pSocket->mutable_target()->mutable_coordinate()->set_x(1000);
                      pSocket->mutable_target()->mutable_coordinate()->set_y(2000);
                      pSocket->mutable_target()->mutable_coordinate()->set_z(7);
                      pSocket->mutable_target()->set_type_id(0x0BB8);
                      pSocket->mutable_target()->set_stack_position(1);
                      pSocket->set_mount_id(0x0170);
                      setColours(*pSocket->mutable_mount_colors(), 1, 2, 3, 4);
                      pSocket->set_direction(CREATURE_DIRECTION_WEST);
                      pSocket->set_show_socket(true);
                  }),
                  "d3 02 0000 00000000 00 e803 d007 07 b80b 01 7001 01020304 03 01"},
        TBodyCase{"Mount", envelope<GameclientMessageMount>([](auto& m) { m.set_mounted(true); }), "d4 01"},
        TBodyCase{"HirelingName", envelope<GameclientMessageSetHirelingName>([](auto& m) {
                      // After the name come two ids of four bytes each. The small object id 0x0102
                      // is padded to 02010000, which shows that its width does not depend on its
                      // value.
                      m.set_name("Bo");
                      m.set_hireling_id(0x10000003);
                      m.set_object_id(0x0102);
                  }),
                  "ec 0200 426f 03000010 02010000"},
        TBodyCase{"InspectOnTheMapWritesOnlyTheCoordinate", envelope<GameclientMessageInspectObject>([](auto& m) {
                      m.set_location_type(LOCATION_IDENTIFIER_POSITION);
                      marok::protocol::setWorldmapPositionCoordinate(*m.mutable_object_position(), {1000, 2000, 7});
                      // The identifier is set although a map position does not use it: after
                      // location type 00 only the five bytes of the coordinate may follow.
                      m.mutable_object_identifier()->set_type_id(0x0BB8);
                  }),
                  "cd 00 e803 d007 07"},
        TBodyCase{"InspectAnNpcTradeObject", envelope<GameclientMessageInspectObject>([](auto& m) {
                      // An object in an NPC trade has no place on the map, so its type id and one
                      // data byte identify it instead of a coordinate.
                      m.set_location_type(LOCATION_IDENTIFIER_NPCTRADE);
                      m.mutable_object_identifier()->set_type_id(0x0BB8);
                      m.mutable_object_identifier()->set_data(2);
                  }),
                  "cd 01 b80b 02"},
        TBodyCase{"InspectItemInformation", envelope<GameclientMessageInspectObject>([](auto& m) {
                      // Item information uses the same layout as the NPC trade but type 03. The
                      // data is left unset and still fills its byte with 00.
                      m.set_location_type(LOCATION_IDENTIFIER_ITEMINFO);
                      m.mutable_object_identifier()->set_type_id(1);
                  }),
                  "cd 03 0100 00"},
        TBodyCase{"InspectACounterOffer", envelope<GameclientMessageInspectObject>([](auto& m) {
                      // An object in a safe trade is found by the side, 01 for the counter offer,
                      // and its index. No object identifier is written.
                      m.set_location_type(LOCATION_IDENTIFIER_SAFE_TRADE);
                      m.set_trade_side(TRADE_SIDE_COUNTER_OFFER);
                      m.set_trade_index(4);
                  }),
                  "cd 02 01 04"},
        TBodyCase{"InspectPlayer", envelope<GameclientMessageInspectPlayer>([](auto& m) {
                      // The command byte comes before the four-byte player id. In the next case
                      // the command stays unset and goes out as 01, so the default is a real
                      // command and not zero.
                      m.set_command(INSPECT_PLAYER_COMMAND_INSPECT);
                      m.set_player_id(0x10000001);
                  }),
                  "ce 04 01000010"},
        TBodyCase{"InspectPlayerDefaultsToAnInvitation",
                  envelope<GameclientMessageInspectPlayer>([](auto& m) { m.set_player_id(5); }), "ce 01 05000000"},
        TBodyCase{"AllowAllHasNoPlayer", envelope<GameclientMessageInspectPlayer>([](auto& m) {
                      m.set_command(INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL);
                      // Allowing everybody concerns no single player, so the id must be left out
                      // and the body ends with command 06.
                      m.set_player_id(5);
                  }),
                  "ce 06"},
        TBodyCase{"AddBuddy", envelope<GameclientMessageAddBuddy>([](auto& m) { m.set_name("Ab"); }), "dc 0200 4162"},
        TBodyCase{"RemoveBuddy",
                  envelope<GameclientMessageRemoveBuddy>([](auto& m) { m.set_character_id(0x01020304); }),
                  "dd 04030201"},
        TBodyCase{"EditBuddySendsTheIconsLowByte", envelope<GameclientMessageEditBuddy>([](auto& m) {
                      BuddyInfo* pBuddy = m.mutable_buddy();
                      pBuddy->set_character_id(0x10);
                      // The name is not part of an edit. The expected body goes straight from the
                      // character id 10000000 to the description 0100 64.
                      pBuddy->set_name("not sent");
                      pBuddy->set_description("d");
                      // The icon fills four bytes on the wire but only its low byte counts: 257 is
                      // 0x101 and must read 01000000, not 01010000.
                      pBuddy->set_icon(257);
                      pBuddy->set_notify_at_login(true);
                      // The groups are a one-byte count and one byte per id, and they end the
                      // body: 02 01 03.
                      pBuddy->add_group_ids(1);
                      pBuddy->add_group_ids(3);
                  }),
                  "de 10000000 0100 64 01000000 01 02 01 03"},
        TBodyCase{"AddBuddyGroup",
                  envelope<GameclientMessageBuddyGroup>([](auto& m) { m.mutable_add()->set_name("Fr"); }),
                  "df 01 0200 4672"},
        TBodyCase{"RenameBuddyGroup", envelope<GameclientMessageBuddyGroup>([](auto& m) {
                      // Which of add, edit and remove is present decides the action byte 01, 02 or
                      // 03. An edit then writes the one-byte group id before the new name. With
                      // none of them present, the body is the opcode alone, as a later case shows.
                      m.mutable_edit()->set_group_id(5);
                      m.mutable_edit()->set_name("G");
                  }),
                  "df 02 05 0100 47"},
        TBodyCase{"RemoveBuddyGroup",
                  envelope<GameclientMessageBuddyGroup>([](auto& m) { m.mutable_remove()->set_group_id(6); }),
                  "df 03 06"},
        TBodyCase{"BuddyGroupWithNoAction", envelope<GameclientMessageBuddyGroup>(), "df"},
        TBodyCase{"Greet", envelope<GameclientMessageGreet>([](auto& m) { m.set_creature_id(0x10000001); }),
                  "ee 01000010"},
        TBodyCase{"ThankYou", envelope<GameclientMessageThankYou>([](auto& m) { m.set_statement_id(0xDEADBEEF); }),
                  "e7 efbeadde"}),
    marok::test::TCaseNameMember());

INSTANTIATE_TEST_SUITE_P(
    ReportsDialogsRequests, ProgressionBodies,
    ::testing::Values(
        TBodyCase{"MapBug", envelope<GameclientMessageBugReport>([](auto& m) {
                      // The comment follows the classification for each kind of bug. A map bug
                      // then adds the position as two bytes each for x and y and one for z, so
                      // 100, 200 and 7 read 6400 c800 07.
                      m.set_classification(BUG_REPORT_CLASSIFICATION_MAP);
                      m.set_comment("c");
                      m.mutable_position()->set_x(100);
                      m.mutable_position()->set_y(200);
                      m.mutable_position()->set_z(7);
                  }),
                  "e6 00 0100 63 6400 c800 07"},
        TBodyCase{"MapBugWhileTheOneofHoldsATypo", envelope<GameclientMessageBugReport>([](auto& m) {
                      m.set_classification(BUG_REPORT_CLASSIFICATION_MAP);
                      // The oneof holds a typo while the classification says map. The
                      // classification decides the layout, so five zero bytes of position are
                      // written and the text "x" is dropped.
                      m.mutable_typo()->set_text("x");
                  }),
                  "e6 00 0000 0000 0000 00"},
        TBodyCase{"Typo", envelope<GameclientMessageBugReport>([](auto& m) {
                      // A typo adds the speaker name and the text after the comment. The unset
                      // comment still writes its length 0000, which keeps the later texts in
                      // place.
                      m.set_classification(BUG_REPORT_CLASSIFICATION_TYPO);
                      m.mutable_typo()->set_speaker_name("Bo");
                      m.mutable_typo()->set_text("x");
                  }),
                  "e6 01 0000 0200 426f 0100 78"},
        TBodyCase{"TechnicalBugHasOnlyItsComment", envelope<GameclientMessageBugReport>([](auto& m) {
                      m.set_classification(BUG_REPORT_CLASSIFICATION_TECHNICAL);
                      m.set_comment("c");
                      // The position is set to prove that a technical bug ends after its comment.
                      m.mutable_position()->set_x(100);
                  }),
                  "e6 02 0100 63"},
        TBodyCase{"StatementReport", envelope<GameclientMessageRuleViolationReport>([](auto& m) {
                      // A statement report has the longest body of the report cases: reason,
                      // character name, comment, translation and the four-byte statement id. The
                      // hireling id set below belongs to another report type and must not follow.
                      m.set_report_type(RULEVIOLATION_STATEMENT_REPORT);
                      m.set_reason(20);
                      m.set_character_name("N");
                      m.set_comment("c");
                      m.set_translation("t");
                      m.set_statement_id(0x01020304);
                      m.set_hireling_id(9);
                  }),
                  "f2 01 14 0100 4e 0100 63 0100 74 04030201"},
        TBodyCase{"BotReportHasNoTranslation", envelope<GameclientMessageRuleViolationReport>([](auto& m) {
                      m.set_report_type(RULEVIOLATION_BOT_REPORT);
                      m.set_reason(3);
                      m.set_character_name("N");
                      // A bot report ends after the comment, so neither this translation nor the
                      // statement id below may be written. The comment itself is unset and reads
                      // 0000.
                      m.set_translation("t");
                      m.set_statement_id(5);
                  }),
                  "f2 02 03 0100 4e 0000"},
        TBodyCase{"HirelingNameReport", envelope<GameclientMessageRuleViolationReport>([](auto& m) {
                      // Name, comment and translation are empty here but still write their
                      // lengths, and the hireling id takes the place that the statement id has in
                      // a statement report.
                      m.set_report_type(RULEVIOLATION_HIRELING_NAME_REPORT);
                      m.set_hireling_id(7);
                  }),
                  "f2 03 00 0000 0000 0000 07000000"},
        TBodyCase{"TextReport", envelope<GameclientMessageRuleViolationReport>([](auto& m) {
                      // Same layout as the hireling report, with the text id as the last four
                      // bytes. The case after this one sets a text id too, but its default type 00
                      // has no id, so it must end with the empty translation.
                      m.set_report_type(RULEVIOLATION_TEXT_REPORT);
                      m.set_text_id(8);
                  }),
                  "f2 04 00 0000 0000 0000 08000000"},
        TBodyCase{"NameReport", envelope<GameclientMessageRuleViolationReport>([](auto& m) { m.set_text_id(8); }),
                  "f2 00 00 0000 0000 0000"},
        TBodyCase{"AnswerModalDialog", envelope<GameclientMessageAnswerModalDialog>([](auto& m) {
                      m.set_dialog_id(0x01020304);
                      m.set_button_id(2);
                      // The choice is cut to its low byte, 0x101 to 01, whereas the dialog id
                      // keeps four bytes.
                      m.set_choice_id(0x101);
                  }),
                  "f9 04030201 02 01"},
        TBodyCase{"MarkNewsAsRead", envelope<GameclientMessageMarkGameNewsAsRead>([](auto& m) {
                      m.set_news_id(7);
                      m.set_read(true);
                  }),
                  "e0 07000000 01"},
        TBodyCase{"BlessingsDialogIsItsOpcode", envelope<GameclientMessageBlessingsDialog>(), "cf"},
        TBodyCase{"CancelIsItsOpcode", envelope<GameclientMessageCancel>(), "be"},
        TBodyCase{"BrowseField", envelope<GameclientMessageBrowseField>([](auto& m) {
                      // The position has no marker or length in front of it. It is the plain five
                      // bytes of x, y and z behind the opcode.
                      m.mutable_position()->set_x(1000);
                      m.mutable_position()->set_y(2000);
                      m.mutable_position()->set_z(7);
                  }),
                  "cb e803 d007 07"},
        TBodyCase{"SeekInContainer", envelope<GameclientMessageSeekInContainer>([](auto& m) {
                      // The container takes one byte and the first index two, so the index 0x0102
                      // can go beyond 255 and reads 0201.
                      m.set_container_id(3);
                      m.set_first_index(0x0102);
                  }),
                  "cc 03 0201"},
        TBodyCase{"ObjectInfoOfTwoTypes", envelope<GameclientMessageGetObjectInfo>([](auto& m) {
                      // After the one-byte count each object takes three bytes, type id and data.
                      // The second object has no data and still writes 00, so entries keep a fixed
                      // size.
                      ObjectIdentifier* pFirst = m.add_objects();
                      pFirst->set_type_id(0x0BB8);
                      pFirst->set_data(1);
                      m.add_objects()->set_type_id(2);
                  }),
                  "f3 02 b80b 01 0200 00"},
        TBodyCase{"GatherAllFromAContainerSlot", envelope<GameclientMessageGatherAll>([](auto& m) {
                      // A place in a container uses the same five bytes as a coordinate: ffff for
                      // x marks it as no map position, y is the container id with 0x40 added, so 3
                      // becomes 0x43 and reads 4300, and z is the slot 07.
                      m.mutable_object_position()->mutable_container()->set_container_id(3);
                      m.mutable_object_position()->mutable_container()->set_slot_index(7);
                      // The type id follows the place, and the slot 7 is then written again as the
                      // last byte, where a stack position would stand. With no place and no type
                      // set, the same layout is filled with zeros, as the next case shows.
                      m.mutable_object_identifier()->set_type_id(0x0BB8);
                  }),
                  "ff ffff 4300 07 b80b 07"},
        TBodyCase{"GatherAllWithoutAPlace", envelope<GameclientMessageGatherAll>(), "ff 0000 0000 00 0000 00"}),
    marok::test::TCaseNameMember());

// Bodies that cannot be said in full are not sent; the buffer stays clean for the next one.
class ProgressionBodiesRefused : public ::testing::TestWithParam<TBodyCase>
{
};

TEST_P(ProgressionBodiesRefused, LeaveNothingToSend)
{
    // The second message is the shortest body there is, a lone opcode, so even one byte left over
    // from the refused message would be visible beside it. The hex of the case is not read here.
    expectRefusedLeavingTheBufferClean(GetParam().message, envelope<GameclientMessageCancel>(), "be");
}

// Single numbers such as a slot may be cut to their low byte, but a count may not: the reader uses
// it to find the end of the list, and a cut count would make it take the remaining entries for
// other fields. Such bodies are therefore refused as a whole.
INSTANTIATE_TEST_SUITE_P(
    CountsAndTexts, ProgressionBodiesRefused,
    ::testing::Values(
        TBodyCase{"TrackedQuestsBeyondTheCount", envelope<GameclientMessageTrackQuestflags>([](auto& m) {
                      // 300 ids do not fit a one-byte count. Cut to its low byte, the count would
                      // claim 44 quests with 300 in the body.
                      for (int i = 0; i < 300; ++i)
                          m.add_quest_ids(static_cast<quint32>(i));
                  }),
                  ""},
        TBodyCase{"ObjectInfoBeyondTheCount", envelope<GameclientMessageGetObjectInfo>([](auto& m) {
                      // 256 is the first size beyond a one-byte count, whose largest value is 255.
                      // Cut down, it would read as zero objects.
                      for (int i = 0; i < 256; ++i)
                          m.add_objects()->set_type_id(100);
                  }),
                  ""},
        TBodyCase{"ChosenRewardsBeyondTheCount", envelope<GameclientMessageCollectDailyReward>([](auto& m) {
                      for (int i = 0; i < 256; ++i)
                          m.add_chosen_objects()->set_count(1);
                  }),
                  ""},
        TBodyCase{"BuddyGroupsBeyondTheCount", envelope<GameclientMessageEditBuddy>([](auto& m) {
                      for (int i = 0; i < 256; ++i)
                          m.mutable_buddy()->add_group_ids(1);
                  }),
                  ""},
        TBodyCase{"WorldTypesBeyondTheCount", envelope<GameclientMessageHighscores>([](auto& m) {
                      for (int i = 0; i < 256; ++i)
                          m.add_world_types(OPEN_PVP);
                  }),
                  ""},
        TBodyCase{"ExivaWhitelistBeyondTheCount", envelope<GameclientMessageUpdateExivaOptions>([](auto& m) {
                      // These lists have a two-byte count, so the first size that no longer fits
                      // is 0x10000, or 65536. A list of 256 guilds would still be sendable.
                      for (int i = 0; i < 0x10000; ++i)
                          m.mutable_options()->add_guild_whitelist_removed("g");
                  }),
                  ""},
        TBodyCase{"BuddyNameBeyondItsCount",
                  envelope<GameclientMessageAddBuddy>([](auto& m) { m.set_name(std::string(0x10000, 'a')); }), ""},
        TBodyCase{"ReportCommentBeyondItsCount", envelope<GameclientMessageRuleViolationReport>([](auto& m) {
                      // A bot report does write its comment, so the 65536 characters reach the
                      // two-byte text length and the refusal comes from there.
                      m.set_report_type(RULEVIOLATION_BOT_REPORT);
                      m.set_comment(std::string(0x10000, 'a'));
                  }),
                  ""}),
    marok::test::TCaseNameMember());

// A kind the enumeration does not know has no wire byte. Only a build without assertions lets
// the generated setters store one, which is what a stale or corrupted value would look like.
TEST(ProgressionBodiesWithUnknownKinds, AreNotSent)
{
#ifndef NDEBUG
    // Ends the test at once as skipped, not passed, in a build with assertions. The other branch
    // is not compiled there, since storing such a value would abort the whole test program.
    GTEST_SKIP() << "the generated setters assert on values outside their enumeration";
#else
    // The values lie outside their enumerations in different ways. Zero lies below the inspect
    // command's default of 01. The classification 256 has the low byte 00, which is the map bug,
    // so it would pass for a valid report if it were cut to a byte before being checked.
    const std::vector<marok::protobuf::TGameclientMessagePointer> messages = {
        envelope<GameclientMessagePreyAction>([](auto& m) { m.set_action(static_cast<PreyActionType>(6)); }),
        envelope<GameclientMessageSetOutfit>([](auto& m) { m.set_outfit_target(static_cast<SETOUTFIT>(3)); }),
        envelope<GameclientMessageHighscores>([](auto& m) { m.set_vocation_filter(static_cast<VOCATION_FILTER>(5)); }),
        envelope<GameclientMessageInspectPlayer>(
            [](auto& m) { m.set_command(static_cast<INSPECT_PLAYER_COMMAND>(0)); }),
        envelope<GameclientMessageBugReport>(
            [](auto& m) { m.set_classification(static_cast<BUG_REPORT_CLASSIFICATION>(256)); }),
    };
    for (const auto& pMessage : messages) {
        // The messages share one test, so the type is added to a failure to tell which of them
        // caused it.
        SCOPED_TRACE(pMessage->type());
        expectRefusedLeavingTheBufferClean(pMessage, envelope<GameclientMessageCancel>(), "be");
    }
#endif
}

// Works from message types instead of filled messages, so it finds a type for which no body is
// provided even if no case above uses it.
TEST(ProgressionBodyWriters, CoverEveryMessageOfTheGroup)
{
    // The extension field number identifies a message type without building one. The list is kept
    // by hand: a type added to this group has to be entered here as well, because one that is not
    // listed is not checked.
    const std::vector<int> types = {
        GameclientMessagePreyAction::kExtensionFieldNumber,
        GameclientMessagePreyHuntingTaskAction::kExtensionFieldNumber,
        GameclientMessageOpenRewardWall::kExtensionFieldNumber,
        GameclientMessageDailyRewardHistory::kExtensionFieldNumber,
        GameclientMessageCollectDailyReward::kExtensionFieldNumber,
        GameclientMessageExaltationAction::kExtensionFieldNumber,
        GameclientMessageOpenExaltationHistory::kExtensionFieldNumber,
        GameclientMessageApplyImbuement::kExtensionFieldNumber,
        GameclientMessageApplyClearingCharm::kExtensionFieldNumber,
        GameclientMessageCloseImbuingDialog::kExtensionFieldNumber,
        GameclientMessageUpdateExivaOptions::kExtensionFieldNumber,
        GameclientMessageHighscores::kExtensionFieldNumber,
        GameclientMessageTournamentInformation::kExtensionFieldNumber,
        GameclientMessageTournamentLeaderboard::kExtensionFieldNumber,
        GameclientMessageTournamentTicketAction::kExtensionFieldNumber,
        GameclientMessageClaimTournamentReward::kExtensionFieldNumber,
        GameclientMessageSubscribeToUpdates::kExtensionFieldNumber,
        GameclientMessageGetQuestLog::kExtensionFieldNumber,
        GameclientMessageGetQuestLine::kExtensionFieldNumber,
        GameclientMessageTrackQuestflags::kExtensionFieldNumber,
        GameclientMessageGetOutfit::kExtensionFieldNumber,
        GameclientMessageSetOutfit::kExtensionFieldNumber,
        GameclientMessageMount::kExtensionFieldNumber,
        GameclientMessageSetHirelingName::kExtensionFieldNumber,
        GameclientMessageInspectObject::kExtensionFieldNumber,
        GameclientMessageInspectPlayer::kExtensionFieldNumber,
        GameclientMessageAddBuddy::kExtensionFieldNumber,
        GameclientMessageRemoveBuddy::kExtensionFieldNumber,
        GameclientMessageEditBuddy::kExtensionFieldNumber,
        GameclientMessageBuddyGroup::kExtensionFieldNumber,
        GameclientMessageGreet::kExtensionFieldNumber,
        GameclientMessageThankYou::kExtensionFieldNumber,
        GameclientMessageBugReport::kExtensionFieldNumber,
        GameclientMessageRuleViolationReport::kExtensionFieldNumber,
        GameclientMessageAnswerModalDialog::kExtensionFieldNumber,
        GameclientMessageMarkGameNewsAsRead::kExtensionFieldNumber,
        GameclientMessageBlessingsDialog::kExtensionFieldNumber,
        GameclientMessageCancel::kExtensionFieldNumber,
        GameclientMessageBrowseField::kExtensionFieldNumber,
        GameclientMessageSeekInContainer::kExtensionFieldNumber,
        GameclientMessageGetObjectInfo::kExtensionFieldNumber,
        GameclientMessageGatherAll::kExtensionFieldNumber,
    };
    marok::test::expectWrittenOrOpcodeOnly(types);
}

}  // namespace
