#include "game/gamesessionbase.h"

#include "chat/chatgameactionprovider.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/vipwidgetgameactionprovider.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "protocol/protocolmessagequeue.h"
#include "questlog/questlogstorage.h"
#include "renderer/worldmapcamera.h"
#include "shared/clock/clockservice.h"
#include "worldmap/worldmapgameactionprovider.h"
#include "worldmap/worldmapviewport.h"

#include <stdexcept>

namespace marok::game {

namespace {

void registerGameSessionMetaTypes()
{
    qRegisterMetaType<std::weak_ptr<marok::creatures::TCreature>>();
    qRegisterMetaType<marok::game::EWorldType>();
    qRegisterMetaType<marok::game::EWorldTournamentType>();
    qRegisterMetaType<marok::game::ESessionEndInformation>();
    qRegisterMetaType<::shared::TSeconds>("shared::TSeconds");
    qRegisterMetaType<::shared::TMilliseconds>("shared::TMilliseconds");
}

}  // namespace

TGameSessionBase::TGameSessionBase(
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::shared::TMarokClipboardHelper> pClipboardHelper,
    std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools, std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<marok::sound::TSoundController> pSoundController,
    std::shared_ptr<marok::input::TKeyboardShortcutHandler> pKeyboardShortcutHandler,
    TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pUrlTools(std::move(pUrlTools))
    , m_pClockService(std::move(pClockService))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pSoundController(std::move(pSoundController))
    , m_pKeyboardShortcutHandler(std::move(pKeyboardShortcutHandler))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
{
    registerGameSessionMetaTypes();
    m_pWorldMapViewport = std::make_shared<marok::worldmap::TWorldMapViewport>();
    m_pCreatureMovementSpeedCalculator = std::make_shared<marok::creatures::TCreatureMovementSpeedCalculator>();
    m_pWorldMapCamera = std::make_shared<marok::renderer::TWorldMapCamera>();
    m_pPlayerData = std::make_shared<TPlayerData>();
    m_pQuestLogStorage = std::make_shared<marok::questlog::TQuestLogStorage>();
    m_pOutfitDialogStorage = std::make_shared<TOutfitDialogStorage>();
    m_pGameActionRouter = std::make_shared<TGameActionRouter>();
    // The server sends a map window of 18 x 14 fields around the 15 x 11 visible ones.
    m_pWorldMapViewport->setHorizontalMargins(VIEWPORT_MARGIN_BEFORE, VIEWPORT_MARGIN_AFTER);
    m_pWorldMapViewport->setVerticalMargins(VIEWPORT_MARGIN_BEFORE, VIEWPORT_MARGIN_AFTER);
}

TGameSessionBase::~TGameSessionBase() = default;

EWorldType TGameSessionBase::getWorldType() const
{
    return m_WorldType;
}

EWorldTournamentType TGameSessionBase::getWorldTournamentType() const
{
    return m_WorldTournamentType;
}

void TGameSessionBase::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    if (!pMetaInfo)
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    m_pProtocolMessageQueue =
        std::make_shared<marok::protocol::TProtocolMessageQueue>(pMetaInfo->protocolMessageQueueConfiguration);
}

// The receivers of the client's services are built by the building operations; until they
// exist there is nothing to hand the services to.
void TGameSessionBase::setMinimapStorages(std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage,
                                          std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMarkerStorage,
                                          std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage>
                                              pStaticDataStorage)
{
    Q_UNUSED(pTileStorage);
    Q_UNUSED(pMarkerStorage);
    Q_UNUSED(pStaticDataStorage);
}

void TGameSessionBase::setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist)
{
    Q_UNUSED(pWhiteBlacklist);
}

void TGameSessionBase::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    Q_UNUSED(pPremiumTimeStorage);
}

bool TGameSessionBase::isLoginRampUpFinished() const
{
    return m_LoginRampUpFinished;
}

bool TGameSessionBase::canChangePvPFrameSetting() const
{
    return m_CanChangePvPFrameSetting;
}

std::shared_ptr<marok::config::TCharacterConfigurationManager>
TGameSessionBase::getCharacterConfigurationManager() const
{
    return m_pCharacterConfigurationManager;
}

