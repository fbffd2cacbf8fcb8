// The client bodies of one feature group: Stash, depot search and quick loot; NPC and player trade; friends, analysers, team finder, skill wheel, houses and reports.
#include "protocol/clientbodywritergroups.h"

#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameclient_stash_loot.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"

#include <string>

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// The skill wheel has this many tiles; the server reads exactly as many points.
constexpr int SKILL_GRID_TILE_COUNT = 36;

// An enumeration item. A value outside its enumeration has no wire byte: the server would
// act on a number nobody meant, so the message is refused instead.
void enumByte(TClientBodyWriter& body, int value, bool (*isValid)(int))
{
    // Runs before the byte is written, so a refused value adds nothing itself. Writers call this
    // mid-message too, as for the retrieve source after the type id and amount, so a body whose
    // writer threw can be half filled and is no complete message.
    if (!isValid(value))
        throw TClientMessageEncodingError("Enumeration value " + std::to_string(value) + " has no wire byte");
    body.u8(static_cast<quint32>(value));
}

// Type id and data byte of an object that has no place, such as a trader's good.
void objectIdentifier(TClientBodyWriter& body, const ObjectIdentifier& object)
{
    // Id first, then data. The trade writers put further fields right behind these two, so a
    // change in order or width here shifts look, buy and sell alike.
    body.u16(object.type_id());
    body.u8(object.data());
}

// The tier travels only when the caller set one: the server reads it only for tiered types.
void upgradeableType(TClientBodyWriter& body, const AppearanceTypeUpgradeable& type)
{
    // Presence decides, not the number: a tier explicitly set to 0 still writes a byte of 0, while
    // an unset tier ends the item after the type id. A caller that sets a tier on an untiered type
    // moves whatever follows by one byte.
    body.u16(type.type_id());
    if (type.has_tier())
        body.u8(type.tier());
}

// --- Stash, depot search and quick loot ---------------------------------------------------

void writeStashAction(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    // The cast relies on the table at the end of the file, which pairs this writer with the same
    // message type. The two must be changed together.
    const auto& stash = clientBodyAs<GameclientMessageStashAction>(message);
    enumByte(body, stash.action(), &STASH_ACTION_IsValid);
    // The action byte just written tells the reader which of these layouts follows, so the fields
    // under a case are part of the wire format and not merely optional extras.
    switch (stash.action()) {
    case STASH_ACTION_STOW:
        // Stowing names one object at a place, and its amount goes out as a single byte, whereas
        // retrieving below uses 32 bits for the amount.
        body.objectLocation(stash.position(), stash.object());
        body.u8(stash.amount());
        break;
    // Both actions take whatever the location points at, so no amount follows it.
    case STASH_ACTION_STOWCONTAINERCONTENT:
    case STASH_ACTION_STOWALLOFTYPE:
        body.objectLocation(stash.position(), stash.object());
        break;
    // Nothing is picked from a place here, so the bare type id stands in for the location. The
    // source goes last and is checked like the action.
    case STASH_ACTION_RETRIEVE:
        body.u16(stash.object().type_id());
        body.u32(stash.amount());
        enumByte(body, stash.retrieve_source(), &STASH_RETRIEVE_SOURCE_IsValid);
        break;
    }
}

void writeDepotSearchRetrieve(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& retrieve = clientBodyAs<GameclientMessageDepotSearchRetrieve>(message);
    // The item is two or three bytes long depending on the tier, so the source byte behind it has
    // no fixed offset.
    upgradeableType(body, retrieve.object_type());
    enumByte(body, retrieve.source(), &DEPOT_SEARCH_RETRIEVE_SOURCE_IsValid);
}

void writeDepotSearchType(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    upgradeableType(body, clientBodyAs<GameclientMessageDepotSearchType>(message).object_type());
}

void writeQuickLoot(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& loot = clientBodyAs<GameclientMessageQuickLoot>(message);
    // Location first, then the flag that widens the request from this one corpse to all corpses on
    // the coordinate.
    body.objectLocation(loot.position(), loot.object());
    body.boolean(loot.all_corpses_on_coordinate());
}

