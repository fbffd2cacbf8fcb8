// What the session's later building operations make and with which arguments: the render and
// sound providers and the game-action providers and handlers, and the client-wide storages the
// session lends them while it is primary.
#include "wiredsession.h"

#include "appearances/appearanceinstancefactory.h"
#include "chat/chatgameactionprovider.h"
#include "chat/chatprotocolmessagehandler.h"
#include "chat/textoverlayrenderprovider.h"
#include "chat/vipwidgetgameactionprovider.h"
#include "chat/whiteblacklist.h"
#include "container/containergameactionprovider.h"
#include "container/containerrenderprovider.h"
#include "creatures/battlelistgameactionprovider.h"
#include "creatures/battlelistrenderprovider.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/inspectplayergameactionprovider.h"
#include "creatures/partygameactionprovider.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/creaturehudrenderprovider.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "renderer/numericaleffectrenderprovider.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"
#include "sound/gamesessionsoundprovider.h"
#include "sound/objectsoundcontroller.h"
#include "sound/soundcontroller.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"

#include <gtest/gtest.h>

#include <QStringList>

using marok::test::TGameSessionServices;
using marok::test::TWiredSession;

namespace {

// Compares what the components hold with what the session hands out. Equality of shared pointers
// is equality of addresses, so an equal but separate copy fails these tests.
class SessionProviders : public ::testing::Test
{
protected:
    std::shared_ptr<TWiredSession> makeSession()
    {
        // Reads m_services at the time of the call; a sound controller put there earlier in the
        // test takes effect, one put there later does not belong to this session's building.
        auto pSession = std::make_shared<TWiredSession>(m_services, marok::test::TWiredSessionOptions{});
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }

