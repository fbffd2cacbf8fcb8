// Qt comes first on purpose: every message header must compile where Qt's keyword macros
// ("slots", "signals", "emit") are defined.
#include <QObject>

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_creature_updates.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_daily_reward.pb.h"
#include "protobuf/protocol/gameserver_depot_search.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_light_effects.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_npctrade.pb.h"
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
#include "protobuf/protocol/gameserver_worldmap.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using namespace marok::protobuf::protocol;
using google::protobuf::MessageLite;

namespace {

// One row of the opcode table: the type value, the body class that carries it and the
// envelope extension the translator creates for it.
struct TBodyRow
{
    // Serves twice: as the number written into the envelope's type field and as the number the
    // body's extension must have.
    GAMESERVER_MESSAGE_TYPE type;
    // Spelling of the generated C++ class, without namespace. It equals the protobuf message name,
    // so qualified() can turn it into the full type name.
    const char* className;
    // Read from the generated extension identifier and not typed by hand, so comparing it with
    // type is a real check of the schema.
    int extensionNumber;
    // Points at the default instance behind the extension. The protobuf runtime owns it, so it
    // must not be deleted or changed; the row only asks it for its type name.
    const MessageLite* prototype;
    // HasExtension is a template over the extension identifier, whose type differs per body class.
    // A plain function pointer hides that difference, so rows of unrelated classes fit in one
    // vector.
    bool (*isSetIn)(const GameserverMessage&);
    // The reference points into the envelope passed in and must not outlive it. When the extension
    // is not set, GetExtension gives the default instance, which has the same type name, so a
    // matching name alone does not prove that a body arrived; ask isSetIn first.
    const MessageLite& (*bodyIn)(const GameserverMessage&);
};

// Builds a row from two names: BODY(PING, GameserverMessagePing) pastes
// GAMESERVER_MESSAGE_TYPE_PING and turns the class name into a string, so a misspelled type or
// class does not compile. The lambdas capture nothing, which is what lets them convert to function
// pointers. The second one needs its written return type: without it the lambda would return a
// copy of the concrete class and would no longer match bodyIn.
#define BODY(value, Class)                                                                                             \
    TBodyRow                                                                                                           \
    {                                                                                                                  \
        GAMESERVER_MESSAGE_TYPE_##value, #Class, Class::extension.number(), &Class::extension.default_value(),         \
            [](const GameserverMessage& envelope) { return envelope.HasExtension(Class::extension); },                 \
            [](const GameserverMessage& envelope) -> const MessageLite& {                                              \
                return envelope.GetExtension(Class::extension);                                                        \
            }                                                                                                          \
    }

// Builds the table on the first call and returns the same vector from then on. The rows read
// extension identifiers that are globals of the generated sources; a table at namespace scope
// could be built before those globals, as the order between source files is not fixed.
const std::vector<TBodyRow>& bodyTable()
{
    // The type name does not always predict the class name: RIGHTROW goes with RightColumn,
    // AMBIENTE with AmbientLight, UPDATELOOTBAGS with UpdateLootContainers and SHOWRESULTDIALOG
    // with ShowMessageDialog. Look the pair up in the schema when adding a row. The order of rows
    // does not matter, since the tests count rows per type or look at one row at a time. A new row
    // also changes the table size expected below.
    static const std::vector<TBodyRow> rows = {
        BODY(CREATUREDATA, GameserverMessageCreatureData),
        BODY(SESSIONDUMPSTART, GameserverMessageSessionDumpStart),
        BODY(PENDINGSTATEENTERED, GameserverMessagePendingStateEntered),
        BODY(READYFORSECONDARYCONNECTION, GameserverMessageReadyForSecondaryConnection),
        BODY(WORLDENTERED, GameserverMessageWorldEntered),
        BODY(LOGINERROR, GameserverMessageLoginError),
        BODY(LOGINADVICE, GameserverMessageLoginAdvice),
        BODY(LOGINWAIT, GameserverMessageLoginWait),
        BODY(LOGINSUCCESS, GameserverMessageLoginSuccess),
        BODY(SESSIONENDINFORMATION, GameserverMessageSessionEndInformation),
        BODY(STOREBUTTONINDICATORS, GameserverMessageStoreButtonIndicators),
        BODY(PING, GameserverMessagePing),
        BODY(PINGBACK, GameserverMessagePingBack),
        BODY(LOGINCHALLENGE, GameserverMessageLoginChallenge),
        BODY(DEAD, GameserverMessageDead),
        BODY(STASH, GameserverMessageStash),
        BODY(SPECIALCONTAINERSAVAILABLE, GameserverMessageSpecialContainersAvailable),
        BODY(PARTYHUNTANALYSER, GameserverMessagePartyHuntAnalyser),
        BODY(TEAMFINDERTEAMLEADER, GameserverMessageTeamFinderTeamLeader),
        BODY(TEAMFINDERTEAMMEMBER, GameserverMessageTeamFinderTeamMember),
        BODY(IMBUEMENTDURATIONS, GameserverMessageImbuementDurations),
        BODY(PASSIVEABILITYDATA, GameserverMessagePassiveAbilityData),
        BODY(SKILLGRID, GameserverMessageSkillGrid),
        BODY(SPELLDATAMODIFICATION, GameserverMessageSpellDataModification),
        BODY(BOSSTIARYSTATICDATA, GameserverMessageBosstiaryStaticData),
        BODY(BOSSSLOTS, GameserverMessageBossSlots),
        BODY(FULLMAP, GameserverMessageFullMap),
        BODY(TOPROW, GameserverMessageTopRow),
        BODY(RIGHTROW, GameserverMessageRightColumn),
        BODY(BOTTOMROW, GameserverMessageBottomRow),
        BODY(LEFTROW, GameserverMessageLeftColumn),
        BODY(FIELDDATA, GameserverMessageFieldData),
        BODY(CREATEONMAP, GameserverMessageCreateOnMap),
        BODY(CHANGEONMAP, GameserverMessageChangeOnMap),
        BODY(DELETEONMAP, GameserverMessageDeleteOnMap),
        BODY(MOVECREATURE, GameserverMessageMoveCreature),
        BODY(CONTAINER, GameserverMessageContainer),
        BODY(CLOSECONTAINER, GameserverMessageCloseContainer),
        BODY(CREATEINCONTAINER, GameserverMessageCreateInContainer),
        BODY(CHANGEINCONTAINER, GameserverMessageChangeInContainer),
        BODY(DELETEINCONTAINER, GameserverMessageDeleteInContainer),
        BODY(BOSSTIARY, GameserverMessageBosstiary),
        BODY(FRIENDSYSTEMDATA, GameserverMessageFriendSystemData),
        BODY(SCREENSHOTEVENT, GameserverMessageScreenshotEvent),
        BODY(INSPECTIONLIST, GameserverMessageInspectionList),
        BODY(INSPECTIONSTATE, GameserverMessageInspectionState),
        BODY(SETINVENTORY, GameserverMessageSetInventory),
        BODY(DELETEINVENTORY, GameserverMessageDeleteInventory),
        BODY(NPCOFFER, GameserverMessageNPCOffer),
        BODY(PLAYERGOODS, GameserverMessagePlayerGoods),
        BODY(CLOSENPCTRADE, GameserverMessageCloseNPCTrade),
        BODY(OWNOFFER, GameserverMessageOwnOffer),
        BODY(COUNTEROFFER, GameserverMessageCounterOffer),
        BODY(CLOSETRADE, GameserverMessageCloseTrade),
        BODY(CHARACTER_TRADE_CONFIGURATION, GameserverMessageCharacterTradeConfiguration),
        BODY(TEXTFORREPORT, GameserverMessageTextForReport),
        BODY(AMBIENTE, GameserverMessageAmbientLight),
        BODY(GRAPHICALEFFECTS, GameserverMessageGraphicalEffects),
        BODY(REMOVEGRAPHICALEFFECT, GameserverMessageRemoveGraphicalEffect),
        BODY(SOUNDTRIGGER, GameserverMessageSoundTrigger),
        BODY(EXALTATIONBASEDATA, GameserverMessageExaltationBaseData),
        BODY(EXALTATIONDIALOGREFRESH, GameserverMessageExaltationDialogRefresh),
        BODY(EXALTATIONHISTORY, GameserverMessageExaltationHistory),
        BODY(CLOSEEXALTATIONDIALOG, GameserverMessageCloseExaltationDialog),
        BODY(EXALTATIONRESULT, GameserverMessageExaltationResult),
        BODY(CREATUREUPDATE, GameserverMessageCreatureUpdate),
        BODY(CREATUREHEALTH, GameserverMessageCreatureHealth),
        BODY(CREATURELIGHT, GameserverMessageCreatureLight),
        BODY(CREATUREOUTFIT, GameserverMessageCreatureOutfit),
        BODY(CREATURESPEED, GameserverMessageCreatureSpeed),
        BODY(CREATURESKULL, GameserverMessageCreatureSkull),
        BODY(CREATUREPARTY, GameserverMessageCreatureParty),
        BODY(CREATUREUNPASS, GameserverMessageCreatureUnpass),
        BODY(CREATUREMARKS, GameserverMessageCreatureMarks),
        BODY(DEPOTSEARCHRESULT, GameserverMessageDepotSearchResult),
        BODY(CREATURETYPE, GameserverMessageCreatureType),
        BODY(EDITTEXT, GameserverMessageEditText),
        BODY(EDITLIST, GameserverMessageEditList),
        BODY(SHOWGAMENEWS, GameserverMessageShowGameNews),
        BODY(DEPOTSEARCHDETAILLIST, GameserverMessageDepotSearchDetailList),
        BODY(CLOSEDEPOTSEARCH, GameserverMessageCloseDepotSearch),
        BODY(BLESSINGSDIALOG, GameserverMessageBlessingsDialog),
        BODY(BLESSINGS, GameserverMessageBlessings),
        BODY(SWITCHPRESET, GameserverMessageSwitchPreset),
        BODY(PREMIUMTRIGGER, GameserverMessagePremiumTrigger),
        BODY(PLAYERDATABASIC, GameserverMessagePlayerDataBasic),
        BODY(PLAYERDATACURRENT, GameserverMessagePlayerDataCurrent),
        BODY(PLAYERSKILLS, GameserverMessagePlayerSkills),
        BODY(PLAYERSTATE, GameserverMessagePlayerState),
        BODY(CLEARTARGET, GameserverMessageClearTarget),
        BODY(SPELLDELAY, GameserverMessageSpellDelay),
        BODY(SPELLGROUPDELAY, GameserverMessageSpellGroupDelay),
        BODY(MULTIUSEDELAY, GameserverMessageMultiUseDelay),
        BODY(SETTACTICS, GameserverMessageSetTactics),
        BODY(SETSTOREBUTTONDEEPLINK, GameserverMessageSetStoreButtonDeeplink),
        BODY(RESTINGAREASTATE, GameserverMessageRestingAreaState),
        BODY(TALK, GameserverMessageTalk),
        BODY(CHANNELS, GameserverMessageChannels),
        BODY(OPENCHANNEL, GameserverMessageOpenChannel),
        BODY(PRIVATECHANNEL, GameserverMessagePrivateChannel),
        BODY(EDITGUILDMESSAGE, GameserverMessageEditGuildMessage),
        BODY(XPCHANGED, GameserverMessageXpChanged),
        BODY(OUTFITMEMORIAL, GameserverMessageOutfitMemorial),
        BODY(HIGHSCORES, GameserverMessageHighscores),
        BODY(OPENOWNCHANNEL, GameserverMessageOpenOwnChannel),
        BODY(CLOSECHANNEL, GameserverMessageCloseChannel),
        BODY(MESSAGE, GameserverMessageMessage),
        BODY(SNAPBACK, GameserverMessageSnapBack),
        BODY(WAIT, GameserverMessageWait),
        BODY(UNJUSTIFIEDPOINTS, GameserverMessageUnjustifiedPoints),
        BODY(PvpSITUATIONS, GameserverMessagePvpSituations),
        BODY(BESTIARYTRACKER, GameserverMessageBestiaryTracker),
        BODY(PREY_HUNTING_TASKS_BASE_DATA, GameserverMessagePreyHuntingTaskBaseData),
        BODY(PREY_HUNTING_TASK_DATA, GameserverMessagePreyHuntingTaskData),
        BODY(STOP, GameserverMessageStop),
        BODY(BOSSTRACKING, GameserverMessageBossTracking),
        BODY(TOPFLOOR, GameserverMessageTopFloor),
        BODY(BOTTOMFLOOR, GameserverMessageBottomFloor),
        BODY(UPDATELOOTBAGS, GameserverMessageUpdateLootContainers),
        BODY(PLAYERDATATOURNAMENT, GameserverMessagePlayerDataTournament),
        BODY(CONFIGUREBOSSPODIUM, GameserverMessageConfigureBossPodium),
        BODY(CYCLOPEDIAHOUSEACTIONRESULT, GameserverMessageCyclopediaHouseActionResult),
        BODY(TOURNAMENTINFORMATION, GameserverMessageTournamentInformation),
        BODY(TOURNAMENTLEADERBOARD, GameserverMessageTournamentLeaderboard),
        BODY(CYCLOPEDIASTATICHOUSEDATA, GameserverMessageCyclopediaStaticHouseData),
        BODY(CYCLOPEDIACURRENTHOUSEDATA, GameserverMessageCyclopediaCurrentHouseData),
        BODY(OUTFIT, GameserverMessageOutfit),
        BODY(EXIVASUPPRESSED, GameserverMessageExivaSuppressed),
        BODY(UPDATEEXIVAOPTIONS, GameserverMessageUpdateExivaOptions),
        BODY(TRANSACTIONDETAILS, GameserverMessageTransactionDetails),
        BODY(IMPACTTRACKING, GameserverMessageImpactTracking),
        BODY(MARKETSTATISTICS, GameserverMessageMarketStatistics),
        BODY(ITEMWASTED, GameserverMessageItemWasted),
        BODY(ITEMLOOTED, GameserverMessageItemLooted),
        BODY(TRACK_QUESTFLAGS, GameserverMessageTrackQuestflags),
        BODY(KILLTRACKING, GameserverMessageKillTracking),
        BODY(BUDDYDATA, GameserverMessageBuddyData),
        BODY(BUDDYSTATUSCHANGE, GameserverMessageBuddyStatusChange),
        BODY(BUDDYGROUPDATA, GameserverMessageBuddyGroupData),
        BODY(MONSTERCYCLOPEDIA, GameserverMessageMonsterCyclopedia),
        BODY(MONSTERCYCLOPEDIA_MONSTERS, GameserverMessageMonsterCyclopediaMonsters),
        BODY(MONSTERCYCLOPEDIA_RACE, GameserverMessageMonsterCyclopediaRace),
        BODY(MONSTERCYCLOPEDIA_BONUSEFFECTS, GameserverMessageMonsterCyclopediaBonusEffects),
        BODY(MONSTERCYCLOPEDIA_NEWDETAILS, GameserverMessageMonsterCyclopediaNewDetails),
        BODY(CYCLOPEDIACHARACTERINFO, GameserverMessageCyclopediaCharacterInfo),
        BODY(HIRELING_NAMECHANGE, GameserverMessageHirelingNameChange),
        BODY(TUTORIALHINT, GameserverMessageTutorialHint),
        BODY(CYCLOPEDIAMAPDATA, GameserverMessageCyclopediaMapData),
        BODY(AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE, GameserverMessageDailyRewardCollectionState),
        BODY(CREDITBALANCE, GameserverMessageCreditBalance),
        BODY(STOREERROR, GameserverMessageStoreError),
        BODY(REQUESTPURCHASEDATA, GameserverMessageRequestPurchaseData),
        BODY(OPENREWARDWALL, GameserverMessageOpenRewardWall),
        BODY(CLOSEREWARDWALL, GameserverMessageCloseRewardWall),
        BODY(DAILYREWARDBASIC, GameserverMessageDailyRewardBasic),
        BODY(DAILYREWARDHISTORY, GameserverMessageDailyRewardHistory),
        BODY(BOSSTIARYHIGHLIGHT, GameserverMessageBosstiaryHighlight),
        BODY(PREYTIMELEFT, GameserverMessagePreyTimeLeft),
        BODY(PREYDATA, GameserverMessagePreyData),
        BODY(PREYPRICES, GameserverMessagePreyPrices),
        BODY(OFFERDESCRIPTION, GameserverMessageOfferDescription),
        BODY(IMBUINGDIALOGREFRESH, GameserverMessageImbuingDialogRefresh),
        BODY(CLOSEIMBUINGDIALOG, GameserverMessageCloseImbuingDialog),
        BODY(SHOWRESULTDIALOG, GameserverMessageShowMessageDialog),
        BODY(RESOURCEBALANCE, GameserverMessageResourceBalance),
        BODY(MAROKTIME, GameserverMessageMarokTime),
        BODY(QUESTLOG, GameserverMessageQuestLog),
        BODY(QUESTLINE, GameserverMessageQuestLine),
        BODY(UPDATINGSHOPBALANCE, GameserverMessageUpdatingShopBalance),
        BODY(CHANNELEVENT, GameserverMessageChannelEvent),
        BODY(OBJECTINFO, GameserverMessageObjectInfo),
        BODY(PLAYERINVENTORY, GameserverMessagePlayerInventory),
        BODY(MARKETENTER, GameserverMessageMarketEnter),
        BODY(MARKETLEAVE, GameserverMessageMarketLeave),
        BODY(MARKETDETAIL, GameserverMessageMarketDetail),
        BODY(MARKETBROWSE, GameserverMessageMarketBrowse),
        BODY(SHOWMODALDIALOG, GameserverMessageShowModalDialog),
        BODY(STORECATEGORIES, GameserverMessageStoreCategories),
        BODY(STOREOFFERS, GameserverMessageStoreOffers),
        BODY(TRANSACTIONHISTORY, GameserverMessageTransactionHistory),
        BODY(STORESUCCESS, GameserverMessageStoreSuccess),
    };
    return rows;
}

#undef BODY

// GetTypeName gives the package in dotted form with no leading dot, so GameserverMessagePing
// becomes marok.protobuf.protocol.GameserverMessagePing. The prefix must follow the schema's
// package if that is ever renamed.
std::string qualified(const char* className)
{
    return std::string("marok.protobuf.protocol.") + className;
}

// Writes a base-128 varint, lowest seven bits first, with the high bit set on every byte but the
// last. For 300 the loop writes ac and shifts the value down to 2, then the last step writes 02. A
// 64-bit value takes at most ten bytes.
void appendVarint(std::string& bytes, uint64_t value)
{
    while (value >= 0x80) {
        // The cast keeps only the low eight bits, so the seven payload bits need no mask of their
        // own; the higher bits stay in value for the next round.
        bytes.push_back(static_cast<char>(value | 0x80));
        value >>= 7;
    }
    // Runs for zero as well, which therefore takes one 00 byte and not an empty string.
    bytes.push_back(static_cast<char>(value));
}

// An envelope of this type whose extension of the same number holds an empty body.
std::string envelopeWithEmptyBody(int number)
{
    // Written by hand so that the parser is tested against bytes that the generated serializer did
    // not produce. For number 200 the result is 08 c8 01 c2 0c 00: type field, its value, the
    // extension's tag and a length of zero.
    std::string bytes;
    // A tag is the field number shifted left by three, plus the wire type. This is field 1 with
    // wire type 0, a varint, which the envelope reads as its type.
    appendVarint(bytes, 1u << 3);
    appendVarint(bytes, static_cast<uint64_t>(number));
    // The shift binds tighter than the bitwise or, so this is (number << 3) | 2, where wire type 2
    // announces a length-prefixed body. For 200 that is 1602, written as c2 0c. The type field has
    // to come first, because the round trip below compares bytes and the serializer writes fields
    // in ascending order.
    appendVarint(bytes, static_cast<uint64_t>(number) << 3 | 2);
    // The length of the empty body. It is pushed as a character because appending the literal "\0"
    // as a C string would add nothing.
    bytes.push_back('\0');
    return bytes;
}

}  // namespace

