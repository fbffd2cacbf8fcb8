// The client bodies of one feature group: prey, daily reward, forge, imbuing, exiva options,
// tournament, highscores, quest log, outfits, inspection, contacts, reports, dialogs, news and
// object requests.
#include "protocol/clientbodywritergroups.h"

#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/gameclient_prey_rewards_forge.pb.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameclient_tournament_highscores.pb.h"

#include <cstdint>
#include <string>

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

using google::protobuf::MessageLite;

// An enumeration's wire number. A value the enumeration does not know has no wire form and
// would make the server read the rest of the body as another kind; such a body is not sent.
// Negative members (the "any" filters) keep their two's-complement bytes.
quint32 wireEnum(int value, bool (*isValid)(int), const char* enumeration)
{
    // Checked before the value is narrowed: after a cut to one byte, 257 would look like 1. The
    // exception may leave the start of a body already written, which the caller has to discard.
    if (!isValid(value))
        throw TClientMessageEncodingError(std::string("No wire value for ") + enumeration + " "
                                          + std::to_string(value));
    // Where -1 is a member it becomes 0xFFFFFFFF: u32 then writes four FF bytes, and u8 cuts it to
    // a single FF.
    return static_cast<quint32>(value);
}

// Five bytes in the layout of positionTriple, for messages that hold a map coordinate and not an
// ObjectPosition; no position helper is involved.
void writeCoordinate(TClientBodyWriter& body, const Coordinate& coordinate)
{
    body.u16(coordinate.x());
    body.u16(coordinate.y());
    body.u8(coordinate.z());
}

// Four bytes in every case. Colours that were never set go out as their defaults, so the fields
// behind them keep their offsets.
void writeColours(TClientBodyWriter& body, const OutfitColor& colours)
{
    body.u8(colours.head());
    body.u8(colours.torso());
    body.u8(colours.legs());
    body.u8(colours.detail());
}

// An empty list still writes its count, 00 00, which holds its place among neighbouring lists.
void writeTexts(TClientBodyWriter& body, const google::protobuf::RepeatedPtrField<std::string>& texts)
{
    body.count16(texts.size());
    for (const std::string& text : texts)
        body.text(text);
}

// Bodies that are a single u32 field.
template <typename Body, uint32_t (Body::*Field)() const>
void writeU32Field(TClientBodyWriter& body, const MessageLite& message)
{
    // Field is the generated getter, fixed at compile time, so each instance is still a plain
    // function that fits the table's function pointer type.
    body.u32((clientBodyAs<Body>(message).*Field)());
}

// --- Prey, daily reward, forge, imbuing and exiva options ---

void writePreyAction(TClientBodyWriter& body, const MessageLite& message)
{
    // Slot and action are sent in every case, and the action decides the tail: 3 bytes in all for
    // a list choice, 4 for a bestiary race, 3 for an extend type and 2 for the rest.
    const auto& prey = clientBodyAs<GameclientMessagePreyAction>(message);
    body.u8(prey.slot());
    // Has to come before the switch: it throws on values the enumeration does not know, so the
    // default branch sees known actions only.
    body.u8(wireEnum(prey.action(), &PreyActionType_IsValid, "PreyActionType"));
    switch (prey.action()) {
    case PREY_SELECT_MONSTER_FROM_LIST:
        body.u8(prey.list_index());
        break;
    case PREY_SELECT_BESTIARY_MONSTER:
        body.u16(prey.race_id());
        break;
    case PREY_SET_AUTO_PREY_EXTEND_TYPE:
        body.u8(wireEnum(prey.extend_type(), &PreyAutoExtendType_IsValid, "PreyAutoExtendType"));
        break;
    default:
        break;
    }
}

