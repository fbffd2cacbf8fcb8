// The player game-action handler: each action it serves leaves as one client message, checked
// on the bytes of the client translator.
#include "playertestsession.h"

#include "game/playergameactionhandler.h"
#include "gameactions/combatactions.h"
#include "gameactions/movementactions.h"
#include "gameactions/outfitactions.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <stdexcept>

using marok::game::TPlayerGameActionHandler;
using marok::test::TPlayerTestSession;
using marok::test::TRecordingPlayerData;
using namespace marok::gameactions;

namespace {

// Drives the player game-action handler through a live test session and compares whole client
// messages byte by byte. An action goes in through handleGameAction, the handler emits a message
// signal, and the session returns what left during that call. Table cases cover the wire layout,
// while the other tests watch signals, the recording player data or a bare handler. Setup runs
// afresh for each test, so stored tactics and recorded calls don't carry over to the next one.
class PlayerActions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test keeps its own pointer to the data handed to the session, so it can read back
        // stored values and the recorded setter calls.
        m_pPlayerData = std::make_shared<TRecordingPlayerData>();
        m_pSession = TPlayerTestSession::makeLive(m_services, m_pPlayerData);
    }

    std::vector<QByteArray> bytesOf(std::shared_ptr<IGameAction> pAction)
    {
        // The handler must run inside the callback, because only messages sent while it runs are
        // returned, one vector entry per message.
        return m_pSession->bytesSentDuring([&] { m_pSession->playerActions()->handleGameAction(pAction); });
    }

    // Members are destroyed in reverse order, so the session pointer is released before the
    // services the session was built from.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<TRecordingPlayerData> m_pPlayerData;
    std::shared_ptr<TPlayerTestSession> m_pSession;
};

struct TActionCase
{
    std::string name;
    // A factory instead of a finished action: the action is built when the test body runs, and
    // every run gets a new object.
    std::function<std::shared_ptr<IGameAction>()> make;
    // Hex of the translator's bytes: opcode, then body.
    const char* bytes;
};
MAROK_PRINT_CASE_AS(TActionCase, testCase.name)

class PlayerActionBytes
    : public PlayerActions
    , public ::testing::WithParamInterface<TActionCase>
{
};

// Comparing with a one-element vector makes the test fail on no message, on a second message and
// on any extra or missing byte.
TEST_P(PlayerActionBytes, LeaveAsOneClientMessage)
{
    EXPECT_EQ(bytesOf(GetParam().make()), std::vector<QByteArray>{QByteArray::fromHex(GetParam().bytes)});
}

// Multi-byte values go out low byte first, and the digits are picked to show it: 0x0182 leaves as
// 82 01 and the colours 0x04030201 as 01 02 03 04. Swapped fields or bytes therefore can't go
// unnoticed.
const TPlayerOutfit PLAYER_OUTFIT{0x0182, 0x04030201, 3, 0x0172, 0x08070605, 0x03E8, true};

