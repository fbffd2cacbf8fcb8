/*
 * Declares the one interface through which the rest of the client reaches a session, whatever its
 * kind. The owner creates the session, calls initialize, then start and later stop; the accessors
 * hand out the components in between, and the signals report connection, login and world events.
 * getPlayedCharacter, getSidebarOptions and msecUntilChangeByTime have bodies in the base class
 * and build on the pure virtual methods or give a default. QObject has to stay the first base
 * class, as Qt's moc requires, and none of the other bases may derive from QObject.
 */
#pragma once

#include "authentication/iplayedcharactersource.h"
#include "config/sidebaroptionssource.h"
#include "creatures/vipstoragesource.h"
#include "game/gamesessiontypes.h"
#include "network/connectiontypes.h"
#include "shared/clock/timeunits.h"
#include "sound/soundgamesessionsource.h"
#include "worldmap/sessionclocksource.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
// Lives in the global namespace shared, not inside marok. The declarations below write ::shared so
// that name lookup starts at the global level and cannot stop at a namespace of the same name
// nested in marok.
class IClockService;
}
namespace marok::appearances {
// The names alone are enough for this header: a std::shared_ptr to an incomplete type can be
// returned, copied and released, since its deleter was fixed where the object was made. Code that
// goes on to call a component has to include that component's own header.
class TAppearanceInstanceFactory;
class TAppearancesManager;
}  // namespace marok::appearances
namespace marok::bossbestiary {
class TBossBestiaryProtocolMessageHandler;
class TBossTrackerStorage;
class TBosstiaryStorage;
}  // namespace marok::bossbestiary
namespace marok::chat {
class TChatChannelStorage;
class TChatGameActionProvider;
class TChatProtocolMessageHandler;
class TTextOverlayRenderProvider;
class TTextStorage;
class TWhiteBlacklist;
}  // namespace marok::chat
namespace marok::config {
// igamesession.cpp includes the full definition because getSidebarOptions calls into the manager.
// TSidebarOptions, the type it returns, is not declared in this list; its name arrives through the
// includes above, so they cannot be trimmed without adding it here.
class TCharacterConfigurationManager;
}
namespace marok::container {
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TContainerRenderProvider;
class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;
}  // namespace marok::container
namespace marok::creatures {
class TBattleListGameActionProvider;
class TBattleListRenderProvider;
// Handed out as a std::weak_ptr, both by getPlayerCreature and by
// playerCreatureAddedToCreatureStorage, so whoever stores that pointer does not keep the creature
// alive.
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
class TUnjustifiedPointsStorage;
class TVipStorage;
class TVipWidgetGameActionProvider;
}  // namespace marok::creatures
namespace marok::cyclopedia {
class TBestiaryTrackerProtocolMessageHandler;
class TBestiaryTrackerStorage;
class TCharacterInfoStorage;
// Enters the session through setMinimapStorages together with the minimap's tile and marker
// storages, and has no accessor below. TCyclopediaMapStorage is a different type and does have
// one.
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TCyclopediaProtocolMessageHandler;
class THousesStorage;
class TItemPriceStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;
}  // namespace marok::cyclopedia
namespace marok::dailyreward {
class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;
}  // namespace marok::dailyreward
namespace marok::effects {
class TNumericalEffectRenderProvider;
}
namespace marok::exaltation {
class TExaltationProtocolMessageHandler;
class TExaltationStorage;
}  // namespace marok::exaltation
namespace marok::exivaoptions {
class TExivaOptionsStorage;
}
namespace marok::friends {
class TFriendsProtocolMessageHandler;
class TFriendsStorage;
}  // namespace marok::friends
namespace marok::game {
class TBlessingsProtocolMessageHandler;
class TCooldownStorage;
class TEditTextProtocolMessageHandler;
class TGameActionRouter;
class TGameProtocolMessageHandler;
class TGameSessionMetaInfo;
class TOutfitDialogStorage;
class TPlayerData;
class TPlayerProtocolMessageHandler;
class TPremiumProtocolMessageHandler;
class TPremiumTimeStorage;
class TServerModalDialogProtocolMessageHandler;
class TSpellInfoStorage;
}  // namespace marok::game
namespace marok::highscores {
class THighscoresProtocolMessageHandler;
class THighscoresStorage;
}  // namespace marok::highscores
namespace marok::imbuing {
class TImbuementDurationsStorage;
class TImbuingProtocolMessageHandler;
class TImbuingStorage;
}  // namespace marok::imbuing
namespace marok::input {
class TGenericGameActionHandler;
class TKeyboardShortcutHandler;
}  // namespace marok::input
namespace marok::market {
class TMarketProtocolMessageHandler;
class TMarketStorage;
}  // namespace marok::market
namespace marok::minimap {
class TMinimapMarkerStorage;
class TMinimapTileStorage;
}  // namespace marok::minimap
namespace marok::news {
class TNewsProtocolMessageHandler;
class TNewsStorage;
}  // namespace marok::news
namespace marok::prey {
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;
class TPreyStorage;
}  // namespace marok::prey
namespace marok::protocol {
class TProtocolMessageQueue;
}
namespace marok::questlog {
class TQuestLogProtocolMessageHandler;
class TQuestLogStorage;
}  // namespace marok::questlog
namespace marok::quickloot {
class TQuickLootProtocolMessageHandler;
class TQuickLootStorage;
}  // namespace marok::quickloot
namespace marok::renderer {
class TRenderVolumeProvider;
class TWorldMapCamera;
}  // namespace marok::renderer
namespace marok::reporting {
class TBugReportProtocolMessageHandler;
class TRuleViolationProtocolMessageHandler;
}  // namespace marok::reporting
namespace marok::screenshot {
class TScreenshotProtocolMessageHandler;
}
namespace marok::skillwheel {
class TSkillWheelGameActionHandler;
class TSkillWheelProtocolMessageHandler;
class TSkillWheelStorage;
}  // namespace marok::skillwheel
namespace marok::sound {
class TGameSessionSoundProvider;
class TObjectSoundController;
}  // namespace marok::sound
namespace marok::store {
class TStoreProtocolMessageHandler;
class TStoreStorage;
}  // namespace marok::store
namespace marok::teamfinder {
class TTeamFinderProtocolMessageHandler;
class TTeamFinderStorage;
}  // namespace marok::teamfinder
namespace marok::tournament {
class TTournamentInformationStorage;
class TTournamentLeaderboardStorage;
class TTournamentLeaderboardWidgetStorage;
class TTournamentProtocolMessageHandler;
}  // namespace marok::tournament
namespace marok::trade {
class TCharacterTradeProtocolMessageHandler;
class TCharacterTradeStorage;
class TNPCTradeProtocolMessageHandler;
class TNPCTradeStorage;
class TPlayerTradeProtocolMessageHandler;
class TPlayerTradeStorage;
}  // namespace marok::trade
namespace marok::tutorial {
class TTutorialProtocolMessageHandler;
}
namespace marok::worldmap {
class TAmbientLightStorage;
class TCreatureHUDRenderProvider;
class TWorldMapGameActionProvider;
class TWorldMapPicker;
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;
}  // namespace marok::worldmap