// Starting a task is the only action with a tail. For the others the body ends after 2 bytes, even
// if the amount flag or a race id is set in the message.
void writePreyHuntingTaskAction(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& task = clientBodyAs<GameclientMessagePreyHuntingTaskAction>(message);
    body.u8(task.slot());
    body.u8(wireEnum(task.action(), &PreyHuntingTaskActionType_IsValid, "PreyHuntingTaskActionType"));
    if (task.action() == PREY_HUNTING_TASK_START_TASK) {
        body.boolean(task.big_hunt_amount());
        body.u16(task.race_id());
    }
}

// The count is followed by 3 bytes per chosen object, type id then amount; two objects give 02 and
// 6 more bytes. More than 255 chosen objects throw.
void writeCollectDailyReward(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& collect = clientBodyAs<GameclientMessageCollectDailyReward>(message);
    body.boolean(collect.using_reward_shrine());
    body.count8(collect.chosen_objects_size());
    for (const DailyRewardObjectInfo& chosen : collect.chosen_objects()) {
        body.u16(chosen.object().type_id());
        body.u8(chosen.count());
    }
}

// Three body lengths: the action byte alone, 6 bytes for a transfer, and the same 6 plus two flags
// for a fusion.
void writeExaltationAction(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& exaltation = clientBodyAs<GameclientMessageExaltationAction>(message);
    body.u8(wireEnum(exaltation.action(), &ExaltationAction_IsValid, "ExaltationAction"));
    // Any other action ends the body here. A new action that carries objects has to be added to
    // this condition, or its fields would be dropped silently.
    if (exaltation.action() != EXALTATION_ACTION_FUSE && exaltation.action() != EXALTATION_ACTION_TRANSFER)
        return;
    body.u16(exaltation.object_type_id());
    body.u8(exaltation.tier());
    body.u16(exaltation.second_object_type_id());
    // A transfer must end before these flags: writing them would lengthen the body past what its
    // action announces.
    if (exaltation.action() == EXALTATION_ACTION_FUSE) {
        body.boolean(exaltation.success_chance_increased());
        body.boolean(exaltation.tier_loss_improved());
    }
}

// The page has 16 bits, the page size 8: page 2 with 20 entries is 02 00 14.
void writeOpenExaltationHistory(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& history = clientBodyAs<GameclientMessageOpenExaltationHistory>(message);
    body.u16(history.page());
    body.u8(history.entries_per_page());
}

// One byte for the slot and four for the imbuement id, so the protection charm flag stands at
// offset 5.
void writeApplyImbuement(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& imbuement = clientBodyAs<GameclientMessageApplyImbuement>(message);
    body.u8(imbuement.slot());
    body.u32(imbuement.imbuement_id());
    body.boolean(imbuement.use_protection_charm());
}

void writeApplyClearingCharm(TClientBodyWriter& body, const MessageLite& message)
{
    body.u8(clientBodyAs<GameclientMessageApplyClearingCharm>(message).slot());
}

// Six flags first, then four lists of names. Nothing in the body labels them, so the position
// alone tells characters from guilds and added from removed; the order of the calls must stay.
void writeUpdateExivaOptions(TClientBodyWriter& body, const MessageLite& message)
{
    const ExivaOptionsUpdate& options = clientBodyAs<GameclientMessageUpdateExivaOptions>(message).options();
    body.boolean(options.allow_everyone());
    body.boolean(options.allow_guild());
    body.boolean(options.allow_party());
    body.boolean(options.allow_vips());
    body.boolean(options.allow_character_whitelist());
    body.boolean(options.allow_guild_whitelist());
    // All four lists are written even when nothing changed. Four empty ones take 8 bytes, and
    // leaving one out would make the next be read in its place.
    writeTexts(body, options.character_whitelist_added());
    writeTexts(body, options.character_whitelist_removed());
    writeTexts(body, options.guild_whitelist_added());
    writeTexts(body, options.guild_whitelist_removed());
}

// --- Tournament, highscores and quest log ---

