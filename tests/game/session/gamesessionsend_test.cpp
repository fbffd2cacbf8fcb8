// Which client messages leave a session, and through which queue slot: every sender signal of
// the session's handlers, emitted once, checked where the queue hands the message on.
#include "wiredsession.h"

#include "clientmessagebytes.h"

#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "container/containerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exivaoptions/exivaoptionsprotocolmessagehandler.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "game/gatherallprotocolmessagehandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "main/casenames.h"
#include "main/qtprinters.h"
#include "market/marketprotocolmessagehandler.h"
#include "news/newsprotocolmessagehandler.h"
#include "prey/preyprotocolmessagehandler.h"
#include "protobuf/protocol/envelopes.pb.h"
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
#include "protocol/clientbodywriter.h"
#include "protocol/protobufclientmessagetranslator.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolwriter.h"
#include "questlog/questlogprotocolmessagehandler.h"
#include "quickloot/quicklootprotocolmessagehandler.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "shared/io/iodevicewriter.h"
#include "skillwheel/skillwheelprotocolmessagehandler.h"
#include "store/storeprotocolmessagehandler.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QMetaMethod>
#include <QSet>

#include <map>

#include <functional>
#include <string>
#include <vector>

using marok::test::TGameSessionServices;
using marok::test::TWiredSession;
namespace pb = marok::protobuf::protocol;