// Keyframe markers (1, 2) and the unknown-opcode value (0) have no body class; every other
// type value has exactly one row.
TEST(ProtobufServerOpcodeWalk, EveryTypeValueHasOneBodyRow)
{
    // Counts rows per type value, so a duplicate shows up as 2 where a set of types would swallow
    // it.
    std::map<int, int> rowsPerType;
    for (const TBodyRow& row : bodyTable())
        ++rowsPerType[row.type];

    // Probes numbers because the enumeration has gaps. A type value of 1000 or above would lie
    // outside this scan and would need a higher bound.
    for (int number = 0; number < 1000; ++number) {
        if (!GAMESERVER_MESSAGE_TYPE_IsValid(number))
            continue;
        // Relies on the values without a body lying at the bottom of the enumeration, up to and
        // including the keyframe end marker. A bodiless type added higher up would be expected to
        // have a row.
        const int expected = number <= GAMESERVER_MESSAGE_TYPE_KEYFRAMEEND ? 0 : 1;
        // The map's index operator inserts a zero for a type that was never counted, so a missing
        // row reads 0 against an expected 1 and a duplicate reads 2. The check is not fatal, so
        // one run lists all the types that are off.
        EXPECT_EQ(rowsPerType[number], expected) << GAMESERVER_MESSAGE_TYPE_Name(number);
    }
    // Catches what the scan cannot: a type value and its row removed together would still agree
    // with each other, but the total would drop.
    EXPECT_EQ(bodyTable().size(), 181u);
}