void writeHighscores(TClientBodyWriter& body, const MessageLite& message)
{
    // The world name and the list of world types vary in length, so the fields behind them have no
    // fixed offset and can only be found by reading in this order.
    const auto& highscores = clientBodyAs<GameclientMessageHighscores>(message);
    body.u8(wireEnum(highscores.request_type(), &HIGHSCORES_REQUEST_IsValid, "HIGHSCORES_REQUEST"));
    body.u8(static_cast<quint32>(highscores.category()));
    // Written with 32 bits, unlike the other enumerations of this body, so a negative filter keeps
    // its full width.
    body.u32(wireEnum(highscores.vocation_filter(), &VOCATION_FILTER_IsValid, "VOCATION_FILTER"));
    body.text(highscores.world_name());
    // The count goes out before the types are checked one by one, so an unknown type throws with
    // part of the body already written.
    body.count8(highscores.world_types_size());
    for (const int worldType : highscores.world_types())
        body.u8(wireEnum(worldType, &PVP_TYPE_IsValid, "PVP_TYPE"));
    body.u8(wireEnum(highscores.world_category_filter(), &HighscoresWorldProtectionFilter_IsValid,
                     "HighscoresWorldProtectionFilter"));
    // Only a regular request names a page. For the other types the entries-per-page byte follows
    // the protection filter directly, so the reader has to decide by the request type at the
    // start.
    if (highscores.request_type() == HIGHSCORES_REQUEST_REGULAR)
        body.u16(highscores.page());
    body.u8(highscores.entries_per_page());
}

// The request type picks the middle part, while the entries per page close every variant.
void writeTournamentLeaderboard(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& leaderboard = clientBodyAs<GameclientMessageTournamentLeaderboard>(message);
    body.u8(wireEnum(leaderboard.request_type(), &TOURNAMENT_LEADERBOARD_REQUEST_IsValid,
                     "TOURNAMENT_LEADERBOARD_REQUEST"));
    switch (leaderboard.request_type()) {
    case TOURNAMENT_LEADERBOARD_REQUEST_REGULAR:
        body.text(leaderboard.world_name());
        body.u16(leaderboard.page());
        break;
    // A name search puts the character before the world and sends no page. Both are texts, so
    // swapping them would still give a well-formed body, but with the names exchanged.
    case TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH:
        body.text(leaderboard.character_name());
        body.text(leaderboard.world_name());
        break;
    default:
        break;
    }
    body.u8(leaderboard.entries_per_page());
}

// All four items are sent whatever the action is; a region or location that was not set goes out
// as its default text and keeps its place.
void writeTournamentTicketAction(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& ticket = clientBodyAs<GameclientMessageTournamentTicketAction>(message);
    body.u8(wireEnum(ticket.action(), &TOURNAMENT_TICKET_ACTION_IsValid, "TOURNAMENT_TICKET_ACTION"));
    body.text(ticket.region_name());
    // Checked against VOCATION, not the VOCATION_FILTER of the highscores, and one byte wide
    // instead of four.
    body.u8(wireEnum(ticket.vocation(), &VOCATION_IsValid, "VOCATION"));
    body.text(ticket.starting_location_name());
}

void writeClaimTournamentReward(TClientBodyWriter& body, const MessageLite& message)
{
    body.u8(clientBodyAs<GameclientMessageClaimTournamentReward>(message).reward_id());
}

// An unknown update type throws after the flag has been written.
void writeSubscribeToUpdates(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& subscription = clientBodyAs<GameclientMessageSubscribeToUpdates>(message);
    body.boolean(subscription.subscribe());
    body.u8(wireEnum(subscription.update_type(), &TournamentUpdateType_IsValid, "TournamentUpdateType"));
}

// Quest ids have 16 bits, here and in writeTrackQuestflags: quest 300 is 2C 01.
void writeGetQuestLine(TClientBodyWriter& body, const MessageLite& message)
{
    body.u16(clientBodyAs<GameclientMessageGetQuestLine>(message).quest_id());
}

