#pragma once

#include "game/igamesession.h"

#include <QMetaObject>

namespace shared {
class IClockService;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::shared {
class TMarokClipboardHelper;
class TMarokFileSystemHelper;
class TMarokUrlTools;
}  // namespace marok::shared
namespace marok::chat {
class TChatSessionPart;
}
namespace marok::container {
class TContainerSessionPart;
}
namespace marok::creatures {
class TCreaturesSessionPart;
}
namespace marok::dailyreward {
class TDailyRewardGameActionHandler;
}
namespace marok::effects {
class TEffectsSessionPart;
}
namespace marok::exaltation {
class TExaltationGameActionHandler;
}
namespace marok::exivaoptions {
class TExivaOptionsGameActionHandler;
class TExivaOptionsProtocolMessageHandler;
}  // namespace marok::exivaoptions
namespace marok::input {
class TGatherAllGameActionHandler;
class TGatherAllProtocolMessageHandler;
class TUseWithGameActionHandler;
}  // namespace marok::input
namespace marok::market {
class TMarketGameActionHandler;
}
namespace marok::minimap {
class TMinimapProtocolMessageHandler;
}
namespace marok::prey {
class TPreyGameActionHandler;
}
namespace marok::questlog {
class TQuestLogGameActionHandler;
}
namespace marok::quickloot {
class TQuickLootGameActionHandler;
}
namespace marok::renderer {
class TNextFrameUpdater;
}
namespace marok::store {
class TStoreGameActionHandler;
}
namespace marok::trade {
class TPlayerTradeGameActionHandler;
}
namespace marok::sound {
class TSoundController;
class TSoundProtocolMessageHandler;
class TSoundSessionEvents;
class TSoundStorage;
}  // namespace marok::sound
namespace marok::worldmap {
class TWorldMapSessionPart;
}
namespace marok::game {
class TPassiveAbilityInfoStorage;
class TSessionSoundEventRelay;
class TPlayerGameActionHandler;
}  // namespace marok::game

namespace marok::trade {
class TTradeSessionPart;
}
namespace marok::market {
class TMarketSessionPart;
}
namespace marok::store {
class TStoreSessionPart;
}
namespace marok::cyclopedia {
class TCyclopediaSessionPart;
}
namespace marok::questlog {
class TQuestLogSessionPart;
}
namespace marok::prey {
class TPreySessionPart;
}
namespace marok::imbuing {
class TImbuingSessionPart;
}
namespace marok::dailyreward {
class TDailyRewardSessionPart;
}
namespace marok::quickloot {
class TQuickLootSessionPart;
}
namespace marok::exivaoptions {
class TExivaOptionsSessionPart;
}
namespace marok::friends {
class TFriendsSessionPart;
}
namespace marok::tournament {
class TTournamentSessionPart;
}
namespace marok::highscores {
class THighscoresSessionPart;
}
namespace marok::teamfinder {
class TTeamFinderSessionPart;
}
namespace marok::bossbestiary {
class TBossBestiarySessionPart;
}
namespace marok::exaltation {
class TExaltationSessionPart;
}
namespace marok::skillwheel {
class TSkillWheelSessionPart;
}
namespace marok::reporting {
class TReportingSessionPart;
}
namespace marok::tutorial {
class TTutorialSessionPart;
}
namespace marok::screenshot {
class TScreenshotSessionPart;
}
namespace marok::game {

// What the three kinds of session share: the client-wide services, the components every
// session builds and the fixed order in which it builds them. A kind's initialize calls the
// base first, which makes the message queue, and then runs the building operations.
//
// Members are released in the reverse order of their declaration: the router first, the
// file-system helper last. A component that others still hold lives on until they go.
class TGameSessionBase : public IGameSession
{
    Q_OBJECT

public:
    // Fields the viewport keeps before and after the visible window, in both directions.
    static constexpr qint32 VIEWPORT_MARGIN_BEFORE = 1;
    static constexpr qint32 VIEWPORT_MARGIN_AFTER = 2;
    // The impact delay of delayed effect sounds when the client has no sound controller, in ms.
    static constexpr qint64 IMPACT_DELAY_WITHOUT_SOUND_CONTROLLER = 100;