TPingInformation TGameSessionBase::getPingInformation() const
{
    return TPingInformation{};
}

marok::network::EConnectionsUsed TGameSessionBase::getConnectionsUsed() const
{
    return marok::network::EConnectionsUsed::UnprotectedOnly;
}

::shared::TMilliseconds TGameSessionBase::getCurrentTimestamp() const
{
    return m_pClockService->currentTimestampMilliseconds();
}

std::shared_ptr<marok::worldmap::TWorldMapViewport> TGameSessionBase::getWorldMapViewport() const
{
    return m_pWorldMapViewport;
}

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

std::shared_ptr<marok::effects::TNumericalEffectRenderProvider>
TGameSessionBase::getNumericalEffectRenderProvider() const
{
    return m_pNumericalEffectRenderProvider;
}

std::shared_ptr<marok::worldmap::TCreatureHUDRenderProvider> TGameSessionBase::getCreatureHUDRenderProvider() const
{
    return m_pCreatureHUDRenderProvider;
}

std::shared_ptr<marok::chat::TTextOverlayRenderProvider> TGameSessionBase::getTextOverlayRenderProvider() const
{
    return m_pTextOverlayRenderProvider;
}

std::shared_ptr<marok::chat::TTextStorage> TGameSessionBase::getTextStorage() const
{
    return m_pTextStorage;
}

std::shared_ptr<marok::chat::TChatChannelStorage> TGameSessionBase::getChatChannelStorage() const
{
    return m_pChatChannelStorage;
}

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

std::shared_ptr<marok::container::TContainerStorage> TGameSessionBase::getContainerStorage() const
{
    return m_pContainerStorage;
}

std::shared_ptr<marok::container::TStashStorage> TGameSessionBase::getStashStorage() const
{
    return m_pStashStorage;
}

std::shared_ptr<marok::container::TObjectCountStorage> TGameSessionBase::getObjectCountStorage() const
{
    return m_pObjectCountStorage;
}

std::shared_ptr<marok::container::TDepotSearchDetailListStorage>
TGameSessionBase::getDepotSearchDetailListStorage() const
{
    return m_pDepotSearchDetailListStorage;
}

std::shared_ptr<marok::container::TContainerRenderProvider> TGameSessionBase::getContainerRenderProvider() const
{
    return m_pContainerRenderProvider;
}

std::shared_ptr<marok::input::TGenericGameActionHandler> TGameSessionBase::getGenericGameActionHandler() const
{
    return m_pGenericGameActionHandler;
}

std::shared_ptr<marok::container::TContainerGameActionProvider> TGameSessionBase::getContainerGameActionProvider() const
{
    return m_pContainerGameActionProvider;
}

std::shared_ptr<marok::worldmap::TWorldMapGameActionProvider> TGameSessionBase::getWorldMapGameActionProvider() const
{
    return m_pWorldMapGameActionProvider;
}

std::shared_ptr<marok::container::TContainerProtocolMessageHandler>
TGameSessionBase::getContainerProtocolMessageHandler() const
{
    return m_pContainerProtocolMessageHandler;
}

std::shared_ptr<marok::chat::TChatProtocolMessageHandler> TGameSessionBase::getChatProtocolMessageHandler() const
{
    return m_pChatProtocolMessageHandler;
}

std::shared_ptr<marok::market::TMarketStorage> TGameSessionBase::getMarketStorage() const
{
    return m_pMarketStorage;
}

std::shared_ptr<marok::market::TMarketProtocolMessageHandler> TGameSessionBase::getMarketProtocolMessageHandler() const
{
    return m_pMarketProtocolMessageHandler;
}

std::shared_ptr<marok::trade::TNPCTradeStorage> TGameSessionBase::getNPCTradeStorage() const
{
    return m_pNPCTradeStorage;
}

std::shared_ptr<marok::trade::TNPCTradeProtocolMessageHandler>
TGameSessionBase::getNPCTradeProtocolMessageHandler() const
{
    return m_pNPCTradeProtocolMessageHandler;
}

std::shared_ptr<marok::trade::TPlayerTradeStorage> TGameSessionBase::getPlayerTradeStorage() const
{
    return m_pPlayerTradeStorage;
}

