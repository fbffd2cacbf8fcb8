#include "clientmessagesheaders.h"

#include "protobuf/common/wirebytes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace marok::protobuf::protocol;
using marok::test::toHex;
using marok::test::wireBytes;

namespace {

struct TClientBody
{
    GAMECLIENT_MESSAGE_TYPE type;
    const char* typeName;
    int extensionNumber;
    // Creates the body through the envelope's extension accessor and returns the name
    // of the type it created.
    std::string (*createdBodyType)(GameclientMessage& envelope);
    // Whether the envelope reports the body as present.
    bool (*hasBody)(const GameclientMessage& envelope);
};

template <typename TBody>
std::string createdBodyType(GameclientMessage& envelope)
{
    return envelope.MutableExtension(TBody::extension)->GetTypeName();
}

template <typename TBody>
bool hasBody(const GameclientMessage& envelope)
{
    return envelope.HasExtension(TBody::extension);
}

#define BODY(Suffix, Name)                                                                                             \
    TClientBody                                                                                                        \
    {                                                                                                                  \
        GAMECLIENT_MESSAGE_TYPE_##Suffix, "marok.protobuf.protocol.GameclientMessage" #Name,                           \
            GameclientMessage##Name::extension.number(), &createdBodyType<GameclientMessage##Name>,                    \
            &hasBody<GameclientMessage##Name>                                                                          \
    }

// The client half of the numbering table: type value, body type and extension.
const TClientBody clientBodies[] = {
    BODY(LOGIN, Login),
    BODY(SECONDARYLOGIN, SecondaryLogin),
    BODY(ENTERWORLD, EnterWorld),
    BODY(QUITGAME, QuitGame),
    BODY(CONNECTION_PINGBACK, ConnectionPingBack),
    BODY(PING, Ping),
    BODY(PINGBACK, PingBack),
    BODY(STASHACTION, StashAction),
    BODY(DEPOTSEARCHRETRIEVE, DepotSearchRetrieve),
    BODY(TRACKBESTIARYRACE, TrackBestiaryRace),
    BODY(PARTYHUNTANALYSER, PartyHuntAnalyser),
    BODY(TEAMFINDERASSEMBLETEAM, TeamFinderAssembleTeam),
    BODY(TEAMFINDERJOINTEAM, TeamFinderJoinTeam),
    BODY(TRACKIMBUEMENTS, TrackImbuements),
    BODY(REQUESTSKILLGRID, RequestSkillGrid),
    BODY(APPLYSKILLGRID, ApplySkillGrid),
    BODY(GOPATH, GoPath),
    BODY(GONORTH, GoNorth),
    BODY(GOEAST, GoEast),
    BODY(GOSOUTH, GoSouth),
    BODY(GOWEST, GoWest),
    BODY(STOP, Stop),
    BODY(GONORTHEAST, GoNorthEast),
    BODY(GOSOUTHEAST, GoSouthEast),
    BODY(GOSOUTHWEST, GoSouthWest),
    BODY(GONORTHWEST, GoNorthWest),
    BODY(ROTATENORTH, RotateNorth),
    BODY(ROTATEEAST, RotateEast),
    BODY(ROTATESOUTH, RotateSouth),
    BODY(ROTATEWEST, RotateWest),
    BODY(TELEPORT, Teleport),
    BODY(CHARACTERTRADECONFIGURATIONACTION, CharacterTradeConfigurationAction),
    BODY(EQUIPOBJECT, EquipObject),
    BODY(MOVEOBJECT, MoveObject),
    BODY(LOOKNPCTRADE, LookNPCTrade),
    BODY(BUYOBJECT, BuyObject),
    BODY(SELLOBJECT, SellObject),
    BODY(CLOSENPCTRADE, CloseNPCTrade),
    BODY(TRADEOBJECT, TradeObject),
    BODY(LOOKTRADE, LookTrade),
    BODY(ACCEPTTRADE, AcceptTrade),
    BODY(REJECTTRADE, RejectTrade),
    BODY(FRIENDSYSTEMACTION, FriendSystemAction),
    BODY(USEOBJECT, UseObject),
    BODY(USETWOOBJECTS, UseTwoObjects),
    BODY(USEONCREATURE, UseOnCreature),
    BODY(TURNOBJECT, TurnObject),
    BODY(CONFIGURE_SHOW_OFF_SOCKET, ConfigureShowOffSocket),
    BODY(CLOSECONTAINER, CloseContainer),
    BODY(UPCONTAINER, UpContainer),
    BODY(EDITTEXT, EditText),
    BODY(EDITLIST, EditList),
    BODY(TOGGLEWRAPSTATE, ToggleWrapState),
    BODY(LOOK, Look),
    BODY(LOOKATCREATURE, LookAtCreature),
    BODY(JOINAGGRESSION, JoinAggression),
    BODY(QUICKLOOT, QuickLoot),
    BODY(LOOTCONTAINER, LootContainer),
    BODY(QUICKLOOTBLACKWHITELIST, QuickLootBlackWhitelist),
    BODY(OPENDEPOTSEARCH, OpenDepotSearch),
    BODY(CLOSEDEPOTSEARCH, CloseDepotSearch),
    BODY(DEPOTSEARCHTYPET, DepotSearchType),
    BODY(OPENPARENTCONTAINER, OpenParentContainer),
    BODY(TALK, Talk),
    BODY(GETCHANNELS, GetChannels),
    BODY(JOINCHANNEL, JoinChannel),
    BODY(LEAVECHANNEL, LeaveChannel),
    BODY(PRIVATECHANNEL, PrivateChannel),
    BODY(GUILDMESSAGE, GuildMessage),
    BODY(EDITGUILDMESSAGE, EditGuildMessage),
    BODY(GETTEXTFORREPORT, GetTextForReport),
    BODY(CLOSENPCCHANNEL, CloseNPCChannel),
    BODY(SETBOSSCONFIGURATION, SetBossConfiguration),
    BODY(SETTACTICS, SetTactics),
    BODY(ATTACK, Attack),
    BODY(FOLLOW, Follow),
    BODY(INVITETOPARTY, InviteToParty),
    BODY(JOINPARTY, JoinParty),
    BODY(REVOKEINVITATION, RevokeInvitation),
    BODY(PASSLEADERSHIP, PassLeadership),
    BODY(LEAVEPARTY, LeaveParty),
    BODY(SHAREEXPERIENCE, ShareExperience),
    BODY(DISBANDPARTY, DisbandParty),
    BODY(OPENCHANNEL, OpenChannel),
    BODY(INVITETOCHANNEL, InviteToChannel),
    BODY(EXCLUDEFROMCHANNEL, ExcludeFromChannel),
    BODY(CYCLOPEDIAHOUSEACTION, CyclopediaHouseAction),
    BODY(OPENBOSSTIARY, OpenBosstiary),
    BODY(OPENBOSSSLOTS, OpenBossSlots),
    BODY(EDITBOSSSLOT, EditBossSlot),
    BODY(HIGHSCORES, Highscores),
    BODY(PREYHUNTINGTASKACTION, PreyHuntingTaskAction),
    BODY(CANCEL, Cancel),
    BODY(EXALTATIONACTION, ExaltationAction),
    BODY(OPENEXALTATIONHISTORY, OpenExaltationHistory),
    BODY(CLAIMTOURNAMENTREWARD, ClaimTournamentReward),
    BODY(TOURNAMENTINFORMATION, TournamentInformation),
    BODY(SUBSCRIBETOUPDATES, SubscribeToUpdates),
    BODY(TOURNAMENTLEADERBOARD, TournamentLeaderboard),
    BODY(TOURNAMENTTICKETACTION, TournamentTicketAction),
    BODY(GETTRANSACTIONDETAILS, GetTransactionDetails),
    BODY(SETEXIVAOPTIONS, UpdateExivaOptions),
    BODY(BROWSEFIELD, BrowseField),
    BODY(SEEKINCONTAINER, SeekInContainer),
    BODY(INSPECTOBJECT, InspectObject),
    BODY(INSPECTPLAYER, InspectPlayer),
    BODY(BLESSINGSDIALOG, BlessingsDialog),
    BODY(TRACKQUESTFLAGS, TrackQuestflags),
    BODY(MARKETSTATISTICS, MarketStatistics),
    BODY(GETOUTFIT, GetOutfit),
    BODY(SETOUTFIT, SetOutfit),
    BODY(MOUNT, Mount),
    BODY(APPLYIMBUEMENT, ApplyImbuement),
    BODY(APPLYCLEARINGCHARM, ApplyClearingCharm),
    BODY(CLOSEIMBUINGDIALOG, CloseImbuingDialog),
    BODY(OPENREWARDWALL, OpenRewardWall),
    BODY(DAILYREWARDHISTORY, DailyRewardHistory),
    BODY(COLLECTDAILYREWARD, CollectDailyReward),
    BODY(CYLOPEDIAMAPACTION, CyclopediaMapAction),
    BODY(ADDBUDDY, AddBuddy),
    BODY(REMOVEBUDDY, RemoveBuddy),
    BODY(EDITBUDDY, EditBuddy),
    BODY(BUDDYGROUP, BuddyGroup),
    BODY(MARKGAMENEWSASREAD, MarkGameNewsAsRead),
    BODY(OPENMONSTERCYCLOPEDIA, OpenMonsterCyclopedia),
    BODY(OPENMONSTERCYCLOPEDIAMONSTERS, OpenMonsterCyclopediaMonsters),
    BODY(OPENMONSTERCYCLOPEDIARACE, OpenMonsterCyclopediaRace),
    BODY(MONSTERBONUSEFFECTACTION, MonsterBonusEffectAction),
    BODY(OPENCYCLOPEDIACHARACTERINFO, OpenCyclopediaCharacterInfo),
    BODY(BUGREPORT, BugReport),
    BODY(THANKYOU, ThankYou),
    BODY(GETOFFERDESCRIPTION, GetOfferDescription),
    BODY(STOREEVENT, StoreEvent),
    BODY(PREYACTION, PreyAction),
    BODY(SETHIRELINGNAME, SetHirelingName),
    BODY(REQUESTRESOURCEBALANCE, RequestResourceBalance),
    BODY(GREET, Greet),
    BODY(TRANSFERCURRENCY, TransferCurrency),
    BODY(GETQUESTLOG, GetQuestLog),
    BODY(GETQUESTLINE, GetQuestLine),
    BODY(RULEVIOLATIONREPORT, RuleViolationReport),
    BODY(GETOBJECTINFO, GetObjectInfo),
    BODY(MARKETLEAVE, MarketLeave),
    BODY(MARKETBROWSE, MarketBrowse),
    BODY(MARKETCREATE, MarketCreate),
    BODY(MARKETCANCEL, MarketCancel),
    BODY(MARKETACCEPT, MarketAccept),
    BODY(ANSWERMODALDIALOG, AnswerModalDialog),
    BODY(REQUESTSTORECATEGORIES, RequestStoreCategories),
    BODY(REQUESTSTOREOFFERS, RequestStoreOffers),
    BODY(BUYSTOREOFFER, BuyStoreOffer),
    BODY(OPENTRANSACTIONHISTORY, OpenTransactionHistory),
    BODY(GETTRANSACTIONHISTORY, GetTransactionHistory),
    BODY(GATHER_ALL, GatherAll),
};

#undef BODY

// Protobuf's base-128 varint, written out here so the expected bytes do not come from
// the library under test.
std::string varint(uint32_t value)
{
    std::string bytes;
    while (value >= 0x80) {
        bytes.push_back(static_cast<char>(value | 0x80));
        value >>= 7;
    }
    bytes.push_back(static_cast<char>(value));
    return bytes;
}

}  // namespace