    TGameSessionServices m_services;
};

// Each provider and handler holds the session's own components, whether or not the client
// has a sound controller.
TEST_F(SessionProviders, RenderProvidersAndGameActionHandlersAreTheSameWithAndWithoutSound)
{
    // Both variants run through the same expectations, so a component that is left out or wired
    // differently when there is no sound fails in the first round.
    for (const bool withSoundController : {false, true}) {
        SCOPED_TRACE(withSoundController ? "with a sound controller" : "without a sound controller");
        m_services.pSoundController = withSoundController ? std::make_shared<marok::sound::TSoundController>()
                                                          : nullptr;
        const auto pSession = makeSession();
        // The const reference limits the checks to accessors that leave the session unchanged.
        const TWiredSession& s = *pSession;
        const auto pManager = s.getCharacterConfigurationManager();

        const auto pVolume = s.getRenderVolumeProvider();
        // Used as the expected value for the renderer, the picker and the battle list further
        // down, where a null would match another null.
        ASSERT_NE(pVolume, nullptr);
        EXPECT_EQ(pVolume->getViewport(), s.getWorldMapViewport());
        EXPECT_EQ(pVolume->getWorldMapStorage(), s.getWorldMapStorage());
        const auto pRender = s.getWorldMapRenderProvider();
        ASSERT_NE(pRender, nullptr);
        EXPECT_EQ(pRender->getRenderVolumeProvider(), pVolume);
        EXPECT_EQ(pRender->getCreatureStorage(), s.getCreatureStorage());
        EXPECT_EQ(pRender->getAmbientLightStorage(), s.getAmbientLightStorage());
        EXPECT_EQ(pRender->getEffectStorage(), s.effectStorage());
        EXPECT_EQ(pRender->getClientOptions(), m_services.pClientOptions);
        // The tracker belongs to the appearance instance factory; the renderer must share that one
        // and not have a tracker of its own.
        EXPECT_EQ(pRender->getAppearanceInstanceTracker(),
                  m_services.pAppearanceInstanceFactory->getAppearanceInstanceTracker());
        // The picker and the renderer have to use the same render volume, otherwise a position on
        // the screen could be resolved against other floors than the drawn ones.
        EXPECT_EQ(s.getWorldMapPicker()->getWorldMapRenderProvider(), pRender);
        EXPECT_EQ(s.getWorldMapPicker()->getRenderVolumeProvider(), pVolume);
        EXPECT_EQ(s.getNumericalEffectRenderProvider()->getEffectStorage(), s.effectStorage());
        EXPECT_EQ(s.getCreatureHUDRenderProvider()->getWorldMapRenderProvider(), pRender);
        EXPECT_EQ(s.getCreatureHUDRenderProvider()->getPlayerData(), s.getPlayerData());
        EXPECT_EQ(s.getTextOverlayRenderProvider()->getTextStorage(), s.getTextStorage());
        EXPECT_EQ(s.getContainerRenderProvider()->getContainerStorage(), s.getContainerStorage());
        EXPECT_EQ(s.getBattleListRenderProvider()->getRenderVolumeProvider(), pVolume);

        const auto pGenericChat = s.genericChatProvider();
        ASSERT_NE(pGenericChat, nullptr);
        EXPECT_EQ(pGenericChat->getVipStorage(), s.getVipStorage());
        // The providers build on one another: the generic object provider holds the chat, party
        // and inspect providers, and the container and battle list providers below hold the
        // generic object provider. A second instance anywhere in this chain would split it.
        EXPECT_EQ(s.genericObjectProvider()->getGenericChatGameActionProvider(), pGenericChat);
        EXPECT_EQ(s.genericObjectProvider()->getPartyGameActionProvider(), s.partyProvider());
        EXPECT_EQ(s.genericObjectProvider()->getInspectPlayerGameActionProvider(), s.inspectPlayerProvider());
        // Comes from the character configuration manager and not from the session itself, as do
        // the sidebar options below.
        EXPECT_EQ(s.genericObjectProvider()->getQuickLootBlackWhitelistStorage(),
                  pManager->getQuickLootBlackWhitelistStorage());
        EXPECT_EQ(s.getContainerGameActionProvider()->getGenericObjectGameActionProvider(), s.genericObjectProvider());
        EXPECT_EQ(s.getChatGameActionProvider()->getGenericChatGameActionProvider(), pGenericChat);
        EXPECT_EQ(s.getVipWidgetGameActionProvider()->getExivaOptionsStorage(), s.getExivaOptionsStorage());
        EXPECT_NE(s.getBattleListGameActionProvider(), nullptr);
        EXPECT_EQ(s.getBattleListGameActionProvider()->getGenericObjectGameActionProvider(), s.genericObjectProvider());
        EXPECT_NE(s.getWorldMapGameActionProvider(), nullptr);
        EXPECT_EQ(s.getGenericGameActionHandler()->getCharacterConfigurationManager(), pManager);
        // Checked for existence alone, as the fixture has no other owner of the highlight to
        // compare it with.
        EXPECT_NE(s.creaturesActions()->getWorldMapHighlight(), nullptr);
        EXPECT_EQ(s.creaturesActions()->getMarokClipboardHelper(), m_services.pClipboardHelper);
        EXPECT_EQ(s.chatActions()->getClockService(), m_services.pClock);
        // From here on most handlers are checked by the one protocol handler or storage they act
        // on, which must be the session's own instance.
        EXPECT_EQ(s.storeActions()->getStoreProtocolMessageHandler(), s.getStoreProtocolMessageHandler());
        EXPECT_EQ(s.preyActions()->getPreyProtocolMessageHandler(), s.getPreyProtocolMessageHandler());
        EXPECT_EQ(s.battleListActions()->getSidebarOptions(), pManager->getSidebarOptions());
        EXPECT_EQ(s.battleListActions()->getBattleListRenderProvider(), s.getBattleListRenderProvider());
        EXPECT_EQ(s.dailyRewardActions()->getDailyRewardStorage(), s.getDailyRewardStorage());
        EXPECT_EQ(s.questLogActions()->getQuestLogStorage(), s.getQuestLogStorage());
        EXPECT_EQ(s.quickLootActions()->getQuickLootProtocolMessageHandler(), s.getQuickLootProtocolMessageHandler());
        EXPECT_EQ(s.exivaOptionsActions()->getExivaOptionsProtocolMessageHandler(), s.exivaOptionsHandler());
        EXPECT_EQ(s.marketActions()->getMarketProtocolMessageHandler(), s.getMarketProtocolMessageHandler());
        EXPECT_EQ(s.exaltationActions()->getExaltationStorage(), s.getExaltationStorage());
        EXPECT_EQ(s.gatherAllActions()->getGatherAllProtocolMessageHandler(), s.gatherAllHandler());
        EXPECT_EQ(s.getSkillWheelGameActionHandler()->getSkillWheelProtocolMessageHandler(),
                  s.getSkillWheelProtocolMessageHandler());
        // These two are only required to exist; nothing is said about what they hold.
        EXPECT_NE(s.worldMapActions(), nullptr);
        EXPECT_NE(s.useWithActions(), nullptr);
        EXPECT_EQ(s.vipActions()->getVipStorage(), s.getVipStorage());
    }
}

TEST_F(SessionProviders, TheSoundComponentsExistOnlyWithASoundController)
{
    // Relies on the services starting out without a sound controller. This session stays alive
    // beside the second one, which is built after the controller has been set.
    const auto pSilent = makeSession();
    EXPECT_EQ(pSilent->getObjectSoundController(), nullptr);
    EXPECT_EQ(pSilent->getGameSessionSoundProvider(), nullptr);

    m_services.pSoundController = std::make_shared<marok::sound::TSoundController>();
    const auto pSession = makeSession();
    const auto pObjectSounds = pSession->getObjectSoundController();
    // Ends the test before the pointer is used in the next two checks.
    ASSERT_NE(pObjectSounds, nullptr);
    // The table is the render provider's own, compared by address. Counts in it therefore reach
    // the object sounds without being copied; a table of their own would leave the two apart.
    EXPECT_EQ(pObjectSounds->getObjectCountTable().get(), &pSession->getWorldMapRenderProvider()->getProximityTable());
    EXPECT_EQ(pObjectSounds->getSoundMetadataManager(), m_services.pSoundController->getSoundMetadataManager());
    ASSERT_NE(pSession->getGameSessionSoundProvider(), nullptr);
    EXPECT_EQ(pSession->getGameSessionSoundProvider()->soundStorage(), pSession->soundStorage());
}

TEST_F(SessionProviders, TheGenericContainerAndPlayerTradeHandlersShareOneContextHelper)
{
    const auto pSession = makeSession();
    const auto pHelper = pSession->getGenericGameActionHandler()->getGameActionContextHelper();
    // Needed before the comparisons, because three handlers without a helper would agree with each
    // other too.
    ASSERT_NE(pHelper, nullptr);
    EXPECT_EQ(pSession->containerActions()->getGameActionContextHelper(), pHelper);
    EXPECT_EQ(pSession->playerTradeActions()->getGameActionContextHelper(), pHelper);
}

// A session whose creature storage has a marker receiver just before and just after the
// game-action handlers' connection to the player's arrival.
class TMarkedSession : public TWiredSession
{
public:
    using TWiredSession::TWiredSession;
    // Gets one entry for each marker that runs, in the order in which they run.
    QStringList seen;

protected:
    // Called while initialize() builds the session. The override takes effect because the object
    // is complete by then; a virtual call from the base constructor would not get here.
    void createGameActionHandlers() override
    {
        // Qt calls the receivers of a signal in the order of their connection, so this marker runs
        // ahead of whatever the base method connects. Moving it below that call would make both
        // markers report the state afterwards.
        connect(getCreatureStorage().get(), &marok::creatures::TCreatureStorage::playerAdded, this,
                [this] { seen << (hasSkillWheelPlayer() ? "before: skill wheel has it" : "before: not yet"); });
        // Connects the skill wheel's receiver, which puts it between the two markers.
        TWiredSession::createGameActionHandlers();
        // Runs when the base method's receivers are done, and so must find the player in the skill
        // wheel.
        connect(getCreatureStorage().get(), &marok::creatures::TCreatureStorage::playerAdded, this,
                [this] { seen << (hasSkillWheelPlayer() ? "after: skill wheel has it" : "after: not yet"); });
    }

private:
    // The handler holds the player weakly. The answer is true once a player has been handed over,
    // and only while someone else still owns him.
    bool hasSkillWheelPlayer() const { return !getSkillWheelGameActionHandler()->getPlayerCreature().expired(); }
};

// Every earlier receiver of the player's arrival runs before the skill wheel's, and nothing
// the session connects comes after it.
TEST_F(SessionProviders, TheSkillWheelIsTheLastReceiverOfThePlayersArrival)
{
    auto pSession = std::make_shared<TMarkedSession>(m_services, marok::test::TWiredSessionOptions{});
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    // Kept for the whole test: both the session and the skill wheel hold him weakly, and without
    // this owner their pointers would expire.
    const auto pPlayer = std::make_shared<marok::creatures::TCreature>();

    Q_EMIT pSession->getCreatureStorage()->playerAdded(pPlayer);

    // Also fixes the number of entries: a marker that ran twice, or a building operation that ran
    // twice, would add more.
    EXPECT_EQ(pSession->seen, QStringList({"before: not yet", "after: skill wheel has it"}));
    EXPECT_EQ(pSession->getSkillWheelGameActionHandler()->getPlayerCreature().lock(), pPlayer);
    EXPECT_EQ(pSession->getPlayerCreature().lock(), pPlayer);
}

TEST_F(SessionProviders, TheWhiteBlacklistReachesTheChatComponentsAndTheTeamFinder)
{
    const auto pSession = makeSession();
    const auto pList = std::make_shared<marok::chat::TWhiteBlacklist>(m_services.pClientOptions);
    // Asks the four components anew at each call, so the same lambda serves before and after the
    // list is withdrawn. The copies it returns are gone when the loop ends.
    const auto holders = [&] {
        return std::vector<std::shared_ptr<marok::chat::TWhiteBlacklist>>{
            pSession->getChatProtocolMessageHandler()->getWhiteBlacklist(),
            pSession->chatActions()->getWhiteBlacklist(),
            pSession->getTeamFinderProtocolMessageHandler()->getWhiteBlacklist(),
            pSession->genericChatProvider()->getWhiteBlacklist()};
    };

    // One call on the session has to reach the four holders; a new component that filters by this
    // list belongs in the lambda above.
    pSession->setWhiteBlacklist(pList);
    for (const auto& pHeld : holders())
        EXPECT_EQ(pHeld, pList);
    // When the session stops being primary it lets go of the list.
    pSession->setWhiteBlacklist(nullptr);
    // A holder that was skipped here would go on using the list of a session that is no longer
    // primary.
    for (const auto& pHeld : holders())
        EXPECT_EQ(pHeld, nullptr);
}

TEST_F(SessionProviders, ThePremiumTimeStorageReachesEveryComponentThatShowsPremiumState)
{
    const auto pSession = makeSession();
    const auto pStorage = std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
    // The providers hold the storage as its premium status.
    const auto holders = [&] {
        // The accessors return different pointer types, so the pointers are brought to the common
        // interface before they are compared. The item tracking storage is reached through the
        // configuration manager, not through the session.
        return std::vector<const marok::game::IPremiumStatusProvider*>{
            pSession->getPremiumProtocolMessageHandler()->getPremiumTimeStorage().get(),
            pSession->getVipWidgetGameActionProvider()->getPremiumTimeStorage().get(),
            pSession->genericObjectProvider()->getPremiumTimeStorage().get(),
            pSession->getCharacterConfigurationManager()->getItemTrackingStorage()->getPremiumTimeStorage().get(),
            pSession->getSkillWheelGameActionHandler()->getPremiumTimeStorage().get()};
    };
    // Converted once to the interface type, so that both sides of the comparison point to the same
    // base part of the object.
    const marok::game::IPremiumStatusProvider* pHandedOver = pStorage.get();

    // The local pStorage remains an owner until the test ends, which keeps the raw pointers in
    // these comparisons valid.
    pSession->setPremiumTimeStorage(pStorage);
    for (const auto* pHeld : holders())
        EXPECT_EQ(pHeld, pHandedOver);
    // Null is the signal to let go, and it has to pass through the same five holders as the
    // storage did.
    pSession->setPremiumTimeStorage(nullptr);
    for (const auto* pHeld : holders())
        EXPECT_EQ(pHeld, nullptr);
}

// The client may hand its storages over before the session is built; nothing fails.
TEST_F(SessionProviders, ClientStoragesBeforeTheBuildingAreAccepted)
{
    TGameSessionServices services;
    // Built but not initialized, so the components that would receive the storages do not exist
    // yet.
    TWiredSession session(services, marok::test::TWiredSessionOptions{});
    // Tried with a real object first and with null below: handing over and letting go both have to
    // cope with the missing components.
    EXPECT_NO_THROW(session.setWhiteBlacklist(std::make_shared<marok::chat::TWhiteBlacklist>(nullptr)));
    EXPECT_NO_THROW(session.setPremiumTimeStorage(std::make_shared<marok::game::TPremiumTimeStorage>(services.pClock)));
    EXPECT_NO_THROW(session.setWhiteBlacklist(nullptr));
    EXPECT_NO_THROW(session.setPremiumTimeStorage(nullptr));
}

}  // namespace
