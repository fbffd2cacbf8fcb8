// Which receivers each server message reaches, and in which order, through the real queue of
// a session whose building operations install recording receivers. One case per message type
// of the schema.
#include "sessionundertest.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/gamesessionmetainfo.h"
#include "main/casenames.h"
#include "main/messagecapture.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "sound/soundcontroller.h"
#include "worldmap/worldmapstorage.h"

#include <gtest/gtest.h>

#include <QSet>

#include <map>
#include <string>
#include <vector>

using marok::test::receiverLog;
using marok::test::TGameSessionServices;
using marok::test::TSessionUnderTest;

namespace {

// The receivers of the base wiring, in the order of its rows: each receiver with the messages
// it takes, "Message=operation" where the operation is not handle<Message>Message. Messages go
// by their class name (GameserverMessage<Name>), so the quest flags the queue signals as
// receivedTrackedQuestflagsMessage are "TrackQuestflags" here.
const std::vector<std::pair<QString, QStringList>> BASE_ROWS = {
    {"effect", {"GraphicalEffects", "RemoveGraphicalEffect"}},
    {"chat",
     {"Talk", "Message", "OpenChannel", "OpenOwnChannel", "CloseChannel", "Channels", "PrivateChannel",
      "ChannelEvent"}},
    {"worldmap",
     {"CreateOnMap", "ChangeOnMap", "DeleteOnMap", "FullMap", "LeftColumn", "RightColumn", "TopRow", "BottomRow",
      "TopFloor", "BottomFloor", "FieldData", "AmbientLight", "MarokTime"}},
    {"creature",
     {"MoveCreature", "LoginSuccess", "SessionDumpStart", "CreatureUpdate", "CreatureOutfit", "CreatureHealth",
      "CreatureSpeed", "CreatureSkull", "CreatureParty", "InspectionState", "CreatureUnpass", "CreatureMarks",
      "CreatureData", "CreatureLight", "ClearTarget"}},
    {"vip",
     {"BuddyData=handleBuddyData", "BuddyStatusChange=handleBuddyStatusChange", "BuddyGroupData=handleBuddyGroupData"}},
    {"unjustifiedPoints", {"UnjustifiedPoints=handleUnjustifiedPoints", "PvpSituations=handlePvpSituations"}},
    {"player",
     {"PlayerDataBasic",
      "PlayerDataCurrent",
      "PlayerSkills",
      "PlayerState",
      "CreatureSpeed",
      "SnapBack",
      "Stop",
      "SetTactics",
      "Outfit",
      "ConfigureBossPodium",
      "SpellDelay",
      "SpellGroupDelay",
      "MultiUseDelay",
      "Blessings",
      "SwitchPreset",
      "LoginSuccess",
      "ResourceBalance",
      "HirelingNameChange",
      "PlayerDataTournament",
      "TournamentInformation",
      "PassiveAbilityData"}},
    {"game", {"LoginSuccess", "SessionEndInformation", "SessionDumpStart", "InspectionList", "SpellDataModification"}},
    {"container",
     {"SetInventory", "DeleteInventory", "PlayerInventory", "Container", "CloseContainer", "ChangeInContainer",
      "DeleteInContainer", "CreateInContainer", "ObjectInfo", "Stash", "ShowMessageDialog",
      "SpecialContainersAvailable", "DepotSearchResult", "DepotSearchDetailList", "CloseDepotSearch"}},
    {"market", {"MarketEnter", "MarketLeave", "MarketDetail", "MarketBrowse", "Message"}},
    {"npcTrade", {"NPCOffer", "PlayerGoods", "ResourceBalance", "CloseNPCTrade", "Dead"}},
    {"playerTrade", {"OwnOffer", "CounterOffer", "CloseTrade"}},
    {"questLog", {"QuestLog", "QuestLine", "TrackQuestflags=handleTrackedQuestflagsMessage"}},
    {"serverModalDialog", {"ShowModalDialog"}},
    {"ruleViolation", {"Message", "TextForReport"}},
    {"editText", {"EditText", "EditList", "EditGuildMessage"}},
    {"store",
     {"LoginSuccess", "StoreCategories", "StoreOffers", "RequestPurchaseData", "CreditBalance", "UpdatingShopBalance",
      "TransactionHistory", "StoreSuccess", "StoreError", "SetStoreButtonDeeplink", "StoreButtonIndicators",
      "OfferDescription", "TransactionDetails"}},
    {"news", {"LoginSuccess", "ShowGameNews"}},
    {"premium", {"PlayerDataBasic", "PremiumTrigger"}},
    {"tutorial", {"TutorialHint"}},
    {"prey",
     {"PreyTimeLeft", "PreyData", "PreyPrices", "ResourceBalance", "ShowMessageDialog", "PreyHuntingTaskBaseData",
      "PreyHuntingTaskData"}},
    {"imbuing", {"ImbuingDialogRefresh", "ShowMessageDialog", "CloseImbuingDialog", "Dead", "ImbuementDurations"}},
    {"blessings", {"BlessingsDialog"}},
    {"dailyReward",
     {"RestingAreaState", "OpenRewardWall", "CloseRewardWall", "ResourceBalance", "DailyRewardBasic",
      "DailyRewardHistory", "DailyRewardCollectionState", "ShowMessageDialog"}},
    {"cyclopedia",
     {"KillTracking",
      "ImpactTracking",
      "MarketStatistics",
      "ItemLooted",
      "ItemWasted",
      "MonsterCyclopedia",
      "MonsterCyclopediaMonsters",
      "MonsterCyclopediaRace",
      "MonsterCyclopediaNewDetails",
      "MonsterCyclopediaBonusEffects",
      "CyclopediaMapData=handleCyclopediaMapMessage",
      "CyclopediaCharacterInfo",
      "ResourceBalance",
      "Dead",
      "CyclopediaStaticHouseData",
      "CyclopediaCurrentHouseData",
      "CyclopediaHouseActionResult=handleCyclopediaHouseActionResulMessage",
      "LoginSuccess",
      "PartyHuntAnalyser",
      "XpChanged"}},
    {"bestiaryTracker", {"BestiaryTracker"}},
    {"quickLoot", {"UpdateLootContainers"}},
    {"exivaOptions", {"ExivaSuppressed", "UpdateExivaOptions"}},
    {"friends", {"FriendSystemData"}},
    {"screenshot", {"ScreenshotEvent"}},
    {"tournament", {"TournamentInformation", "TournamentLeaderboard", "ResourceBalance", "Message"}},
    {"highscores", {"Highscores"}},
    {"game", {"OutfitMemorial"}},
    {"teamFinder", {"TeamFinderTeamLeader", "TeamFinderTeamMember"}},
    {"characterTrade", {"CharacterTradeConfiguration"}},
    {"bossBestiary",
     {"BossTracking", "BosstiaryHighlight", "BosstiaryStaticData", "Bosstiary", "BossSlots", "ShowMessageDialog"}},
    {"exaltation",
     {"ResourceBalance", "ExaltationBaseData", "CloseExaltationDialog", "ExaltationDialogRefresh", "ExaltationHistory",
      "ExaltationResult", "ShowMessageDialog"}},
    {"sound", {"SoundTrigger"}},
    {"skillWheel", {"SkillGrid", "ResourceBalance"}},
};

// Has to match, character for character, the entry that the session's own receiver writes to the
// log. It belongs to no row of the table, which is why expectedReceivers adds it by hand.
const QString RAMP_UP_RECEIVER = QStringLiteral("session.onMessageAtEndOfLoginRampUpReceived");

// The receivers the base rows give a message, in row order; the session's ramp-up receiver
// comes first for the first player data of a session.
QStringList expectedReceivers(const QString& name, bool withSoundController)
{
    // The list is built purely from the table, without asking the session, so it can be compared
    // with the log as an independent expectation. A message that no row names yields an empty
    // list.
    QStringList receivers;
    // This assumes the message is the first of its type in the session. A test that sends it a
    // second time to the same session has to spell out its expectation without this entry.
    if (name == "PlayerDataCurrent")
        receivers << RAMP_UP_RECEIVER;
    // The table is a vector of pairs and not a map because both order and repeated receivers
    // matter: "game" has two rows, and the second one, for OutfitMemorial, stands after
    // "highscores". Walking it front to back gives the expected order of delivery.
    for (const auto& [receiver, entries] : BASE_ROWS) {
        // Without a sound controller the session has no sound handler, so that row must not
        // contribute a receiver.
        if (receiver == "sound" && !withSoundController)
            continue;
        for (const QString& entry : entries) {
            // For an entry without '=' the first section is the whole entry.
            // "BuddyData=handleBuddyData" gives the message "BuddyData" and the operation
            // "handleBuddyData", while plain "Talk" gives "Talk" and "handleTalkMessage", logged
            // as "chat.handleTalkMessage".
            const QString message = entry.section('=', 0, 0);
            const QString operation = entry.contains('=') ? entry.section('=', 1) : "handle" + message + "Message";
            if (message == name)
                receivers << receiver + "." + operation;
        }
    }
    return receivers;
}

// One message type as a test parameter. The same number serves as the body's key in the queue's
// table and as the type value written into the envelope. The name is the class name without its
// common prefix, the spelling that the rows use.
struct TServerMessageType
{
    int number = 0;
    std::string name;
};
MAROK_PRINT_CASE_AS(TServerMessageType, testCase.name)

// Every body the schema has for the server envelope, found through the queue's own table.
std::vector<TServerMessageType> serverMessageTypes()
{
    // Static, so that the string is built once although this function runs again for each lookup
    // by name.
    static const std::string PREFIX = "marok.protobuf.protocol.GameserverMessage";
    std::vector<TServerMessageType> types;
    // The numbers have gaps, so the whole range from 0 to 1023 is probed and a null result means
    // that the number has no body. A message numbered 1024 or higher would not be found until this
    // bound is raised. Each probe gets a fresh envelope, so no body from an earlier number is left
    // in it.
    for (int number = 0; number < 1024; ++number) {
        marok::protobuf::protocol::GameserverMessage envelope;
        if (const google::protobuf::MessageLite* pBody = marok::protocol::addGameserverMessageBody(envelope, number)) {
            const std::string typeName = pBody->GetTypeName();
            // rfind with position 0 can match at the start only, which makes it a prefix test.
            // "marok.protobuf.protocol.GameserverMessageTalk" becomes "Talk", and
            // GameserverMessageMessage becomes "Message". A type with another prefix keeps its
            // full name, so it still shows up as a case instead of vanishing.
            types.push_back({number, typeName.rfind(PREFIX, 0) == 0 ? typeName.substr(PREFIX.size()) : typeName});
        }
    }
    return types;
}

// Builds an envelope whose body is present but has no field set. That is enough here because the
// tests look at who is called, not at what the receivers do with the content.
marok::protobuf::TGameserverMessagePointer serverMessage(int number)
{
    auto pEnvelope = std::make_shared<marok::protobuf::protocol::GameserverMessage>();
    // Type and body are set from the same number, so the two agree whichever of them is used to
    // choose the signal.
    pEnvelope->set_type(static_cast<marok::protobuf::protocol::GAMESERVER_MESSAGE_TYPE>(number));
    marok::protocol::addGameserverMessageBody(*pEnvelope, number);
    return pEnvelope;
}

// Searches the table by short name and rebuilds the table on each call. An unknown name is
// recorded as a failure that does not end the test, so a value still has to be returned; -1 lies
// outside the probed range and cannot be mistaken for a real type.
int numberOf(const std::string& name)
{
    for (const TServerMessageType& type : serverMessageTypes())
        if (type.name == name)
            return type.number;
    ADD_FAILURE() << "no server message " << name;
    return -1;
}

class DispatchSession : public ::testing::Test
{
protected:
    // The log is shared by all sessions, not owned by one, so entries of an earlier test would
    // otherwise be counted in this one.
    void SetUp() override { receiverLog().clear(); }