// More tracked quests than the count can say are refused rather than cut to the count's low
// byte, which would silently track another set of quests.
void writeTrackQuestflags(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& tracked = clientBodyAs<GameclientMessageTrackQuestflags>(message);
    // The refusal happens here, before the first id is written. An empty list is a valid body, the
    // single byte 0.
    body.count8(tracked.quest_ids_size());
    for (const uint32_t questId : tracked.quest_ids())
        body.u16(questId);
}

// --- Outfits, inspection and contacts ---

void writeGetOutfit(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& request = clientBodyAs<GameclientMessageGetOutfit>(message);
    body.u8(wireEnum(request.request_type(), &GETOUTFIT_IsValid, "GETOUTFIT"));
    // The two try-on requests share a 16-bit id, selecting for a hireling takes a 32-bit one, and
    // other known types end after the type byte: 3, 5 or 1 bytes in all.
    switch (request.request_type()) {
    case GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT:
    case GETOUTFIT_TRY_HIRELING_OUTFIT:
        body.u16(request.try_on_id());
        break;
    case GETOUTFIT_SELECT_FOR_HIRELING:
        body.u32(request.hireling_id());
        break;
    default:
        break;
    }
}

// The tail of writeSetOutfit for a socket: 15 bytes and the visibility flag.
void writeShowOffSocketData(TClientBodyWriter& body, const ShowOffSocketData& socket)
{
    writeCoordinate(body, socket.target().coordinate());
    body.u16(socket.target().type_id());
    // Taken as it stands in the message; objectLocation would work this byte out from a position
    // and an object instead.
    body.u8(socket.target().stack_position());
    body.u16(socket.mount_id());
    writeColours(body, socket.mount_colors());
    body.u8(wireEnum(socket.direction(), &CREATURE_DIRECTION_IsValid, "CREATURE_DIRECTION"));
    body.boolean(socket.show_socket());
}

// Each oneof member reads as its default when another member is held.
void writeSetOutfit(TClientBodyWriter& body, const MessageLite& message)
{
    // The first 8 bytes are common to all targets: the target, the outfit id, four colours and the
    // addons. Only the tail depends on the target.
    const auto& setOutfit = clientBodyAs<GameclientMessageSetOutfit>(message);
    body.u8(wireEnum(setOutfit.outfit_target(), &SETOUTFIT_IsValid, "SETOUTFIT"));
    const Outfit& outfit = setOutfit.outfit();
    body.u16(outfit.outfit_id());
    writeColours(body, outfit.colors());
    body.u8(outfit.addons());
    // The switch follows the target and not the oneof member that is held, so whoever fills the
    // message must set the member that fits. Otherwise the tail has the right length but holds
    // default values.
    switch (setOutfit.outfit_target()) {
    case SETOUTFIT_PLAYER: {
        // When no mount data is set, the getter yields the default instance, so the tail is still
        // complete.
        const MountAndSummonOutfitData& mount = setOutfit.mount_data();
        body.u16(mount.mount_id());
        writeColours(body, mount.mount_colors());
        body.u16(mount.summon_id());
        body.boolean(mount.random_mount());
        break;
    }
    case SETOUTFIT_HIRELING:
        body.u32(setOutfit.hireling_id());
        break;
    case SETOUTFIT_SHOW_OFF_SOCKET:
        writeShowOffSocketData(body, setOutfit.show_off_socket_data());
        break;
    default:
        break;
    }
}

void writeMount(TClientBodyWriter& body, const MessageLite& message)
{
    body.boolean(clientBodyAs<GameclientMessageMount>(message).mounted());
}

// The name has a variable length, so the two ids are found only by reading past it. They have the
// same width, and swapping them would go unnoticed here.
void writeSetHirelingName(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& rename = clientBodyAs<GameclientMessageSetHirelingName>(message);
    body.text(rename.name());
    body.u32(rename.hireling_id());
    body.u32(rename.object_id());
}