    // The twelve client-wide services; only the sound controller may be empty. The two info
    // storages are the client's and outlive every session.
    TGameSessionBase(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                     std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                     std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                     std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                     std::shared_ptr<marok::shared::TMarokClipboardHelper> pClipboardHelper,
                     std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools,
                     std::shared_ptr<::shared::IClockService> pClockService,
                     std::shared_ptr<marok::cyclopedia::TItemPriceStorage> pItemPriceStorage,
                     std::shared_ptr<marok::sound::TSoundController> pSoundController,
                     std::shared_ptr<marok::input::TKeyboardShortcutHandler> pKeyboardShortcutHandler,
                     TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage);
    ~TGameSessionBase() override;

    EWorldType getWorldType() const override;
    EWorldTournamentType getWorldTournamentType() const override;
    // Makes the message queue from the meta information's queue configuration. Throws
    // std::invalid_argument without meta information.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    // The tile storage goes to the creature and world-map handlers, the static data to the
    // cyclopedia map components. A marker storage gets a minimap handler of its own, which
    // receives the cyclopedia map data after every other receiver; without one the handler
    // goes. Components not built yet are skipped.
    void setMinimapStorages(
        std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage,
        std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMarkerStorage,
        std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage) override;
    // The list replaces the one held by the chat handlers and the team finder and goes to the
    // generic chat provider; components not built yet are skipped, an empty pointer detaches.
    void setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist) override;
    void setNewsStorage(std::shared_ptr<marok::news::TNewsStorage> pNewsStorage) override;
    // The storage goes to the premium handler, the VIP widget and generic object providers, the
    // item tracking storage and the skill wheel; components not built yet are skipped, an empty
    // pointer detaches.
    void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage) override;
    bool isLoginRampUpFinished() const override;
    bool canChangePvPFrameSetting() const override;
    std::shared_ptr<marok::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override;
    // Zero and false: only a live session measures its connection.
    TPingInformation getPingInformation() const override;
    // One connection: only a live session has several.
    marok::network::EConnectionsUsed getConnectionsUsed() const override;
    std::shared_ptr<marok::worldmap::TWorldMapViewport> getWorldMapViewport() const override;
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override;
    std::shared_ptr<marok::renderer::TWorldMapCamera> getWorldMapCamera() const override;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const override;
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> getAmbientLightStorage() const override;
    std::shared_ptr<marok::worldmap::TWorldMapPicker> getWorldMapPicker() const override;
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override;
    std::shared_ptr<marok::effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override;
    std::shared_ptr<marok::worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override;
    std::shared_ptr<marok::chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const override;
    std::shared_ptr<marok::chat::TTextStorage> getTextStorage() const override;
    std::shared_ptr<marok::chat::TChatChannelStorage> getChatChannelStorage() const override;
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const override;
    std::shared_ptr<marok::game::TPlayerData> getPlayerData() const override;
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator()
        const override;
    std::shared_ptr<marok::game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override;
    std::shared_ptr<marok::container::TContainerStorage> getContainerStorage() const override;
    std::shared_ptr<marok::container::TStashStorage> getStashStorage() const override;
    std::shared_ptr<marok::container::TObjectCountStorage> getObjectCountStorage() const override;
    std::shared_ptr<marok::container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const override;
    std::shared_ptr<marok::container::TContainerRenderProvider> getContainerRenderProvider() const override;
    std::shared_ptr<marok::input::TGenericGameActionHandler> getGenericGameActionHandler() const override;
    std::shared_ptr<marok::container::TContainerGameActionProvider> getContainerGameActionProvider() const override;
    std::shared_ptr<marok::worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override;
    std::shared_ptr<marok::container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override;
    std::shared_ptr<marok::market::TMarketStorage> getMarketStorage() const override;
    std::shared_ptr<marok::market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const override;
    std::shared_ptr<marok::trade::TNPCTradeStorage> getNPCTradeStorage() const override;
    std::shared_ptr<marok::trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override;
    std::shared_ptr<marok::trade::TPlayerTradeStorage> getPlayerTradeStorage() const override;
    std::shared_ptr<marok::trade::TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::trade::TCharacterTradeStorage> getCharacterTradeStorage() const override;
    std::shared_ptr<marok::trade::TCharacterTradeProtocolMessageHandler> getCharacterTradeProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::creatures::TBattleListRenderProvider> getBattleListRenderProvider() const override;
    std::shared_ptr<marok::creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override;
    std::shared_ptr<marok::chat::TChatGameActionProvider> getChatGameActionProvider() const override;
    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const override;
    std::shared_ptr<marok::creatures::TVipStorage> getVipStorage() const override;
    std::shared_ptr<marok::creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override;
    ::shared::TMilliseconds getCurrentTimestamp() const override;
    std::shared_ptr<marok::game::TCooldownStorage> getCooldownStorage() const override;
    std::shared_ptr<marok::friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override;
    std::shared_ptr<marok::friends::TFriendsStorage> getFriendsStorage() const override;
    std::shared_ptr<marok::questlog::TQuestLogStorage> getQuestLogStorage() const override;
    std::shared_ptr<marok::questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::game::TServerModalDialogProtocolMessageHandler> getServerModalDialogProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::reporting::TRuleViolationProtocolMessageHandler> getRuleViolationProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override;
    std::shared_ptr<marok::game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override;
    std::shared_ptr<marok::creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override;
    std::shared_ptr<marok::store::TStoreStorage> getStoreStorage() const override;
    std::shared_ptr<marok::store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override;
    std::shared_ptr<marok::news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const override;
    std::shared_ptr<marok::game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override;
    std::shared_ptr<marok::tutorial::TTutorialProtocolMessageHandler> getTutorialProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::prey::TPreyStorage> getPreyStorage() const override;
    std::shared_ptr<marok::prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override;
    std::shared_ptr<marok::prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override;
    std::shared_ptr<marok::imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override;
    std::shared_ptr<marok::imbuing::TImbuingStorage> getImbuingStorage() const override;
    std::shared_ptr<marok::imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const override;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override;
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> getObjectAppearanceInstanceInfoStorage()
        const override;
    std::shared_ptr<marok::game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override;
    std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler> getDailyRewardProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::dailyreward::TDailyRewardStorage> getDailyRewardStorage() const override;
    std::shared_ptr<marok::cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const override;
    std::shared_ptr<marok::cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const override;
    std::shared_ptr<marok::cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const override;
    std::shared_ptr<marok::cyclopedia::THousesStorage> getHousesStorage() const override;
    std::shared_ptr<marok::cyclopedia::TBestiaryTrackerStorage> getBestiaryTrackerStorage() const override;
    std::shared_ptr<marok::cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override;
    std::shared_ptr<::shared::IClockService> getClockService() const override;
    std::shared_ptr<marok::quickloot::TQuickLootStorage> getQuickLootStorage() const override;
    std::shared_ptr<marok::quickloot::TQuickLootProtocolMessageHandler> getQuickLootProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const override;
    std::shared_ptr<marok::screenshot::TScreenshotProtocolMessageHandler> getScreenshotProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override;
    std::shared_ptr<marok::cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const override;
    std::shared_ptr<marok::appearances::TAppearancesManager> getAppearancesManager() const override;
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> getItemPriceStorage() const override;
    std::shared_ptr<marok::tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::tournament::TTournamentInformationStorage> getTournamentInformationStorage() const override;
    std::shared_ptr<marok::tournament::TTournamentLeaderboardStorage> getTournamentLeaderboardStorage() const override;
    std::shared_ptr<marok::tournament::TTournamentLeaderboardWidgetStorage> getTournamentLeaderboardWidgetStorage()
        const override;
    std::shared_ptr<marok::highscores::THighscoresProtocolMessageHandler> getHighscoresProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::highscores::THighscoresStorage> getHighscoresStorage() const override;
    std::shared_ptr<marok::teamfinder::TTeamFinderProtocolMessageHandler> getTeamFinderProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::teamfinder::TTeamFinderStorage> getTeamFinderStorage() const override;
    std::shared_ptr<marok::game::TOutfitDialogStorage> getOutfitDialogStorage() const override;
    std::shared_ptr<marok::exaltation::TExaltationProtocolMessageHandler> getExaltationProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::bossbestiary::TBossBestiaryProtocolMessageHandler> getBossBestiaryProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override;
    std::shared_ptr<marok::bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const override;
    std::shared_ptr<marok::exaltation::TExaltationStorage> getExaltationStorage() const override;
    std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler> getSkillWheelProtocolMessageHandler()
        const override;
    std::shared_ptr<marok::skillwheel::TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const override;
    std::shared_ptr<marok::skillwheel::TSkillWheelStorage> getSkillWheelStorage() const override;
    std::shared_ptr<marok::input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const override;
    marok::game::TSpellInfoStorage* getSpellInfoStorage() const override;
    std::shared_ptr<marok::sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const override;
    std::shared_ptr<marok::sound::TObjectSoundController> getObjectSoundController() const override;
    std::optional<marok::sound::TSoundChatContextFacts> describeChatContext(
        const marok::sound::TSoundContext& Context) const override;
    std::shared_ptr<marok::sound::TSoundSessionEvents> getSoundSessionEvents() const override;
    bool playerHasBattlesign() const override;
    int getRenderedFrameCount() const override;
    qint64 msecUntilChangeByTime() const override;
    std::shared_ptr<marok::game::TGameActionRouter> getGameActionRouter() const override;
    void prepareNextFrameHook() override;

public Q_SLOTS:
    // Advances the time-dependent storages, moves the player's creature, the viewport and the
    // camera and prepares the frame. A step that throws is logged and the later steps still
    // run: the frame driver never sees the exception. Allocates nothing of its own.
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

public:
    std::shared_ptr<marok::protocol::TProtocolMessageQueue> getProtocolMessageQueue() const override;
    void wakeUpPlayerMovementIntentHandler() override;
    void disconnectFromGameserver() override;

protected Q_SLOTS:
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer);
    void onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting);
    void onCanReportBugsSettingReceived(bool CanReportBugs);
    // Ends the login ramp-up at the first player data; removes its own connection, so that
    // later player data does not reach it.
    void onMessageAtEndOfLoginRampUpReceived();
    void onWorldTypeReceived(marok::game::EWorldType WorldType);
    void onWorldTournamentTypeReceived(marok::game::EWorldTournamentType TournamentType);