namespace {

// One row drives the two parameterised tests and the table tests below: it knows how to emit one
// signal and what the queue must hand on for it. MAROK_SENDER derives the number, the class name
// and the emitted message from the same Message token, so these three cannot drift apart within a
// row.
struct TSender
{
    // The getter and the signal joined by an underscore, such as
    // getPlayerProtocolMessageHandler_sendGoNorth. The getter has to be part of it because signal
    // names repeat: sendMoveObject comes from three getters and sendInspectObject from four, and
    // gtest wants distinct names within a suite, made of letters, digits and underscores.
    std::string name;
    // Asks the session for the handler at the moment of the emission, so a row holds no session
    // and the table can be built before one exists. The result of the getter is used without a
    // null check: whatever a row names must exist in a live session and in a playback alike. The
    // message it sends is default-constructed.
    std::function<void(TWiredSession&)> emitOnce;
    // The schema's number of the message, and its class name as the queue's slot takes it.
    int type = 0;
    // The bare class name, without a namespace: the token Look gives GameclientMessageLook. The
    // live test puts the protobuf package in front of it, and the coverage test cuts the slots'
    // parameter types down to the same form, so the three spellings have to stay in step.
    std::string messageClass;
    // The player handler's movement signals reach the queue in every kind of session.
    bool movement = false;
};
// Makes failures show the row's name. A parameter type without a printer is dumped by gtest as raw
// bytes, which for strings and a std::function would not tell which row failed.
MAROK_PRINT_CASE_AS(TSender, testCase.name)

#define MAROK_SENDER(Getter, Signal, Message, Movement)                                                                         \
    TSender                                                                                                                     \
    {                                                                                                                           \
#Getter "_" #Signal,                                                                                                    \
            [](TWiredSession                                                                                                    \
               & session) { Q_EMIT session.Getter()->Signal(pb::GameclientMessage##Message()); },                               \
                                                                                               pb::GameclientMessage##Message:: \
                                                                                                   kExtensionFieldNumber,       \
                                                                                               "GameclientMessage" #Message,    \
                                                                                               Movement                         \
    }
#define MAROK_MOVE(Signal, Message) MAROK_SENDER(getPlayerProtocolMessageHandler, Signal, Message, true)
#define MAROK_SEND(Getter, Signal, Message) MAROK_SENDER(Getter, Signal, Message, false)

// Every sender signal a session connects to its queue, in the order of the connections.
std::vector<TSender> senders()
{
    // The message often follows the signal's name but need not: sendGetChanneList carries
    // GetChannels and sendSetExivaOptions carries UpdateExivaOptions. A new sender needs a row
    // here. The coverage test notices a forgotten one when its slot has no other sender; a further
    // sender of a slot already in the table shows just in the counts of
    // SlotsWithSeveralSendersTakeEachOnce, and there for the messages it lists.
    return {
        MAROK_MOVE(sendGoNorth, GoNorth),
        MAROK_MOVE(sendGoEast, GoEast),
        MAROK_MOVE(sendGoSouth, GoSouth),
        MAROK_MOVE(sendGoWest, GoWest),
        MAROK_MOVE(sendStop, Stop),
        MAROK_MOVE(sendCancel, Cancel),
        MAROK_MOVE(sendGoNorthEast, GoNorthEast),
        MAROK_MOVE(sendGoSouthEast, GoSouthEast),
        MAROK_MOVE(sendGoSouthWest, GoSouthWest),
        MAROK_MOVE(sendGoNorthWest, GoNorthWest),
        MAROK_MOVE(sendGoPath, GoPath),
        MAROK_MOVE(sendRotateNorth, RotateNorth),
        MAROK_MOVE(sendRotateEast, RotateEast),
        MAROK_MOVE(sendRotateSouth, RotateSouth),
        MAROK_MOVE(sendRotateWest, RotateWest),
        MAROK_SEND(getContainerProtocolMessageHandler, sendCloseContainerMessage, CloseContainer),
        MAROK_SEND(getContainerProtocolMessageHandler, sendUpContainerMessage, UpContainer),
        MAROK_SEND(getContainerProtocolMessageHandler, sendSeekInContainerMessage, SeekInContainer),
        MAROK_SEND(getContainerProtocolMessageHandler, sendGetObjectInfoMessage, GetObjectInfo),
        MAROK_SEND(getGenericGameActionHandler, sendToggleWrapState, ToggleWrapState),
        MAROK_SEND(getGenericGameActionHandler, sendTurnObject, TurnObject),
        MAROK_SEND(getGenericGameActionHandler, sendConfigureShowOffSocket, ConfigureShowOffSocket),
        MAROK_SEND(getGenericGameActionHandler, sendUseObject, UseObject),
        MAROK_SEND(getGenericGameActionHandler, sendLook, Look),
        MAROK_SEND(getGenericGameActionHandler, sendBrowseField, BrowseField),
        MAROK_SEND(getGenericGameActionHandler, sendMoveObject, MoveObject),
        MAROK_SEND(getGenericGameActionHandler, sendQuitGame, QuitGame),
        MAROK_SEND(getGenericGameActionHandler, sendThankYou, ThankYou),
        MAROK_SEND(getGenericGameActionHandler, sendRequestResourceBalance, RequestResourceBalance),
        MAROK_SEND(getGenericGameActionHandler, sendTeleport, Teleport),
        MAROK_SEND(creaturesActions, sendAttack, Attack),
        MAROK_SEND(creaturesActions, sendFollow, Follow),
        MAROK_SEND(creaturesActions, sendLookAtCreature, LookAtCreature),
        MAROK_SEND(creaturesActions, sendInspectPlayer, InspectPlayer),
        MAROK_SEND(creaturesActions, sendInviteToParty, InviteToParty),
        MAROK_SEND(creaturesActions, sendJoinParty, JoinParty),
        MAROK_SEND(creaturesActions, sendRevokeInvitation, RevokeInvitation),
        MAROK_SEND(creaturesActions, sendPassLeadership, PassLeadership),
        MAROK_SEND(creaturesActions, sendLeaveParty, LeaveParty),
        MAROK_SEND(creaturesActions, sendShareExperience, ShareExperience),
        MAROK_SEND(creaturesActions, sendJoinAggression, JoinAggression),
        MAROK_SEND(creaturesActions, sendGreet, Greet),
        MAROK_SEND(playerActions, sendMount, Mount),
        MAROK_SEND(playerActions, sendGetOutfit, GetOutfit),
        MAROK_SEND(playerActions, sendSetOutfit, SetOutfit),
        MAROK_SEND(playerActions, sendSetBossConfiguration, SetBossConfiguration),
        MAROK_SEND(playerActions, sendInspectPlayer, InspectPlayer),
        MAROK_SEND(playerActions, sendSetHirelingName, SetHirelingName),
        MAROK_SEND(containerActions, sendMoveObject, MoveObject),
        MAROK_SEND(containerActions, sendEquipObject, EquipObject),
        MAROK_SEND(containerActions, sendStashAction, StashAction),
        MAROK_SEND(containerActions, sendOpenDepotSearch, OpenDepotSearch),
        MAROK_SEND(containerActions, sendCloseDepotSearch, CloseDepotSearch),
        MAROK_SEND(containerActions, sendDepotSearchType, DepotSearchType),
        MAROK_SEND(containerActions, sendOpenParentContainer, OpenParentContainer),
        MAROK_SEND(containerActions, sendDepotSearchRetrieve, DepotSearchRetrieve),
        MAROK_SEND(worldMapActions, sendMoveObject, MoveObject),
        MAROK_SEND(useWithActions, sendUseTwoObjects, UseTwoObjects),
        MAROK_SEND(useWithActions, sendUseOnCreature, UseOnCreature),
        MAROK_SEND(playerActions, sendSetTactics, SetTactics),
        MAROK_SEND(chatActions, sendGetChanneList, GetChannels),
        MAROK_SEND(chatActions, sendJoinChannel, JoinChannel),
        MAROK_SEND(chatActions, sendOpenChannel, OpenChannel),
        MAROK_SEND(chatActions, sendPrivateChannel, PrivateChannel),
        MAROK_SEND(chatActions, sendCloseNPCChannel, CloseNPCChannel),
        MAROK_SEND(chatActions, sendLeaveChannel, LeaveChannel),
        MAROK_SEND(chatActions, sendInviteToChannel, InviteToChannel),
        MAROK_SEND(chatActions, sendExcludeFromChannel, ExcludeFromChannel),
        MAROK_SEND(chatActions, sendGuildMessage, GuildMessage),
        MAROK_SEND(chatActions, sendTalkMessage, Talk),
        MAROK_SEND(chatActions, sendSubscribeToUpdatesMessage, SubscribeToUpdates),
        MAROK_SEND(getMarketProtocolMessageHandler, sendMarketLeave, MarketLeave),
        MAROK_SEND(getMarketProtocolMessageHandler, sendMarketBrowse, MarketBrowse),
        MAROK_SEND(getMarketProtocolMessageHandler, sendMarketCancel, MarketCancel),
        MAROK_SEND(getMarketProtocolMessageHandler, sendMarketAccept, MarketAccept),
        MAROK_SEND(getMarketProtocolMessageHandler, sendMarketCreate, MarketCreate),
        MAROK_SEND(getNPCTradeProtocolMessageHandler, sendCloseNPCTrade, CloseNPCTrade),
        MAROK_SEND(getNPCTradeProtocolMessageHandler, sendLookNPCTrade, LookNPCTrade),
        MAROK_SEND(getNPCTradeProtocolMessageHandler, sendInspectObject, InspectObject),
        MAROK_SEND(getNPCTradeProtocolMessageHandler, sendBuyObject, BuyObject),
        MAROK_SEND(getNPCTradeProtocolMessageHandler, sendSellObject, SellObject),
        MAROK_SEND(getPlayerTradeProtocolMessageHandler, sendAcceptTrade, AcceptTrade),
        MAROK_SEND(getPlayerTradeProtocolMessageHandler, sendRejectTrade, RejectTrade),
        MAROK_SEND(getPlayerTradeProtocolMessageHandler, sendLookTrade, LookTrade),
        MAROK_SEND(getPlayerTradeProtocolMessageHandler, sendInspectObject, InspectObject),
        MAROK_SEND(playerTradeActions, sendTradeObject, TradeObject),
        MAROK_SEND(vipActions, sendAddBuddy, AddBuddy),
        MAROK_SEND(vipActions, sendRemoveBuddy, RemoveBuddy),
        MAROK_SEND(vipActions, sendEditBuddy, EditBuddy),
        MAROK_SEND(vipActions, sendBuddyGroup, BuddyGroup),
        MAROK_SEND(getQuestLogProtocolMessageHandler, sendGetQuestLog, GetQuestLog),
        MAROK_SEND(getQuestLogProtocolMessageHandler, sendGetQuestLine, GetQuestLine),
        MAROK_SEND(getQuestLogProtocolMessageHandler, sendTrackQuestflags, TrackQuestflags),
        MAROK_SEND(questLogActions, sendTrackQuestflags, TrackQuestflags),
        MAROK_SEND(getServerModalDialogProtocolMessageHandler, sendAnswerModalDialog, AnswerModalDialog),
        MAROK_SEND(getRuleViolationProtocolMessageHandler, sendRuleViolationReport, RuleViolationReport),
        MAROK_SEND(getRuleViolationProtocolMessageHandler, sendGetTextForReport, GetTextForReport),
        MAROK_SEND(getBugReportProtocolMessageHandler, sendBugReport, BugReport),
        MAROK_SEND(getEditTextProtocolMessageHandler, sendEditText, EditText),
        MAROK_SEND(getEditTextProtocolMessageHandler, sendEditList, EditList),
        MAROK_SEND(getEditTextProtocolMessageHandler, sendEditGuildMessage, EditGuildMessage),
        MAROK_SEND(getStoreProtocolMessageHandler, sendRequestStoreCategories, RequestStoreCategories),
        MAROK_SEND(getStoreProtocolMessageHandler, sendRequestStoreOffers, RequestStoreOffers),
        MAROK_SEND(getStoreProtocolMessageHandler, sendBuyStoreOffer, BuyStoreOffer),
        MAROK_SEND(getStoreProtocolMessageHandler, sendOpenTransactionHistory, OpenTransactionHistory),
        MAROK_SEND(getStoreProtocolMessageHandler, sendGetTransactionHistory, GetTransactionHistory),
        MAROK_SEND(getStoreProtocolMessageHandler, sendTransferCurrency, TransferCurrency),
        MAROK_SEND(getStoreProtocolMessageHandler, sendStoreEvent, StoreEvent),
        MAROK_SEND(getStoreProtocolMessageHandler, sendGetOfferDescription, GetOfferDescription),
        MAROK_SEND(getStoreProtocolMessageHandler, sendRequestTransactionDetails, GetTransactionDetails),
        MAROK_SEND(getNewsProtocolMessageHandler, sendMarkGameNewsAsRead, MarkGameNewsAsRead),
        MAROK_SEND(getGameProtocolMessageHandler, sendInspectObject, InspectObject),
        MAROK_SEND(getCyclopediaProtocolMessageHandler, sendInspectObject, InspectObject),
        MAROK_SEND(getImbuingProtocolMessageHandler, sendApplyImbuement, ApplyImbuement),
        MAROK_SEND(getImbuingProtocolMessageHandler, sendApplyClearingCharm, ApplyClearingCharm),
        MAROK_SEND(getImbuingProtocolMessageHandler, sendCloseImbuingDialog, CloseImbuingDialog),
        MAROK_SEND(getImbuingProtocolMessageHandler, sendTrackImbuementsMessage, TrackImbuements),
        MAROK_SEND(getPreyProtocolMessageHandler, sendPreyAction, PreyAction),
        MAROK_SEND(getPreyProtocolMessageHandler, sendPreyHuntingTaskAction, PreyHuntingTaskAction),
        MAROK_SEND(getBlessingsProtocolMessageHandler, sendBlessingsDialog, BlessingsDialog),
        MAROK_SEND(getDailyRewardProtocolMessageHandler, sendOpenRewardWall, OpenRewardWall),
        MAROK_SEND(getDailyRewardProtocolMessageHandler, sendDailyRewardHistory, DailyRewardHistory),
        MAROK_SEND(getDailyRewardProtocolMessageHandler, sendCollectDailyReward, CollectDailyReward),
        MAROK_SEND(getCyclopediaProtocolMessageHandler, sendMarketStatistics, MarketStatistics),
        MAROK_SEND(getCyclopediaProtocolMessageHandler, sendOpenMonsterCyclopedia, OpenMonsterCyclopedia),
        MAROK_SEND(getCyclopediaProtocolMessageHandler, sendOpenMonsterCyclopediaMonsters,
                   OpenMonsterCyclopediaMonsters),
        MAROK_SEND(getCyclopediaProtocolMessageHandler, sendOpenMonsterCyclopediaRace, OpenMonsterCyclopediaRace),
        MAROK_SEND(getCyclopediaProtocolMessageHandler, sendMonsterBonusEffectAction, MonsterBonusEffectAction),
        MAROK_SEND(getCyclopediaProtocolMessageHandler, sendCyclopediaMapAction, CyclopediaMapAction),
        MAROK_SEND(getCyclopediaProtocolMessageHandler, sendOpenCyclopediaCharacterInfo, OpenCyclopediaCharacterInfo),
        MAROK_SEND(getCyclopediaProtocolMessageHandler, sendCyclopediaHouseAction, CyclopediaHouseAction),
        MAROK_SEND(getCyclopediaProtocolMessageHandler, sendPartyHuntAnalyser, PartyHuntAnalyser),
        MAROK_SEND(getBestiaryTrackerProtocolMessageHandler, sendTrackBestiaryRace, TrackBestiaryRace),
        MAROK_SEND(getQuickLootProtocolMessageHandler, sendQuickLoot, QuickLoot),
        MAROK_SEND(getQuickLootProtocolMessageHandler, sendLootContainer, LootContainer),
        MAROK_SEND(getQuickLootProtocolMessageHandler, sendQuickLootBlackWhitelist, QuickLootBlackWhitelist),
        MAROK_SEND(exivaOptionsHandler, sendSetExivaOptions, UpdateExivaOptions),
        MAROK_SEND(getFriendsProtocolMessageHandler, sendFriendSystemAction, FriendSystemAction),
        MAROK_SEND(getTournamentProtocolMessageHandler, sendTournamentLeaderboard, TournamentLeaderboard),
        MAROK_SEND(getTournamentProtocolMessageHandler, sendSubscribeToUpdates, SubscribeToUpdates),
        MAROK_SEND(getTournamentProtocolMessageHandler, sendTournamentInformation, TournamentInformation),
        MAROK_SEND(getTournamentProtocolMessageHandler, sendTournamentTicketAction, TournamentTicketAction),
        MAROK_SEND(getTournamentProtocolMessageHandler, sendClaimTournamentReward, ClaimTournamentReward),
        MAROK_SEND(getHighscoresProtocolMessageHandler, sendHighscoresMessage, Highscores),
        MAROK_SEND(getTeamFinderProtocolMessageHandler, sendTeamFinderAssembleTeam, TeamFinderAssembleTeam),
        MAROK_SEND(getTeamFinderProtocolMessageHandler, sendTeamFinderJoinTeam, TeamFinderJoinTeam),
        MAROK_SEND(getCharacterTradeProtocolMessageHandler, sendCharacterTradeConfigurationAction,
                   CharacterTradeConfigurationAction),
        MAROK_SEND(getExaltationProtocolMessageHandler, sendExaltationAction, ExaltationAction),
        MAROK_SEND(getExaltationProtocolMessageHandler, sendOpenExaltationHistory, OpenExaltationHistory),
        MAROK_SEND(getBossBestiaryProtocolMessageHandler, sendOpenBosstiary, OpenBosstiary),
        MAROK_SEND(getBossBestiaryProtocolMessageHandler, sendOpenBossSlots, OpenBossSlots),
        MAROK_SEND(getBossBestiaryProtocolMessageHandler, sendEditBossSlot, EditBossSlot),
        MAROK_SEND(gatherAllHandler, sendGatherAll, GatherAll),
        MAROK_SEND(getSkillWheelProtocolMessageHandler, sendRequestSkillGrid, RequestSkillGrid),
        MAROK_SEND(getSkillWheelProtocolMessageHandler, sendApplySkillGrid, ApplySkillGrid),
        // The skill wheel asks for its grid through the cyclopedia's character-info request.
        MAROK_SEND(getSkillWheelProtocolMessageHandler, sendRequestSkillGridViaCyclopedia, OpenCyclopediaCharacterInfo),
    };
}

#undef MAROK_SEND
#undef MAROK_MOVE
#undef MAROK_SENDER

// The queue's send slots that only the live session's own handlers feed (login, entering the
// world, pings): no component of the base sends through them.
const QSet<QString> LIVE_ONLY_SLOTS = {"sendLogin", "sendSecondaryLogin", "sendEnterWorld", "sendConnectionPingBack",
                                       "sendPing",  "sendPingBack"};

// What the queue hands on while one sender emits once.
std::vector<marok::protobuf::TGameclientMessagePointer> emittedEnvelopes(TWiredSession& session, const TSender& sender)
{
    // Works on the queue the session owns, so what is recorded has passed the connection from the
    // handler to the queue. An empty result is a valid answer: it is what a playback gives for
    // senders that are not movement.
    return marok::test::clientMessagesSentDuring(*session.getProtocolMessageQueue(), [&] { sender.emitOnce(session); });
}

// What a writing step gives: its bytes, or its refusal of a body it cannot encode (a default
// skill grid lacks its tiles), so that both sides can be compared either way.
template <typename Write>
QByteArray bytesOrRefusal(Write&& write)
{
    // Catches the encoding error alone. Another exception passes through and fails the running
    // test, so a crash in a writer is not mistaken for a refusal.
    try {
        return write();
    } catch (const marok::protocol::TClientMessageEncodingError& error) {
        // The reason stays in the text, so two refusals are equal when they give the same message,
        // and a refusal on one side against written bytes on the other shows up as a difference.
        return QByteArray("refused: ") + error.what();
    }
}

// The bytes the client translator writes for an envelope.
QByteArray translated(const marok::protobuf::TGameclientMessagePointer& pEnvelope)
{
    // One side of the byte comparison. It takes the whole envelope, so choosing the writer from
    // the envelope's type is part of what is tested; the other side is given the type and the body
    // separately.
    return marok::test::translatedClientMessage(pEnvelope);
}

// The opcode and the bytes of the body writer of that type for the same body.
QByteArray writtenByTheWriterOfItsType(int type, const google::protobuf::MessageLite& body)
{
    // The other side of the comparison, put together by hand from an opcode byte and the body
    // writer. The buffer is declared first and so destroyed last, after the writers that were
    // built on it.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // Little-endian puts the low byte first, so 258 as a 16-bit number becomes the bytes 02 01.
    // The order must be the one the translator uses, or multi-byte fields would differ between the
    // two sides.
    auto pWriter = std::make_shared<marok::shared::TIODeviceWriter>(QDataStream::LittleEndian, buffer);
    marok::protocol::TProtocolWriter protocolWriter(pWriter);
    marok::protocol::TProtobufObjectPositionHelper positionHelper;
    const marok::appearances::TAppearanceTypeSets sets;
    // The schema's message number doubles as the opcode and has to fit one byte: the cast keeps
    // the low eight bits, so 300 would go out as 44. It is written before the check below, which
    // leaves an opcode-only message as just this byte.
    pWriter->writeUInt8(static_cast<quint8>(type));
    if (!marok::protocol::isOpcodeOnlyClientMessage(type)) {
        const marok::protocol::TClientBodyWriterFunction writeBody = marok::protocol::clientBodyWriter(type);
        // An empty function must not be called, so a type without a writer is reported by its
        // number here. Opcode-only types do not get this far and need no writer.
        if (!writeBody) {
            // ADD_FAILURE records the failure and carries on. The ASSERT macros return without a
            // value and so cannot be used in a function that returns bytes, which is why an
            // explicit return follows.
            ADD_FAILURE() << "no writer for client message type " << type;
            return {};
        }
        // The null pointer and the default-constructed type sets mean that this side writes
        // without any loaded appearance data.
        marok::protocol::TClientBodyWriter bodyWriter(*pWriter, protocolWriter, positionHelper, nullptr, sets);
        // A body that cannot be encoded throws from here. The exception leaves this function and
        // is turned into text by bytesOrRefusal, so half-written bytes do not reach the
        // comparison.
        writeBody(bodyWriter, body);
    }
    // Returned by value, so the bytes outlive the local buffer.
    return buffer.data();
}

// Shared base of the parameterised and the plain tests. gtest makes a new fixture object for each
// test, so the services are fresh each time and nothing one test does to them reaches the next.
class SessionSend : public ::testing::Test
{
protected:
    // The flag sets two things that belong together: the option the session is constructed with,
    // and the kind of meta information it is initialized with. The session comes back initialized,
    // so a test can emit at once.
    std::shared_ptr<TWiredSession> makeSession(bool live)
    {
        auto pSession = std::make_shared<TWiredSession>(m_services, marok::test::TWiredSessionOptions{live, false});
        // The two branches create unrelated shared pointer types, between which the conditional
        // operator finds no common type. Converting the live branch to the base pointer by hand is
        // enough; the other then converts by itself.
        pSession->initialize(live ? std::shared_ptr<marok::game::TGameSessionMetaInfo>(
                                 std::make_shared<marok::game::TGameserverGameSessionMetaInfo>())
                                  : std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }

    // The sessions are locals of the test bodies, so they are gone before the fixture and these
    // services are destroyed.
    TGameSessionServices m_services;
};

// Adds the table row to the fixture. The parameter interface is kept out of SessionSend because
// the plain tests at the end use that fixture with TEST_F and have no row to read.
class EverySessionSender
    : public SessionSend
    , public ::testing::WithParamInterface<TSender>
{
};

// Follows one emission from the handler's signal to the queue's output, then checks the envelope
// from the outside in: how many there are, the type number, the class of the body, and finally the
// bytes it becomes.
TEST_P(EverySessionSender, InALiveSessionLeavesAsOneClientMessageOfItsType)
{
    const TSender& sender = GetParam();
    const auto pSession = makeSession(true);

    const auto envelopes = emittedEnvelopes(*pSession, sender);

    // An ASSERT, because front() on an empty vector is undefined. A count of two would mean that
    // the signal is connected twice.
    ASSERT_EQ(envelopes.size(), 1u);
    const marok::protobuf::TGameclientMessagePointer& pEnvelope = envelopes.front();
    EXPECT_EQ(int(pEnvelope->type()), sender.type);
    // The body is searched by the envelope's own type. Null means that the type and the body it
    // carries do not belong together, and the lines below could not use it.
    const google::protobuf::MessageLite* pBody = marok::protocol::findGameclientMessageBody(*pEnvelope);
    ASSERT_NE(pBody, nullptr) << "the envelope does not carry the body of its own type";
    // GetTypeName joins the package and the class with dots, as in
    // marok.protobuf.protocol.GameclientMessageLook. It is there on MessageLite too, so the check
    // needs no descriptors.
    EXPECT_EQ(pBody->GetTypeName(), "marok.protobuf.protocol." + sender.messageClass);
    // Bodies are default ones here, and some cannot be encoded. Wrapping both sides lets such a
    // row pass when both refuse for the same reason, as with the default skill grid, and fail when
    // just one refuses.
    EXPECT_EQ(bytesOrRefusal([&] { return translated(pEnvelope); }),
              bytesOrRefusal([&] { return writtenByTheWriterOfItsType(sender.type, *pBody); }));
}

// The same rows in a session that is not live. The count is enough here, since the form of the
// message is checked in the live test.
TEST_P(EverySessionSender, InAPlaybackOnlyTheMovementReachesTheQueue)
{
    const TSender& sender = GetParam();
    const auto pSession = makeSession(false);

    // For example, sendGoNorth has the movement flag and must give one envelope, while sendLook
    // has not and must give none. A row with the wrong flag fails here and not in the live test.
    EXPECT_EQ(emittedEnvelopes(*pSession, sender).size(), sender.movement ? 1u : 0u);
}

// Each row becomes two tests. The table is evaluated before any test runs, which works because
// building a row stores a lambda and constants and touches no session.
INSTANTIATE_TEST_SUITE_P(Session, EverySessionSender, ::testing::ValuesIn(senders()), marok::test::TCaseNameMember());

// Every send slot of the queue has a sender in a live session, apart from the live session's
// own login, world-entry and ping messages; and the senders name only slots the queue has.
TEST(SessionSendTable, CoversEverySendSlotOfTheQueue)
{
    QSet<QString> slotMessages;
    // The static meta-object lists the slots without a queue object, so this test needs neither a
    // session nor the services.
    const QMetaObject& vocabulary = marok::protocol::TProtocolMessageQueueVocabulary::staticMetaObject;
    // methodOffset skips the methods inherited from QObject, such as deleteLater, while
    // methodCount includes them and is therefore the right upper end.
    for (int index = vocabulary.methodOffset(); index < vocabulary.methodCount(); ++index) {
        const QMetaMethod method = vocabulary.method(index);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() != QMetaMethod::Slot || !name.startsWith("send") || LIVE_ONLY_SLOTS.contains(name))
            continue;
        // Stops before first() is called on an empty list. It also fixes the rule the table relies
        // on: a send slot takes exactly one message.
        ASSERT_EQ(method.parameterCount(), 1) << name.toStdString();
        // Keeps what follows the last pair of colons, so
        // marok::protobuf::protocol::GameclientMessageLook gives GameclientMessageLook. A type
        // written without a namespace stays whole.
        slotMessages << QString::fromLatin1(method.parameterTypes().first()).section("::", -1);
    }
    // As a set, several senders of one message count once, so the three MoveObject rows match the
    // single slot that takes this message.
    QSet<QString> sentMessages;
    for (const TSender& sender : senders())
        sentMessages << QString::fromStdString(sender.messageClass);
    // Equality works in both directions: a slot nobody feeds is missing on the left, and a row
    // whose message has no slot is surplus there.
    EXPECT_EQ(sentMessages, slotMessages);
}

// Queue slots with several senders: the queue does not tell them apart, each emission is one
// message.
TEST_F(SessionSend, SlotsWithSeveralSendersTakeEachOnce)
{
    // One session serves the whole loop, unlike the parameterised tests, so repeated messages pass
    // through the same queue.
    const auto pSession = makeSession(true);
    std::map<std::string, int> sendersPerMessage;
    for (const TSender& sender : senders()) {
        // Counts a sender if its emission gave exactly one envelope. The MoveObject rows send
        // equal default messages, so a queue that merged repeats, or a connection made twice,
        // would leave the count below three.
        if (!sender.movement && emittedEnvelopes(*pSession, sender).size() == 1)
            ++sendersPerMessage[sender.messageClass];
    }
    // The generic, container and world map actions. A message missing from the map would read as 0
    // here and fail, since operator[] inserts a zero.
    EXPECT_EQ(sendersPerMessage["GameclientMessageMoveObject"], 3);
    // The NPC trade, player trade, game and cyclopedia handlers.
    EXPECT_EQ(sendersPerMessage["GameclientMessageInspectObject"], 4);
    // The creature actions and the player actions.
    EXPECT_EQ(sendersPerMessage["GameclientMessageInspectPlayer"], 2);
    // The chat actions and the tournament handler, whose signals have different names but carry
    // the same message.
    EXPECT_EQ(sendersPerMessage["GameclientMessageSubscribeToUpdates"], 2);
    EXPECT_EQ(sendersPerMessage["GameclientMessageTrackQuestflags"], 2);
    EXPECT_EQ(sendersPerMessage["GameclientMessageOpenCyclopediaCharacterInfo"], 2);
}

// The skill wheel's grid request leaves as the cyclopedia's character-info request, with the
// fields the skill wheel filled in.
TEST_F(SessionSend, TheSkillWheelsGridRequestLeavesAsOneCharacterInfoRequest)
{
    // Emits by hand and not through a table row, because a row sends a default message and could
    // not show that a field survives.
    const auto pSession = makeSession(true);
    std::vector<marok::protobuf::TGameclientMessagePointer> envelopes;
    // Receiver context of the connection below. It is declared after the vector and so destroyed
    // before it, which ends the connection before the captured reference dangles.
    QObject context;
    QObject::connect(
        pSession->getProtocolMessageQueue().get(), &marok::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
        &context,
        [&envelopes](const marok::protobuf::TGameclientMessagePointer& pEnvelope) { envelopes.push_back(pEnvelope); });
    pb::GameclientMessageOpenCyclopediaCharacterInfo request;
    // Any value other than the default 0 would do: a message rebuilt empty on its way would arrive
    // with 0.
    request.set_character_id(4711);

    Q_EMIT pSession->getSkillWheelProtocolMessageHandler()->sendRequestSkillGridViaCyclopedia(request);

    ASSERT_EQ(envelopes.size(), 1u);
    EXPECT_EQ(int(envelopes.front()->type()), pb::GameclientMessageOpenCyclopediaCharacterInfo::kExtensionFieldNumber);
    // GetExtension on an envelope without this extension gives a default body, so a lost body
    // would show as 0 against 4711.
    EXPECT_EQ(
        envelopes.front()->GetExtension(pb::GameclientMessageOpenCyclopediaCharacterInfo::extension).character_id(),
        4711u);
}

// The generic handler's wish to show the character selection becomes the session's signal.
TEST_F(SessionSend, TheCharacterSelectionRequestBecomesTheSessionsSignal)
{
    // This request goes to no queue: the session forwards it as a signal of its own, and so it has
    // no row in the table.
    const auto pSession = makeSession(true);
    int shown = 0;
    QObject::connect(pSession.get(), &marok::game::IGameSession::showCharacterSelectionDialog, pSession.get(),
                     [&shown] { ++shown; });

    Q_EMIT pSession->getGenericGameActionHandler()->showCharacterSelectionDialog();

    // Exactly one: 0 would mean that the session does not forward the request, 2 that it is
    // connected twice.
    EXPECT_EQ(shown, 1);
}

}  // namespace