void writeLootContainer(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& container = clientBodyAs<GameclientMessageLootContainer>(message);
    enumByte(body, container.action(), &LOOT_CONTAINER_IsValid);
    // The fallback setting belongs to no category. It sends its flag right after the action and
    // must return here, or a category byte would follow that this layout has no room for.
    if (container.action() == LOOT_CONTAINER_FALLBACK) {
        body.boolean(container.use_main_backpack_as_fallback());
        return;
    }
    enumByte(body, container.category(), &OBJECT_CATEGORY_IsValid);
    // Selecting is the one action that points at a container in the world. The remaining actions
    // are complete with action and category.
    if (container.action() == LOOT_CONTAINER_SELECT)
        body.objectLocation(container.position(), container.object());
}

void writeQuickLootBlackWhitelist(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& list = clientBodyAs<GameclientMessageQuickLootBlackWhitelist>(message);
    enumByte(body, list.loot_list_type(), &LOOT_LIST_TYPE_IsValid);
    // The count goes ahead of the ids, so the reader knows where the list ends. An empty list is
    // still a full message: list type, a count of 0 and no ids.
    body.count16(list.type_ids_size());
    for (const quint32 typeId : list.type_ids())
        body.u16(typeId);
}

// --- NPC trade and player trade -------------------------------------------------------------

void writeLookNPCTrade(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    objectIdentifier(body, clientBodyAs<GameclientMessageLookNPCTrade>(message).object());
}

void writeBuyObject(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& buy = clientBodyAs<GameclientMessageBuyObject>(message);
    // The good is named by type id and data, without a position, because it lies in the trader's
    // offer and not on the map.
    objectIdentifier(body, buy.object());
    body.u16(buy.amount());
    body.boolean(buy.ignore_capacity());
    // The two flags are neighbouring booleans, so swapping these lines would still compile and
    // quietly exchange their meaning on the wire.
    body.boolean(buy.buy_with_backpacks());
}

void writeSellObject(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    // Same start as buying, but one flag instead of two. The layouts are not interchangeable
    // although both begin with object and amount.
    const auto& sell = clientBodyAs<GameclientMessageSellObject>(message);
    objectIdentifier(body, sell.object());
    body.u16(sell.amount());
    body.boolean(sell.ignore_equipped());
}

void writeTradeObject(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& trade = clientBodyAs<GameclientMessageTradeObject>(message);
    // Unlike the NPC trade above, the offered object is a real one with a place, so the full
    // location is sent, and the partner's id follows it.
    body.objectLocation(trade.position(), trade.object());
    body.u32(trade.partner_id());
}

void writeLookTrade(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& look = clientBodyAs<GameclientMessageLookTrade>(message);
    // The side selects whose offer is meant, and the index then counts within that side, so the
    // index means nothing without the byte before it.
    enumByte(body, look.side(), &TRADE_SIDE_IsValid);
    body.u8(look.index());
}

// --- Friends, analysers, team finder, skill wheel, houses and reports -----------------------