protected:
    // The building operations, in the order a session runs them. Each replaces what an earlier
    // run built. createStorages throws std::invalid_argument without meta information.
    virtual void createStorages(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo);
    // The connections among the storages, at the end of createStorages: the player creature's
    // arrival reaches the session first, then the text storage and the cyclopedia map storage.
    virtual void connectStorages();
    virtual void createProtocolMessageHandlers();
    // The connections of the handlers, at the end of createProtocolMessageHandlers: the chat
    // components' share of the player creature's arrival and the tournament type, the game and
    // player handlers' news as the session's own signals and slots, and the analysers' object
    // names asked through the container handler.
    virtual void connectProtocolMessageHandlers();
    virtual void createRenderProviders();
    virtual void createSoundProviders();
    virtual void createGameActionHandlers();
    // Joins the queue's typed signals to their receivers; the ramp-up connection comes first,
    // so that loginRampUpFinished precedes every other receiver of the first player data. Each
    // session class calls it exactly once: the connections are not remembered, and a second
    // call would deliver every message twice. Throws std::logic_error before initialize or
    // before the handlers exist.
    virtual void connectProtocolMessageQueue();
    // The send connections of the base's handlers that only a live session makes, in their
    // order. The live session's connectProtocolMessageQueue calls it after the base operation
    // and its own login, game and network-quality senders; the two hooks let it place its
    // world-entry receiver and its movement wiring where they belong among them. Call it once:
    // a second call would send every message twice. Throws std::logic_error before the queue
    // or a sender exists.
    void connectClientMessageSenders();
    // After the player game-action handler's tactics, before the chat senders.
    virtual void connectWorldEnteredReceiver() { }
    // After the market senders, before the NPC-trade senders.
    virtual void connectPlayerMovementSenders() { }
    // Receivers first, then publishers, in the fixed order: an action reaches the receivers in
    // that order whoever publishes it.
    virtual void connectGameActionRouter();
    // The minimap handler that setMinimapStorages keeps for a marker storage.
    virtual std::shared_ptr<marok::minimap::TMinimapProtocolMessageHandler> createMinimapProtocolMessageHandler(
        const std::shared_ptr<marok::minimap::TMinimapMarkerStorage>& pMarkerStorage);

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::shared::TMarokClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<marok::shared::TMarokUrlTools> m_pUrlTools;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<marok::sound::TSoundController> m_pSoundController;
    std::shared_ptr<marok::input::TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    TSpellInfoStorage* m_pSpellInfoStorage;
    TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;

    EWorldType m_worldType = WorldTypeNotSet;
    EWorldTournamentType m_worldTournamentType = WorldTournamentTypeNone;
    bool m_loginRampUpFinished = false;
    bool m_canChangePvPFrameSetting = true;
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
    int m_renderedFrameCount = 0;
    // The time the last prepared frame was prepared for.
    ::shared::TMilliseconds m_preparedFrameTimestamp = 0;
    QMetaObject::Connection m_loginRampUpConnection;

    std::shared_ptr<marok::protocol::TProtocolMessageQueue> m_pProtocolMessageQueue;
    std::shared_ptr<marok::config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<marok::worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<marok::renderer::TWorldMapCamera> m_pWorldMapCamera;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<marok::worldmap::TWorldMapPicker> m_pWorldMapPicker;
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<marok::effects::TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;
    std::shared_ptr<marok::worldmap::TCreatureHUDRenderProvider> m_pCreatureHUDRenderProvider;
    std::shared_ptr<marok::worldmap::TWorldMapGameActionProvider> m_pWorldMapGameActionProvider;
    // The features' parts, each building and wiring its own components when the session's
    // operation of the same name runs it.
    std::unique_ptr<marok::chat::TChatSessionPart> m_pChatPart;
    std::unique_ptr<marok::effects::TEffectsSessionPart> m_pEffectsPart;
    std::unique_ptr<marok::creatures::TCreaturesSessionPart> m_pCreaturesPart;
    std::unique_ptr<marok::worldmap::TWorldMapSessionPart> m_pWorldMapPart;
    std::unique_ptr<marok::container::TContainerSessionPart> m_pContainerPart;
    std::unique_ptr<marok::screenshot::TScreenshotSessionPart> m_pScreenshotPart;
    std::unique_ptr<marok::tutorial::TTutorialSessionPart> m_pTutorialPart;
    std::unique_ptr<marok::reporting::TReportingSessionPart> m_pReportingPart;
    std::unique_ptr<marok::skillwheel::TSkillWheelSessionPart> m_pSkillWheelPart;
    std::unique_ptr<marok::exaltation::TExaltationSessionPart> m_pExaltationPart;
    std::unique_ptr<marok::bossbestiary::TBossBestiarySessionPart> m_pBossBestiaryPart;
    std::unique_ptr<marok::teamfinder::TTeamFinderSessionPart> m_pTeamFinderPart;
    std::unique_ptr<marok::highscores::THighscoresSessionPart> m_pHighscoresPart;
    std::unique_ptr<marok::tournament::TTournamentSessionPart> m_pTournamentPart;
    std::unique_ptr<marok::friends::TFriendsSessionPart> m_pFriendsPart;
    std::unique_ptr<marok::exivaoptions::TExivaOptionsSessionPart> m_pExivaOptionsPart;
    std::unique_ptr<marok::quickloot::TQuickLootSessionPart> m_pQuickLootPart;
    std::unique_ptr<marok::dailyreward::TDailyRewardSessionPart> m_pDailyRewardPart;
    std::unique_ptr<marok::imbuing::TImbuingSessionPart> m_pImbuingPart;
    std::unique_ptr<marok::prey::TPreySessionPart> m_pPreyPart;
    std::unique_ptr<marok::questlog::TQuestLogSessionPart> m_pQuestLogPart;
    std::unique_ptr<marok::cyclopedia::TCyclopediaSessionPart> m_pCyclopediaPart;
    std::unique_ptr<marok::store::TStoreSessionPart> m_pStorePart;
    std::unique_ptr<marok::market::TMarketSessionPart> m_pMarketPart;
    std::unique_ptr<marok::trade::TTradeSessionPart> m_pTradePart;
    std::shared_ptr<marok::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<marok::game::TPlayerProtocolMessageHandler> m_pPlayerProtocolMessageHandler;
    std::shared_ptr<marok::input::TGenericGameActionHandler> m_pGenericGameActionHandler;
    std::shared_ptr<marok::creatures::TVipWidgetGameActionProvider> m_pVipWidgetGameActionProvider;
    std::shared_ptr<marok::game::TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<marok::game::TServerModalDialogProtocolMessageHandler> m_pServerModalDialogProtocolMessageHandler;
    std::shared_ptr<marok::game::TEditTextProtocolMessageHandler> m_pEditTextProtocolMessageHandler;
    std::shared_ptr<marok::game::TGameProtocolMessageHandler> m_pGameProtocolMessageHandler;
    std::shared_ptr<marok::news::TNewsProtocolMessageHandler> m_pNewsProtocolMessageHandler;
    std::shared_ptr<marok::game::TPremiumProtocolMessageHandler> m_pPremiumProtocolMessageHandler;
    std::shared_ptr<marok::game::TBlessingsProtocolMessageHandler> m_pBlessingsProtocolMessageHandler;
    std::shared_ptr<marok::game::TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<marok::sound::TGameSessionSoundProvider> m_pGameSessionSoundProvider;
    std::shared_ptr<marok::sound::TObjectSoundController> m_pObjectSoundController;
    std::unique_ptr<TSessionSoundEventRelay> m_pSoundEventRelay;
    // Components without an accessor of their own.
    std::shared_ptr<marok::sound::TSoundStorage> m_pSoundStorage;
    std::shared_ptr<marok::sound::TSoundProtocolMessageHandler> m_pSoundProtocolMessageHandler;
    std::shared_ptr<marok::input::TGatherAllProtocolMessageHandler> m_pGatherAllProtocolMessageHandler;
    std::shared_ptr<marok::minimap::TMinimapProtocolMessageHandler> m_pMinimapProtocolMessageHandler;
    std::shared_ptr<marok::renderer::TNextFrameUpdater> m_pNextFrameUpdater;
    std::shared_ptr<TPlayerGameActionHandler> m_pPlayerGameActionHandler;
    std::shared_ptr<marok::input::TUseWithGameActionHandler> m_pUseWithGameActionHandler;
    std::shared_ptr<marok::input::TGatherAllGameActionHandler> m_pGatherAllGameActionHandler;
    // The one queue connection that the session replaces while it lives.
    QMetaObject::Connection m_minimapProtocolMessageHandlerConnection;
    std::shared_ptr<TGameActionRouter> m_pGameActionRouter;

private:
    void connectMinimapProtocolMessageHandler();
    // Steps 3 to 5 of a frame: the player's creature walks, the viewport follows it and the
    // camera moves when the view's corner moved.
    void followPlayerCreature(const ::shared::TMilliseconds& NextFramePredictedTimestamp);
    // Effects fly, cooldowns sweep or a creature steps: the picture changes with every frame.
    bool changesWithEveryFrame() const;
};

}  // namespace marok::game