namespace marok::game {

// A game session as everything outside it sees it: a live game-server session, the playback
// of a session dump or the tutorial. Controllers receive the current session as a
// std::shared_ptr and take the components they need from its accessors; a component that
// the session has not built (yet) is an empty pointer.
//
// A session must be owned by a std::shared_ptr made with std::make_shared: a live session
// takes a weak pointer to itself while it initializes.
//
// The login request uploader, the chat filter, the frame-time predictor and the sound
// controller, layers below, read the played character, the VIP list, the session clock and the
// sound components through interfaces declared below the session; the session answers them
// from its own accessors.
class IGameSession
    : public QObject
    , public std::enable_shared_from_this<IGameSession>
    , public marok::authentication::IPlayedCharacterSource
    , public marok::config::ISidebarOptionsSource
    , public marok::creatures::IVipStorageSource
    , public marok::worldmap::ISessionClockSource
    , public marok::sound::ISoundGameSessionSource
{
    Q_OBJECT

public:
    // A QObject parent deletes its children. A session owned by a std::shared_ptr would be deleted
    // twice if such a parent went first, so the parent stays null unless it is certain to outlive
    // the session.
    explicit IGameSession(QObject* pParent = nullptr);
    // When the last std::shared_ptr lets go, weak pointers to the session have already expired and
    // shared_from_this throws std::bad_weak_ptr. The concrete session's part is also destroyed
    // before this destructor runs, so the accessors no longer reach its overrides. Cleanup that
    // needs either has to happen earlier, for example in stop.
    ~IGameSession() override;

    // The player creature, the player data and the daily-reward storage, as the accessors
    // give them.
    std::optional<marok::authentication::TPlayedCharacter> getPlayedCharacter() const override;

    // worldTypeSet carries no argument, so its receivers read the type back from here. An
    // implementation therefore has to store the new type before it emits the signal, or directly
    // connected receivers would still read the old one.
    virtual EWorldType getWorldType() const = 0;
    // worldTournamentTypeSet passes the type along, but a listener that connects after the signal
    // was sent can learn it only by asking here.
    virtual EWorldTournamentType getWorldTournamentType() const = 0;
    // Builds the session's components from the meta information; called once, before start.
    virtual void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) = 0;
    // The client's storages while the session is its primary one; empty pointers afterwards.
    virtual void setMinimapStorages(
        std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage,
        std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMarkerStorage,
        std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage) = 0;
    // This list goes in without an accessor that gives it back, and so do the premium time and
    // news storages below; a caller that needs one of them later keeps its own pointer. The
    // pointer is taken by value, so an implementation can move it into a member without another
    // change of the reference count.
    virtual void setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist) = 0;
    virtual void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage) = 0;
    // The client's news, which the session's news handler consults and fills.
    virtual void setNewsStorage(std::shared_ptr<marok::news::TNewsStorage> pNewsStorage) = 0;
    // Needs the components that initialize builds. Listeners that must not miss an early signal
    // such as connected or connectionError have to be connected before this call, because Qt does
    // not repeat a signal for a receiver that connects later.
    virtual void start() = 0;
    // Components obtained from the accessors are shared, so one that a caller still holds lives on
    // after the session has stopped. Whoever keeps such pointers has to drop them itself to let
    // the objects go.
    virtual void stop() = 0;
    // True from the first player data after login on.
    virtual bool isLoginRampUpFinished() const = 0;
    virtual bool canChangePvPFrameSetting() const = 0;
    // The base class calls this each time getSidebarOptions is asked and passes an empty pointer
    // on as an empty result. A session without a character configuration therefore needs no
    // override of getSidebarOptions.
    virtual std::shared_ptr<marok::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const = 0;
    // Those of the character configuration.
    std::shared_ptr<marok::config::TSidebarOptions> getSidebarOptions() const override;
    // Returned by value: the caller gets a copy that does not follow later changes, so a display
    // that is to stay current has to ask again.
    virtual TPingInformation getPingInformation() const = 0;
    virtual marok::network::EConnectionsUsed getConnectionsUsed() const = 0;
    // The const covers the session and not the component: this accessor and its neighbors return
    // pointers to non-const objects, so code that holds a const session can still change what it
    // gets. The pointer may be empty early in the session's life, so it has to be tested before
    // use.
    virtual std::shared_ptr<marok::worldmap::TWorldMapViewport> getWorldMapViewport() const = 0;
    virtual std::shared_ptr<marok::renderer::TRenderVolumeProvider> getRenderVolumeProvider() const = 0;
    virtual std::shared_ptr<marok::renderer::TWorldMapCamera> getWorldMapCamera() const = 0;
    virtual std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const = 0;
    virtual std::shared_ptr<marok::worldmap::TAmbientLightStorage> getAmbientLightStorage() const = 0;
    virtual std::shared_ptr<marok::worldmap::TWorldMapPicker> getWorldMapPicker() const = 0;
    virtual std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const = 0;
    virtual std::shared_ptr<marok::effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider()
        const = 0;
    virtual std::shared_ptr<marok::worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const = 0;
    virtual std::shared_ptr<marok::chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const = 0;
    virtual std::shared_ptr<marok::chat::TTextStorage> getTextStorage() const = 0;
    virtual std::shared_ptr<marok::chat::TChatChannelStorage> getChatChannelStorage() const = 0;
    // The caller locks the result and holds the std::shared_ptr for as long as it works with the
    // creature, as getPlayedCharacter does. An empty pointer after the lock means that there is no
    // player creature at the moment.
    virtual std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const = 0;
    // getPlayedCharacter needs this as well as the creature. With the creature present and the
    // data missing, or the other way round, it returns std::nullopt rather than a character with
    // some fields left out.
    virtual std::shared_ptr<marok::game::TPlayerData> getPlayerData() const = 0;
    virtual std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator()
        const = 0;
    virtual std::shared_ptr<marok::game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::container::TContainerStorage> getContainerStorage() const = 0;
    virtual std::shared_ptr<marok::container::TStashStorage> getStashStorage() const = 0;
    virtual std::shared_ptr<marok::container::TObjectCountStorage> getObjectCountStorage() const = 0;
    virtual std::shared_ptr<marok::container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage()
        const = 0;
    virtual std::shared_ptr<marok::container::TContainerRenderProvider> getContainerRenderProvider() const = 0;
    virtual std::shared_ptr<marok::input::TGenericGameActionHandler> getGenericGameActionHandler() const = 0;
    virtual std::shared_ptr<marok::container::TContainerGameActionProvider> getContainerGameActionProvider() const = 0;
    virtual std::shared_ptr<marok::worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const = 0;
    // Not const, unlike the accessors around it: an implementation may change the session's state
    // here, so a value read from a component before the call may be out of date after it.
    virtual void processNetwork() = 0;
    virtual std::shared_ptr<marok::container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::market::TMarketStorage> getMarketStorage() const = 0;
    virtual std::shared_ptr<marok::market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::trade::TNPCTradeStorage> getNPCTradeStorage() const = 0;
    virtual std::shared_ptr<marok::trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::trade::TPlayerTradeStorage> getPlayerTradeStorage() const = 0;
    virtual std::shared_ptr<marok::trade::TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::trade::TCharacterTradeStorage> getCharacterTradeStorage() const = 0;
    virtual std::shared_ptr<marok::trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::creatures::TBattleListRenderProvider> getBattleListRenderProvider() const = 0;
    virtual std::shared_ptr<marok::creatures::TBattleListGameActionProvider> getBattleListGameActionProvider()
        const = 0;
    virtual std::shared_ptr<marok::chat::TChatGameActionProvider> getChatGameActionProvider() const = 0;
    virtual std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const = 0;
    // Inherited from IVipStorageSource and declared again with = 0, which keeps it abstract here.
    // The one body in a concrete session serves callers of both interfaces. Return types of
    // std::shared_ptr are not covariant, so that body has to return exactly this type, even if it
    // holds a more derived storage.
    std::shared_ptr<marok::creatures::TVipStorage> getVipStorage() const override = 0;
    virtual std::shared_ptr<marok::creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const = 0;
    // Has the same type as the time that onPrepareNextFrameToRender receives, so no change of unit
    // lies between the two. gameLoginWaitMessage, in contrast, counts in TSeconds.
    virtual ::shared::TMilliseconds getCurrentTimestamp() const = 0;
    virtual std::shared_ptr<marok::game::TCooldownStorage> getCooldownStorage() const = 0;
    virtual std::shared_ptr<marok::friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::friends::TFriendsStorage> getFriendsStorage() const = 0;
    virtual std::shared_ptr<marok::questlog::TQuestLogStorage> getQuestLogStorage() const = 0;
    virtual std::shared_ptr<marok::questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const = 0;
    virtual std::shared_ptr<marok::store::TStoreStorage> getStoreStorage() const = 0;
    virtual std::shared_ptr<marok::store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::tutorial::TTutorialProtocolMessageHandler> getTutorialProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::prey::TPreyStorage> getPreyStorage() const = 0;
    virtual std::shared_ptr<marok::prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const = 0;
    virtual std::shared_ptr<marok::prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::imbuing::TImbuingStorage> getImbuingStorage() const = 0;
    virtual std::shared_ptr<marok::imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const = 0;
    // inspectObjectDataFromProtocol takes such a factory as a plain pointer. A caller passes get()
    // of this result and holds the std::shared_ptr during the call; an empty one gives inspected
    // objects without a picture and is not an error there.
    virtual std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const = 0;
    virtual std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const = 0;
    virtual std::shared_ptr<marok::game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const = 0;
    // Optional for getPlayedCharacter, unlike the player creature and the player data: if this is
    // empty, the character is still reported and just its daily reward flag is left untouched.
    virtual std::shared_ptr<marok::dailyreward::TDailyRewardStorage> getDailyRewardStorage() const = 0;
    virtual std::shared_ptr<marok::cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const = 0;
    virtual std::shared_ptr<marok::cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const = 0;
    virtual std::shared_ptr<marok::cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const = 0;
    virtual std::shared_ptr<marok::cyclopedia::THousesStorage> getHousesStorage() const = 0;
    virtual std::shared_ptr<marok::cyclopedia::TBestiaryTrackerStorage> getBestiaryTrackerStorage() const = 0;
    virtual std::shared_ptr<marok::cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const = 0;
    // Inherited from ISessionClockSource and kept abstract in the same way as getVipStorage. A
    // holder of this pointer keeps the clock alive even after the session is gone, so code that
    // stores it has to fetch the clock again when the current session changes, or it would go on
    // reading the old one.
    std::shared_ptr<::shared::IClockService> getClockService() const override = 0;
    virtual std::shared_ptr<marok::quickloot::TQuickLootStorage> getQuickLootStorage() const = 0;
    virtual std::shared_ptr<marok::quickloot::TQuickLootProtocolMessageHandler> getQuickLootProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const = 0;
    virtual std::shared_ptr<marok::screenshot::TScreenshotProtocolMessageHandler> getScreenshotProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const = 0;
    virtual std::shared_ptr<marok::cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const = 0;
    virtual std::shared_ptr<marok::appearances::TAppearancesManager> getAppearancesManager() const = 0;
    virtual std::shared_ptr<marok::cyclopedia::TItemPriceStorage> getItemPriceStorage() const = 0;
    virtual std::shared_ptr<marok::tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::tournament::TTournamentInformationStorage> getTournamentInformationStorage()
        const = 0;
    virtual std::shared_ptr<marok::tournament::TTournamentLeaderboardStorage> getTournamentLeaderboardStorage()
        const = 0;
    virtual std::shared_ptr<marok::tournament::TTournamentLeaderboardWidgetStorage>
    getTournamentLeaderboardWidgetStorage() const = 0;
    virtual std::shared_ptr<marok::highscores::THighscoresProtocolMessageHandler> getHighscoresProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::highscores::THighscoresStorage> getHighscoresStorage() const = 0;
    virtual std::shared_ptr<marok::teamfinder::TTeamFinderProtocolMessageHandler> getTeamFinderProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::teamfinder::TTeamFinderStorage> getTeamFinderStorage() const = 0;
    virtual std::shared_ptr<marok::game::TOutfitDialogStorage> getOutfitDialogStorage() const = 0;
    virtual std::shared_ptr<marok::exaltation::TExaltationProtocolMessageHandler> getExaltationProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<marok::bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const = 0;
    virtual std::shared_ptr<marok::bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const = 0;
    virtual std::shared_ptr<marok::exaltation::TExaltationStorage> getExaltationStorage() const = 0;
    virtual std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler> getSkillWheelProtocolMessageHandler()
        const = 0;
    virtual std::shared_ptr<marok::skillwheel::TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const = 0;
    virtual std::shared_ptr<marok::skillwheel::TSkillWheelStorage> getSkillWheelStorage() const = 0;
    virtual std::shared_ptr<marok::input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const = 0;
    // A plain pointer, where the other storages come as std::shared_ptr: it gives the caller no
    // share in the lifetime. It should be fetched anew for each use, tested for null, and not kept
    // beyond the life of the session.
    virtual marok::game::TSpellInfoStorage* getSpellInfoStorage() const = 0;
    // Inherited from ISoundGameSessionSource together with getObjectSoundController below. Both
    // can be empty while the session has not built them, so the sound side has to test each one
    // separately.
    std::shared_ptr<marok::sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const override = 0;
    std::shared_ptr<marok::sound::TObjectSoundController> getObjectSoundController() const override = 0;
    virtual int getRenderedFrameCount() const = 0;
    // After onPrepareNextFrameToRender: how many milliseconds after that frame's time what the
    // world shows changes by itself (an animation phase, a step, an effect, drifting clouds, a
    // timed text); 0 for the next frame, -1 when only news from the server or the player can
    // change it. A session without a world answers -1.
    virtual qint64 msecUntilChangeByTime() const;
    virtual std::shared_ptr<marok::game::TGameActionRouter> getGameActionRouter() const = 0;
    // Runs inside the per-frame step, between the render volume and the world-map render
    // provider.
    virtual void prepareNextFrameHook() = 0;