std::shared_ptr<marok::trade::TPlayerTradeProtocolMessageHandler>
TGameSessionBase::getPlayerTradeProtocolMessageHandler() const
{
    return m_pPlayerTradeProtocolMessageHandler;
}

std::shared_ptr<marok::trade::TCharacterTradeStorage> TGameSessionBase::getCharacterTradeStorage() const
{
    return m_pCharacterTradeStorage;
}

std::shared_ptr<marok::trade::TCharacterTradeProtocolMessageHandler>
TGameSessionBase::getCharacterTradeProtocolMessageHandler() const
{
    return m_pCharacterTradeProtocolMessageHandler;
}

std::shared_ptr<marok::creatures::TBattleListRenderProvider> TGameSessionBase::getBattleListRenderProvider() const
{
    return m_pBattleListRenderProvider;
}

std::shared_ptr<marok::creatures::TBattleListGameActionProvider>
TGameSessionBase::getBattleListGameActionProvider() const
{
    return m_pBattleListGameActionProvider;
}

std::shared_ptr<marok::chat::TChatGameActionProvider> TGameSessionBase::getChatGameActionProvider() const
{
    return m_pChatGameActionProvider;
}

std::shared_ptr<marok::creatures::TCreatureStorage> TGameSessionBase::getCreatureStorage() const
{
    return m_pCreatureStorage;
}

std::shared_ptr<marok::creatures::TVipStorage> TGameSessionBase::getVipStorage() const
{
    return m_pVipStorage;
}

std::shared_ptr<marok::creatures::TVipWidgetGameActionProvider> TGameSessionBase::getVipWidgetGameActionProvider() const
{
    return m_pVipWidgetGameActionProvider;
}

std::shared_ptr<marok::game::TCooldownStorage> TGameSessionBase::getCooldownStorage() const
{
    return m_pCooldownStorage;
}

std::shared_ptr<marok::friends::TFriendsProtocolMessageHandler>
TGameSessionBase::getFriendsProtocolMessageHandler() const
{
    return m_pFriendsProtocolMessageHandler;
}

std::shared_ptr<marok::friends::TFriendsStorage> TGameSessionBase::getFriendsStorage() const
{
    return m_pFriendsStorage;
}

std::shared_ptr<marok::questlog::TQuestLogStorage> TGameSessionBase::getQuestLogStorage() const
{
    return m_pQuestLogStorage;
}

std::shared_ptr<marok::questlog::TQuestLogProtocolMessageHandler>
TGameSessionBase::getQuestLogProtocolMessageHandler() const
{
    return m_pQuestLogProtocolMessageHandler;
}

std::shared_ptr<marok::game::TServerModalDialogProtocolMessageHandler>
TGameSessionBase::getServerModalDialogProtocolMessageHandler() const
{
    return m_pServerModalDialogProtocolMessageHandler;
}

std::shared_ptr<marok::reporting::TRuleViolationProtocolMessageHandler>
TGameSessionBase::getRuleViolationProtocolMessageHandler() const
{
    return m_pRuleViolationProtocolMessageHandler;
}

std::shared_ptr<marok::reporting::TBugReportProtocolMessageHandler>
TGameSessionBase::getBugReportProtocolMessageHandler() const
{
    return m_pBugReportProtocolMessageHandler;
}

std::shared_ptr<marok::game::TEditTextProtocolMessageHandler>
TGameSessionBase::getEditTextProtocolMessageHandler() const
{
    return m_pEditTextProtocolMessageHandler;
}

std::shared_ptr<marok::game::TGameProtocolMessageHandler> TGameSessionBase::getGameProtocolMessageHandler() const
{
    return m_pGameProtocolMessageHandler;
}

std::shared_ptr<marok::creatures::TUnjustifiedPointsStorage> TGameSessionBase::getUnjustifiedPointsStorage() const
{
    return m_pUnjustifiedPointsStorage;
}

std::shared_ptr<marok::store::TStoreStorage> TGameSessionBase::getStoreStorage() const
{
    return m_pStoreStorage;
}

std::shared_ptr<marok::store::TStoreProtocolMessageHandler> TGameSessionBase::getStoreProtocolMessageHandler() const
{
    return m_pStoreProtocolMessageHandler;
}

