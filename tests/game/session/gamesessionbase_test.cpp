// The session base as the client makes it: its services, its constructor components, its
// state before and after the server's settings, and the login ramp-up through the real queue.
#include "gamesessiondouble.h"

#include "appearances/appearancetype.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "chat/chatgameactionprovider.h"
#include "chat/vipwidgetgameactionprovider.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "main/testwaits.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "questlog/questlogstorage.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapgameactionprovider.h"
#include "worldmap/worldmapviewport.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace marok::protobuf::protocol;
using marok::game::TGameSessionMetaInfo;
using marok::game::TSessiondumpGameSessionMetaInfo;
using marok::test::TGameSessionDouble;

// The session's enums keep the protocol's numbers, so a value read from the wire converts as is.
namespace wire = marok::protobuf::protocol;
// Takes two enum types because the compared values come from unrelated enums; casting both to int
// avoids comparing different enum types with each other.
template <typename TSession, typename TWire>
constexpr bool sameNumber(TSession sessionValue, TWire wireValue)
{
    return static_cast<int>(sessionValue) == static_cast<int>(wireValue);
}
// Checked while compiling, so a changed number on either side stops the build before any test
// runs.
static_assert(sameNumber(marok::game::WorldTypeOpenPvP, wire::OPEN_PVP)
              && sameNumber(marok::game::WorldTypeOptionalPvp, wire::OPTIONAL_PVP)
              && sameNumber(marok::game::WorldTypeHardcorePvP, wire::HARDCORE_PVP)
              && sameNumber(marok::game::WorldTypeRetroOpenPvP, wire::RETRO_OPEN_PVP)
              && sameNumber(marok::game::WorldTypeRetroHardcorePvP, wire::RETRO_HARDCORE_PVP));
static_assert(sameNumber(marok::game::WorldTournamentTypeNone, wire::NO_TOURNAMENT_WORLD)
              && sameNumber(marok::game::WorldTournamentTypeRegular, wire::TOURNAMENT_REGULAR)
              && sameNumber(marok::game::WorldTournamentTypeRestrictedStore, wire::TOURNAMENT_RESTRICTED_STORE));
// Each pair is listed by hand, so a new reason needs a line of its own here before it is covered.
static_assert(
    sameNumber(marok::game::SessionEndInformationConfirmQuitGame, wire::SESSION_END_INFORMATION_CONFIRM_QUIT_GAME)
    && sameNumber(marok::game::SessionEndInformationOfflineTraining, wire::SESSION_END_INFORMATION_OFFLINE_TRAINING)
    && sameNumber(marok::game::SessionEndInformationTakeover, wire::SESSION_END_INFORMATION_TAKEOVER)
    && sameNumber(marok::game::SessionEndInformationCharacterDeadTimeout,
                  wire::SESSION_END_INFORMATION_CHARACTER_DEAD_TIMEOUT)
    && sameNumber(marok::game::SessionEndInformationCharacterTrade, wire::SESSION_END_INFORMATION_CHARACTER_TRADE)
    && sameNumber(marok::game::SessionEndInformationOther, wire::SESSION_END_INFORMATION_OTHER)
    && sameNumber(marok::game::SessionEndInformationRejectQuitGame, wire::SESSION_END_INFORMATION_REJECTQUITGAME));