// The four outfit requests carry the same arguments, but the first one decides what follows it: 0
// adds nothing, 1 and 3 add the 16-bit 0x1234, 2 adds the 32-bit 0x11223344. The two hireling
// flags merge into one addon byte, first flag 1 and second flag 2, so both give 03 and the second
// alone 02.
INSTANTIATE_TEST_SUITE_P(
    PlayerActions, PlayerActionBytes,
    ::testing::Values(
        TActionCase{"Mount", [] { return std::make_shared<TGameActionMountPlayer>(); }, "d401"},
        TActionCase{"Unmount", [] { return std::make_shared<TGameActionUnmountPlayer>(); }, "d400"},
        TActionCase{"GetOutfitSelectForPlayer",
                    [] { return std::make_shared<TGameActionRequestOutfitsFromServer>(0, 0x1234, 0x11223344); },
                    "d200"},
        TActionCase{"GetOutfitTryPlayerOutfitMount",
                    [] { return std::make_shared<TGameActionRequestOutfitsFromServer>(1, 0x1234, 0x11223344); },
                    "d2013412"},
        TActionCase{"GetOutfitSelectForHireling",
                    [] { return std::make_shared<TGameActionRequestOutfitsFromServer>(2, 0x1234, 0x11223344); },
                    "d20244332211"},
        TActionCase{"GetOutfitTryHirelingOutfit",
                    [] { return std::make_shared<TGameActionRequestOutfitsFromServer>(3, 0x1234, 0x11223344); },
                    "d2033412"},
        TActionCase{"SetOutfitOfThePlayer", [] { return std::make_shared<TGameActionSetPlayerOutfit>(PLAYER_OUTFIT); },
                    "d300"
                    "8201"
                    "01020304"
                    "03"
                    "7201"
                    "05060708"
                    "e803"
                    "01"},
        TActionCase{
            "SetOutfitOfAHireling",
            [] { return std::make_shared<TGameActionSetHirelingOutfit>(0x40000001, 0x0182, 0x04030201, true, true); },
            "d301"
            "8201"
            "01020304"
            "03"
            "01000040"},
        TActionCase{"SetOutfitOfAHirelingSecondAddonOnly",
                    [] { return std::make_shared<TGameActionSetHirelingOutfit>(7, 0x0182, 0, false, true); },
                    "d301"
                    "8201"
                    "00000000"
                    "02"
                    "07000000"},
        TActionCase{"SetOutfitOfAShowOffSocket",
                    [] {
                        // Argument order and byte order differ. The action takes the coordinate
                        // and object first, yet the message starts with the look type, colours and
                        // addons, and only then has coordinate 007d 1879 07, object 6009, stack
                        // position 02, the mount with its colours, and last 03 and 01.
                        return std::make_shared<TGameActionSetShowOffSocketConfiguration>(
                            marok::worldmap::TWorldMapCoordinate(0x7D00, 0x7918, 7),
                            std::make_pair(quint16(0x0960), quint16(2)), quint16(0x0182), 0x04030201u, quint8(1),
                            quint16(0x0172), 0x08070605u, std::make_pair(quint8(3), quint8(1)));
                    },
                    "d302"
                    "8201"
                    "01020304"
                    "01"
                    "007d18790760090272010506070803"
                    "01"},
        TActionCase{"SetBossConfiguration",
                    [] {
                        // The struct lists stack position 2 before object type 0x0960, while the
                        // message writes the type first: 6009, then 02. The closing 01 01 00 are
                        // the last three members in their declared order.
                        return std::make_shared<TGameActionSetBossConfiguration>(
                            TBossConfiguration{0x000005DC, marok::worldmap::TWorldMapCoordinate(0x7D00, 0x7918, 7), 2,
                                               0x0960, 1, true, false});
                    },
                    "9f"
                    "dc050000"
                    "007d"
                    "1879"
                    "07"
                    "6009"
                    "02"
                    "01"
                    "01"
                    "00"},
        TActionCase{"SetHirelingNameInUtf8",
                    [] {
                        // On the wire the name is one byte per character: the two UTF-8 bytes c3
                        // b6 become the single byte f6, so the length prefix is 4 and not 5. The
                        // third argument 0x0102 is widened to four bytes.
                        return std::make_shared<TGameActionSetHirelingName>(QString::fromUtf8("J\xc3\xb6rg"),
                                                                            0x40000001, 0x0102);
                    },
                    "ec"
                    "0400"
                    "4af67267"
                    "01000040"
                    "02010000"},
        TActionCase{"SetTactics", [] { return std::make_shared<TGameActionSetTactics>(2, 0, 1, 3); }, "a002000103"},
        TActionCase{"AllowInspectionByAll", [] { return std::make_shared<TGameActionSimple>(18); }, "ce06"},
        TActionCase{"DisallowInspectionByAll", [] { return std::make_shared<TGameActionSimple>(19); }, "ce07"}),
    marok::test::TCaseNameMember());

// Checks the stage before the translator. The protobuf message still holds five UTF-8 bytes, so
// the change to four single-byte characters happens only when the bytes are written.
TEST_F(PlayerActions, SetHirelingNameCarriesTheNameAsUtf8)
{
    std::vector<std::string> names;
    // A lambda connected without a context object runs directly inside the emit, so the names are
    // complete when handleGameAction returns.
    QObject::connect(m_pSession->playerActions().get(), &TPlayerGameActionHandler::sendSetHirelingName,
                     [&](const marok::protobuf::protocol::GameclientMessageSetHirelingName& message) {
                         names.push_back(message.name());
                     });
    m_pSession->playerActions()->handleGameAction(
        std::make_shared<TGameActionSetHirelingName>(QString::fromUtf8("J\xc3\xb6rg"), 1, 2));
    EXPECT_EQ(names, std::vector<std::string>{"J\xc3\xb6rg"});
}

// Four setters may run, but listeners are to hear of it once. QTest::qWait(0) lets pending events
// run first, so a notification left to the event loop is counted too.
TEST_F(PlayerActions, SetTacticsStoresTheFourValuesWithOneNotification)
{
    QSignalSpy changed(m_pPlayerData.get(), &marok::game::TPlayerData::playerDataChanged);
    bytesOf(std::make_shared<TGameActionSetTactics>(3, 0, 0, 3));
    QTest::qWait(0);
    EXPECT_EQ(m_pPlayerData->getCombatMode(), 3);
    EXPECT_EQ(m_pPlayerData->getChaseMode(), 0);
    EXPECT_EQ(m_pPlayerData->getSecureMode(), 0);
    EXPECT_EQ(m_pPlayerData->getPvpMode(), 3);
    EXPECT_EQ(changed.count(), 1);
}