std::shared_ptr<marok::news::TNewsProtocolMessageHandler> TGameSessionBase::getNewsProtocolMessageHandler() const
{
    return m_pNewsProtocolMessageHandler;
}

std::shared_ptr<marok::game::TPremiumProtocolMessageHandler> TGameSessionBase::getPremiumProtocolMessageHandler() const
{
    return m_pPremiumProtocolMessageHandler;
}

std::shared_ptr<marok::tutorial::TTutorialProtocolMessageHandler>
TGameSessionBase::getTutorialProtocolMessageHandler() const
{
    return m_pTutorialProtocolMessageHandler;
}

std::shared_ptr<marok::prey::TPreyStorage> TGameSessionBase::getPreyStorage() const
{
    return m_pPreyStorage;
}

std::shared_ptr<marok::prey::TPreyHuntingTaskStorage> TGameSessionBase::getPreyHuntingTaskStorage() const
{
    return m_pPreyHuntingTaskStorage;
}

std::shared_ptr<marok::prey::TPreyProtocolMessageHandler> TGameSessionBase::getPreyProtocolMessageHandler() const
{
    return m_pPreyProtocolMessageHandler;
}

std::shared_ptr<marok::imbuing::TImbuingProtocolMessageHandler>
TGameSessionBase::getImbuingProtocolMessageHandler() const
{
    return m_pImbuingProtocolMessageHandler;
}

std::shared_ptr<marok::imbuing::TImbuingStorage> TGameSessionBase::getImbuingStorage() const
{
    return m_pImbuingStorage;
}

std::shared_ptr<marok::imbuing::TImbuementDurationsStorage> TGameSessionBase::getImbuementDurationsStorage() const
{
    return m_pImbuementDurationsStorage;
}

std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> TGameSessionBase::getAppearanceInstanceFactory() const
{
    return m_pAppearanceInstanceFactory;
}

std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage>
TGameSessionBase::getObjectAppearanceInstanceInfoStorage() const
{
    return m_pObjectAppearanceInstanceInfoStorage;
}

std::shared_ptr<marok::game::TBlessingsProtocolMessageHandler>
TGameSessionBase::getBlessingsProtocolMessageHandler() const
{
    return m_pBlessingsProtocolMessageHandler;
}

std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler>
TGameSessionBase::getDailyRewardProtocolMessageHandler() const
{
    return m_pDailyRewardProtocolMessageHandler;
}

std::shared_ptr<marok::dailyreward::TDailyRewardStorage> TGameSessionBase::getDailyRewardStorage() const
{
    return m_pDailyRewardStorage;
}

std::shared_ptr<marok::cyclopedia::TCyclopediaProtocolMessageHandler>
TGameSessionBase::getCyclopediaProtocolMessageHandler() const
{
    return m_pCyclopediaProtocolMessageHandler;
}

std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> TGameSessionBase::getMonsterRaceStorage() const
{
    return m_pMonsterRaceStorage;
}

std::shared_ptr<marok::cyclopedia::TCharacterInfoStorage> TGameSessionBase::getCharacterInfoStorage() const
{
    return m_pCharacterInfoStorage;
}

std::shared_ptr<marok::cyclopedia::TMonsterBonusEffectStorage> TGameSessionBase::getMonsterBonusEffectStorage() const
{
    return m_pMonsterBonusEffectStorage;
}

std::shared_ptr<marok::cyclopedia::THousesStorage> TGameSessionBase::getHousesStorage() const
{
    return m_pHousesStorage;
}

std::shared_ptr<marok::cyclopedia::TBestiaryTrackerStorage> TGameSessionBase::getBestiaryTrackerStorage() const
{
    return m_pBestiaryTrackerStorage;
}

std::shared_ptr<marok::cyclopedia::TBestiaryTrackerProtocolMessageHandler>
TGameSessionBase::getBestiaryTrackerProtocolMessageHandler() const
{
    return m_pBestiaryTrackerProtocolMessageHandler;
}

std::shared_ptr<::shared::IClockService> TGameSessionBase::getClockService() const
{
    return m_pClockService;
}

std::shared_ptr<marok::quickloot::TQuickLootStorage> TGameSessionBase::getQuickLootStorage() const
{
    return m_pQuickLootStorage;
}