namespace {

// Body cannot be deduced and must be named by the caller, who also has to pass the type that
// belongs to it; nothing here ties the two together.
template <typename Body>
marok::protobuf::TGameserverMessagePointer serverMessage(GAMESERVER_MESSAGE_TYPE type)
{
    auto pMessage = std::make_shared<GameserverMessage>();
    pMessage->set_type(type);
    // Asking for the mutable extension is enough to mark it as present, even with no field set.
    // Without it the message would have a type but no body.
    pMessage->MutableExtension(Body::extension);
    return pMessage;
}

// A lag of 0, the default, makes the queue deliver inside the enqueueing call, so most tests need
// no event loop.
std::shared_ptr<TGameSessionMetaInfo> metaInfo(quint64 serverLag = 0)
{
    auto pMetaInfo = std::make_shared<TSessiondumpGameSessionMetaInfo>();
    pMetaInfo->protocolMessageQueueConfiguration->simulatedGameserverLag = serverLag;
    return pMetaInfo;
}

class GameSessionBase : public ::testing::Test
{
protected:
    // Has to be declared before the session, which is built from it, and is therefore destroyed
    // after it.
    marok::test::TGameSessionServices m_services;
    // Freshly made and not initialized: tests that need the message queue must call initialize
    // themselves.
    std::shared_ptr<TGameSessionDouble> m_pSession = std::make_shared<TGameSessionDouble>(m_services);
};

// Controllers and QML connect to the session's signals by name; the interface declares these,
// in this order, and its one slot.
TEST(GameSessionInterface, DeclaresItsSignalsInOrderAndOneSlot)
{
    // The static meta object describes the interface itself, so no session has to be built.
    const QMetaObject& metaObject = marok::game::IGameSession::staticMetaObject;
    QStringList signalNames;
    QStringList slotSignatures;
    // Starting at methodOffset leaves out what QObject contributes, such as destroyed and
    // deleteLater.
    for (int i = metaObject.methodOffset(); i < metaObject.methodCount(); ++i) {
        // The meta object lists signals in declaration order, and one with default arguments
        // appears once for each way to call it. Reordering signals or adding a default therefore
        // changes the list below.
        const QMetaMethod method = metaObject.method(i);
        if (method.methodType() == QMetaMethod::Signal)
            signalNames << QString::fromLatin1(method.name());
        else if (method.methodType() == QMetaMethod::Slot)
            slotSignatures << QString::fromLatin1(method.methodSignature());
    }
    EXPECT_EQ(
        signalNames,
        QStringList({"playerCreatureAddedToCreatureStorage", "loginRampUpFinished", "connected", "disconnected",
                     "connectionError", "gameLoginSuccessful", "worldEntered", "deadMessage", "sessionEndInformation",
                     "worldTypeSet", "worldTournamentTypeSet", "gameLoginChallengeMessage", "gameLoginErrorMessage",
                     "gameLoginAdviceMessage", "gameLoginWaitMessage", "pingTimeout", "pingTimeoutRecovered",
                     "showCharacterSelectionDialog", "startTargetSelection"}));
    // Stops the test here if there is no slot, because first() must not be called on an empty
    // list.
    ASSERT_EQ(slotSignatures.size(), 1);
    // Only the name and the opening bracket are compared; how the argument type is spelled is left
    // open.
    EXPECT_TRUE(slotSignatures.first().startsWith("onPrepareNextFrameToRender("))
        << slotSignatures.first().toStdString();
}

TEST_F(GameSessionBase, KeepsTheClientWideServices)
{
    // Pointers are compared, so the session must hand out the very objects it was given and not
    // copies.
    EXPECT_EQ(m_pSession->getAppearancesManager(), m_services.pAppearancesManager);
    EXPECT_EQ(m_pSession->getAppearanceInstanceFactory(), m_services.pAppearanceInstanceFactory);
    EXPECT_EQ(m_pSession->getClockService(), m_services.pClock);
    EXPECT_EQ(m_pSession->getItemPriceStorage(), m_services.pItemPriceStorage);
    EXPECT_EQ(m_pSession->getKeyboardShortcutHandler(), m_services.pKeyboardShortcutHandler);
    // This getter returns a plain pointer, unlike those above, hence the get().
    EXPECT_EQ(m_pSession->getSpellInfoStorage(), m_services.pSpellInfoStorage.get());
}

TEST_F(GameSessionBase, BuildsTheSevenConstructorComponentsAndNothingElse)
{
    EXPECT_NE(m_pSession->getWorldMapViewport(), nullptr);
    EXPECT_NE(m_pSession->getCreatureMovementSpeedCalculator(), nullptr);
    EXPECT_NE(m_pSession->getWorldMapCamera(), nullptr);
    EXPECT_NE(m_pSession->getPlayerData(), nullptr);
    EXPECT_NE(m_pSession->getQuestLogStorage(), nullptr);
    EXPECT_NE(m_pSession->getOutfitDialogStorage(), nullptr);
    // Fatal, because the next line goes through the router.
    ASSERT_NE(m_pSession->getGameActionRouter(), nullptr);
    EXPECT_NE(m_pSession->getGameActionRouter()->getInternalRouter(), nullptr);

    // Built by the building operations, which a freshly made session has not run.
    EXPECT_EQ(m_pSession->getProtocolMessageQueue(), nullptr);
    EXPECT_EQ(m_pSession->getWorldMapStorage(), nullptr);
    EXPECT_EQ(m_pSession->getCreatureStorage(), nullptr);
    EXPECT_EQ(m_pSession->getCharacterConfigurationManager(), nullptr);
    EXPECT_EQ(m_pSession->getSidebarOptions(), nullptr);
    EXPECT_EQ(m_pSession->getGameSessionSoundProvider(), nullptr);
    EXPECT_EQ(m_pSession->getObjectSoundController(), nullptr);
    // The player creature is held as a weak pointer, so \"none yet\" shows as expired and not as
    // null.
    EXPECT_TRUE(m_pSession->getPlayerCreature().expired());
}

TEST_F(GameSessionBase, TheViewportKeepsEighteenByFourteenFields)
{
    const marok::worldmap::TWorldMapCuboid volume = m_pSession->getWorldMapViewport()->getVolume();
    // Only the extent is compared, including the 8 of its third dimension; where the viewport
    // stands is not checked.
    EXPECT_EQ(volume.extent, marok::worldmap::TWorldMapExtent(18, 14, 8));
}

TEST_F(GameSessionBase, StartsWithTheValuesKnownBeforeAnyServerData)
{
    EXPECT_EQ(m_pSession->getWorldType(), marok::game::WorldTypeNotSet);
    // Pins the number as well as the name, so that renumbering the enum is noticed.
    EXPECT_EQ(int(m_pSession->getWorldType()), -1);
    EXPECT_EQ(m_pSession->getWorldTournamentType(), marok::game::WorldTournamentTypeNone);
    EXPECT_TRUE(m_pSession->canChangePvPFrameSetting());
    EXPECT_FALSE(m_pSession->isLoginRampUpFinished());
    EXPECT_EQ(m_pSession->getConnectionsUsed(), marok::network::EConnectionsUsed(1));
    EXPECT_EQ(m_pSession->getPingInformation().RoundTripTime, 0);
    // The flag tells a round trip of 0 that was never measured from a measured one.
    EXPECT_FALSE(m_pSession->getPingInformation().Measured);
    EXPECT_EQ(m_pSession->getRenderedFrameCount(), 0);
}

TEST_F(GameSessionBase, CurrentTimestampIsTheSessionClocks)
{
    // Thirteen digits do not fit into 32 bits, so a timestamp narrowed on the way would not
    // compare equal.
    m_services.pClock->setMilliseconds(1234567890123);
    EXPECT_EQ(m_pSession->getCurrentTimestamp(), 1234567890123);
}

TEST_F(GameSessionBase, EveryPreparedFrameIsCountedAndRunsTheHook)
{
    // Two different arguments, yet each call adds exactly one frame: the count does not depend on
    // the value passed.
    m_pSession->onPrepareNextFrameToRender(16);
    m_pSession->onPrepareNextFrameToRender(33);
    EXPECT_EQ(m_pSession->getRenderedFrameCount(), 2);
    EXPECT_EQ(m_pSession->getPrepareNextFrameHookCalls(), 2);
}

TEST_F(GameSessionBase, InitializeMakesTheQueueFromTheConfiguredLag)
{
    // Without lag the queue dispatches inside the enqueueing call; with lag only from its timer.
    for (const quint64 lag : {quint64(0), quint64(20)}) {
        SCOPED_TRACE(lag);
        // A new session for each lag, because the queue is made during initialize from the
        // configuration passed there.
        auto pSession = std::make_shared<TGameSessionDouble>(m_services);
        pSession->initialize(metaInfo(lag));
        const auto pQueue = pSession->getProtocolMessageQueue();
        ASSERT_NE(pQueue, nullptr);
        // Has to listen before the message is enqueued: without lag it is delivered inside that
        // call, and a later spy would miss it.
        QSignalSpy received(pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMessage);
        pQueue->enqueueGameserverMessage(serverMessage<GameserverMessagePing>(GAMESERVER_MESSAGE_TYPE_PING));
        // With a lag of 20 nothing may have arrived yet, since no event loop has run since the
        // message was enqueued.
        EXPECT_EQ(received.count(), lag == 0 ? 1 : 0);
        if (lag != 0) {
            // wait() runs an event loop, which lets the queue's timer fire, and returns as soon as
            // the signal arrives; the limit only bounds a failing run.
            EXPECT_TRUE(received.wait(marok::test::waitLimitMilliseconds()));
        }
    }
}

TEST_F(GameSessionBase, InitializeWithoutMetaInformationThrows)
{
    EXPECT_THROW(m_pSession->initialize(nullptr), std::invalid_argument);
    // The exception comes before a queue is made, so the session stays as it was before the call.
    EXPECT_EQ(m_pSession->getProtocolMessageQueue(), nullptr);
}

TEST_F(GameSessionBase, OnlyTheFirstPlayerDataEndsTheLoginRampUp)
{
    // Connects the session to the queue. It must come before the connection made below, because Qt
    // calls receivers in the order in which they were connected.
    m_pSession->initialize(metaInfo());
    const auto pQueue = m_pSession->getProtocolMessageQueue();
    QSignalSpy finished(m_pSession.get(), &marok::game::IGameSession::loginRampUpFinished);
    QSignalSpy playerData(pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    // Finished before any later receiver of the same message runs.
    bool finishedBeforeLaterReceiver = false;
    // Stands for a component that connects after the session and relies on the ramp-up being over
    // when the player data reaches it.
    QObject::connect(pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedPlayerDataCurrentMessage,
                     m_pSession.get(), [this, &finishedBeforeLaterReceiver](const GameserverMessagePlayerDataCurrent&) {
                         finishedBeforeLaterReceiver = m_pSession->isLoginRampUpFinished();
                     });

    pQueue->enqueueGameserverMessage(serverMessage<GameserverMessagePing>(GAMESERVER_MESSAGE_TYPE_PING));
    // A ping goes through the same queue but is not player data, so it must not end the ramp-up.
    EXPECT_EQ(finished.count(), 0);
    for (int i = 0; i < 3; ++i)
        pQueue->enqueueGameserverMessage(
            serverMessage<GameserverMessagePlayerDataCurrent>(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT));

    // Shows that all three messages were delivered, so the single finished signal below is not due
    // to lost ones.
    EXPECT_EQ(playerData.count(), 3);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(m_pSession->isLoginRampUpFinished());
    EXPECT_TRUE(finishedBeforeLaterReceiver);
}

TEST_F(GameSessionBase, ConnectingTheQueueBeforeInitializeIsAnError)
{
    // The using-declarations make the connecting method callable from the test and inherit the
    // constructors; the struct adds no behaviour of its own.
    struct TEarlyConnection : TGameSessionDouble
    {
        using TGameSessionDouble::connectProtocolMessageQueue;
        using TGameSessionDouble::TGameSessionDouble;
    };
    TEarlyConnection session(m_services);
    // The queue is still null at this point, and the session reports the wrong order with an
    // exception instead of connecting to nothing.
    EXPECT_THROW(session.connectProtocolMessageQueue(), std::logic_error);
}

TEST_F(GameSessionBase, ThePlayerCreatureIsStoredAndAnnouncedEachTime)
{
    QSignalSpy added(m_pSession.get(), &marok::game::IGameSession::playerCreatureAddedToCreatureStorage);
    // The session and the signal hold creatures weakly, so these locals must stay alive until the
    // last comparison.
    const auto pFirst = std::make_shared<marok::creatures::TCreature>();
    const auto pSecond = std::make_shared<marok::creatures::TCreature>();

    m_pSession->onPlayerCreatureAddedToCreatureStorage(pFirst);
    EXPECT_EQ(m_pSession->getPlayerCreature().lock(), pFirst);
    m_pSession->onPlayerCreatureAddedToCreatureStorage(pSecond);
    // A second creature replaces the first; the session does not stay with the one it saw first.
    EXPECT_EQ(m_pSession->getPlayerCreature().lock(), pSecond);

    ASSERT_EQ(added.count(), 2);
    // The signal carries a weak pointer, so it has to be locked to compare the creature itself.
    // The two records show that each announcement named its own creature.
    EXPECT_EQ(added.at(0).at(0).value<std::weak_ptr<marok::creatures::TCreature>>().lock(), pFirst);
    EXPECT_EQ(added.at(1).at(0).value<std::weak_ptr<marok::creatures::TCreature>>().lock(), pSecond);
}

TEST_F(GameSessionBase, WorldTypeIsStoredAnnouncedAndHandedToTheVipProvider)
{
    const auto pVipProvider = std::make_shared<marok::creatures::TVipWidgetGameActionProvider>();
    m_pSession->setVipWidgetGameActionProvider(pVipProvider);
    QSignalSpy set(m_pSession.get(), &marok::game::IGameSession::worldTypeSet);
    // Neither the unset type, -1, nor the expected 1, so a listener that never ran can be told
    // from one that read an old value.
    int worldTypeWhenAnnounced = -2;
    // Reads the getter while the signal is being delivered: the type must be stored before it is
    // announced, or listeners would see the previous one.
    QObject::connect(m_pSession.get(), &marok::game::IGameSession::worldTypeSet, m_pSession.get(),
                     [this, &worldTypeWhenAnnounced] { worldTypeWhenAnnounced = m_pSession->getWorldType(); });

    m_pSession->onWorldTypeReceived(marok::game::WorldTypeOptionalPvp);

    EXPECT_EQ(m_pSession->getWorldType(), marok::game::WorldTypeOptionalPvp);
    EXPECT_EQ(set.count(), 1);
    EXPECT_EQ(worldTypeWhenAnnounced, 1);
    // The provider is told by a direct call from the session, so it must have been set before the
    // type is received, as it is here.
    EXPECT_EQ(pVipProvider->getWorldType(), 1);
}

TEST_F(GameSessionBase, WorldTournamentTypeIsStoredAndAnnouncedWithItsValue)
{
    QSignalSpy set(m_pSession.get(), &marok::game::IGameSession::worldTournamentTypeSet);

    // A value other than the initial WorldTournamentTypeNone, so the check below cannot pass
    // without the call.
    m_pSession->onWorldTournamentTypeReceived(marok::game::WorldTournamentTypeRestrictedStore);

    EXPECT_EQ(m_pSession->getWorldTournamentType(), marok::game::WorldTournamentTypeRestrictedStore);
    ASSERT_EQ(set.count(), 1);
    // This signal carries the type as its argument, so a listener need not ask the session for it.
    EXPECT_EQ(set.first().at(0).value<marok::game::EWorldTournamentType>(),
              marok::game::WorldTournamentTypeRestrictedStore);
}

TEST_F(GameSessionBase, ServerSettingsReachTheSessionAndItsProviders)
{
    const auto pChatProvider = std::make_shared<marok::chat::TChatGameActionProvider>();
    // Both constructor arguments are null, which is enough as long as the test only uses the bug
    // report setting.
    const auto pWorldMapProvider = std::make_shared<marok::worldmap::TWorldMapGameActionProvider>(nullptr, nullptr);

    // Without providers the settings have nowhere to go, and nothing fails.
    m_pSession->onCanReportBugsSettingReceived(true);
    m_pSession->setChatGameActionProvider(pChatProvider);
    m_pSession->setWorldMapGameActionProvider(pWorldMapProvider);
    // Sent again now that both providers are set; the expectations below rest on this call.
    m_pSession->onCanReportBugsSettingReceived(true);
    m_pSession->onSettingHintsFromServerChanged(false);

    EXPECT_TRUE(pChatProvider->getCanReportBugs());
    EXPECT_TRUE(pWorldMapProvider->getCanReportBugs());
    // The setting starts as true in a new session, so the false received above is what changed it.
    EXPECT_FALSE(m_pSession->canChangePvPFrameSetting());
}

TEST_F(GameSessionBase, ThePlayedCharacterIsReadFromTheAccessors)
{
    // Without a player creature the answer is an empty optional and not a character with blank
    // fields.
    EXPECT_FALSE(m_pSession->getPlayedCharacter()) << "no player creature yet";

    auto pPlayer = std::make_shared<marok::creatures::TCreature>();
    pPlayer->setName(QStringLiteral("Aldric Vane"));
    marok::appearances::TAppearanceType outfitType;
    outfitType.m_id = 136;
    // The outfit type gets an idle and a moving frame group, both empty: nothing is drawn here,
    // only the type's id and the configuration are read back.
    outfitType.setFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_IDLE, {});
    outfitType.setFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_MOVING, {});
    pPlayer->setOutfitInstance(std::make_shared<marok::appearances::TCustomizableOutfitAppearanceInstance>(
        outfitType, 2, marok::appearances::TOutfitConfiguration{1, 2, 3, 4, true, false},
        marok::appearances::TAnimationInfo{}));
    // Makes this the session's player creature. The name and outfit come from it, while level,
    // vocation and playtimes come from the player data set below.
    m_pSession->onPlayerCreatureAddedToCreatureStorage(pPlayer);
    const auto pPlayerData = m_pSession->getPlayerData();
    pPlayerData->setLevel(321);
    pPlayerData->setVocation(4);
    pPlayerData->setTournamentPlaytime(2, 60, 120);