    // A recording session as a playback initializes it, optionally with a sound controller.
    std::shared_ptr<TSessionUnderTest> makeSession(bool withSoundController = false)
    {
        // The controller must be in the services before the session is constructed from them. It
        // also stays there: a session made later in the same test gets it too, even if that call
        // passes false.
        if (withSoundController)
            m_services.pSoundController = std::make_shared<marok::sound::TSoundController>();
        auto pSession = std::make_shared<TSessionUnderTest>(m_services, true);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // Cleared once more after initialize, so that a test sees nothing that was logged while
        // the session was being set up.
        receiverLog().clear();
        return pSession;
    }

    // The receivers one message of the type reaches.
    QStringList deliver(TSessionUnderTest& session, const std::string& name)
    {
        // Clearing first limits the result to this one message. The log is read straight after the
        // enqueue call, which relies on the queue delivering before that call returns. The list is
        // returned by value, so a later delivery does not change a result that a test has kept.
        receiverLog().clear();
        session.getProtocolMessageQueue()->enqueueGameserverMessage(serverMessage(numberOf(name)));
        return receiverLog();
    }

    // One set of services per test, handed to each session the test builds. Tests can also compare
    // against it, as the one that checks the minimap handler's clock does.
    TGameSessionServices m_services;
};

// Adds a parameter to the ordinary fixture, so that the TEST_F cases and the case per message type
// share the same helpers for making sessions.
class DispatchEveryServerMessage
    : public DispatchSession
    , public ::testing::WithParamInterface<TServerMessageType>
{
};

// Comparing the whole lists checks three things at once: that no receiver is missing or extra,
// that none is called twice, and that the order is that of the rows. For a type without a row,
// such as Ping, the expected list is empty, so an unexpected receiver fails the case as well.
TEST_P(DispatchEveryServerMessage, ReachesExactlyTheReceiversOfItsRowsInRowOrder)
{
    const TServerMessageType& type = GetParam();
    // The order false, true matters: makeSession leaves the controller in the shared services, so
    // with the order reversed the second round would have one too and its expectation would be
    // wrong.
    for (const bool withSoundController : {false, true}) {
        SCOPED_TRACE(withSoundController ? "with a sound controller" : "without a sound controller");
        // Each round needs a new session, because the session's own receiver takes just the first
        // PlayerDataCurrent and would be missing from the second round.
        const auto pSession = makeSession(withSoundController);
        pSession->getProtocolMessageQueue()->enqueueGameserverMessage(serverMessage(type.number));
        EXPECT_EQ(receiverLog(), expectedReceivers(QString::fromStdString(type.name), withSoundController));
    }
}

// The cases come from the schema and not from the rows, so a message added to the schema gets a
// case by itself. That case expects no receivers until a row names the message.
INSTANTIATE_TEST_SUITE_P(Schema, DispatchEveryServerMessage, ::testing::ValuesIn(serverMessageTypes()),
                         marok::test::TCaseNameMember(marok::test::caseName));

// The rows name only messages that the schema has, and every row is one connection: the base
// makes one connection per row after the login ramp-up connection.
TEST(DispatchRows, NameOnlyMessagesOfTheSchemaOneHundredAndNinetySixOfThem)
{
    // Needed next to the case per message type because that one starts from the schema: a row
    // entry whose message does not exist would never be looked up there and would go unnoticed.
    QStringList schemaNames;
    for (const TServerMessageType& type : serverMessageTypes())
        schemaNames << QString::fromStdString(type.name);
    // Counts the messages in the table, not the receivers. ResourceBalance alone contributes 8,
    // one for each receiver that takes it. Adding or removing an entry means changing the total
    // below and the name of this test.
    int rows = 0;
    for (const auto& [receiver, entries] : BASE_ROWS) {
        for (const QString& entry : entries) {
            EXPECT_TRUE(schemaNames.contains(entry.section('=', 0, 0))) << entry.toStdString();
            ++rows;
        }
    }
    EXPECT_EQ(rows, 196);
}

// The Part's table of messages with more than one receiver, written out, for a session without
// the live additions.
TEST_F(DispatchSession, MessagesWithSeveralReceiversReachThemInTheTablesOrder)
{
    // The sound controller is needed for the SoundTrigger entry. No minimap storages are set, so
    // CyclopediaMapData is expected at the cyclopedia alone.
    const auto pSession = makeSession(true);
    const std::map<std::string, QStringList> table = {
        {"PlayerDataCurrent", {RAMP_UP_RECEIVER, "player.handlePlayerDataCurrentMessage"}},
        {"PlayerDataBasic", {"player.handlePlayerDataBasicMessage", "premium.handlePlayerDataBasicMessage"}},
        {"LoginSuccess",
         {"creature.handleLoginSuccessMessage", "player.handleLoginSuccessMessage", "game.handleLoginSuccessMessage",
          "store.handleLoginSuccessMessage", "news.handleLoginSuccessMessage", "cyclopedia.handleLoginSuccessMessage"}},
        {"SessionDumpStart", {"creature.handleSessionDumpStartMessage", "game.handleSessionDumpStartMessage"}},
        {"CreatureSpeed", {"creature.handleCreatureSpeedMessage", "player.handleCreatureSpeedMessage"}},
        {"Message",
         {"chat.handleMessageMessage", "market.handleMessageMessage", "ruleViolation.handleMessageMessage",
          "tournament.handleMessageMessage"}},
        {"ResourceBalance",
         {"player.handleResourceBalanceMessage", "npcTrade.handleResourceBalanceMessage",
          "prey.handleResourceBalanceMessage", "dailyReward.handleResourceBalanceMessage",
          "cyclopedia.handleResourceBalanceMessage", "tournament.handleResourceBalanceMessage",
          "exaltation.handleResourceBalanceMessage", "skillWheel.handleResourceBalanceMessage"}},
        {"ShowMessageDialog",
         {"container.handleShowMessageDialogMessage", "prey.handleShowMessageDialogMessage",
          "imbuing.handleShowMessageDialogMessage", "dailyReward.handleShowMessageDialogMessage",
          "bossBestiary.handleShowMessageDialogMessage", "exaltation.handleShowMessageDialogMessage"}},
        {"Dead", {"npcTrade.handleDeadMessage", "imbuing.handleDeadMessage", "cyclopedia.handleDeadMessage"}},
        {"TournamentInformation",
         {"player.handleTournamentInformationMessage", "tournament.handleTournamentInformationMessage"}},
        {"CyclopediaMapData", {"cyclopedia.handleCyclopediaMapMessage"}},
        {"SoundTrigger", {"sound.handleSoundTriggerMessage"}},
    };
    // All entries share one session, delivered in the alphabetical order of the map's keys. That
    // works because PlayerDataCurrent, the one entry whose receivers depend on what came before,
    // is sent just once.
    for (const auto& [name, receivers] : table) {
        SCOPED_TRACE(name);
        const QStringList delivered = deliver(*pSession, name);
        EXPECT_EQ(delivered, receivers);
        // Each receiver exactly once.
        EXPECT_EQ(QSet<QString>(delivered.begin(), delivered.end()).size(), delivered.size());
    }
}

TEST_F(DispatchSession, MessagesWithoutRowsReachNobody)
{
    // The session has a sound controller, so the fullest set of base rows is connected and still
    // none of them may take these messages.
    const auto pSession = makeSession(true);
    // A playback has no login, network-quality or world-entry receivers: those are the live
    // session's rows.
    for (const std::string name :
         {"CreatureType", "Wait", "LoginChallenge", "LoginError", "LoginWait", "LoginAdvice",
          "ReadyForSecondaryConnection", "PendingStateEntered", "Ping", "PingBack", "WorldEntered"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(deliver(*pSession, name), QStringList());
    }
}

TEST_F(DispatchSession, WithoutASoundControllerSoundTriggersReachNobody)
{
    const auto pSession = makeSession(false);
    // The handler itself is absent, not merely unconnected, so code that asks the session for it
    // has to expect null.
    EXPECT_EQ(pSession->getSoundProtocolMessageHandler(), nullptr);
    EXPECT_EQ(deliver(*pSession, "SoundTrigger"), QStringList());
}

TEST_F(DispatchSession, OnlyTheFirstPlayerDataReachesTheSession)
{
    // Both deliveries must go to the same session, since being first is a property of the session
    // and not of the message.
    const auto pSession = makeSession();
    EXPECT_EQ(deliver(*pSession, "PlayerDataCurrent"),
              QStringList({RAMP_UP_RECEIVER, "player.handlePlayerDataCurrentMessage"}));
    EXPECT_EQ(deliver(*pSession, "PlayerDataCurrent"), QStringList({"player.handlePlayerDataCurrentMessage"}));
}

// A receiver that throws loses that message for the receivers after it; the queue logs it and
// the next message is delivered in full.
TEST_F(DispatchSession, AThrowingReceiverLosesOnlyItsMessage)
{
    const auto pSession = makeSession();
    const auto pQueue = pSession->getProtocolMessageQueue();
    // A receiver of every envelope runs before the typed receivers of its body.
    auto* pThrower = new QObject(pQueue.get());
    // Captured by reference and set before the throw, so the first message fails and the second
    // one passes. Otherwise the test could not show that the queue recovers.
    bool thrown = false;
    QObject::connect(pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMessage, pThrower,
                     [&thrown](const marok::protobuf::TGameserverMessagePointer&) {
                         if (!thrown) {
                             thrown = true;
                             throw std::runtime_error("unhandled enum value");
                         }
                     });
    // Created after the session is set up and before the delivery, so the single critical message
    // expected below is the one about the thrown exception.
    marok::test::TMessageCapture capture;

    // The exception leaves the emission before the typed signal is reached, so none of the eight
    // receivers of ResourceBalance is called.
    EXPECT_EQ(deliver(*pSession, "ResourceBalance"), QStringList());
    const QStringList logged = capture.messages(QtCriticalMsg);
    // An assertion that ends the test, because first() on an empty list is not allowed.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().contains("unhandled enum value")) << logged.first().toStdString();
    // The eight are player, npcTrade, prey, dailyReward, cyclopedia, tournament, exaltation and
    // skillWheel. The full count shows that the failed message left no connection broken.
    EXPECT_EQ(deliver(*pSession, "ResourceBalance").size(), 8);
}

// The minimap handler

TEST_F(DispatchSession, CyclopediaMapDataReachesTheCyclopediaThenTheMinimapHandler)
{
    const auto pSession = makeSession();
    // Called after initialize, so the minimap handler is connected behind the base rows and comes
    // after the cyclopedia.
    pSession->setMinimapStorages(std::make_shared<marok::minimap::TMinimapTileStorage>(),
                                 std::make_shared<marok::minimap::TMinimapMarkerStorage>(),
                                 std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>());
    EXPECT_EQ(deliver(*pSession, "CyclopediaMapData"),
              QStringList({"cyclopedia.handleCyclopediaMapMessage", "minimap.handleCyclopediaMapDataMessage"}));
}

TEST_F(DispatchSession, ASecondMarkerStorageReplacesTheMinimapHandler)
{
    const auto pSession = makeSession();
    // A marker storage alone is enough for the session to make a minimap handler; the tile storage
    // and the static data may be null.
    pSession->setMinimapStorages(nullptr, std::make_shared<marok::minimap::TMinimapMarkerStorage>(), nullptr);
    // Keeping this pointer is the point of the test. The old handler stays alive, so its
    // connection does not end through destruction and the session has to disconnect it. It also
    // keeps its address from being reused, which makes the comparison of the two pointers
    // meaningful.
    const auto pFirst = pSession->getMinimapProtocolMessageHandler();
    const auto pSecondMarkers = std::make_shared<marok::minimap::TMinimapMarkerStorage>();

    pSession->setMinimapStorages(nullptr, pSecondMarkers, nullptr);

    const auto pSecond = pSession->getMinimapProtocolMessageHandler();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pSecond, pFirst);
    // Still held here, the first handler no longer receives: one delivery to the minimap.
    EXPECT_EQ(deliver(*pSession, "CyclopediaMapData").count("minimap.handleCyclopediaMapDataMessage"), 1);
}

TEST_F(DispatchSession, TheReplacedMinimapHandlerIsReleased)
{
    // Built without the recording argument that makeSession passes, because this test inspects the
    // handler's storage and clock and not the log.
    auto pSession = std::make_shared<TSessionUnderTest>(m_services);
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    const auto pMarkers = std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    pSession->setMinimapStorages(nullptr, pMarkers, nullptr);
    // A weak pointer, so that the test does not keep the handler alive itself. The strong pointers
    // from lock() below last just for their own statement, which leaves the replacement free to
    // destroy the handler.
    std::weak_ptr<marok::minimap::TMinimapProtocolMessageHandler> pFirst = pSession->getMinimapProtocolMessageHandler();
    // Must hold before the next two lines, which use the result of lock() without testing it.
    ASSERT_FALSE(pFirst.expired());
    EXPECT_EQ(pFirst.lock()->getMinimapMarkerStorage(), pMarkers);
    EXPECT_EQ(pFirst.lock()->getClockService(), m_services.pClock);

    pSession->setMinimapStorages(nullptr, std::make_shared<marok::minimap::TMinimapMarkerStorage>(), nullptr);
    EXPECT_TRUE(pFirst.expired());
    EXPECT_NE(pSession->getMinimapProtocolMessageHandler(), nullptr);
}

TEST_F(DispatchSession, AnEmptyMarkerStorageDropsTheMinimapHandler)
{
    const auto pSession = makeSession();
    pSession->setMinimapStorages(nullptr, std::make_shared<marok::minimap::TMinimapMarkerStorage>(), nullptr);
    const std::weak_ptr<marok::minimap::TMinimapProtocolMessageHandler> pDropped =
        pSession->getMinimapProtocolMessageHandler();

    // An empty marker storage means more than no replacement: the handler is destroyed, the getter
    // returns null, and the message goes back to the cyclopedia alone.
    pSession->setMinimapStorages(nullptr, nullptr, nullptr);

    EXPECT_EQ(pSession->getMinimapProtocolMessageHandler(), nullptr);
    EXPECT_TRUE(pDropped.expired());
    EXPECT_EQ(deliver(*pSession, "CyclopediaMapData"), QStringList({"cyclopedia.handleCyclopediaMapMessage"}));
}

// The client hands its storages over after initialize; one handed over earlier still receives
// after every other receiver.
TEST_F(DispatchSession, AMinimapHandlerMadeBeforeTheWiringStillComesLast)
{
    auto pSession = std::make_shared<TSessionUnderTest>(m_services, true);
    // Before initialize there are no base connections yet. Qt calls receivers in the order in
    // which they were connected, so a minimap handler connected here and left as it is would run
    // before the cyclopedia. Initialize has to see to it that it still ends up last.
    pSession->setMinimapStorages(std::make_shared<marok::minimap::TMinimapTileStorage>(),
                                 std::make_shared<marok::minimap::TMinimapMarkerStorage>(),
                                 std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>());
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    EXPECT_EQ(deliver(*pSession, "CyclopediaMapData"),
              QStringList({"cyclopedia.handleCyclopediaMapMessage", "minimap.handleCyclopediaMapDataMessage"}));
}

TEST_F(DispatchSession, MinimapStoragesReachTheMapHandlersAndTheCyclopedia)
{
    auto pSession = std::make_shared<TSessionUnderTest>(m_services);
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    // The second round uses new storages, which shows that the handlers follow a replacement and
    // do not just keep the first storage they were given.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto pTiles = std::make_shared<marok::minimap::TMinimapTileStorage>();
        const auto pStaticData = std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>();
        pSession->setMinimapStorages(pTiles, std::make_shared<marok::minimap::TMinimapMarkerStorage>(), pStaticData);
        EXPECT_EQ(pSession->getCreatureProtocolMessageHandler()->getMinimapTileStorage(), pTiles);
        EXPECT_EQ(pSession->getWorldmapProtocolMessageHandler()->getMinimapTileStorage(), pTiles);
        EXPECT_EQ(pSession->getCyclopediaMapStorage()->getCyclopediaMapStaticDataStorage(), pStaticData);
        EXPECT_EQ(pSession->getCyclopediaProtocolMessageHandler()->getCyclopediaMapStaticDataStorage(), pStaticData);
    }
    // When the session stops being primary it lets go of all of them.
    pSession->setMinimapStorages(nullptr, nullptr, nullptr);
    EXPECT_EQ(pSession->getCreatureProtocolMessageHandler()->getMinimapTileStorage(), nullptr);
    EXPECT_EQ(pSession->getWorldmapProtocolMessageHandler()->getMinimapTileStorage(), nullptr);
    EXPECT_EQ(pSession->getCyclopediaMapStorage()->getCyclopediaMapStaticDataStorage(), nullptr);
    EXPECT_EQ(pSession->getCyclopediaProtocolMessageHandler()->getCyclopediaMapStaticDataStorage(), nullptr);
    EXPECT_EQ(pSession->getMinimapProtocolMessageHandler(), nullptr);
}