// The location type says how the object is named: by place, by type id and data, or by side and
// index of a trade. With the type byte these forms take 6, 4 and 3 bytes.
void writeInspectObject(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& inspect = clientBodyAs<GameclientMessageInspectObject>(message);
    body.u8(wireEnum(inspect.location_type(), &LOCATION_IDENTIFIER_IsValid, "LOCATION_IDENTIFIER"));
    switch (inspect.location_type()) {
    case LOCATION_IDENTIFIER_POSITION:
        // The bare place, without the type id and stack position that objectLocation would add.
        body.positionTriple(inspect.object_position());
        break;
    case LOCATION_IDENTIFIER_NPCTRADE:
    case LOCATION_IDENTIFIER_ITEMINFO:
        body.u16(inspect.object_identifier().type_id());
        body.u8(inspect.object_identifier().data());
        break;
    case LOCATION_IDENTIFIER_SAFE_TRADE:
        body.u8(wireEnum(inspect.trade_side(), &TRADE_SIDE_IsValid, "TRADE_SIDE"));
        body.u8(inspect.trade_index());
        break;
    default:
        break;
    }
}

void writeInspectPlayer(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& inspect = clientBodyAs<GameclientMessageInspectPlayer>(message);
    body.u8(wireEnum(inspect.command(), &INSPECT_PLAYER_COMMAND_IsValid, "INSPECT_PLAYER_COMMAND"));
    // Written as an exclusion: the two allow-all commands stop after 1 byte, and every other
    // command carries the player id, 5 bytes in all. A command added to the enumeration later
    // would get the id too unless it is listed here.
    if (inspect.command() != INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL
        && inspect.command() != INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL)
        body.u32(inspect.player_id());
}

// A new contact is given by name, whereas removing and editing use the character id.
void writeAddBuddy(TClientBodyWriter& body, const MessageLite& message)
{
    body.text(clientBodyAs<GameclientMessageAddBuddy>(message).name());
}

// All details of the contact are sent together, so a change to one of them still needs the others
// filled in; a field left unset goes out as its default.
void writeEditBuddy(TClientBodyWriter& body, const MessageLite& message)
{
    const BuddyInfo& buddy = clientBodyAs<GameclientMessageEditBuddy>(message).buddy();
    body.u32(buddy.character_id());
    body.text(buddy.description());
    // Four bytes on the wire, of which only the lowest can differ from zero: 0x0103 goes out as 03
    // 00 00 00.
    body.u32(buddy.icon() & 0xFFu);
    body.boolean(buddy.notify_at_login());
    // Each group id takes one byte, so a contact in groups 1 and 4 ends with 02 01 04.
    body.count8(buddy.group_ids_size());
    for (const uint32_t groupId : buddy.group_ids())
        body.u8(groupId);
}

void writeBuddyGroup(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& group = clientBodyAs<GameclientMessageBuddyGroup>(message);
    // The action byte is the field number of the oneof member that is held. Renumbering add, edit
    // or remove in the message definition would therefore change what goes on the wire.
    switch (group.group_action_case()) {
    case GameclientMessageBuddyGroup::kAdd:
        body.u8(GameclientMessageBuddyGroup::kAdd);
        body.text(group.add().name());
        break;
    // An edit needs both the group's id and a name; adding sends only the name, removing only the
    // id.
    case GameclientMessageBuddyGroup::kEdit:
        body.u8(GameclientMessageBuddyGroup::kEdit);
        body.u8(group.edit().group_id());
        body.text(group.edit().name());
        break;
    case GameclientMessageBuddyGroup::kRemove:
        body.u8(GameclientMessageBuddyGroup::kRemove);
        body.u8(group.remove().group_id());
        break;
    case GameclientMessageBuddyGroup::GROUP_ACTION_NOT_SET:
        break;
    }
}

