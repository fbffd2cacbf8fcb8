// The session's interface to its components, each handed out by the part that built it or by
// the session itself.
#include "game/gamesessionbase.h"
#include "game/sessionsoundeventrelay.h"

#include "bossbestiary/bossbestiarysessionpart.h"
#include "chat/chatsessionpart.h"
#include "chat/chatsoundcontext.h"
#include "container/containersessionpart.h"
#include "creatures/creaturessessionpart.h"
#include "cyclopedia/cyclopediasessionpart.h"
#include "dailyreward/dailyrewardsessionpart.h"
#include "effects/effectssessionpart.h"
#include "exaltation/exaltationsessionpart.h"
#include "exivaoptions/exivaoptionssessionpart.h"
#include "friends/friendssessionpart.h"
#include "highscores/highscoressessionpart.h"
#include "imbuing/imbuingsessionpart.h"
#include "market/marketsessionpart.h"
#include "prey/preysessionpart.h"
#include "questlog/questlogsessionpart.h"
#include "quickloot/quicklootsessionpart.h"
#include "reporting/reportingsessionpart.h"
#include "screenshot/screenshotsessionpart.h"
#include "shared/clock/clockservice.h"
#include "skillwheel/skillwheelsessionpart.h"
#include "store/storesessionpart.h"
#include "teamfinder/teamfindersessionpart.h"
#include "tournament/tournamentsessionpart.h"
#include "trade/tradesessionpart.h"
#include "tutorial/tutorialsessionpart.h"
#include "worldmap/worldmapsessionpart.h"