std::shared_ptr<marok::quickloot::TQuickLootProtocolMessageHandler>
TGameSessionBase::getQuickLootProtocolMessageHandler() const
{
    return m_pQuickLootProtocolMessageHandler;
}

std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> TGameSessionBase::getExivaOptionsStorage() const
{
    return m_pExivaOptionsStorage;
}

std::shared_ptr<marok::screenshot::TScreenshotProtocolMessageHandler>
TGameSessionBase::getScreenshotProtocolMessageHandler() const
{
    return m_pScreenshotProtocolMessageHandler;
}

std::shared_ptr<marok::cyclopedia::TCyclopediaMapStorage> TGameSessionBase::getCyclopediaMapStorage() const
{
    return m_pCyclopediaMapStorage;
}

std::shared_ptr<marok::cyclopedia::TPartyHuntStorage> TGameSessionBase::getPartyHuntStorage() const
{
    return m_pPartyHuntStorage;
}

std::shared_ptr<marok::appearances::TAppearancesManager> TGameSessionBase::getAppearancesManager() const
{
    return m_pAppearancesManager;
}

std::shared_ptr<marok::cyclopedia::TItemPriceStorage> TGameSessionBase::getItemPriceStorage() const
{
    return m_pItemPriceStorage;
}

std::shared_ptr<marok::tournament::TTournamentProtocolMessageHandler>
TGameSessionBase::getTournamentProtocolMessageHandler() const
{
    return m_pTournamentProtocolMessageHandler;
}

std::shared_ptr<marok::tournament::TTournamentInformationStorage>
TGameSessionBase::getTournamentInformationStorage() const
{
    return m_pTournamentInformationStorage;
}

std::shared_ptr<marok::tournament::TTournamentLeaderboardStorage>
TGameSessionBase::getTournamentLeaderboardStorage() const
{
    return m_pTournamentLeaderboardStorage;
}

std::shared_ptr<marok::tournament::TTournamentLeaderboardWidgetStorage>
TGameSessionBase::getTournamentLeaderboardWidgetStorage() const
{
    return m_pTournamentLeaderboardWidgetStorage;
}

std::shared_ptr<marok::highscores::THighscoresProtocolMessageHandler>
TGameSessionBase::getHighscoresProtocolMessageHandler() const
{
    return m_pHighscoresProtocolMessageHandler;
}

std::shared_ptr<marok::highscores::THighscoresStorage> TGameSessionBase::getHighscoresStorage() const
{
    return m_pHighscoresStorage;
}

std::shared_ptr<marok::teamfinder::TTeamFinderProtocolMessageHandler>
TGameSessionBase::getTeamFinderProtocolMessageHandler() const
{
    return m_pTeamFinderProtocolMessageHandler;
}

std::shared_ptr<marok::teamfinder::TTeamFinderStorage> TGameSessionBase::getTeamFinderStorage() const
{
    return m_pTeamFinderStorage;
}

std::shared_ptr<marok::game::TOutfitDialogStorage> TGameSessionBase::getOutfitDialogStorage() const
{
    return m_pOutfitDialogStorage;
}

std::shared_ptr<marok::exaltation::TExaltationProtocolMessageHandler>
TGameSessionBase::getExaltationProtocolMessageHandler() const
{
    return m_pExaltationProtocolMessageHandler;
}

std::shared_ptr<marok::bossbestiary::TBossBestiaryProtocolMessageHandler>
TGameSessionBase::getBossBestiaryProtocolMessageHandler() const
{
    return m_pBossBestiaryProtocolMessageHandler;
}

std::shared_ptr<marok::bossbestiary::TBossTrackerStorage> TGameSessionBase::getBossTrackerStorage() const
{
    return m_pBossTrackerStorage;
}

std::shared_ptr<marok::bossbestiary::TBosstiaryStorage> TGameSessionBase::getBosstiaryStorage() const
{
    return m_pBosstiaryStorage;
}

std::shared_ptr<marok::exaltation::TExaltationStorage> TGameSessionBase::getExaltationStorage() const
{
    return m_pExaltationStorage;
}

std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler>
TGameSessionBase::getSkillWheelProtocolMessageHandler() const
{
    return m_pSkillWheelProtocolMessageHandler;
}