// --- Reports, dialogs, news and object requests ---

void writeBugReport(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& report = clientBodyAs<GameclientMessageBugReport>(message);
    body.u8(wireEnum(report.classification(), &BUG_REPORT_CLASSIFICATION_IsValid, "BUG_REPORT_CLASSIFICATION"));
    body.text(report.comment());
    // Classification and comment are common to all reports. A map report adds 5 bytes for the
    // place, a typo report two texts, and other known classifications end with the comment.
    switch (report.classification()) {
    case BUG_REPORT_CLASSIFICATION_MAP:
        writeCoordinate(body, report.position());
        break;
    case BUG_REPORT_CLASSIFICATION_TYPO:
        body.text(report.typo().speaker_name());
        body.text(report.typo().text());
        break;
    default:
        break;
    }
}

// The report type decides twice after the common fields: whether there is a translation, and which
// 32-bit id closes the body. A statement report has both, a bot report neither.
void writeRuleViolationReport(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& report = clientBodyAs<GameclientMessageRuleViolationReport>(message);
    body.u8(wireEnum(report.report_type(), &RULEVIOLATION_IsValid, "RULEVIOLATION"));
    body.u8(report.reason());
    body.text(report.character_name());
    body.text(report.comment());
    // For the other types the translation is written even when it is empty: its count is still
    // there and keeps the id behind it in place.
    if (report.report_type() != RULEVIOLATION_BOT_REPORT)
        body.text(report.translation());
    // At most one id is sent. The three kinds have the same width, so only the report type tells
    // the reader which one it got.
    switch (report.report_type()) {
    case RULEVIOLATION_STATEMENT_REPORT:
        body.u32(report.statement_id());
        break;
    case RULEVIOLATION_HIRELING_NAME_REPORT:
        body.u32(report.hireling_id());
        break;
    case RULEVIOLATION_TEXT_REPORT:
        body.u32(report.text_id());
        break;
    default:
        break;
    }
}

// Four bytes for the dialog id and one each for button and choice: 6 bytes in all.
void writeAnswerModalDialog(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& answer = clientBodyAs<GameclientMessageAnswerModalDialog>(message);
    body.u32(answer.dialog_id());
    body.u8(answer.button_id());
    body.u8(answer.choice_id());
}

void writeMarkGameNewsAsRead(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& news = clientBodyAs<GameclientMessageMarkGameNewsAsRead>(message);
    body.u32(news.news_id());
    body.boolean(news.read());
}

// The place alone names the field: 5 bytes, with no object or stack position.
void writeBrowseField(TClientBodyWriter& body, const MessageLite& message)
{
    writeCoordinate(body, clientBodyAs<GameclientMessageBrowseField>(message).position());
}

// The index has 16 bits where the container id has 8: container 2 from index 300 is 02 2C 01.
void writeSeekInContainer(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& seek = clientBodyAs<GameclientMessageSeekInContainer>(message);
    body.u8(seek.container_id());
    body.u16(seek.first_index());
}

// More requested objects than the count can say are refused rather than cut to the count's
// low byte, which would drop objects without telling anyone.
void writeGetObjectInfo(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& request = clientBodyAs<GameclientMessageGetObjectInfo>(message);
    body.count8(request.objects_size());
    // Three bytes per object, so a request for two objects is 7 bytes long with its count.
    for (const ObjectIdentifier& object : request.objects()) {
        body.u16(object.type_id());
        body.u8(object.data());
    }
}

// The same 8 bytes as writeObjectLocation writes in the core group; that template needs getters
// named position() and object(), which this writer does not use.
void writeGatherAll(TClientBodyWriter& body, const MessageLite& message)
{
    const auto& gather = clientBodyAs<GameclientMessageGatherAll>(message);
    body.objectLocation(gather.object_position(), gather.object_identifier());
}

}  // namespace