    // The result is a snapshot taken at the call, so it must be asked for again after a change, as
    // the loop below does.
    std::optional<marok::authentication::TPlayedCharacter> character = m_pSession->getPlayedCharacter();
    ASSERT_TRUE(character);
    EXPECT_EQ(character->name, "Aldric Vane");
    ASSERT_TRUE(character->outfit);
    // The look type is the id of the appearance type, 136. The four colours 1 to 4 and the two
    // unequal add-on flags differ so that a mix-up would show.
    EXPECT_EQ(character->outfit->lookType, 136);
    EXPECT_EQ(character->outfit->headColor, 1);
    EXPECT_EQ(character->outfit->torsoColor, 2);
    EXPECT_EQ(character->outfit->legsColor, 3);
    EXPECT_EQ(character->outfit->detailColor, 4);
    EXPECT_TRUE(character->outfit->addon1);
    EXPECT_FALSE(character->outfit->addon2);
    EXPECT_EQ(character->level, 321);
    EXPECT_EQ(character->profession, 4);
    EXPECT_FALSE(character->isPromoted);
    // 60 and 120 are the second and third arguments given to setTournamentPlaytime; the first one,
    // 2, is not among the values checked.
    EXPECT_EQ(character->remainingDailyTournamentPlaytime, 60);
    EXPECT_EQ(character->remainingEntireTournamentPlaytime, 120);
    // The field is itself optional: empty means that there is no storage to ask, which is not the
    // same as a reward that is not ready.
    EXPECT_FALSE(character->dailyRewardReadyToPickUp) << "no daily-reward storage yet";