void writeFriendSystemAction(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& friends = clientBodyAs<GameclientMessageFriendSystemAction>(message);
    enumByte(body, friends.action(), &FRIENDSYSTEM_ACTION_IsValid);
    // Groups the actions by what they carry behind the action byte. A new action has to join the
    // group with its layout, otherwise it falls to the default and is sent as a bare action byte.
    switch (friends.action()) {
    case FRIENDSYSTEM_ACTION_SENDINVITE:
    case FRIENDSYSTEM_ACTION_DECLINEINVITE:
    case FRIENDSYSTEM_ACTION_CANCELINVITE:
    case FRIENDSYSTEM_ACTION_ADDTOBLACKLIST:
    case FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST:
    case FRIENDSYSTEM_ACTION_REMOVEFRIEND:
        body.u32(friends.character_id());
        break;
    // These two also place the character in a friend group, so the group byte follows the id. The
    // group is checked only here and for settings; other actions ignore whatever it holds.
    case FRIENDSYSTEM_ACTION_ACCEPTINVITE:
    case FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP:
        body.u32(friends.character_id());
        enumByte(body, friends.friend_group(), &FRIENDSYSTEM_GROUP_IsValid);
        break;
    // A search starts from text and has no character id yet, so none is written.
    case FRIENDSYSTEM_ACTION_SEARCHACCOUNT:
        body.text(friends.search_text());
        break;
    // The badge id comes first, then whether that badge is shown.
    case FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY:
        body.u32(friends.badge_id());
        body.boolean(friends.badge_visible());
        break;
    case FRIENDSYSTEM_ACTION_SETCHARACTERTITLE:
        body.u8(friends.title_value());
        break;
    // The settings apply to one friend group: its byte leads and the three permission flags follow
    // in fixed order. The braces give the local reference its own scope, without which the jump to
    // the default label would cross its initialisation and not compile.
    case FRIENDSYSTEM_ACTION_CHANGESETTING: {
        const FriendSettingsEntry& setting = friends.setting();
        enumByte(body, setting.friend_group(), &FRIENDSYSTEM_GROUP_IsValid);
        body.boolean(setting.show_character_info());
        body.boolean(setting.show_account_info());
        body.boolean(setting.allow_inspect());
        break;
    }
    // Actions that need no data end after the action byte.
    default:
        break;
    }
}

void writeTrackBestiaryRace(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& track = clientBodyAs<GameclientMessageTrackBestiaryRace>(message);
    // The flag switches tracking on or off for the given race, so one message serves both
    // directions.
    body.u16(track.race_id());
    body.boolean(track.track());
}

void writeTrackImbuements(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.boolean(clientBodyAs<GameclientMessageTrackImbuements>(message).enabled());
}

void writePartyHuntAnalyser(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& analyser = clientBodyAs<GameclientMessagePartyHuntAnalyser>(message);
    enumByte(body, analyser.action(), &PARTY_HUNT_ACTION_IsValid);
    // Two actions carry data and the rest stop after the action byte. Setting the price mode adds
    // one checked byte, and updating prices adds a counted list.
    if (analyser.action() == PARTY_HUNT_ACTION_SET_PRICE_MODE) {
        enumByte(body, analyser.price_mode(), &PartyLootPriceType_IsValid);
    } else if (analyser.action() == PARTY_HUNT_ACTION_UPDATE_PRICES) {
        body.count16(analyser.prices_size());
        // Each pair is a 16-bit type id and a 64-bit price, 10 bytes together. Two prices thus
        // make 23 bytes in all: 1 for the action, 2 for the count and 20 for the pairs.
        for (const PartyLootPrice& price : analyser.prices()) {
            body.u16(price.type_id());
            body.u64(price.price());
        }
    }
}

void teamFinderActivity(TClientBodyWriter& body, const TeamFinderActivity& activity)
{
    enumByte(body, activity.type(), &TEAM_FINDER_ACTIVTY_IsValid);
    // The type byte selects the ids that follow: one for a boss or a quest, two for a hunt with
    // its area and sub area. Fields of the types not chosen are left out even if the caller filled
    // them.
    switch (activity.type()) {
    case TEAM_FINDER_ACTIVTY_BOSS:
        body.u16(activity.boss_race_id());
        break;
    case TEAM_FINDER_ACTIVTY_HUNT:
        body.u16(activity.hunt_area_id());
        body.u16(activity.hunt_sub_area_id());
        break;
    case TEAM_FINDER_ACTIVTY_QUEST:
        body.u16(activity.quest_id());
        break;
    default:
        break;
    }
}

void teamFinderSettings(TClientBodyWriter& body, const TeamFinderSettings& settings)
{
    body.u16(settings.min_level());
    body.u16(settings.max_level());
    body.u8(settings.vocations());
    body.u16(settings.team_size());
    body.u16(settings.free_slots());
    // The field is a number in the message but a flag on the wire. Any value other than 0 becomes
    // true, so 1 and 2 are sent alike.
    body.boolean(settings.include_party() != 0);
    body.u32(settings.start_time());
    // The activity stands last because its length depends on its type, which leaves the fields
    // before it at fixed offsets.
    teamFinderActivity(body, settings.activity());
}