std::shared_ptr<marok::skillwheel::TSkillWheelGameActionHandler>
TGameSessionBase::getSkillWheelGameActionHandler() const
{
    return m_pSkillWheelGameActionHandler;
}

std::shared_ptr<marok::skillwheel::TSkillWheelStorage> TGameSessionBase::getSkillWheelStorage() const
{
    return m_pSkillWheelStorage;
}

std::shared_ptr<marok::input::TKeyboardShortcutHandler> TGameSessionBase::getKeyboardShortcutHandler() const
{
    return m_pKeyboardShortcutHandler;
}

marok::game::TSpellInfoStorage* TGameSessionBase::getSpellInfoStorage() const
{
    return m_pSpellInfoStorage;
}

std::shared_ptr<marok::sound::TGameSessionSoundProvider> TGameSessionBase::getGameSessionSoundProvider() const
{
    return m_pGameSessionSoundProvider;
}

std::shared_ptr<marok::sound::TObjectSoundController> TGameSessionBase::getObjectSoundController() const
{
    return m_pObjectSoundController;
}

int TGameSessionBase::getRenderedFrameCount() const
{
    return m_RenderedFrameCount;
}

std::shared_ptr<marok::game::TGameActionRouter> TGameSessionBase::getGameActionRouter() const
{
    return m_pGameActionRouter;
}

void TGameSessionBase::prepareNextFrameHook() {}

void TGameSessionBase::onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
    ++m_RenderedFrameCount;
    prepareNextFrameHook();
}

std::shared_ptr<marok::protocol::TProtocolMessageQueue> TGameSessionBase::getProtocolMessageQueue() const
{
    return m_pProtocolMessageQueue;
}

void TGameSessionBase::wakeUpPlayerMovementIntentHandler() {}

void TGameSessionBase::disconnectFromGameserver() {}

void TGameSessionBase::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = pPlayer;
    Q_EMIT playerCreatureAddedToCreatureStorage(pPlayer);
}

void TGameSessionBase::onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting)
{
    m_CanChangePvPFrameSetting = CanChangePvPFrameSetting;
}

void TGameSessionBase::onCanReportBugsSettingReceived(bool CanReportBugs)
{
    if (m_pChatGameActionProvider)
        m_pChatGameActionProvider->setCanReportBugs(CanReportBugs);
    if (m_pWorldMapGameActionProvider)
        m_pWorldMapGameActionProvider->setCanReportBugs(CanReportBugs);
}

void TGameSessionBase::onMessageAtEndOfLoginRampUpReceived()
{
    disconnect(m_LoginRampUpConnection);
    m_LoginRampUpFinished = true;
    Q_EMIT loginRampUpFinished();
}

void TGameSessionBase::onWorldTypeReceived(marok::game::EWorldType WorldType)
{
    m_WorldType = WorldType;
    Q_EMIT worldTypeSet();
    if (m_pVipWidgetGameActionProvider)
        m_pVipWidgetGameActionProvider->setWorldType(WorldType);
}

void TGameSessionBase::onWorldTournamentTypeReceived(marok::game::EWorldTournamentType TournamentType)
{
    m_WorldTournamentType = TournamentType;
    Q_EMIT worldTournamentTypeSet(TournamentType);
}

void TGameSessionBase::createStorages(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    Q_UNUSED(pMetaInfo);
}

void TGameSessionBase::createProtocolMessageHandlers() {}

void TGameSessionBase::createRenderProviders() {}

void TGameSessionBase::createSoundProviders() {}

void TGameSessionBase::createGameActionHandlers() {}

void TGameSessionBase::connectProtocolMessageQueue()
{
    if (!m_pProtocolMessageQueue)
        throw std::logic_error("m_pProtocolMessageQueue was not initialized yet");
    m_LoginRampUpConnection = connect(m_pProtocolMessageQueue.get(),
                                      &marok::protocol::TProtocolMessageQueue::receivedPlayerDataCurrentMessage, this,
                                      &TGameSessionBase::onMessageAtEndOfLoginRampUpReceived);
}

void TGameSessionBase::connectGameActionRouter() {}

}  // namespace marok::game
