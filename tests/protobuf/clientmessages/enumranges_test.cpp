/*
 * Checks, for the enumeration fields of the client message bodies, which numbers each field takes
 * and which it refuses, using a table of boundary values. Each row is built by enumRangeRow for
 * one field of one message type and handed to expectEnumRange, both from enumranges.h. The check
 * is per field rather than per enumeration, so a field declared with the wrong enumeration shows
 * up even if that enumeration itself is correct. That is why equal sets are repeated:
 * connection_type has the range 0 to 1 in ConnectionPingBack, Login and SecondaryLogin, and each
 * has its own row.
 */
#include "protobuf/common/enumranges.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_creatures_party.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/gameclient_prey_rewards_forge.pb.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameclient_stash_loot.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameclient_tournament_highscores.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"

#include <gtest/gtest.h>

#include <vector>

using namespace marok::protobuf::protocol;
using marok::test::enumRangeRow;
using marok::test::expectEnumRange;
using marok::test::TEnumRangeRow;

// One row per enumeration field of the client bodies, including those mapped onto enumerations
// of the shared types and server bodies: a mapping onto a wider or narrower set shows here.
TEST(ProtobufClientMessageFields, EveryEnumFieldAcceptsExactlyItsValueSet)
{
    // A row gives the message type, a label, the field's number in that message, the accepted
    // values and the refused ones. The accepted list holds the two ends of the set and the refused
    // list the neighbours just outside: {0, 3} goes with {4, -1}. A set starting at 1 refuses 0,
    // as in GoPath.directions, while the two Highscores filters accept -1 and so refuse -2. A
    // single-valued set has one accepted entry, {99} with {100, 98}. A hole inside the range is
    // added as a third refused value: 26 for LootContainer.category, 3 for
    // RequestResourceBalance.resource_type.
    const std::vector<TEnumRangeRow> rows = {
        enumRangeRow<GameclientMessageBugReport>("BugReport.classification", 1, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageBuyStoreOffer>("BuyStoreOffer.offer_type", 2, {0, 6}, {7, -1}),
        enumRangeRow<GameclientMessageBuyStoreOffer>("BuyStoreOffer.hireling_sex", 5, {1, 2}, {3, 0}),
        enumRangeRow<GameclientMessageBuyStoreOffer>("BuyStoreOffer.vocation", 7, {0, 4}, {5, -1}),
        enumRangeRow<GameclientMessageCharacterTradeConfigurationAction>("CharacterTradeConfigurationAction.action", 1,
                                                                         {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageConnectionPingBack>("ConnectionPingBack.connection_type", 1, {0, 1}, {2, -1}),
        enumRangeRow<GameclientMessageCyclopediaHouseAction>("CyclopediaHouseAction.action", 1, {0, 7}, {8, -1}),
        enumRangeRow<GameclientMessageDepotSearchRetrieve>("DepotSearchRetrieve.source", 2, {1, 2}, {3, 0}),
        enumRangeRow<GameclientMessageEditList>("EditList.list_type", 1, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageExaltationAction>("ExaltationAction.action", 1, {0, 4}, {5, -1}),
        enumRangeRow<GameclientMessageFriendSystemAction>("FriendSystemAction.action", 1, {0, 16}, {17, -1}),
        enumRangeRow<GameclientMessageFriendSystemAction>("FriendSystemAction.friend_group", 3, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageGetOutfit>("GetOutfit.request_type", 1, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageGoPath>("GoPath.directions", 1, {1, 8}, {9, 0}),
        enumRangeRow<GameclientMessageHighscores>("Highscores.request_type", 1, {0, 1}, {2, -1}),
        enumRangeRow<GameclientMessageHighscores>("Highscores.vocation_filter", 3, {-1, 4}, {5, -2}),
        enumRangeRow<GameclientMessageHighscores>("Highscores.world_types", 5, {0, 4}, {5, -1}),
        enumRangeRow<GameclientMessageHighscores>("Highscores.world_category_filter", 6, {-1, 2}, {3, -2}),
        enumRangeRow<GameclientMessageInspectObject>("InspectObject.location_type", 1, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageInspectObject>("InspectObject.trade_side", 4, {0, 1}, {2, -1}),
        enumRangeRow<GameclientMessageInspectPlayer>("InspectPlayer.command", 2, {1, 7}, {8, 0}),
        enumRangeRow<GameclientMessageLogin>("Login.client_type", 1, {0, 7}, {8, -1}),
        enumRangeRow<GameclientMessageLogin>("Login.connection_type", 6, {0, 1}, {2, -1}),
        enumRangeRow<GameclientMessageLookTrade>("LookTrade.side", 1, {0, 1}, {2, -1}),
        enumRangeRow<GameclientMessageLootContainer>("LootContainer.action", 1, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageLootContainer>("LootContainer.category", 2, {1, 31}, {32, 0, 26}),
        enumRangeRow<GameclientMessageMarketBrowse>("MarketBrowse.browse_type", 1, {1, 3}, {4, 0}),
        enumRangeRow<GameclientMessageMarketCreate>("MarketCreate.offer_kind", 1, {0, 1}, {2, -1}),
        enumRangeRow<GameclientMessageMonsterBonusEffectAction>("MonsterBonusEffectAction.action", 2, {0, 2}, {3, -1}),
        enumRangeRow<GameclientMessageOpenCyclopediaCharacterInfo>("OpenCyclopediaCharacterInfo.data_type", 2, {0, 12},
                                                                   {13, -1}),
        enumRangeRow<GameclientMessageOpenMonsterCyclopediaMonsters>("OpenMonsterCyclopediaMonsters.search_type", 1,
                                                                     {0, 1}, {2, -1}),
        enumRangeRow<GameclientMessagePartyHuntAnalyser>("PartyHuntAnalyser.action", 1, {0, 2}, {3, -1}),
        enumRangeRow<GameclientMessagePartyHuntAnalyser>("PartyHuntAnalyser.price_mode", 2, {0, 1}, {2, -1}),
        enumRangeRow<GameclientMessagePreyAction>("PreyAction.action", 2, {0, 5}, {6, -1}),
        enumRangeRow<GameclientMessagePreyAction>("PreyAction.extend_type", 5, {0, 2}, {3, -1}),
        enumRangeRow<GameclientMessagePreyHuntingTaskAction>("PreyHuntingTaskAction.action", 2, {0, 5}, {6, -1}),
        enumRangeRow<GameclientMessageQuickLootBlackWhitelist>("QuickLootBlackWhitelist.loot_list_type", 1, {0, 1},
                                                               {2, -1}),
        enumRangeRow<GameclientMessageRequestResourceBalance>("RequestResourceBalance.resource_type", 1, {0, 80},
                                                              {81, -1, 3}),
        enumRangeRow<GameclientMessageRuleViolationReport>("RuleViolationReport.report_type", 1, {0, 4}, {5, -1}),
        enumRangeRow<GameclientMessageSecondaryLogin>("SecondaryLogin.connection_type", 1, {0, 1}, {2, -1}),
        enumRangeRow<GameclientMessageSetOutfit>("SetOutfit.outfit_target", 1, {0, 2}, {3, -1}),
        enumRangeRow<GameclientMessageSetTactics>("SetTactics.combat_mode", 1, {1, 3}, {4, 0}),
        enumRangeRow<GameclientMessageSetTactics>("SetTactics.pvp_mode", 4, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageStashAction>("StashAction.action", 1, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageStashAction>("StashAction.retrieve_source", 5, {0, 1}, {2, -1}),
        enumRangeRow<GameclientMessageStoreEvent>("StoreEvent.event_type", 1, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageStoreEvent>("StoreEvent.sort_order", 4, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageSubscribeToUpdates>("SubscribeToUpdates.update_type", 2, {0, 2}, {3, -1}),
        enumRangeRow<GameclientMessageTalk>("Talk.mode", 1, {0, 54}, {55, -1}),
        enumRangeRow<GameclientMessageTeamFinderAssembleTeam>("TeamFinderAssembleTeam.action", 1, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageTeamFinderAssembleTeam>("TeamFinderAssembleTeam.member_status", 3, {0, 4},
                                                              {5, -1}),
        enumRangeRow<GameclientMessageTeamFinderJoinTeam>("TeamFinderJoinTeam.action", 1, {0, 2}, {3, -1}),
        enumRangeRow<GameclientMessageTournamentInformation>("TournamentInformation.information_type", 1, {99},
                                                             {100, 98}),
        enumRangeRow<GameclientMessageTournamentLeaderboard>("TournamentLeaderboard.request_type", 1, {0, 2}, {3, -1}),
        enumRangeRow<GameclientMessageTournamentTicketAction>("TournamentTicketAction.action", 1, {0, 3}, {4, -1}),
        enumRangeRow<GameclientMessageTournamentTicketAction>("TournamentTicketAction.vocation", 3, {0, 4}, {5, -1}),
    };
    // The message type is only a template argument of enumRangeRow, so rows for different messages
    // share one element type and a single loop serves them all. Nothing here compares the table
    // with the schemas: a new enumeration field is covered only once it has its own row, and when
    // a set grows, both lists of its rows have to move. If 0 to 3 gains a 4, {0, 3}, {4, -1}
    // becomes {0, 4}, {5, -1}.
    for (const TEnumRangeRow& row : rows)
        expectEnumRange(row);
}