// Each type value has its body under the extension of the same number, and that body is
// the type the table names; an envelope with an empty body is the type, then the body's
// length-delimited tag with length 0.
TEST(ProtobufClientMessages, EveryOpcodeCarriesItsBodyUnderItsOwnNumber)
{
    for (const TClientBody& body : clientBodies) {
        SCOPED_TRACE(body.typeName);
        const int number = static_cast<int>(body.type);
        EXPECT_EQ(body.extensionNumber, number);

        GameclientMessage envelope;
        envelope.set_type(body.type);
        EXPECT_FALSE(body.hasBody(envelope));
        EXPECT_EQ(body.createdBodyType(envelope), body.typeName);
        EXPECT_TRUE(body.hasBody(envelope));

        const std::string expected = std::string("\x08", 1) + varint(static_cast<uint32_t>(number))
            + varint(static_cast<uint32_t>(number) << 3 | 2) + std::string(1, '\0');
        EXPECT_EQ(toHex(envelope.SerializeAsString()), toHex(expected));

        GameclientMessage parsed;
        ASSERT_TRUE(parsed.ParseFromString(expected));
        EXPECT_TRUE(body.hasBody(parsed));
        EXPECT_TRUE(parsed.unknown_fields().empty());
    }
}

// The table holds every client type value but UNKNOWN exactly once, so the walk above
// leaves no opcode out.
TEST(ProtobufClientMessages, WalkCoversEveryClientTypeValue)
{
    std::set<int> walked;
    for (const TClientBody& body : clientBodies)
        EXPECT_TRUE(walked.insert(static_cast<int>(body.type)).second) << body.typeName;

    std::set<int> valid;
    for (int number = 1; number < 1000; ++number) {
        if (GAMECLIENT_MESSAGE_TYPE_IsValid(number))
            valid.insert(number);
    }
    EXPECT_EQ(walked, valid);
}