void writeTeamFinderAssembleTeam(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& team = clientBodyAs<GameclientMessageTeamFinderAssembleTeam>(message);
    enumByte(body, team.action(), &ASSEMBLE_TEAM_ACTION_IsValid);
    // Changing a member's status names the character and the new status, while creating or editing
    // sends the whole settings block. Other valid actions are the action byte alone.
    if (team.action() == ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS) {
        body.u32(team.character_id());
        enumByte(body, team.member_status(), &TEAM_FINDER_STATUS_IsValid);
    } else if (team.action() == ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM) {
        teamFinderSettings(body, team.settings());
    }
}

void writeTeamFinderJoinTeam(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& join = clientBodyAs<GameclientMessageTeamFinderJoinTeam>(message);
    enumByte(body, join.action(), &JOIN_TEAM_ACTION_IsValid);
    // Asking to join or to leave refers to one team, so its id follows. For other actions a team
    // id set by the caller is not sent.
    if (join.action() == JOIN_TEAM_ACTION_REQUESTJOINTEAM || join.action() == JOIN_TEAM_ACTION_REQUESTLEAVETEAM)
        body.u32(join.team_id());
}

void writeRequestSkillGrid(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    body.u32(clientBodyAs<GameclientMessageRequestSkillGrid>(message).creature_id());
}

// The points carry no count, so a short list would let the server read the next message's
// bytes as tile points.
void writeApplySkillGrid(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& grid = clientBodyAs<GameclientMessageApplySkillGrid>(message);
    // The comparison is "fewer than", so a longer list passes: of 40 points the first 36 are
    // written and the last four are dropped. A list of 35 throws before anything is written.
    if (grid.tile_points_size() < SKILL_GRID_TILE_COUNT)
        throw TClientMessageEncodingError("A skill grid needs the points of all "
                                          + std::to_string(SKILL_GRID_TILE_COUNT) + " tiles");
    // Runs to the constant and not to the list's size, which keeps the length fixed at 36 values
    // of 16 bits, 72 bytes. The check above guarantees that the index exists.
    for (int tile = 0; tile < SKILL_GRID_TILE_COUNT; ++tile)
        body.u16(grid.tile_points(tile));
}

void highlightsItems(TClientBodyWriter& body, const google::protobuf::RepeatedPtrField<HighlightsItemType>& items)
{
    // Used twice in a row by the character trade request, so the count is what separates the first
    // list from the second. An empty list is a lone 0.
    body.count8(items.size());
    for (const HighlightsItemType& item : items) {
        // Narrowed once, so the id looked up in the set below is the same number that goes on the
        // wire.
        const auto typeId = static_cast<quint16>(item.type_id());
        body.u16(typeId);
        // Here the body's set of upgradeable types decides about the tier byte, not the caller as
        // in upgradeableType. An upgradeable item without a tier still sends 0, and a tier given
        // for any other type is dropped.
        if (body.appearanceTypeSets().upgradeable.count(typeId) != 0)
            body.u8(item.tier());
    }
}

void writeCharacterTradeConfigurationAction(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& configuration = clientBodyAs<GameclientMessageCharacterTradeConfigurationAction>(message);
    enumByte(body, configuration.action(), &CharacterTradeConfigurationActionType_IsValid);
    // Checking and confirming send the same request with a different action byte. Other actions
    // have no request and end here.
    if (configuration.action() != CHECK_CONFIGURATION && configuration.action() != CONFIRM_CONFIGURATION)
        return;
    const CharacterTradeConfigurationRequest& request = configuration.request();
    // The server reads the auction's end before its minimum bid, the reverse of the fields'
    // numbering.
    body.u32(request.auction_end());
    body.u32(request.minimum_bid());
    // Carried items come before store items, and both lists look alike on the wire, so their order
    // alone tells them apart.
    highlightsItems(body, request.selected_items());
    highlightsItems(body, request.selected_store_items());
    body.count8(request.selected_highlight_ids_size());
    for (const quint32 highlightId : request.selected_highlight_ids())
        body.u16(highlightId);
}