// The bad values are attack mode 4, attack mode 0 and PvP mode 4. The handler has to check all
// values before it stores the first, or a bad PvP mode would leave a new attack mode behind.
TEST_F(PlayerActions, TacticsOutsideTheirTablesChangeAndSendNothing)
{
    for (const auto& pAction :
         {std::make_shared<TGameActionSetTactics>(4, 0, 0, 0), std::make_shared<TGameActionSetTactics>(0, 0, 0, 0),
          std::make_shared<TGameActionSetTactics>(1, 0, 0, 4)}) {
        // Empties the call record, so that the check below sees this action's calls alone.
        m_pPlayerData->takeCalls();
        // EXPECT_THROW sits inside the callback so that the exception doesn't unwind through
        // bytesSentDuring and lose the collected bytes.
        const auto bytes = m_pSession->bytesSentDuring(
            [&] { EXPECT_THROW(m_pSession->playerActions()->handleGameAction(pAction), std::runtime_error); });
        EXPECT_TRUE(bytes.empty());
        EXPECT_TRUE(m_pPlayerData->takeCalls().isEmpty());
    }
    // 2 and 1 are the values fresh player data starts with, and none of the three actions asked
    // for them.
    EXPECT_EQ(m_pPlayerData->getCombatMode(), 2);
    EXPECT_EQ(m_pPlayerData->getChaseMode(), 1);
}

// Purposes 0 to 3 are served; 4 is the first value past the table and ends in std::runtime_error.
TEST_F(PlayerActions, PurposeOutsideItsTableSendsNothing)
{
    EXPECT_THROW(
        m_pSession->playerActions()->handleGameAction(std::make_shared<TGameActionRequestOutfitsFromServer>(4, 0, 0)),
        std::runtime_error);
}

// Type 20 follows directly on the two inspection types 18 and 19 that are served. Neither it nor a
// null action may throw or send.
TEST_F(PlayerActions, OtherActionsAreIgnored)
{
    EXPECT_TRUE(bytesOf(std::make_shared<TGameActionSimple>(20)).empty());
    EXPECT_TRUE(bytesOf(nullptr).empty());
}

// Toggling asks the creature and publishes the opposite action; the router brings it back.
class PlayerActionsToggleMounted
    : public PlayerActions
    , public ::testing::WithParamInterface<bool>
{
};

// Uses a handler outside any session, so the published action is not routed back and the toggle
// can be seen alone: one opposite action, no mount message.
TEST_P(PlayerActionsToggleMounted, PublishesTheOppositeActionAndSendsNothingItself)
{
    const bool mounted = GetParam();
    auto pStorage = std::make_shared<marok::creatures::TCreatureStorage>();
    auto pCreature = std::make_shared<marok::creatures::TCreature>();
    pCreature->setId(9);
    pCreature->setMounted(mounted);
    // The player id has to equal the creature's id 9, since the handler finds the player's
    // creature through the storage.
    pStorage->setPlayerId(9);
    pStorage->addCreature(pCreature);
    // The toggle reads only the creature, so null player data is enough here.
    TPlayerGameActionHandler handler(pStorage, nullptr);
    int mountMessages = 0;
    QObject::connect(&handler, &TPlayerGameActionHandler::sendMount, [&] { ++mountMessages; });
    std::vector<int> published;
    QObject::connect(&handler, &TPlayerGameActionHandler::publishGameAction,
                     [&](std::shared_ptr<IGameAction> pAction) { published.push_back(pAction->getType()); });

    handler.handleGameAction(std::make_shared<TGameActionToggleMounted>());

    EXPECT_EQ(published,
              std::vector<int>{mounted ? TGameActionUnmountPlayer::TYPE_ID : TGameActionMountPlayer::TYPE_ID});
    EXPECT_EQ(mountMessages, 0);
}

// Here the session routes the published action back into the same handler, which then sends the
// message: a mounted creature gives d400, an unmounted one d401.
TEST_P(PlayerActionsToggleMounted, ThroughTheSessionsRouterSendsTheMountMessage)
{
    m_pSession->addPlayerCreature(9)->setMounted(GetParam());
    EXPECT_EQ(bytesOf(std::make_shared<TGameActionToggleMounted>()),
              std::vector<QByteArray>{QByteArray::fromHex(GetParam() ? "d400" : "d401")});
}

INSTANTIATE_TEST_SUITE_P(PlayerActions, PlayerActionsToggleMounted, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Mounted" : "Unmounted";
                         });

// With no creature there is no mounted state to invert, so the handler neither publishes nor
// sends.
TEST_F(PlayerActions, ToggleMountedWithoutAPlayerCreatureDoesNothing)
{
    QSignalSpy published(m_pSession->playerActions().get(), &TPlayerGameActionHandler::publishGameAction);
    EXPECT_TRUE(bytesOf(std::make_shared<TGameActionToggleMounted>()).empty());
    EXPECT_EQ(published.count(), 0);
}

}  // namespace
