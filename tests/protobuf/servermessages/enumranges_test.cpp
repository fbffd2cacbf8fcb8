/*
 * Pins the value set of enumeration fields in the server message bodies, field by field. A table
 * pairs a message class and field number with numbers that must be accepted and numbers that must
 * be refused, and one loop hands the rows to a shared checker, so a new field needs a row and no
 * new test code. The enumerations are closed, as proto2 has it: a number outside the set is not
 * stored in the field when a message is parsed. Rows share no state, so their order carries no
 * meaning.
 */
#include "protobuf/common/enumranges.h"

#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_creature_updates.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_daily_reward.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_partyhunt_bosstiary.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_store_purchase.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"

#include <gtest/gtest.h>

#include <vector>

using namespace marok::protobuf::protocol;
using marok::test::enumRangeRow;
using marok::test::expectEnumRange;
using marok::test::TEnumRangeRow;

// One row per enumeration field of the server bodies: a field declared with a wider or
// narrower enumeration than its own accepts or drops the wrong values.
TEST(ProtobufServerBodies, EveryEnumFieldAcceptsExactlyItsValueSet)
{
    // A row gives the message class, a label, the field number, the values to accept and the
    // values to refuse. The accepted list holds the lowest and highest member, and the refused
    // list the number just past either end: Highscores.selected_vocation accepts -1 and 4 and
    // refuses -2 and 5, so an end that moves by one fails. Enumerations that start at 1, such as
    // SetTactics.attack_mode, refuse 0. A hole inside a range needs its own refused entry, like 3
    // for ResourceBalance.resource_type. Blessings.blessings accepts 1, 128 and 256 but refuses 3
    // and 5, so sums of members are not members.
    const std::vector<TEnumRangeRow> rows = {
        enumRangeRow<GameserverMessageBlessings>("Blessings.blessings", 1, {0, 1, 128, 256}, {257, -1, 3, 5}),
        enumRangeRow<GameserverMessageBlessings>("Blessings.completion", 2, {1, 3}, {4, 0}),
        enumRangeRow<GameserverMessageChannelEvent>("ChannelEvent.event", 3, {0, 4}, {5, -1}),
        enumRangeRow<GameserverMessageCharacterTradeConfiguration>("CharacterTradeConfiguration.data_type", 1, {0, 4},
                                                                   {5, -1}),
        enumRangeRow<GameserverMessageCreatureType>("CreatureType.creature_type", 2, {0, 3}, {4, -1}),
        enumRangeRow<GameserverMessageCyclopediaCharacterInfo>("CyclopediaCharacterInfo.data_type", 1, {0, 12},
                                                               {13, -1}),
        enumRangeRow<GameserverMessageCyclopediaCharacterInfo>("CyclopediaCharacterInfo.error", 2, {0, 3}, {4, -1}),
        enumRangeRow<GameserverMessageCyclopediaHouseActionResult>("CyclopediaHouseActionResult.action", 1, {0, 7},
                                                                   {8, -1}),
        enumRangeRow<GameserverMessageDeleteInventory>("DeleteInventory.inventory_position", 1, {0, 13}, {14, -1}),
        enumRangeRow<GameserverMessageEditList>("EditList.list_type", 1, {0, 3}, {4, -1}),
        enumRangeRow<GameserverMessageExaltationResult>("ExaltationResult.action", 1, {0, 4}, {5, -1}),
        enumRangeRow<GameserverMessageExaltationResult>("ExaltationResult.fusion_bonus", 5, {0, 8}, {9, -1}),
        enumRangeRow<GameserverMessageFriendSystemData>("FriendSystemData.data_type", 1, {0, 8}, {9, -1}),
        enumRangeRow<GameserverMessageHighscores>("Highscores.error", 1, {0, 2}, {3, -1}),
        enumRangeRow<GameserverMessageHighscores>("Highscores.world_types", 4, {0, 4}, {5, -1}),
        enumRangeRow<GameserverMessageHighscores>("Highscores.world_protection_filter", 5, {-1, 2}, {3, -2}),
        enumRangeRow<GameserverMessageHighscores>("Highscores.selected_vocation", 7, {-1, 4}, {5, -2}),
        enumRangeRow<GameserverMessageHighscores>("Highscores.value_type", 15, {0, 2}, {3, -1}),
        enumRangeRow<GameserverMessageImpactTracking>("ImpactTracking.impact_type", 1, {0, 2}, {3, -1}),
        enumRangeRow<GameserverMessageImpactTracking>("ImpactTracking.damage_type", 3, {0, 11}, {12, -1}),
        enumRangeRow<GameserverMessageInspectionList>("InspectionList.inspected_kind", 1, {0, 1}, {2, -1}),
        enumRangeRow<GameserverMessageInspectionList>("InspectionList.window", 2, {0, 1}, {2, -1}),
        enumRangeRow<GameserverMessageMarketBrowse>("MarketBrowse.browse_type", 1, {1, 3}, {4, 0}),
        enumRangeRow<GameserverMessageMessage>("Message.mode", 1, {0, 54}, {55, -1}),
        enumRangeRow<GameserverMessageMonsterCyclopediaRace>("MonsterCyclopediaRace.unlock_state", 3, {0, 4}, {5, -1}),
        enumRangeRow<GameserverMessageMonsterCyclopediaRace>("MonsterCyclopediaRace.difficulty", 8, {0, 5}, {6, -1}),
        enumRangeRow<GameserverMessageMonsterCyclopediaRace>("MonsterCyclopediaRace.rarity", 9, {0, 3}, {4, -1}),
        enumRangeRow<GameserverMessageMonsterCyclopediaRace>("MonsterCyclopediaRace.attack_range", 12, {0, 2}, {3, -1}),
        enumRangeRow<GameserverMessageOpenRewardWall>("OpenRewardWall.collectable_state", 4, {0, 2}, {3, -1}),
        enumRangeRow<GameserverMessageOpenRewardWall>("OpenRewardWall.streak_state", 6, {0, 4}, {5, -1}),
        enumRangeRow<GameserverMessageOutfit>("Outfit.dialog_mode", 7, {0, 5}, {6, -1}),
        enumRangeRow<GameserverMessagePartyHuntAnalyser>("PartyHuntAnalyser.loot_price_type", 3, {0, 1}, {2, -1}),
        enumRangeRow<GameserverMessagePassiveAbilityData>("PassiveAbilityData.passive_ability", 1, {0, 1}, {2, -1}),
        enumRangeRow<GameserverMessagePassiveAbilityData>("PassiveAbilityData.data_type", 2, {0, 1}, {2, -1}),
        enumRangeRow<GameserverMessagePlayerDataBasic>("PlayerDataBasic.vocation", 3, {0, 4}, {5, -1}),
        enumRangeRow<GameserverMessagePlayerDataTournament>("PlayerDataTournament.playtime_type", 1, {0, 2}, {3, -1}),
        enumRangeRow<GameserverMessagePlayerState>("PlayerState.states", 1, {0, 26}, {27, -1}),
        enumRangeRow<GameserverMessagePremiumTrigger>("PremiumTrigger.features", 1, {0, 40}, {41, -1}),
        enumRangeRow<GameserverMessagePreyData>("PreyData.state", 2, {0, 6}, {7, -1}),
        enumRangeRow<GameserverMessagePreyData>("PreyData.unlock_option", 3, {0, 1}, {2, -1}),
        enumRangeRow<GameserverMessagePreyData>("PreyData.bonus_type", 5, {0, 3}, {4, -1}),
        enumRangeRow<GameserverMessagePreyData>("PreyData.auto_extend_type", 10, {0, 2}, {3, -1}),
        enumRangeRow<GameserverMessagePreyHuntingTaskData>("PreyHuntingTaskData.state", 2, {0, 5}, {6, -1}),
        enumRangeRow<GameserverMessagePreyHuntingTaskData>("PreyHuntingTaskData.unlock_option", 3, {0, 1}, {2, -1}),
        enumRangeRow<GameserverMessageRequestPurchaseData>("RequestPurchaseData.purchase_data_type", 2, {0, 6},
                                                           {7, -1}),
        enumRangeRow<GameserverMessageResourceBalance>("ResourceBalance.resource_type", 1, {0, 80}, {81, -1, 3}),
        enumRangeRow<GameserverMessageScreenshotEvent>("ScreenshotEvent.event", 1, {1, 13}, {14, 0}),
        enumRangeRow<GameserverMessageSetInventory>("SetInventory.inventory_position", 1, {0, 13}, {14, -1}),
        enumRangeRow<GameserverMessageSetTactics>("SetTactics.attack_mode", 1, {1, 3}, {4, 0}),
        enumRangeRow<GameserverMessageSetTactics>("SetTactics.pvp_mode", 4, {0, 3}, {4, -1}),
        enumRangeRow<GameserverMessageShowMessageDialog>("ShowMessageDialog.dialog_type", 1, {0, 60}, {61, -1, 4}),
        enumRangeRow<GameserverMessageSkillGrid>("SkillGrid.open_mode", 2, {0, 2}, {3, -1}),
        enumRangeRow<GameserverMessageSkillGrid>("SkillGrid.vocation", 3, {0, 4}, {5, -1}),
        enumRangeRow<GameserverMessageSnapBack>("SnapBack.direction", 1, {0, 3}, {4, -1}),
        enumRangeRow<GameserverMessageSoundTrigger>("SoundTrigger.trigger_type", 1, {0, 2}, {3, -1}),
        enumRangeRow<GameserverMessageSpellGroupDelay>("SpellGroupDelay.group", 1, {0, 10}, {11, -1}),
        enumRangeRow<GameserverMessageStoreError>("StoreError.error_type", 1, {0, 4}, {5, -1}),
        enumRangeRow<GameserverMessageStoreOffers>("StoreOffers.sort_order", 3, {0, 3}, {4, -1}),
        enumRangeRow<GameserverMessageStoreSuccess>("StoreSuccess.success_type", 1, {0, 1}, {2, -1}),
        enumRangeRow<GameserverMessageSwitchPreset>("SwitchPreset.vocation", 1, {0, 4}, {5, -1}),
        enumRangeRow<GameserverMessageTalk>("Talk.mode", 4, {0, 54}, {55, -1}),
        enumRangeRow<GameserverMessageTeamFinderTeamLeader>("TeamFinderTeamLeader.info_type", 1, {0, 1}, {2, -1}),
        enumRangeRow<GameserverMessageTeamFinderTeamMember>("TeamFinderTeamMember.info_type", 1, {0, 1}, {2, -1}),
        enumRangeRow<GameserverMessageTournamentLeaderboard>("TournamentLeaderboard.leaderboard_type", 1, {0, 1},
                                                             {2, -1}),
        enumRangeRow<GameserverMessageTournamentLeaderboard>("TournamentLeaderboard.error", 2, {0, 2}, {3, -1}),
        enumRangeRow<GameserverMessageTransactionDetails>("TransactionDetails.type", 2, {0, 1}, {2, -1}),
    };
    // The loop has no assertion of its own, and a fatal gtest assertion inside a helper returns
    // only from that helper, so one bad row does not hide the rows after it. All rows run inside a
    // single test, which leaves the label in the row as the way to tell which field is meant. When
    // an enumeration gains a value at its end, its row has to change on both sides: for a range of
    // 0 to 4 that grows to 5, the accepted 4 becomes 5 and the refused 5 becomes 6.
    for (const TEnumRangeRow& row : rows)
        expectEnumRange(row);
}