    auto pDailyRewardStorage = std::make_shared<marok::dailyreward::TDailyRewardStorage>();
    m_pSession->setDailyRewardStorage(pDailyRewardStorage);
    for (const bool ready : {false, true}) {
        pDailyRewardStorage->setDailyRewardReadyToPickUp(ready);
        character = m_pSession->getPlayedCharacter();
        // Tests for presence only. The dereference below reads the flag, so a present false must
        // not be taken for an absent value.
        ASSERT_TRUE(character && character->dailyRewardReadyToPickUp);
        EXPECT_EQ(*character->dailyRewardReadyToPickUp, ready);
    }

    // The session holds its player creature weakly: once the creature is gone, so is the answer.
    pPlayer.reset();
    // The local pointer was the last owner, so the session's weak pointer has expired, although
    // the player data still holds its level and vocation.
    EXPECT_FALSE(m_pSession->getPlayedCharacter());
}

TEST_F(GameSessionBase, TheRouterGoesFirstWhenTheSessionIsDropped)
{
    // Declared outside the session and filled by the signal handlers, so it is still there when
    // the session's own entry is written.
    QStringList destroyed;
    // Takes a plain pointer on purpose: a shared one kept here would prolong the component's life
    // and change the order under test.
    const auto watch = [&destroyed](QObject* pObject, const QString& name) {
        // QObject emits destroyed from its own destructor, so a name is added when the base part
        // of that object goes. The name is captured by value because the handler runs long after
        // watch has returned.
        QObject::connect(pObject, &QObject::destroyed, [&destroyed, name] { destroyed << name; });
    };
    watch(m_pSession->getGameActionRouter().get(), "router");
    watch(m_pSession->getOutfitDialogStorage().get(), "outfit dialog storage");
    watch(m_pSession->getPlayerData().get(), "player data");
    watch(m_pSession->getWorldMapViewport().get(), "viewport");
    watch(m_pSession.get(), "session");

    // Drops the only owner of the session. A component that something else still held would be
    // missing from the list.
    m_pSession.reset();

    // Members go in the reverse order of their declaration; the QObject base of the session
    // goes after all of them.
    EXPECT_EQ(destroyed, QStringList({"router", "outfit dialog storage", "player data", "viewport", "session"}));
}

}  // namespace