void writeCyclopediaHouseAction(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& house = clientBodyAs<GameclientMessageCyclopediaHouseAction>(message);
    enumByte(body, house.action(), &HouseAction_IsValid);
    // Requesting house data asks by town name instead of a single house, so it skips the id. The
    // other actions start with it, ahead of their own fields.
    if (house.action() != HOUSE_ACTION_REQUESTHOUSEDATA)
        body.u32(house.house_id());
    // Continues behind the id where one was written. A bid, for example, is action, house id, then
    // a 64-bit amount of gold.
    switch (house.action()) {
    case HOUSE_ACTION_REQUESTHOUSEDATA:
        body.text(house.town_name());
        break;
    case HOUSE_ACTION_BID:
        body.u64(house.gold_amount());
        break;
    case HOUSE_ACTION_MOVEOUT:
        body.u32(house.date());
        break;
    // The longest layout: a date as for moving out, then the new owner, then the gold. The name
    // sits between two numbers, so the gold's offset depends on its length.
    case HOUSE_ACTION_TRANSFER:
        body.u32(house.date());
        body.text(house.new_owner_name());
        body.u64(house.gold_amount());
        break;
    // These actions need nothing beyond the house id already written.
    default:
        break;
    }
}

void writeGetTextForReport(TClientBodyWriter& body, const google::protobuf::MessageLite& message)
{
    const auto& report = clientBodyAs<GameclientMessageGetTextForReport>(message);
    // The object is named by its location alone; the text itself is not part of the request.
    body.objectLocation(report.position(), report.object());
}

}  // namespace

// The writers above have internal linkage, so this table is the way other code reaches them. A new
// writer has no effect until it is listed here with the message type it casts to.
TClientBodyWriterEntries stashTradeAndSocialClientBodyWriters()
{
    return {
        clientBodyEntry<GameclientMessageStashAction>(&writeStashAction),
        clientBodyEntry<GameclientMessageDepotSearchRetrieve>(&writeDepotSearchRetrieve),
        clientBodyEntry<GameclientMessageDepotSearchType>(&writeDepotSearchType),
        clientBodyEntry<GameclientMessageQuickLoot>(&writeQuickLoot),
        clientBodyEntry<GameclientMessageLootContainer>(&writeLootContainer),
        clientBodyEntry<GameclientMessageQuickLootBlackWhitelist>(&writeQuickLootBlackWhitelist),
        clientBodyEntry<GameclientMessageLookNPCTrade>(&writeLookNPCTrade),
        clientBodyEntry<GameclientMessageBuyObject>(&writeBuyObject),
        clientBodyEntry<GameclientMessageSellObject>(&writeSellObject),
        clientBodyEntry<GameclientMessageTradeObject>(&writeTradeObject),
        clientBodyEntry<GameclientMessageLookTrade>(&writeLookTrade),
        clientBodyEntry<GameclientMessageFriendSystemAction>(&writeFriendSystemAction),
        clientBodyEntry<GameclientMessageTrackBestiaryRace>(&writeTrackBestiaryRace),
        clientBodyEntry<GameclientMessageTrackImbuements>(&writeTrackImbuements),
        clientBodyEntry<GameclientMessagePartyHuntAnalyser>(&writePartyHuntAnalyser),
        clientBodyEntry<GameclientMessageTeamFinderAssembleTeam>(&writeTeamFinderAssembleTeam),
        clientBodyEntry<GameclientMessageTeamFinderJoinTeam>(&writeTeamFinderJoinTeam),
        clientBodyEntry<GameclientMessageRequestSkillGrid>(&writeRequestSkillGrid),
        clientBodyEntry<GameclientMessageApplySkillGrid>(&writeApplySkillGrid),
        clientBodyEntry<GameclientMessageCharacterTradeConfigurationAction>(&writeCharacterTradeConfigurationAction),
        clientBodyEntry<GameclientMessageCyclopediaHouseAction>(&writeCyclopediaHouseAction),
        clientBodyEntry<GameclientMessageGetTextForReport>(&writeGetTextForReport),
    };
}

}  // namespace marok::protocol