namespace marok::game {

// Answers queries about a running session by returning one of its members or forwarding the call
// to the session part that holds the component. Nothing is created or cached here except the
// default ping value, so an accessor reflects the session at the moment of the call. Forwarding
// accessors dereference their part pointer directly, so that part must be set before they are
// called; the two sound relay queries and the chat context description are the exceptions and
// tolerate an absent source. The methods are const, but that covers only the session: the
// components come back as non-const objects that callers can change.
std::shared_ptr<marok::config::TCharacterConfigurationManager> TGameSessionBase::getCharacterConfigurationManager()
    const
{
    return m_pCharacterConfigurationManager;
}

std::shared_ptr<marok::worldmap::TWorldMapViewport> TGameSessionBase::getWorldMapViewport() const
{
    // The member is copied as it stands. If it has not been set, the caller receives an empty
    // pointer, with no error or creation on demand, so code that may run early must test the
    // result.
    return m_pWorldMapViewport;
}

// Returning a shared_ptr gives the caller a share of ownership. A caller that stores the result
// keeps the component alive even after the session drops its own reference, and code that expects
// teardown to destroy it must release such copies too.
std::shared_ptr<marok::renderer::TRenderVolumeProvider> TGameSessionBase::getRenderVolumeProvider() const
{
    return m_pRenderVolumeProvider;
}

std::shared_ptr<marok::renderer::TWorldMapCamera> TGameSessionBase::getWorldMapCamera() const
{
    return m_pWorldMapCamera;
}

std::shared_ptr<marok::worldmap::TWorldMapStorage> TGameSessionBase::getWorldMapStorage() const
{
    return m_pWorldMapStorage;
}

std::shared_ptr<marok::worldmap::TAmbientLightStorage> TGameSessionBase::getAmbientLightStorage() const
{
    return m_pAmbientLightStorage;
}

std::shared_ptr<marok::worldmap::TWorldMapPicker> TGameSessionBase::getWorldMapPicker() const
{
    return m_pWorldMapPicker;
}

std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> TGameSessionBase::getWorldMapRenderProvider() const
{
    return m_pWorldMapRenderProvider;
}

// The type belongs to the effects namespace, yet the session holds the object itself. Resetting or
// replacing an effects part would not change what this returns; only the session's member does.
std::shared_ptr<marok::effects::TNumericalEffectRenderProvider> TGameSessionBase::getNumericalEffectRenderProvider()
    const
{
    return m_pNumericalEffectRenderProvider;
}

std::shared_ptr<marok::worldmap::TCreatureHUDRenderProvider> TGameSessionBase::getCreatureHUDRenderProvider() const
{
    return m_pCreatureHUDRenderProvider;
}

std::shared_ptr<marok::chat::TTextOverlayRenderProvider> TGameSessionBase::getTextOverlayRenderProvider() const
{
    // The chat part must already exist, since its pointer is used without a test. The call needs
    // the full type of the part, which is why the part headers are included here and not just
    // forward declared.
    return m_pChatPart->getTextOverlayRenderProvider();
}

std::shared_ptr<marok::chat::TTextStorage> TGameSessionBase::getTextStorage() const
{
    return m_pChatPart->getTextStorage();
}

// Reaches the same channel storage that describeChatContext reads, but with a stricter
// precondition: here a missing chat part is not turned into an empty result.
std::shared_ptr<marok::chat::TChatChannelStorage> TGameSessionBase::getChatChannelStorage() const
{
    return m_pChatPart->getChatChannelStorage();
}

// Hands out a weak reference, unlike the component accessors around it. The caller must lock() it
// and handle an empty result, because the creature may be gone or not yet known. Keep the locked
// pointer only for the duration of the work, or the creature will outlive its removal elsewhere.
std::weak_ptr<marok::creatures::TCreature> TGameSessionBase::getPlayerCreature() const
{
    return m_pPlayerCreature;
}

std::shared_ptr<marok::game::TPlayerData> TGameSessionBase::getPlayerData() const
{
    return m_pPlayerData;
}

std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator>
TGameSessionBase::getCreatureMovementSpeedCalculator() const
{
    return m_pCreatureMovementSpeedCalculator;
}

std::shared_ptr<marok::game::TPlayerProtocolMessageHandler> TGameSessionBase::getPlayerProtocolMessageHandler() const
{
    return m_pPlayerProtocolMessageHandler;
}

// The container part is the single source for the container, stash, object count and depot search
// storages, so all of them become available together with that part.
std::shared_ptr<marok::container::TContainerStorage> TGameSessionBase::getContainerStorage() const
{
    return m_pContainerPart->getContainerStorage();
}

std::shared_ptr<marok::container::TStashStorage> TGameSessionBase::getStashStorage() const
{
    return m_pContainerPart->getStashStorage();
}

std::shared_ptr<marok::container::TObjectCountStorage> TGameSessionBase::getObjectCountStorage() const
{
    return m_pContainerPart->getObjectCountStorage();
}

std::shared_ptr<marok::container::TDepotSearchDetailListStorage> TGameSessionBase::getDepotSearchDetailListStorage()
    const
{
    return m_pContainerPart->getDepotSearchDetailListStorage();
}

// The part uses the shorter name getRenderProvider for this object. The session adds the word
// Container because it exposes render providers from several areas side by side; the same
// shortening applies to the part's action provider and message handler.
std::shared_ptr<marok::container::TContainerRenderProvider> TGameSessionBase::getContainerRenderProvider() const
{
    return m_pContainerPart->getRenderProvider();
}

std::shared_ptr<marok::input::TGenericGameActionHandler> TGameSessionBase::getGenericGameActionHandler() const
{
    return m_pGenericGameActionHandler;
}

std::shared_ptr<marok::container::TContainerGameActionProvider> TGameSessionBase::getContainerGameActionProvider() const
{
    return m_pContainerPart->getGameActionProvider();
}

// Held by the session itself, whereas the container, battle list and chat action providers come
// from their parts. Code that replaces action providers therefore has to deal with both places.
std::shared_ptr<marok::worldmap::TWorldMapGameActionProvider> TGameSessionBase::getWorldMapGameActionProvider() const
{
    return m_pWorldMapGameActionProvider;
}

std::shared_ptr<marok::container::TContainerProtocolMessageHandler>
TGameSessionBase::getContainerProtocolMessageHandler() const
{
    return m_pContainerPart->getProtocolMessageHandler();
}

std::shared_ptr<marok::chat::TChatProtocolMessageHandler> TGameSessionBase::getChatProtocolMessageHandler() const
{
    return m_pChatPart->getProtocolMessageHandler();
}

std::shared_ptr<marok::market::TMarketStorage> TGameSessionBase::getMarketStorage() const
{
    return m_pMarketPart->getMarketStorage();
}

std::shared_ptr<marok::market::TMarketProtocolMessageHandler> TGameSessionBase::getMarketProtocolMessageHandler() const
{
    return m_pMarketPart->getMarketProtocolMessageHandler();
}

// The trade part supplies three pairs of storage and message handler: NPC trade, player trade and
// character trade. Both halves of a pair must keep coming from the same part, otherwise the
// handler and the readers of the storage could end up working with different objects.
std::shared_ptr<marok::trade::TNPCTradeStorage> TGameSessionBase::getNPCTradeStorage() const
{
    return m_pTradePart->getNPCTradeStorage();
}

std::shared_ptr<marok::trade::TNPCTradeProtocolMessageHandler> TGameSessionBase::getNPCTradeProtocolMessageHandler()
    const
{
    return m_pTradePart->getNPCTradeProtocolMessageHandler();
}

std::shared_ptr<marok::trade::TPlayerTradeStorage> TGameSessionBase::getPlayerTradeStorage() const
{
    return m_pTradePart->getPlayerTradeStorage();
}

std::shared_ptr<marok::trade::TPlayerTradeProtocolMessageHandler>
TGameSessionBase::getPlayerTradeProtocolMessageHandler() const
{
    return m_pTradePart->getPlayerTradeProtocolMessageHandler();
}

std::shared_ptr<marok::trade::TCharacterTradeStorage> TGameSessionBase::getCharacterTradeStorage() const
{
    return m_pTradePart->getCharacterTradeStorage();
}

std::shared_ptr<marok::trade::TCharacterTradeProtocolMessageHandler>
TGameSessionBase::getCharacterTradeProtocolMessageHandler() const
{
    return m_pTradePart->getCharacterTradeProtocolMessageHandler();
}

// Comes from the creatures part, as do the creature storage, the VIP storage and the unjustified
// points storage, so the battle list is available under the same precondition as the creatures it
// concerns.
std::shared_ptr<marok::creatures::TBattleListRenderProvider> TGameSessionBase::getBattleListRenderProvider() const
{
    return m_pCreaturesPart->getBattleListRenderProvider();
}

std::shared_ptr<marok::creatures::TBattleListGameActionProvider> TGameSessionBase::getBattleListGameActionProvider()
    const
{
    return m_pCreaturesPart->getBattleListGameActionProvider();
}

std::shared_ptr<marok::chat::TChatGameActionProvider> TGameSessionBase::getChatGameActionProvider() const
{
    return m_pChatPart->getGameActionProvider();
}

std::shared_ptr<marok::creatures::TCreatureStorage> TGameSessionBase::getCreatureStorage() const
{
    return m_pCreaturesPart->getCreatureStorage();
}

std::shared_ptr<marok::creatures::TVipStorage> TGameSessionBase::getVipStorage() const
{
    return m_pCreaturesPart->getVipStorage();
}

// Split ownership: the VIP storage is obtained through the creatures part, but this action
// provider is a member of the session. One can be present while the other is not, so having the
// storage does not prove that the provider is set.
std::shared_ptr<marok::creatures::TVipWidgetGameActionProvider> TGameSessionBase::getVipWidgetGameActionProvider() const
{
    return m_pVipWidgetGameActionProvider;
}

std::shared_ptr<marok::game::TCooldownStorage> TGameSessionBase::getCooldownStorage() const
{
    return m_pCooldownStorage;
}

std::shared_ptr<marok::friends::TFriendsProtocolMessageHandler> TGameSessionBase::getFriendsProtocolMessageHandler()
    const
{
    return m_pFriendsPart->getFriendsProtocolMessageHandler();
}

std::shared_ptr<marok::friends::TFriendsStorage> TGameSessionBase::getFriendsStorage() const
{
    return m_pFriendsPart->getFriendsStorage();
}

std::shared_ptr<marok::questlog::TQuestLogStorage> TGameSessionBase::getQuestLogStorage() const
{
    return m_pQuestLogPart->getQuestLogStorage();
}

std::shared_ptr<marok::questlog::TQuestLogProtocolMessageHandler> TGameSessionBase::getQuestLogProtocolMessageHandler()
    const
{
    return m_pQuestLogPart->getQuestLogProtocolMessageHandler();
}

// The dialog handler has no part behind it. Like the edit text, game, news, premium and blessings
// handlers, it is returned from a session member and so may be empty, where a forwarded handler
// would instead require its part.
std::shared_ptr<marok::game::TServerModalDialogProtocolMessageHandler>
TGameSessionBase::getServerModalDialogProtocolMessageHandler() const
{
    return m_pServerModalDialogProtocolMessageHandler;
}

std::shared_ptr<marok::reporting::TRuleViolationProtocolMessageHandler>
TGameSessionBase::getRuleViolationProtocolMessageHandler() const
{
    return m_pReportingPart->getRuleViolationProtocolMessageHandler();
}

std::shared_ptr<marok::reporting::TBugReportProtocolMessageHandler>
TGameSessionBase::getBugReportProtocolMessageHandler() const
{
    return m_pReportingPart->getBugReportProtocolMessageHandler();
}

std::shared_ptr<marok::game::TEditTextProtocolMessageHandler> TGameSessionBase::getEditTextProtocolMessageHandler()
    const
{
    return m_pEditTextProtocolMessageHandler;
}

std::shared_ptr<marok::game::TGameProtocolMessageHandler> TGameSessionBase::getGameProtocolMessageHandler() const
{
    return m_pGameProtocolMessageHandler;
}

// Although this concerns the player's own standing, it is kept by the creatures part and not next
// to the player data, which the session holds directly.
std::shared_ptr<marok::creatures::TUnjustifiedPointsStorage> TGameSessionBase::getUnjustifiedPointsStorage() const
{
    return m_pCreaturesPart->getUnjustifiedPointsStorage();
}

std::shared_ptr<marok::store::TStoreStorage> TGameSessionBase::getStoreStorage() const
{
    return m_pStorePart->getStoreStorage();
}

std::shared_ptr<marok::store::TStoreProtocolMessageHandler> TGameSessionBase::getStoreProtocolMessageHandler() const
{
    return m_pStorePart->getStoreProtocolMessageHandler();
}

std::shared_ptr<marok::news::TNewsProtocolMessageHandler> TGameSessionBase::getNewsProtocolMessageHandler() const
{
    return m_pNewsProtocolMessageHandler;
}

std::shared_ptr<marok::game::TPremiumProtocolMessageHandler> TGameSessionBase::getPremiumProtocolMessageHandler() const
{
    return m_pPremiumProtocolMessageHandler;
}

std::shared_ptr<marok::tutorial::TTutorialProtocolMessageHandler> TGameSessionBase::getTutorialProtocolMessageHandler()
    const
{
    return m_pTutorialPart->getTutorialProtocolMessageHandler();
}

std::shared_ptr<marok::prey::TPreyStorage> TGameSessionBase::getPreyStorage() const
{
    return m_pPreyPart->getPreyStorage();
}

// A separate storage from the one returned by getPreyStorage, though both live in the prey part.
// Clearing or refreshing one has no effect on the pointer to the other.
std::shared_ptr<marok::prey::TPreyHuntingTaskStorage> TGameSessionBase::getPreyHuntingTaskStorage() const
{
    return m_pPreyPart->getPreyHuntingTaskStorage();
}

std::shared_ptr<marok::prey::TPreyProtocolMessageHandler> TGameSessionBase::getPreyProtocolMessageHandler() const
{
    return m_pPreyPart->getPreyProtocolMessageHandler();
}

std::shared_ptr<marok::imbuing::TImbuingProtocolMessageHandler> TGameSessionBase::getImbuingProtocolMessageHandler()
    const
{
    return m_pImbuingPart->getImbuingProtocolMessageHandler();
}

std::shared_ptr<marok::imbuing::TImbuingStorage> TGameSessionBase::getImbuingStorage() const
{
    return m_pImbuingPart->getImbuingStorage();
}

// Distinct from the imbuing storage above: both come from the imbuing part, but callers must pick
// the one they mean, as the two types are not interchangeable.
std::shared_ptr<marok::imbuing::TImbuementDurationsStorage> TGameSessionBase::getImbuementDurationsStorage() const
{
    return m_pImbuingPart->getImbuementDurationsStorage();
}

std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> TGameSessionBase::getAppearanceInstanceFactory() const
{
    return m_pAppearanceInstanceFactory;
}

// Comes from the container part, while the appearance instance factory just above is the session's
// own member. Obtaining the factory is possible without a container part; obtaining this storage
// is not.
std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage>
TGameSessionBase::getObjectAppearanceInstanceInfoStorage() const
{
    return m_pContainerPart->getObjectAppearanceInstanceInfoStorage();
}

std::shared_ptr<marok::game::TBlessingsProtocolMessageHandler> TGameSessionBase::getBlessingsProtocolMessageHandler()
    const
{
    return m_pBlessingsProtocolMessageHandler;
}

std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler>
TGameSessionBase::getDailyRewardProtocolMessageHandler() const
{
    return m_pDailyRewardPart->getDailyRewardProtocolMessageHandler();
}

std::shared_ptr<marok::dailyreward::TDailyRewardStorage> TGameSessionBase::getDailyRewardStorage() const
{
    return m_pDailyRewardPart->getDailyRewardStorage();
}

// The cyclopedia part serves two message handlers, this general one and a separate one for the
// bestiary tracker. Messages have to be routed to the matching handler, because neither accessor
// falls back to the other.
std::shared_ptr<marok::cyclopedia::TCyclopediaProtocolMessageHandler>
TGameSessionBase::getCyclopediaProtocolMessageHandler() const
{
    return m_pCyclopediaPart->getCyclopediaProtocolMessageHandler();
}

std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> TGameSessionBase::getMonsterRaceStorage() const
{
    return m_pCyclopediaPart->getMonsterRaceStorage();
}

std::shared_ptr<marok::cyclopedia::TCharacterInfoStorage> TGameSessionBase::getCharacterInfoStorage() const
{
    return m_pCyclopediaPart->getCharacterInfoStorage();
}

std::shared_ptr<marok::cyclopedia::TMonsterBonusEffectStorage> TGameSessionBase::getMonsterBonusEffectStorage() const
{
    return m_pCyclopediaPart->getMonsterBonusEffectStorage();
}

std::shared_ptr<marok::cyclopedia::THousesStorage> TGameSessionBase::getHousesStorage() const
{
    return m_pCyclopediaPart->getHousesStorage();
}

std::shared_ptr<marok::cyclopedia::TBestiaryTrackerStorage> TGameSessionBase::getBestiaryTrackerStorage() const
{
    return m_pCyclopediaPart->getBestiaryTrackerStorage();
}

std::shared_ptr<marok::cyclopedia::TBestiaryTrackerProtocolMessageHandler>
TGameSessionBase::getBestiaryTrackerProtocolMessageHandler() const
{
    return m_pCyclopediaPart->getBestiaryTrackerProtocolMessageHandler();
}

// This is the same clock that getCurrentTimestamp reads. Using it directly gives times that can be
// compared with the session's timestamps; a different clock source might not share their origin.
// The leading :: makes the lookup start at the global namespace, so a shared namespace nested in
// marok could not be picked up by mistake.
std::shared_ptr<::shared::IClockService> TGameSessionBase::getClockService() const
{
    return m_pClockService;
}

std::shared_ptr<marok::quickloot::TQuickLootStorage> TGameSessionBase::getQuickLootStorage() const
{
    return m_pQuickLootPart->getQuickLootStorage();
}

std::shared_ptr<marok::quickloot::TQuickLootProtocolMessageHandler>
TGameSessionBase::getQuickLootProtocolMessageHandler() const
{
    return m_pQuickLootPart->getQuickLootProtocolMessageHandler();
}

std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> TGameSessionBase::getExivaOptionsStorage() const
{
    return m_pExivaOptionsPart->getExivaOptionsStorage();
}

std::shared_ptr<marok::screenshot::TScreenshotProtocolMessageHandler>
TGameSessionBase::getScreenshotProtocolMessageHandler() const
{
    return m_pScreenshotPart->getScreenshotProtocolMessageHandler();
}

std::shared_ptr<marok::cyclopedia::TCyclopediaMapStorage> TGameSessionBase::getCyclopediaMapStorage() const
{
    return m_pCyclopediaPart->getCyclopediaMapStorage();
}

std::shared_ptr<marok::cyclopedia::TPartyHuntStorage> TGameSessionBase::getPartyHuntStorage() const
{
    return m_pCyclopediaPart->getPartyHuntStorage();
}

std::shared_ptr<marok::appearances::TAppearancesManager> TGameSessionBase::getAppearancesManager() const
{
    return m_pAppearancesManager;
}

// Declared in the cyclopedia namespace but owned through a session member, unlike the other
// cyclopedia storages here. It can therefore be queried without a cyclopedia part.
std::shared_ptr<marok::cyclopedia::TItemPriceStorage> TGameSessionBase::getItemPriceStorage() const
{
    return m_pItemPriceStorage;
}

std::shared_ptr<marok::tournament::TTournamentProtocolMessageHandler>
TGameSessionBase::getTournamentProtocolMessageHandler() const
{
    return m_pTournamentPart->getTournamentProtocolMessageHandler();
}

std::shared_ptr<marok::tournament::TTournamentInformationStorage> TGameSessionBase::getTournamentInformationStorage()
    const
{
    return m_pTournamentPart->getTournamentInformationStorage();
}

// The leaderboard and the leaderboard widget have separate storages in the tournament part. The
// names differ by one word, so check which one a caller needs before swapping them.
std::shared_ptr<marok::tournament::TTournamentLeaderboardStorage> TGameSessionBase::getTournamentLeaderboardStorage()
    const
{
    return m_pTournamentPart->getTournamentLeaderboardStorage();
}

std::shared_ptr<marok::tournament::TTournamentLeaderboardWidgetStorage>
TGameSessionBase::getTournamentLeaderboardWidgetStorage() const
{
    return m_pTournamentPart->getTournamentLeaderboardWidgetStorage();
}

std::shared_ptr<marok::highscores::THighscoresProtocolMessageHandler>
TGameSessionBase::getHighscoresProtocolMessageHandler() const
{
    return m_pHighscoresPart->getHighscoresProtocolMessageHandler();
}

std::shared_ptr<marok::highscores::THighscoresStorage> TGameSessionBase::getHighscoresStorage() const
{
    return m_pHighscoresPart->getHighscoresStorage();
}

std::shared_ptr<marok::teamfinder::TTeamFinderProtocolMessageHandler>
TGameSessionBase::getTeamFinderProtocolMessageHandler() const
{
    return m_pTeamFinderPart->getTeamFinderProtocolMessageHandler();
}

std::shared_ptr<marok::teamfinder::TTeamFinderStorage> TGameSessionBase::getTeamFinderStorage() const
{
    return m_pTeamFinderPart->getTeamFinderStorage();
}

std::shared_ptr<marok::game::TOutfitDialogStorage> TGameSessionBase::getOutfitDialogStorage() const
{
    return m_pOutfitDialogStorage;
}

std::shared_ptr<marok::exaltation::TExaltationProtocolMessageHandler>
TGameSessionBase::getExaltationProtocolMessageHandler() const
{
    return m_pExaltationPart->getExaltationProtocolMessageHandler();
}

std::shared_ptr<marok::bossbestiary::TBossBestiaryProtocolMessageHandler>
TGameSessionBase::getBossBestiaryProtocolMessageHandler() const
{
    return m_pBossBestiaryPart->getBossBestiaryProtocolMessageHandler();
}

std::shared_ptr<marok::bossbestiary::TBossTrackerStorage> TGameSessionBase::getBossTrackerStorage() const
{
    return m_pBossBestiaryPart->getBossTrackerStorage();
}

std::shared_ptr<marok::bossbestiary::TBosstiaryStorage> TGameSessionBase::getBosstiaryStorage() const
{
    return m_pBossBestiaryPart->getBosstiaryStorage();
}

std::shared_ptr<marok::exaltation::TExaltationStorage> TGameSessionBase::getExaltationStorage() const
{
    return m_pExaltationPart->getExaltationStorage();
}

std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler>
TGameSessionBase::getSkillWheelProtocolMessageHandler() const
{
    return m_pSkillWheelPart->getSkillWheelProtocolMessageHandler();
}

std::shared_ptr<marok::skillwheel::TSkillWheelGameActionHandler> TGameSessionBase::getSkillWheelGameActionHandler()
    const
{
    return m_pSkillWheelPart->getSkillWheelGameActionHandler();
}

std::shared_ptr<marok::skillwheel::TSkillWheelStorage> TGameSessionBase::getSkillWheelStorage() const
{
    return m_pSkillWheelPart->getSkillWheelStorage();
}

std::shared_ptr<marok::input::TKeyboardShortcutHandler> TGameSessionBase::getKeyboardShortcutHandler() const
{
    return m_pKeyboardShortcutHandler;
}

std::shared_ptr<marok::sound::TGameSessionSoundProvider> TGameSessionBase::getGameSessionSoundProvider() const
{
    return m_pGameSessionSoundProvider;
}

std::shared_ptr<marok::sound::TObjectSoundController> TGameSessionBase::getObjectSoundController() const
{
    return m_pObjectSoundController;
}

// May return an empty pointer: a session without a sound event relay has no events to offer.
// Callers must test the result before connecting to it.
std::shared_ptr<marok::sound::TSoundSessionEvents> TGameSessionBase::getSoundSessionEvents() const
{
    // The test has to come before the call, since the relay is optional. Both branches yield the
    // same shared_ptr type, with nullptr converting to an empty one.
    return m_pSoundEventRelay ? m_pSoundEventRelay->getEvents() : nullptr;
}

// False has two meanings: the relay reports no battlesign, or there is no relay to ask. Callers
// that need to tell these apart can check whether getSoundSessionEvents returns an empty pointer,
// provided an existing relay always supplies its events.
bool TGameSessionBase::playerHasBattlesign() const
{
    // Short-circuit evaluation protects the call: with no relay the left side is false and the
    // right side is never evaluated.
    return m_pSoundEventRelay && m_pSoundEventRelay->playerHasBattlesign();
}

// Gathers the session's chat state for the sound code and leaves the decision to the free function
// in the chat module. The optional result lets that function report that it has no facts for the
// given context.
std::optional<marok::sound::TSoundChatContextFacts> TGameSessionBase::describeChatContext(
    const marok::sound::TSoundContext& Context) const
{
    // The local shared_ptr is needed for lifetime as well as for the null case: it keeps the
    // storage alive until the function returns, while only a raw pointer is passed on.
    const auto pChannelStorage = m_pChatPart ? m_pChatPart->getChatChannelStorage() : nullptr;
    // Without a chat part, pChannelStorage is empty and get() yields a null pointer. The call is
    // still made, so describeChatSoundContext must go on accepting null as its first argument.
    return marok::chat::describeChatSoundContext(pChannelStorage.get(), Context);
}

std::shared_ptr<marok::game::TGameActionRouter> TGameSessionBase::getGameActionRouter() const
{
    return m_pGameActionRouter;
}

std::shared_ptr<marok::protocol::TProtocolMessageQueue> TGameSessionBase::getProtocolMessageQueue() const
{
    return m_pProtocolMessageQueue;
}

// Returned by value, so a caller holding the result does not see later changes and must ask again.
EWorldType TGameSessionBase::getWorldType() const
{
    return m_worldType;
}

EWorldTournamentType TGameSessionBase::getWorldTournamentType() const
{
    return m_worldTournamentType;
}

bool TGameSessionBase::isLoginRampUpFinished() const
{
    return m_loginRampUpFinished;
}

bool TGameSessionBase::canChangePvPFrameSetting() const
{
    return m_canChangePvPFrameSetting;
}

// Not a measurement: a fresh, value-initialized object is built on each call and no session state
// is consulted. Two calls in a row give the same default content however the connection behaves.
TPingInformation TGameSessionBase::getPingInformation() const
{
    return TPingInformation{};
}

// A fixed answer that does not inspect any connection, so it stays the same for the whole life of
// the session.
marok::network::EConnectionsUsed TGameSessionBase::getConnectionsUsed() const
{
    return marok::network::EConnectionsUsed::UnprotectedOnly;
}

::shared::TMilliseconds TGameSessionBase::getCurrentTimestamp() const
{
    // Reads the clock anew on each call. Code that needs one consistent time for several steps
    // should call once and keep the value. The clock service must be set, as it is used without a
    // test.
    return m_pClockService->currentTimestampMilliseconds();
}

// A raw pointer, in contrast to the shared pointers above: it gives the caller no share in the
// storage and does not extend its lifetime. Do not delete it or wrap it in an owning pointer, and
// do not keep it beyond the life of the storage.
marok::game::TSpellInfoStorage* TGameSessionBase::getSpellInfoStorage() const
{
    return m_pSpellInfoStorage;
}

// A snapshot of the counter. To detect progress, keep the earlier value and compare it with a new
// call; the returned int does not change by itself.
int TGameSessionBase::getRenderedFrameCount() const
{
    return m_renderedFrameCount;
}

}  // namespace marok::game