// The tag of a body is one byte up to number 15 and two bytes above; the metadata at
// 1000 follows the body.
TEST(ProtobufClientMessages, EnvelopeTagBytesAtTheWidthBoundaries)
{
    struct Case
    {
        const char* name;
        GameclientMessage envelope;
        const char* bytes;
    };
    Case cases[4];
    cases[0].name = "login, one-byte tag";
    cases[0].envelope.set_type(GAMECLIENT_MESSAGE_TYPE_LOGIN);
    cases[0].envelope.MutableExtension(GameclientMessageLogin::extension);
    cases[0].bytes = "08 0A 52 00";
    cases[1].name = "enter world, last one-byte tag";
    cases[1].envelope.set_type(GAMECLIENT_MESSAGE_TYPE_ENTERWORLD);
    cases[1].envelope.MutableExtension(GameclientMessageEnterWorld::extension);
    cases[1].bytes = "08 0F 7A 00";
    cases[2].name = "quit, first two-byte tag";
    cases[2].envelope.set_type(GAMECLIENT_MESSAGE_TYPE_QUITGAME);
    cases[2].envelope.MutableExtension(GameclientMessageQuitGame::extension);
    cases[2].bytes = "08 14 A2 01 00";
    cases[3].name = "gather all with metadata, two-byte type";
    cases[3].envelope.set_type(GAMECLIENT_MESSAGE_TYPE_GATHER_ALL);
    cases[3].envelope.MutableExtension(GameclientMessageGatherAll::extension);
    cases[3].envelope.mutable_meta_data()->set_timestamp(1);
    cases[3].bytes = "08 FF 01 FA 0F 00 C2 3E 02 08 01";

    for (const Case& c : cases)
        EXPECT_EQ(toHex(c.envelope.SerializeAsString()), toHex(wireBytes(c.bytes))) << c.name;
}

// A whole envelope with a body that has fields: the body's bytes sit inside the
// extension's length.
TEST(ProtobufClientMessages, TalkEnvelopeGoldenBytes)
{
    GameclientMessage envelope;
    envelope.set_type(GAMECLIENT_MESSAGE_TYPE_TALK);
    GameclientMessageTalk* talk = envelope.MutableExtension(GameclientMessageTalk::extension);
    talk->set_mode(CHATMESSAGE_MODE_SAY);
    talk->set_text("hi");

    const std::string expected = wireBytes("08 96 01 B2 09 06 08 01 22 02 68 69");
    EXPECT_EQ(toHex(envelope.SerializeAsString()), toHex(expected));

    GameclientMessage parsed;
    ASSERT_TRUE(parsed.ParseFromString(expected));
    EXPECT_EQ(parsed.GetExtension(GameclientMessageTalk::extension).text(), "hi");
    EXPECT_FALSE(parsed.GetExtension(GameclientMessageTalk::extension).has_channel_id());
}