// Goes through the table twice over: first the generated identifiers are compared with the row,
// then an envelope is parsed from handmade bytes, inspected and written back. The first half shows
// that number, type and class belong together, the second that the parser really resolves the
// number to that body.
TEST(ProtobufServerOpcodeWalk, ExtensionOfEachTypeCarriesTheBodyOfThatName)
{
    for (const TBodyRow& row : bodyTable()) {
        // The rows share the same assertion lines, so without the type name in the trace a failure
        // would not say which row it came from.
        SCOPED_TRACE(GAMESERVER_MESSAGE_TYPE_Name(row.type));
        // The type number doubles as the extension number; envelopeWithEmptyBody depends on this,
        // as it takes one number for both. The cast makes both sides plain integers.
        EXPECT_EQ(row.extensionNumber, static_cast<int>(row.type));
        EXPECT_EQ(row.prototype->GetTypeName(), qualified(row.className));

        const std::string wire = envelopeWithEmptyBody(row.type);
        GameserverMessage envelope;
        // Fatal, since the checks below say nothing about an envelope that did not parse; it also
        // ends the test for the remaining rows. ParseFromString fails on a missing required field
        // too, so a body class must be valid while empty.
        ASSERT_TRUE(envelope.ParseFromString(wire));
        EXPECT_EQ(envelope.type(), row.type);
        // An empty body still counts as present: the tag with a length of zero sets the extension.
        // This has to hold for the next check to mean anything, as an unset extension would answer
        // with its default instance.
        EXPECT_TRUE(row.isSetIn(envelope));
        EXPECT_EQ(row.bodyIn(envelope).GetTypeName(), qualified(row.className));
        // An unknown type value or extension would be kept here as raw bytes and could still be
        // written back unchanged. The byte comparison below proves recognition only together with
        // this line.
        EXPECT_TRUE(envelope.unknown_fields().empty());
        // Requires the same bytes back, so the empty body must not be dropped and the type must be
        // written ahead of the extension.
        EXPECT_EQ(envelope.SerializeAsString(), wire);
    }
}