TEST_F(DispatchSession, TheTileStorageReadsThePrimarySessionsWorldMapUntilItIsLetGo)
{
    auto pFirst = std::make_shared<TSessionUnderTest>(m_services);
    pFirst->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    auto pSecond = std::make_shared<TSessionUnderTest>(m_services);
    pSecond->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    const auto pTiles = std::make_shared<marok::minimap::TMinimapTileStorage>();
    // Converts to the interface type that the tile storage holds, so that both sides of the
    // comparisons are pointers of the same type to the same base part of the world map storage.
    const auto worldMapOf = [](const TSessionUnderTest& session) {
        return static_cast<marok::minimap::IMinimapFieldSource*>(session.getWorldMapStorage().get());
    };

    pFirst->setMinimapStorages(pTiles, nullptr, nullptr);
    EXPECT_EQ(pTiles->getWorldMapStorage().get(), worldMapOf(*pFirst));
    // The second session takes the shared tile storage over while the first still holds it. When
    // the first then lets go, it may clear the link only if that still points to its own world
    // map; clearing it regardless would cut off the second session.
    pSecond->setMinimapStorages(pTiles, nullptr, nullptr);
    pFirst->setMinimapStorages(nullptr, nullptr, nullptr);
    EXPECT_EQ(pTiles->getWorldMapStorage().get(), worldMapOf(*pSecond)) << "taken over before the first let go";
    // Now the session that lets go is the one the storage reads from, so the link does become
    // null.
    pSecond->setMinimapStorages(nullptr, nullptr, nullptr);
    EXPECT_EQ(pTiles->getWorldMapStorage(), nullptr);
}

TEST_F(DispatchSession, MinimapStoragesBeforeAnythingIsBuiltAreKeptForTheMinimapOnly)
{
    auto pSession = std::make_shared<TSessionUnderTest>(m_services);
    // The session is never initialized here, so setMinimapStorages has to cope with map handlers
    // that do not exist. The minimap handler is made at once, while the creature handler stays
    // null.
    pSession->setMinimapStorages(std::make_shared<marok::minimap::TMinimapTileStorage>(),
                                 std::make_shared<marok::minimap::TMinimapMarkerStorage>(),
                                 std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>());
    EXPECT_NE(pSession->getMinimapProtocolMessageHandler(), nullptr);
    EXPECT_EQ(pSession->getCreatureProtocolMessageHandler(), nullptr);
}

}  // namespace