// Each row takes its key from the message class, which must be the one its writer casts to. All
// writers share one function type, so a row with the wrong class would still compile and then
// misread the message.
TClientBodyWriterEntries progressionAndRequestClientBodyWriters()
{
    return {
        clientBodyEntry<GameclientMessagePreyAction>(&writePreyAction),
        clientBodyEntry<GameclientMessagePreyHuntingTaskAction>(&writePreyHuntingTaskAction),
        clientBodyEntry<GameclientMessageCollectDailyReward>(&writeCollectDailyReward),
        clientBodyEntry<GameclientMessageExaltationAction>(&writeExaltationAction),
        clientBodyEntry<GameclientMessageOpenExaltationHistory>(&writeOpenExaltationHistory),
        clientBodyEntry<GameclientMessageApplyImbuement>(&writeApplyImbuement),
        clientBodyEntry<GameclientMessageApplyClearingCharm>(&writeApplyClearingCharm),
        clientBodyEntry<GameclientMessageUpdateExivaOptions>(&writeUpdateExivaOptions),
        clientBodyEntry<GameclientMessageHighscores>(&writeHighscores),
        clientBodyEntry<GameclientMessageTournamentLeaderboard>(&writeTournamentLeaderboard),
        clientBodyEntry<GameclientMessageTournamentTicketAction>(&writeTournamentTicketAction),
        clientBodyEntry<GameclientMessageClaimTournamentReward>(&writeClaimTournamentReward),
        clientBodyEntry<GameclientMessageSubscribeToUpdates>(&writeSubscribeToUpdates),
        clientBodyEntry<GameclientMessageGetQuestLine>(&writeGetQuestLine),
        clientBodyEntry<GameclientMessageTrackQuestflags>(&writeTrackQuestflags),
        clientBodyEntry<GameclientMessageGetOutfit>(&writeGetOutfit),
        clientBodyEntry<GameclientMessageSetOutfit>(&writeSetOutfit),
        clientBodyEntry<GameclientMessageMount>(&writeMount),
        clientBodyEntry<GameclientMessageSetHirelingName>(&writeSetHirelingName),
        clientBodyEntry<GameclientMessageInspectObject>(&writeInspectObject),
        clientBodyEntry<GameclientMessageInspectPlayer>(&writeInspectPlayer),
        clientBodyEntry<GameclientMessageAddBuddy>(&writeAddBuddy),
        clientBodyEntry<GameclientMessageRemoveBuddy>(
            &writeU32Field<GameclientMessageRemoveBuddy, &GameclientMessageRemoveBuddy::character_id>),
        clientBodyEntry<GameclientMessageEditBuddy>(&writeEditBuddy),
        clientBodyEntry<GameclientMessageBuddyGroup>(&writeBuddyGroup),
        clientBodyEntry<GameclientMessageGreet>(
            &writeU32Field<GameclientMessageGreet, &GameclientMessageGreet::creature_id>),
        clientBodyEntry<GameclientMessageThankYou>(
            &writeU32Field<GameclientMessageThankYou, &GameclientMessageThankYou::statement_id>),
        clientBodyEntry<GameclientMessageBugReport>(&writeBugReport),
        clientBodyEntry<GameclientMessageRuleViolationReport>(&writeRuleViolationReport),
        clientBodyEntry<GameclientMessageAnswerModalDialog>(&writeAnswerModalDialog),
        clientBodyEntry<GameclientMessageMarkGameNewsAsRead>(&writeMarkGameNewsAsRead),
        clientBodyEntry<GameclientMessageBrowseField>(&writeBrowseField),
        clientBodyEntry<GameclientMessageSeekInContainer>(&writeSeekInContainer),
        clientBodyEntry<GameclientMessageGetObjectInfo>(&writeGetObjectInfo),
        clientBodyEntry<GameclientMessageGatherAll>(&writeGatherAll),
    };
}

}  // namespace marok::protocol