public Q_SLOTS:
    // Once per rendered frame of the primary session, with the time at which the coming frame
    // is expected to be shown.
    virtual void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) = 0;

public:
    // This section is outside the slots again: the functions here are ordinary virtual methods
    // that the meta-object system does not list, so they cannot be connected by name with the SLOT
    // macro.
    virtual std::shared_ptr<marok::protocol::TProtocolMessageQueue> getProtocolMessageQueue() const = 0;
    // Lets a live session send the player's pending movement; playbacks have none.
    virtual void wakeUpPlayerMovementIntentHandler() = 0;
    // Ends a live session's game-server connection; callers rely only on the session ending.
    virtual void disconnectFromGameserver() = 0;

Q_SIGNALS:
    // The receiver has to lock the pointer and test it. With a queued connection the slot runs
    // later, and the creature may be gone by then, since the signal's argument does not keep it
    // alive.
    void playerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer);
    // Signals the change that isLoginRampUpFinished reports from then on. A listener that connects
    // late asks that method first and waits for this signal only if the answer is false; otherwise
    // it could wait forever.
    void loginRampUpFinished();
    void connected();
    void disconnected();
    // The text goes by value here and in the login messages below. QString is implicitly shared,
    // so the copy costs little, and a receiver on a queued connection has its own valid text even
    // if the sender has since changed or dropped the original.
    void connectionError(QString ErrorDescription);
    void gameLoginSuccessful();
    void worldEntered();
    void deadMessage();
    // The argument type is written with its full namespace because moc records it as spelled. A
    // connection made with the SIGNAL macro, or a queued one that looks the type up by name, has
    // to find the same spelling.
    void sessionEndInformation(marok::game::ESessionEndInformation Reason);
    void worldTypeSet();
    void worldTournamentTypeSet(marok::game::EWorldTournamentType TournamentType);
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginAdviceMessage(QString AdviceMessage);
    // The wait is in seconds, while Qt timers such as QTimer count in milliseconds: a wait of 20
    // becomes an interval of 20000.
    void gameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds);
    void pingTimeout();
    // The counterpart of pingTimeout. Neither signal has an argument, so a receiver that wants
    // figures as well asks getPingInformation.
    void pingTimeoutRecovered();
    void showCharacterSelectionDialog();
    // Like the other signals without arguments, it does not say which session sent it. A lambda
    // connected to it that needs the session should capture a std::weak_ptr: a captured
    // std::shared_ptr would be stored in the session's own connection and keep the session alive
    // until someone disconnects it.
    void startTargetSelection();
};

}  // namespace marok::game
