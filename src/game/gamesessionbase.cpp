/*
 * Builds and wires the common part of a game session and drives its per-frame work. The
 * constructor makes one part object per game domain, and later stages fill them in a fixed order:
 * message queue, storages, protocol message handlers, render providers, sound providers, game
 * action handlers, each stage taking objects the earlier ones left in members. Data arrives
 * through the protocol handlers, lands in the storages and is read from there by the render and
 * sound providers. For each frame the session advances time-driven state, moves the view after the
 * player and prepares the map; the timestamp of that frame is also the base for working out when
 * the next one is needed.
 */
#include "game/gamesessionbase.h"
#include "appearances/appearanceinstancefactory.h"
#include "assets/staticdata.h"
#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "bossbestiary/bossbestiarysessionpart.h"
#include "bossbestiary/bosstiarystorage.h"
#include "bossbestiary/bosstrackerstorage.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactionprovider.h"
#include "chat/chatmessagemode.h"
#include "chat/chatprotocolmessagehandler.h"
#include "chat/chatsessionpart.h"
#include "chat/genericchatgameactionprovider.h"
#include "chat/hotkeychatchannelactions.h"
#include "chat/textoverlayrenderprovider.h"
#include "chat/textstorage.h"
#include "chat/vipwidgetgameactionprovider.h"
#include "config/actionbaroptions.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/containergameactionprovider.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerrenderprovider.h"
#include "container/containersessionpart.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/objectcountstorage.h"
#include "container/stashstorage.h"
#include "creatures/battlelistgameactionprovider.h"
#include "creatures/battlelistrenderprovider.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creatureprotocolmessagehandler.h"
#include "creatures/creaturessessionpart.h"
#include "creatures/creaturestorage.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "creatures/inspectplayergameactionprovider.h"
#include "creatures/partygameactionprovider.h"
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "creatures/vipprotocolmessagehandler.h"
#include "creatures/vipstorage.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/cyclopediasessionpart.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "cyclopedia/progressstorage.h"
#include "cyclopedia/staticmonstertables.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardsessionpart.h"
#include "dailyreward/dailyrewardstorage.h"
#include "effects/effectprotocolmessagehandler.h"
#include "effects/effectssessionpart.h"
#include "effects/effectstorage.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationsessionpart.h"
#include "exaltation/exaltationstorage.h"
#include "exivaoptions/exivaoptionsprotocolmessagehandler.h"
#include "exivaoptions/exivaoptionssessionpart.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendssessionpart.h"
#include "friends/friendsstorage.h"
#include "game/analyserwiring.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/characterconfigurationmanager.h"
#include "game/cooldownstorage.h"
#include "game/creaturehudrenderprovider.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameactionrouter.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "game/gatherallgameactionhandler.h"
#include "game/gatherallprotocolmessagehandler.h"
#include "game/genericgameactionhandler.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/playergameactionhandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/sessionsoundeventrelay.h"
#include "game/spellinfostorage.h"
#include "game/statusbarstorage.h"
#include "game/usewithgameactionhandler.h"
#include "gameactions/combatactions.h"
#include "gameactions/messageactions.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoressessionpart.h"
#include "highscores/highscoresstorage.h"
#include "imbuing/imbuementdurationsstorage.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingsessionpart.h"
#include "imbuing/imbuingstorage.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketsessionpart.h"
#include "market/marketstorage.h"
#include "minimap/minimapprotocolmessagehandler.h"
#include "minimap/minimaptilestorage.h"
#include "news/newsprotocolmessagehandler.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preysessionpart.h"
#include "prey/preystorage.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/queuewiring.h"
#include "questlog/questlogprotocolmessagehandler.h"
#include "questlog/questlogsessionpart.h"
#include "questlog/questlogstorage.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootprotocolmessagehandler.h"
#include "quickloot/quicklootsessionpart.h"
#include "quickloot/quicklootstorage.h"
#include "renderer/nextframeupdater.h"
#include "renderer/numericaleffectrenderprovider.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapgameactionprovider.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/reportingsessionpart.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "screenshot/screenshotprotocolmessagehandler.h"
#include "screenshot/screenshotsessionpart.h"
#include "shared/clock/clockservice.h"
#include "skillwheel/skillwheelgameactionhandler.h"
#include "skillwheel/skillwheelprotocolmessagehandler.h"
#include "skillwheel/skillwheelsessionpart.h"
#include "skillwheel/skillwheelstorage.h"
#include "sound/gamesessionsoundprovider.h"
#include "sound/objectsoundcontroller.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "sound/soundprotocolmessagehandler.h"
#include "sound/soundstorage.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storesessionpart.h"
#include "store/storestorage.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfindersessionpart.h"
#include "teamfinder/teamfinderstorage.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentleaderboardwidgetstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "tournament/tournamentsessionpart.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertradestorage.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/npctradestorage.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"
#include "trade/tradesessionpart.h"
#include "tutorial/tutorialprotocolmessagehandler.h"
#include "tutorial/tutorialsessionpart.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmaphighlight.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapsessionpart.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"
#include <QtDebug>
#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

namespace marok::game {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;

namespace {

// One step of a frame. What it throws is logged and ends only that step, so that the frame
// driver never sees it and the later steps still run.
template <typename Step>
void runFrameStep(const char* stepName, Step&& step)
{
    // The step runs synchronously, and nothing it did before throwing is rolled back: later steps
    // work with whatever state it left behind.
    try {
        step();
    } catch (const std::exception& exception) {
        qCritical().noquote() << "Error while preparing the next frame in" << stepName << ":" << exception.what();
    } catch (...) {
        // A thrown value that is not a std::exception has no text to show, so the step's name is
        // the one clue in the log.
        qCritical().noquote() << "Error while preparing the next frame in" << stepName;
    }
}

// Chooses the delay in three ways: the session's constant when there is no sound controller, the
// value a default-constructed TSoundSettings carries when the controller has no configuration, and
// the configured value otherwise. createStorages asks once, while building the sound storage.
qint64 impactDelayOfSoundController(const std::shared_ptr<marok::sound::TSoundController>& pSoundController)
{
    // A session may run without sound; the null test has to come first because the configuration
    // is read through the controller.
    if (!pSoundController)
        return TGameSessionBase::IMPACT_DELAY_WITHOUT_SOUND_CONTROLLER;
    const auto pConfiguration = pSoundController->getSoundConfiguration();
    return pConfiguration ? pConfiguration->getSoundSettings().distanceAttackImpactDelay
                          : marok::config::TSoundSettings{}.distanceAttackImpactDelay;
}

// Prey finds creatures by name and names races; both through the static-data tables.
marok::prey::TPreyMonsterLookup preyMonsterLookupOverStaticData()
{
    // Neither function captures anything, so the lookup stays usable however long the prey part
    // keeps it. The name search hands through the static-data function itself.
    marok::prey::TPreyMonsterLookup lookup;
    lookup.raceIdByName = &marok::assets::findStaticMonsterRaceIdByName;
    // A race id without a static monster gives an empty name rather than an error, so callers must
    // expect one.
    lookup.nameByRaceId = [](quint16 raceId) {
        const auto monster = marok::assets::findStaticMonster(raceId);
        return monster ? monster->m_name : QString();
    };
    return lookup;
}

// Texts leave the screen after seconds; a tenth of a second later is not seen.
constexpr qint64 TIMED_TEXT_CHECK_MSEC = 100;

// Whether a creature is still on its way at `timestamp`: its picture changes with every frame
// until the step is done.
bool anyCreatureWalksAt(const marok::creatures::TCreatureStorage& creatures, qint64 timestamp)
{
    // A creature flagged as moving counts only while its end time lies beyond the timestamp. A
    // step ending at 1000 is still running at 999 and done at 1000. Null entries in the map are
    // skipped, and the first walker found ends the search.
    for (const auto& [id, pCreature] : creatures.getCreatures())
        if (pCreature && pCreature->isMoving() && pCreature->getMovementEndTime() > timestamp)
            return true;
    return false;
}

// Whether a text that leaves the screen by itself is shown.
bool showsTimedTexts(const marok::chat::TTextStorage& texts)
{
    // One visible text of any of these kinds is enough; the checks stop at the first that holds.
    return texts.hasSpeechBubbles() || texts.isAnyNpcSpeechBubbleVisible() || texts.isStatusLineMessageVisible()
        || texts.isInfoMessageVisible() || texts.isBeneathMiddleMessageVisible() || texts.isPrivateMessageVisible();
}

// Qt can carry a custom type through a queued connection only when it is registered. Registering
// the same type again is harmless, so each new session may run this.
void registerGameSessionMetaTypes()
{
    qRegisterMetaType<std::weak_ptr<marok::creatures::TCreature>>();
    qRegisterMetaType<marok::game::EWorldType>();
    qRegisterMetaType<marok::game::EWorldTournamentType>();
    qRegisterMetaType<marok::game::ESessionEndInformation>();
    // The two time types are registered under explicit names without the leading colons, since Qt
    // finds the arguments of a queued signal by the spelled type name.
    qRegisterMetaType<::shared::TSeconds>("shared::TSeconds");
    qRegisterMetaType<::shared::TMilliseconds>("shared::TMilliseconds");
}

}  // namespace

// Takes over the shared services and creates all session parts, but no storages or handlers yet:
// those wait for createStorages and the stages after it, when the meta information is known. The
// spell and passive ability storages come in as plain pointers, and the spell storage may be null,
// as createStorages allows for.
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
    // The services are read from the members here, because the constructor's parameters have been
    // moved from and are empty by now.
    m_pChatPart = std::make_unique<marok::chat::TChatSessionPart>(
        marok::chat::TChatSessionPart::TServices{m_pClockService, m_pClientOptions, m_pUrlTools, m_pItemPriceStorage});
    m_pEffectsPart = std::make_unique<marok::effects::TEffectsSessionPart>(m_pClockService,
                                                                           m_pAppearanceInstanceFactory);
    m_pCreaturesPart = std::make_unique<marok::creatures::TCreaturesSessionPart>(
        marok::creatures::TCreaturesSessionPart::TServices{m_pClockService, m_pClientOptions,
                                                           m_pAppearanceInstanceFactory, m_pClipboardHelper});
    m_pWorldMapPart = std::make_unique<marok::worldmap::TWorldMapSessionPart>(m_pClockService,
                                                                              m_pAppearanceInstanceFactory);
    m_pTradePart = std::make_unique<marok::trade::TTradeSessionPart>(m_pClockService, m_pAppearanceInstanceFactory);
    m_pMarketPart = std::make_unique<marok::market::TMarketSessionPart>(m_pAppearancesManager);
    m_pStorePart = std::make_unique<marok::store::TStoreSessionPart>();
    // The houses are fetched during this call, while monsters, boss monsters and achievements are
    // handed over as functions. The order of the values has to match the fields of TServices,
    // which are filled by position.
    m_pCyclopediaPart = std::make_unique<marok::cyclopedia::TCyclopediaSessionPart>(
        marok::cyclopedia::TCyclopediaSessionPart::TServices{
            m_pClockService, m_pAppearancesManager, m_pAppearanceInstanceFactory,
            std::make_shared<marok::cyclopedia::TStaticMonsterTables>(&marok::assets::getStaticMonsters,
                                                                      &marok::assets::getStaticBossMonsters),
            marok::assets::getStaticHouses(), &marok::assets::getStaticAchievements});
    m_pQuestLogPart = std::make_unique<marok::questlog::TQuestLogSessionPart>(m_pClockService);
    m_pPreyPart = std::make_unique<marok::prey::TPreySessionPart>(m_pAppearanceInstanceFactory, m_pClockService,
                                                                  preyMonsterLookupOverStaticData());
    m_pImbuingPart = std::make_unique<marok::imbuing::TImbuingSessionPart>(m_pClockService,
                                                                           m_pAppearanceInstanceFactory);
    m_pDailyRewardPart = std::make_unique<marok::dailyreward::TDailyRewardSessionPart>(m_pAppearanceInstanceFactory);
    m_pQuickLootPart = std::make_unique<marok::quickloot::TQuickLootSessionPart>(m_pAppearanceInstanceFactory,
                                                                                 m_pClientOptions);
    m_pExivaOptionsPart = std::make_unique<marok::exivaoptions::TExivaOptionsSessionPart>();
    m_pFriendsPart = std::make_unique<marok::friends::TFriendsSessionPart>();
    m_pTournamentPart = std::make_unique<marok::tournament::TTournamentSessionPart>();
    m_pHighscoresPart = std::make_unique<marok::highscores::THighscoresSessionPart>();
    m_pTeamFinderPart = std::make_unique<marok::teamfinder::TTeamFinderSessionPart>();
    m_pBossBestiaryPart = std::make_unique<marok::bossbestiary::TBossBestiarySessionPart>();
    m_pExaltationPart = std::make_unique<marok::exaltation::TExaltationSessionPart>();
    m_pSkillWheelPart = std::make_unique<marok::skillwheel::TSkillWheelSessionPart>();
    m_pReportingPart = std::make_unique<marok::reporting::TReportingSessionPart>();
    m_pTutorialPart = std::make_unique<marok::tutorial::TTutorialSessionPart>();
    m_pScreenshotPart = std::make_unique<marok::screenshot::TScreenshotSessionPart>();
    m_pContainerPart = std::make_unique<marok::container::TContainerSessionPart>(
        marok::container::TContainerSessionPart::TServices{m_pClockService, m_pClientOptions, m_pAppearancesManager,
                                                           m_pAppearanceInstanceFactory});
    // These objects belong to no single part and exist from construction on. That is why the frame
    // code uses the viewport and the camera without null checks, and why the storages and handlers
    // can be given the player data right away.
    m_pWorldMapViewport = std::make_shared<marok::worldmap::TWorldMapViewport>();
    m_pCreatureMovementSpeedCalculator = std::make_shared<marok::creatures::TCreatureMovementSpeedCalculator>();
    m_pWorldMapCamera = std::make_shared<marok::renderer::TWorldMapCamera>();
    m_pPlayerData = std::make_shared<TPlayerData>();
    m_pOutfitDialogStorage = std::make_shared<TOutfitDialogStorage>();
    m_pGameActionRouter = std::make_shared<TGameActionRouter>();
    // The server sends a map window of 18 x 14 fields around the 15 x 11 visible ones.
    m_pWorldMapViewport->setHorizontalMargins(VIEWPORT_MARGIN_BEFORE, VIEWPORT_MARGIN_AFTER);
    // Both axes take the same pair of margins, because the surplus over the visible fields is the
    // same: 18 - 15 = 3 columns and 14 - 11 = 3 rows.
    m_pWorldMapViewport->setVerticalMargins(VIEWPORT_MARGIN_BEFORE, VIEWPORT_MARGIN_AFTER);
}

// Defaulted here and not in the header: destroying a unique_ptr needs the complete class, and the
// headers included above supply the part classes.
TGameSessionBase::~TGameSessionBase() = default;

// The base step checks for null and makes the message queue; an overriding session calls on the
// further stages. On null it throws before anything is created, with the same text that the game
// server session uses for a wrong kind of meta information.
void TGameSessionBase::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    if (!pMetaInfo)
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    m_pProtocolMessageQueue = std::make_shared<marok::protocol::TProtocolMessageQueue>(
        pMetaInfo->protocolMessageQueueConfiguration);
}

// Moves the session from one set of minimap storages to another, and each of the three may be
// null. It has to run after createStorages, since the tile storage is given this session's world
// map as its source. The release of the old storage comes first, because handing the new one to
// the world map part would lose track of the old.
void TGameSessionBase::setMinimapStorages(
    std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage,
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMarkerStorage,
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage)
{
    // The live minimap reads the primary session's world map; a storage this session lets go
    // keeps no reference to it, unless another session has taken it over meanwhile.
    const auto pWorldmapHandler = m_pWorldMapPart->getProtocolMessageHandler();
    // The session keeps no member for the tile storage; the world map handler is where the current
    // one can be read back. Before that handler exists there is nothing to release.
    const auto pPreviousTileStorage = pWorldmapHandler ? pWorldmapHandler->getMinimapTileStorage() : nullptr;
    const marok::minimap::IMinimapFieldSource* pOwnWorldMap = m_pWorldMapStorage.get();
    if (pPreviousTileStorage && pPreviousTileStorage != pTileStorage
        && pPreviousTileStorage->getWorldMapStorage().get() == pOwnWorldMap)
        pPreviousTileStorage->setWorldMapStorage(nullptr);
    // When the same storage is set again, the release above is skipped and this line claims it for
    // the present session, even if another session had become its source in the meantime.
    if (pTileStorage)
        pTileStorage->setWorldMapStorage(m_pWorldMapStorage);
    // The parts are given the tile storage even when it is null, so a session that loses its
    // minimap lets go of the old one.
    m_pCreaturesPart->setMinimapTileStorage(pTileStorage);
    m_pWorldMapPart->setMinimapTileStorage(pTileStorage);
    m_pCyclopediaPart->setCyclopediaMapStaticDataStorage(pStaticDataStorage);
    // The marker storage is fixed when the handler is made, so a change of storage means a new
    // handler, and without a storage there is none.
    m_pMinimapProtocolMessageHandler = pMarkerStorage ? createMinimapProtocolMessageHandler(pMarkerStorage) : nullptr;
    // A newly made handler has no connections yet, so wiring follows each replacement. The call is
    // made for a null handler too, which it therefore has to accept.
    connectMinimapProtocolMessageHandler();
}

// The chat part accepts the list at any time. The team finder's handler may not exist yet, and the
// list is not kept here for later, so it reaches that handler only when set after
// createProtocolMessageHandlers.
void TGameSessionBase::setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist)
{
    m_pChatPart->setWhiteBlacklist(pWhiteBlacklist);
    if (m_pTeamFinderPart->getTeamFinderProtocolMessageHandler())
        m_pTeamFinderPart->getTeamFinderProtocolMessageHandler()->setWhiteBlacklist(pWhiteBlacklist);
}

// Set this after createProtocolMessageHandlers: without the news handler the storage is dropped
// and not remembered.
void TGameSessionBase::setNewsStorage(std::shared_ptr<marok::news::TNewsStorage> pNewsStorage)
{
    if (m_pNewsProtocolMessageHandler)
        m_pNewsProtocolMessageHandler->setNewsStorage(std::move(pNewsStorage));
}

// Hands one shared storage to everything that depends on premium time. Receivers that are not
// built yet are passed over and the session keeps no copy, so the call belongs after
// createGameActionHandlers, the stage that makes the last of them, the VIP widget provider and the
// skill wheel's handler among them.
void TGameSessionBase::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    if (m_pPremiumProtocolMessageHandler)
        m_pPremiumProtocolMessageHandler->setPremiumTimeStorage(pPremiumTimeStorage);
    if (m_pVipWidgetGameActionProvider)
        m_pVipWidgetGameActionProvider->setPremiumTimeStorage(pPremiumTimeStorage);
    m_pCreaturesPart->setPremiumTimeStorage(pPremiumTimeStorage);
    if (m_pCharacterConfigurationManager) {
        // The item tracking storage is held by the configuration manager, so it is reached through
        // it; a manager without one is tolerated.
        if (const auto pItemTrackingStorage = m_pCharacterConfigurationManager->getItemTrackingStorage())
            pItemTrackingStorage->setPremiumTimeStorage(pPremiumTimeStorage);
    }
    // Called without a test of either argument. The price storage was given to the constructor
    // from outside, so it can live on after this session and be used by the next.
    connectPremiumToItemPrices(pPremiumTimeStorage, m_pItemPriceStorage.get());
    if (m_pSkillWheelPart->getSkillWheelGameActionHandler())
        m_pSkillWheelPart->getSkillWheelGameActionHandler()->setPremiumTimeStorage(pPremiumTimeStorage);
}

// The base session has no frame work of its own. An override runs after the player and the render
// volume are up to date and before the map is prepared, and what it throws ends only that step.
void TGameSessionBase::prepareNextFrameHook() { }

// The order of the steps matters. Time-driven storages advance first, then the player's position
// sets the viewport, and the render volume is worked out from that viewport. Next come the
// session's own work and the map, and last the object sounds, whose counts come from the table
// filled while the map is drawn. Moving a step forward would make it use the previous frame's
// state.
void TGameSessionBase::onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    // Counted before the steps run, so a frame in which a step fails is still counted.
    ++m_renderedFrameCount;
    // Stored first because changesWithEveryFrame reads it within this very frame, and
    // msecUntilChangeByTime measures from it afterwards.
    m_preparedFrameTimestamp = NextFramePredictedTimestamp;
    runFrameStep("the next-frame updater", [&] {
        if (m_pNextFrameUpdater)
            m_pNextFrameUpdater->updateNextFrame(NextFramePredictedTimestamp);
    });
    // Not wrapped in a step of its own: the method guards each of its parts separately, so a
    // failure in one does not stop the others.
    followPlayerCreature(NextFramePredictedTimestamp);
    runFrameStep("the render volume provider", [&] {
        if (m_pRenderVolumeProvider)
            m_pRenderVolumeProvider->updateRenderVolume();
    });
    runFrameStep("the session's own frame work", [&] { prepareNextFrameHook(); });
    runFrameStep("the world map render provider", [&] {
        if (!m_pWorldMapRenderProvider)
            return;
        // The clouds are drawn anew once they have drifted by a pixel of the map at its scale;
        // while they are all that changes, no more often than their own frame interval.
        const double scale = double(m_pWorldMapCamera->getScaleFactor());
        // The guard keeps a scale of zero out of the division; the frame is then prepared with the
        // cloud step set earlier. The step shrinks as the scale grows: at scale 2 half the drift
        // of scale 1 already fills a pixel. An interval of 0 lets the clouds move with each frame
        // that other changes demand anyway.
        if (scale > 0.0)
            m_pWorldMapRenderProvider->setCloudStep(
                1.0 / (scale * marok::worldmap::TWorldMapViewport::FIELD_SIZE),
                changesWithEveryFrame() ? 0 : marok::worldmap::TLightMap::cloudsOnlyFrameIntervalMsec());
        m_pWorldMapRenderProvider->prepareFrame();
    });
    // Runs after the map because the sounds follow from the objects counted there. Without a sound
    // controller there is no object sound controller and the step does nothing.
    runFrameStep("the object sound controller", [&] {
        if (m_pObjectSoundController)
            m_pObjectSoundController->updateObjectSoundCounts();
    });
}

// Tells how long the picture stays the same: 0 means draw the next frame at once, a positive value
// is a wait in milliseconds, and -1 means that nothing will change by time alone. The wait counts
// from the timestamp of the last prepared frame, not from the current clock.
qint64 TGameSessionBase::msecUntilChangeByTime() const
{
    // Until both the world map and its render provider are built there is no picture that could
    // change.
    if (!m_pWorldMapStorage || !m_pWorldMapRenderProvider)
        return -1;
    if (changesWithEveryFrame())
        return 0;
    constexpr qint64 NEVER = std::numeric_limits<qint64>::max();
    // The due time is unsigned, and the largest values mean that no animation is waiting. Cast
    // directly, 18446744073709551615 would become -1, look long overdue and demand a frame at
    // once; values from the signed maximum upwards are therefore held at NEVER.
    const quint64 animationDue = m_pWorldMapStorage->getNextAnimationDueTime();
    qint64 next = animationDue >= quint64(NEVER) ? NEVER : qint64(animationDue);
    // Like the animation's due time this is an absolute time, so the two can be compared before
    // the subtraction below.
    next = std::min(next, m_pWorldMapRenderProvider->getNextHighlightChange());
    const auto pTexts = getTextStorage();
    // The texts are not asked for their exact end; while one is shown, a frame is requested 100
    // milliseconds after the last one to look again.
    if (pTexts && showsTimedTexts(*pTexts))
        next = std::min(next, m_preparedFrameTimestamp + TIMED_TEXT_CHECK_MSEC);
    // With the last frame at 5000, an animation due at 5040 and a text check at 5100, the delay is
    // 40. A due time of 4990 is already past and gives 0, not -10, which a caller could mistake
    // for no change. NEVER is kept as it is, so that it can still be recognised at the end.
    qint64 delay = next == NEVER ? NEVER : std::max<qint64>(0, next - m_preparedFrameTimestamp);
    // The clouds drift all the time, but the picture changes only once they have moved by a pixel,
    // and frames for them alone come no closer than their own interval (held so by the frame).
    // Any frame drawn once they may move takes their step: a frame of their own is asked for only
    // when none came for a while.
    const qint64 clouds = m_pWorldMapRenderProvider->msecUntilCloudsMove();
    // The cloud value is already a delay, so it joins in only after the subtraction, and a
    // negative one means no cloud movement to wait for. Suppose the clouds move in 5 milliseconds
    // and the spacing is 40: they ask for 40, and an animation due in 30 still wins.
    if (clouds >= 0)
        delay = std::min(delay, std::max(clouds, marok::worldmap::TLightMap::cloudsOwnFrameSpacingMsec()));
    // NEVER is left only when no source asked for a frame, and becomes the -1 callers test for.
    return delay == NEVER ? -1 : delay;
}

// Answers for two callers: the frame uses it to lift the clouds' interval, and
// msecUntilChangeByTime to return 0. A storage that is not built yet counts as having nothing in
// motion.
bool TGameSessionBase::changesWithEveryFrame() const
{
    // Effects and missiles fly, numbers rise and cooldowns sweep with every frame.
    const auto pEffects = m_pWorldMapRenderProvider ? m_pWorldMapRenderProvider->getEffectStorage() : nullptr;
    // These two questions are cheap and come before the walk over all creatures.
    const auto pCooldowns = getCooldownStorage();
    if ((pEffects && pEffects->getTotalCount() > 0) || (pCooldowns && pCooldowns->hasRunningCooldowns()))
        return true;
    // A frame of a step may fall on the pixel of the last one; the step goes on all the same.
    const auto pCreatures = getCreatureStorage();
    // The test uses the last prepared frame: a step that was complete in that picture needs no
    // further one, while a step ending later still has to be drawn to its end.
    return pCreatures && anyCreatureWalksAt(*pCreatures, m_preparedFrameTimestamp);
}

// Carries the player's position through three guarded steps: creature, viewport, camera. The
// creature is held weakly, so it is locked anew in each step that needs it and may disappear
// without harm.
void TGameSessionBase::followPlayerCreature(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    // A creature that left the storage keeps the view where it was.
    bool playerAlive = false;
    // The flag is set before the animation update, so an error in that update still lets the view
    // follow the creature. The update itself comes before the viewport reads the position, which
    // then belongs to this frame's time and not to the last one's.
    runFrameStep("the player creature's movement", [&] {
        if (const std::shared_ptr<marok::creatures::TCreature> pPlayer = m_pPlayerCreature.lock()) {
            playerAlive = true;
            pPlayer->updateAnimations(NextFramePredictedTimestamp);
        }
    });
    // Without a creature neither the viewport nor the camera is touched, which is what keeps the
    // view in place.
    if (!playerAlive)
        return;
    runFrameStep("the world map viewport", [&] {
        if (const std::shared_ptr<marok::creatures::TCreature> pPlayer = m_pPlayerCreature.lock())
            m_pWorldMapViewport->setCenter(pPlayer->getSubfieldPosition());
    });
    // A step of its own, so the camera is still compared with the viewport when centring failed;
    // the viewport then simply has its former position.
    runFrameStep("the world map camera", [&] {
        const marok::worldmap::TWorldMapSubfieldCoordinate topLeft =
            m_pWorldMapViewport->getTopLeftSubfieldCoordinate();
        // All three coordinates are compared, so a change in z alone moves the camera as well.
        const marok::worldmap::TWorldMapSubfieldCoordinate current = m_pWorldMapCamera->getTopLeftSubfieldCoordinate();
        // A player standing still must not rebuild the camera every frame.
        if (topLeft.x != current.x || topLeft.y != current.y || topLeft.z != current.z)
            m_pWorldMapCamera->setTopLeftSubfieldCoordinate(topLeft);
    });
}

// A session without movement input has nobody to wake; the game server session overrides this.
void TGameSessionBase::wakeUpPlayerMovementIntentHandler() { }

// Does nothing in the base, which has no link to a server; the game server session overrides it to
// end the session.
void TGameSessionBase::disconnectFromGameserver() { }

// The member is set before the signal goes out, so a directly connected listener that asks the
// session for its player finds the new one. The reference is weak: the session does not keep the
// creature alive, and followPlayerCreature stops following once it is gone.
void TGameSessionBase::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = pPlayer;
    Q_EMIT playerCreatureAddedToCreatureStorage(pPlayer);
}

// The value is only stored; no signal tells of the change, so whoever needs it has to ask.
void TGameSessionBase::onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting)
{
    m_canChangePvPFrameSetting = CanChangePvPFrameSetting;
}

// The chat part is there from construction on, whereas the world map's action provider is made in
// createGameActionHandlers and is therefore tested first.
void TGameSessionBase::onCanReportBugsSettingReceived(bool CanReportBugs)
{
    m_pChatPart->setCanReportBugs(CanReportBugs);
    if (m_pWorldMapGameActionProvider)
        m_pWorldMapGameActionProvider->setCanReportBugs(CanReportBugs);
}

// The connection is cut before the signal is sent, so further messages arriving through it cannot
// report the end of the ramp-up again. The flag is also set beforehand, so that listeners already
// see the finished state.
void TGameSessionBase::onMessageAtEndOfLoginRampUpReceived()
{
    disconnect(m_loginRampUpConnection);
    m_loginRampUpFinished = true;
    Q_EMIT loginRampUpFinished();
}

// The signal carries no value, so the type has to be stored before it is emitted. A VIP provider
// made only later is not missed: createGameActionHandlers gives it the stored type.
void TGameSessionBase::onWorldTypeReceived(marok::game::EWorldType WorldType)
{
    m_worldType = WorldType;
    Q_EMIT worldTypeSet();
    if (m_pVipWidgetGameActionProvider)
        m_pVipWidgetGameActionProvider->setWorldType(WorldType);
}

// Here the signal carries the type itself. The chat handler is one of its listeners, connected in
// connectProtocolMessageHandlers.
void TGameSessionBase::onWorldTournamentTypeReceived(marok::game::EWorldTournamentType TournamentType)
{
    m_worldTournamentType = TournamentType;
    Q_EMIT worldTournamentTypeSet(TournamentType);
}

// Builds the storages in order of dependency: world map, the parts' own storages, the
// per-character sections with their manager, and then those that need the player data or the
// sidebar options. Null meta information throws before anything is made. The protocol handlers and
// render providers are given these objects later, so a storage replaced after that would leave
// them on the old one.
void TGameSessionBase::createStorages(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    if (!pMetaInfo)
        throw std::invalid_argument("createStorages needs the session's meta information");

    // The speed calculator is shared with the game protocol message handler, so the storage and
    // that handler work on the same object.
    m_pWorldMapStorage = std::make_shared<marok::worldmap::TWorldMapStorage>(m_pCreatureMovementSpeedCalculator,
                                                                             m_pClockService);
    // The storage keeps exactly the area the server sends; the margins are the viewport's.
    m_pWorldMapStorage->setHorizontalMargins(0, 0);
    m_pWorldMapStorage->setVerticalMargins(0, 0);
    m_pAmbientLightStorage = std::make_shared<marok::worldmap::TAmbientLightStorage>(
        pMetaInfo->millisecondsForAmbientLightChange);
    m_pCreaturesPart->createStorages(marok::chat::getChatChannelColor(marok::chat::EChatmessageMode::STATUS));
    // The limits on effects and on the chat backlog come from the meta information, so they can
    // differ from session to session.
    m_pEffectsPart->createStorages(pMetaInfo->maximumNumberOfEffects);
    m_pChatPart->createStorages(pMetaInfo->maxChatBacklogLength);
    // Has to come before the gain and waste storage and the trade part, which take the container
    // part's object information and inventory below.
    m_pContainerPart->createStorages();
    m_pCooldownStorage = std::make_shared<TCooldownStorage>(m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage);
    m_pPreyPart->createStorages();

    // The per-character sections; the configuration manager keeps them.
    auto pProgressStorage = std::make_shared<marok::cyclopedia::TProgressStorage>();
    // These sections are local variables on purpose of ownership: the session keeps no members for
    // them, and the later stages fetch them through the configuration manager's getters.
    auto pCyclopediaMapCharacterConfigurationStorage =
        std::make_shared<marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>();
    auto pStatusbarStorage = std::make_shared<TStatusbarStorage>();
    auto pActionBarOptions = std::make_shared<marok::config::TActionBarOptions>();
    auto pSidebarOptions = std::make_shared<marok::config::TSidebarOptions>();
    auto pQuickLootBlackWhitelistStorage = std::make_shared<marok::quickloot::TQuickLootBlackWhitelistStorage>();
    // Takes the progress storage, which must exist already, so that both work on the same progress
    // data.
    auto pHuntingSessionStorage = std::make_shared<marok::cyclopedia::THuntingSessionStorage>(pProgressStorage);
    auto pDamageInputStorage = std::make_shared<marok::cyclopedia::TDamageInputStorage>();
    auto pImpactStorage = std::make_shared<marok::cyclopedia::TImpactStorage>();
    auto pGainWasteStorage = std::make_shared<marok::cyclopedia::TGainWasteStorage>(
        m_pItemPriceStorage, m_pContainerPart->getObjectAppearanceInstanceInfoStorage());
    auto pItemTrackingStorage = std::make_shared<marok::cyclopedia::TItemTrackingStorage>(
        m_pAppearanceInstanceFactory, m_pItemPriceStorage, m_pClientOptions);
    // The notification writes to the chat's channel and text storages, so it can be made only
    // after the chat part has created them.
    pItemTrackingStorage->setLootDropNotification(
        makeLootDropNotification(m_pChatPart->getChatChannelStorage(), m_pChatPart->getTextStorage(), m_pClockService));
    m_pCharacterConfigurationManager = std::make_shared<marok::config::TCharacterConfigurationManager>(
        m_pFileSystemHelper, m_pItemPriceStorage, pItemTrackingStorage, m_pQuestLogPart->getQuestLogStorage(),
        pGainWasteStorage, pImpactStorage, pDamageInputStorage, pProgressStorage, pHuntingSessionStorage,
        pQuickLootBlackWhitelistStorage, pSidebarOptions, pActionBarOptions, pStatusbarStorage,
        pCyclopediaMapCharacterConfigurationStorage, m_pOutfitDialogStorage);
    // The same fourteen objects that the constructor received one by one, in the same order, now
    // as a single list. The list holds the client-wide item prices as well as the sections made
    // here.
    m_pCharacterConfigurationManager->setSections(
        {m_pItemPriceStorage, pItemTrackingStorage, m_pQuestLogPart->getQuestLogStorage(), pGainWasteStorage,
         pImpactStorage, pDamageInputStorage, pProgressStorage, pHuntingSessionStorage, pQuickLootBlackWhitelistStorage,
         pSidebarOptions, pActionBarOptions, pStatusbarStorage, pCyclopediaMapCharacterConfigurationStorage,
         m_pOutfitDialogStorage});
    // This function and the two below capture nothing, so they stay valid without the session.
    // They also spare the configuration classes any knowledge of the concrete actions and of the
    // creature class.
    m_pCharacterConfigurationManager->setTextMessageActionFactory(
        [](const QString& text) -> std::shared_ptr<marok::gameactions::IGameAction> {
            return std::make_shared<marok::gameactions::TGameActionAddTextMessage>(text);
        });
    m_pCharacterConfigurationManager->setCreatureIdReader(
        [](const marok::creatures::TCreature& creature) { return creature.getId(); });
    pSidebarOptions->setTacticsActionFactory(
        [](const marok::config::TSidebarPanelsOptions& options) -> std::shared_ptr<marok::gameactions::IGameAction> {
            // The numbers are signed in the options and unsigned in the action, so negative ones
            // are raised to 0 first; a plain cast would turn -1 into 4294967295. The two switches
            // travel as 1 or 0.
            return std::make_shared<marok::gameactions::TGameActionSetTactics>(
                static_cast<quint32>(std::max(0, options.combatMode)), options.chaseModeEnabled ? 1u : 0u,
                options.furtherTacticsFlag ? 1u : 0u, static_cast<quint32>(std::max(0, options.furtherTacticsValue)));
        });

    m_pMarketPart->createStorages(m_pPlayerData);
    // Needs three things from above: the player data, the inventory of the container storage, and
    // the sidebar options, which exist only as a local variable here.
    m_pTradePart->createStorages(m_pPlayerData, m_pContainerPart->getContainerStorage()->getInventory(),
                                 pSidebarOptions);
    // The trade component cannot see the player data's class; its capacity follows from here.
    QObject::connect(m_pPlayerData.get(), &TPlayerData::playerDataChanged, m_pTradePart->getNPCTradeStorage().get(),
                     &marok::trade::TNPCTradeStorage::onPlayerDataChanged);
    m_pFriendsPart->createStorages();
    m_pStorePart->createStorages();
    m_pImbuingPart->createStorages();
    m_pDailyRewardPart->createStorages();
    m_pQuickLootPart->createStorages();
    m_pCyclopediaPart->createStorages();
    m_pExivaOptionsPart->createStorages();
    m_pTournamentPart->createStorages();
    m_pHighscoresPart->createStorages();
    m_pTeamFinderPart->createStorages();
    m_pBossBestiaryPart->createStorages();
    m_pExaltationPart->createStorages();
    // Made even without a sound controller, because the effects handler and the next-frame updater
    // are given it in either case. The impact delay is a copy, so settings changed later do not
    // reach this storage.
    m_pSoundStorage = std::make_shared<marok::sound::TSoundStorage>(impactDelayOfSoundController(m_pSoundController));
    m_pSkillWheelPart->createStorages();

    // Runs once the storages exist and before any protocol handler is created, so no message can
    // add the player while nobody listens.
    connectStorages();
    // A new session starts from the static spell values, whatever the previous one was told.
    if (m_pSpellInfoStorage)
        m_pSpellInfoStorage->clearSpellDataModifications();
}

// Sets up who hears that the player's creature was added. Directly connected Qt slots run in the
// order of their connection, so the sequence of these lines is part of the behaviour.
void TGameSessionBase::connectStorages()
{
    auto& creatureStorage = *m_pCreaturesPart->getCreatureStorage();
    // First in line, so m_pPlayerCreature is set and passed on before the chat and the cyclopedia
    // map react to the same creature.
    connect(&creatureStorage, &marok::creatures::TCreatureStorage::playerAdded, this,
            &TGameSessionBase::onPlayerCreatureAddedToCreatureStorage);
    // The chat's share comes between the session's and the cyclopedia map's.
    m_pChatPart->connectStorages(creatureStorage);
    m_pCyclopediaPart->connectStorages(creatureStorage);
}

// Makes the handlers that turn server messages into changes of the storages, so it needs
// everything createStorages built, the configuration manager included, which it uses without a
// check. Where one handler depends on another, the supplier comes first.
void TGameSessionBase::createProtocolMessageHandlers()
{
    const auto pCreatureStorage = m_pCreaturesPart->getCreatureStorage();
    const auto pEffectStorage = m_pEffectsPart->getEffectStorage();
    // Before the world map part, whose handler is given the creature handler made here.
    m_pCreaturesPart->createProtocolMessageHandlers(m_pWorldMapStorage);
    m_pWorldMapPart->createProtocolMessageHandlers({m_pWorldMapStorage, m_pAmbientLightStorage, m_pWorldMapViewport},
                                                   pCreatureStorage, pEffectStorage,
                                                   m_pCreaturesPart->getProtocolMessageHandler());
    m_pEffectsPart->createProtocolMessageHandlers(m_pWorldMapStorage, m_pSoundStorage);
    m_pChatPart->createProtocolMessageHandlers(pEffectStorage, m_pPlayerCreature);
    // The option is read once: a session keeps the inspection setting it started with.
    const bool inspectPlayerAllowAllEnabled = m_pClientOptions
        && m_pClientOptions->getBoolOption(marok::config::EClientOption::InspectPlayerAllowAllEnabled);
    m_pPlayerProtocolMessageHandler = std::make_shared<TPlayerProtocolMessageHandler>(
        m_pPlayerData, pCreatureStorage, m_pCooldownStorage, m_pOutfitDialogStorage, m_pClockService,
        inspectPlayerAllowAllEnabled);
    m_pGameProtocolMessageHandler = std::make_shared<TGameProtocolMessageHandler>(
        m_pCreatureMovementSpeedCalculator, m_pAppearanceInstanceFactory, m_pClockService, m_pSpellInfoStorage);
    // Without a sound controller there is no sound handler, so code that connects it must accept
    // null.
    m_pSoundProtocolMessageHandler = m_pSoundController
        ? std::make_shared<marok::sound::TSoundProtocolMessageHandler>(m_pSoundController)
        : nullptr;
    m_pContainerPart->createProtocolMessageHandlers();
    m_pMarketPart->createProtocolMessageHandlers();
    m_pTradePart->createProtocolMessageHandlers();
    m_pQuestLogPart->createProtocolMessageHandlers();
    m_pFriendsPart->createProtocolMessageHandlers();
    m_pServerModalDialogProtocolMessageHandler = std::make_shared<TServerModalDialogProtocolMessageHandler>();
    m_pReportingPart->createProtocolMessageHandlers();
    m_pEditTextProtocolMessageHandler = std::make_shared<TEditTextProtocolMessageHandler>(m_pAppearanceInstanceFactory,
                                                                                          m_pClockService);
    // The store shares the market's storage, which createStorages has already filled in for the
    // market part.
    m_pStorePart->createProtocolMessageHandlers(m_pMarketPart->getMarketStorage());
    m_pNewsProtocolMessageHandler = std::make_shared<marok::news::TNewsProtocolMessageHandler>();
    m_pPremiumProtocolMessageHandler = std::make_shared<TPremiumProtocolMessageHandler>();
    m_pTutorialPart->createProtocolMessageHandlers();
    m_pPreyPart->createProtocolMessageHandlers();
    m_pImbuingPart->createProtocolMessageHandlers();
    m_pBlessingsProtocolMessageHandler = std::make_shared<TBlessingsProtocolMessageHandler>();
    m_pDailyRewardPart->createProtocolMessageHandlers(m_pContainerPart->getObjectAppearanceInstanceInfoStorage());
    // A reference to the member, which saves copying the shared pointer; it is used at once and
    // not kept.
    const auto& pManager = m_pCharacterConfigurationManager;
    m_pCyclopediaPart->createProtocolMessageHandlers(
        {pManager->getItemTrackingStorage(), pManager->getItemPriceStorage(), pManager->getGainWasteStorage(),
         pManager->getImpactStorage(), pManager->getDamageInputStorage(), pManager->getProgressStorage(),
         pManager->getHuntingSessionStorage()});
    m_pQuickLootPart->createProtocolMessageHandlers(
        m_pCharacterConfigurationManager, m_pCharacterConfigurationManager->getQuickLootBlackWhitelistStorage());
    m_pExivaOptionsPart->createProtocolMessageHandlers();
    m_pScreenshotPart->createProtocolMessageHandlers();
    m_pTournamentPart->createProtocolMessageHandlers();
    m_pHighscoresPart->createProtocolMessageHandlers();
    m_pTeamFinderPart->createProtocolMessageHandlers();
    // Boss bestiary and cyclopedia use the same race storage and static monster tables, so both
    // see the same race data.
    m_pBossBestiaryPart->createProtocolMessageHandlers(m_pCyclopediaPart->getMonsterRaceStorage(),
                                                       m_pCyclopediaPart->getStaticMonsterTables());
    m_pExaltationPart->createProtocolMessageHandlers();
    // This helper is an instance of its own, separate from the one that createGameActionHandlers
    // shares among its handlers.
    m_pGatherAllProtocolMessageHandler = std::make_shared<marok::input::TGatherAllProtocolMessageHandler>(
        std::make_shared<marok::protocol::TGameActionContextHelper>());
    m_pSkillWheelPart->createProtocolMessageHandlers();

    // Last, because the connections dereference the handlers created above.
    connectProtocolMessageHandlers();
}

// Joins the handlers to the session's own signals and slots. Messages that are merely passed on go
// straight from signal to signal; those that change session state go through a slot which stores
// the value first.
void TGameSessionBase::connectProtocolMessageHandlers()
{
    m_pChatPart->connectProtocolMessageHandlers(*m_pCreaturesPart->getCreatureStorage());
    // The type makes a small loop: the game handler reports it, the session stores and announces
    // it, and the chat handler learns of it here.
    connect(this, &IGameSession::worldTournamentTypeSet, m_pChatPart->getProtocolMessageHandler().get(),
            &marok::chat::TChatProtocolMessageHandler::onWorldTournamentTypeSet);

    connect(m_pPlayerProtocolMessageHandler.get(), &TPlayerProtocolMessageHandler::worldEntered, this,
            &IGameSession::worldEntered);
    // A plain pointer is enough for connecting, as Qt drops a connection when either of its
    // objects is destroyed.
    const TGameProtocolMessageHandler* pGame = m_pGameProtocolMessageHandler.get();
    connect(pGame, &TGameProtocolMessageHandler::loginSuccess, this, &IGameSession::gameLoginSuccessful);
    connect(pGame, &TGameProtocolMessageHandler::deadMessage, this, &IGameSession::deadMessage);
    connect(pGame, &TGameProtocolMessageHandler::sessionEndInformation, this, &IGameSession::sessionEndInformation);
    connect(pGame, &TGameProtocolMessageHandler::settingHintsFromServer, this,
            &TGameSessionBase::onSettingHintsFromServerChanged);
    connect(pGame, &TGameProtocolMessageHandler::canReportBugsSettingReceived, this,
            &TGameSessionBase::onCanReportBugsSettingReceived);
    connect(pGame, &TGameProtocolMessageHandler::worldTypeReceived, this, &TGameSessionBase::onWorldTypeReceived);
    connect(pGame, &TGameProtocolMessageHandler::worldTournamentTypeRecieved, this,
            &TGameSessionBase::onWorldTournamentTypeReceived);

    // The analysers' requests for object names leave as the container handler's GetObjectInfo.
    connect(m_pCharacterConfigurationManager->getGainWasteStorage().get(),
            &marok::cyclopedia::TGainWasteStorage::requestGetObjectInfo,
            m_pContainerPart->getProtocolMessageHandler().get(),
            &marok::container::TContainerProtocolMessageHandler::requestGetObjectInfo);
}

// Builds what turns the storages into a picture, from the render volume through the map's render
// provider to the picker and the creature display, each taking the one before. It needs the
// storages and the configuration manager, and must precede the sound providers and game action
// handlers, which use its results.
void TGameSessionBase::createRenderProviders()
{
    auto* pManager = requireBuilt(m_pCharacterConfigurationManager, "m_pCharacterConfigurationManager");
    const auto pCreatureStorage = m_pCreaturesPart->getCreatureStorage();
    const auto pEffectStorage = m_pEffectsPart->getEffectStorage();
    m_pRenderVolumeProvider = std::make_shared<marok::renderer::TRenderVolumeProvider>(m_pWorldMapViewport,
                                                                                       m_pWorldMapStorage);
    // Receives the storages whose content changes with time, the analysers' among them;
    // onPrepareNextFrameToRender advances them through this one object.
    m_pNextFrameUpdater = std::make_shared<marok::renderer::TNextFrameUpdater>(
        m_pWorldMapStorage, pEffectStorage, m_pChatPart->getTextStorage(), m_pCooldownStorage, m_pAmbientLightStorage,
        pManager->getItemTrackingStorage(), pManager->getGainWasteStorage(), pManager->getImpactStorage(),
        pManager->getDamageInputStorage(), pManager->getProgressStorage(), pManager->getHuntingSessionStorage(),
        m_pSoundStorage);
    // The appearance instance tracker is optional: without an instance factory the provider is
    // given null in its place.
    m_pWorldMapRenderProvider = std::make_shared<marok::worldmap::TWorldMapRenderProvider>(
        m_pRenderVolumeProvider, m_pWorldMapStorage, pCreatureStorage, m_pAmbientLightStorage, pEffectStorage,
        m_pClientOptions,
        m_pAppearanceInstanceFactory ? m_pAppearanceInstanceFactory->getAppearanceInstanceTracker() : nullptr);
    // The picker shares render volume, render provider and map storage with the drawing, so a
    // position on the screen is looked up in the same data that was drawn.
    m_pWorldMapPicker = std::make_shared<marok::worldmap::TWorldMapPicker>(
        m_pRenderVolumeProvider, m_pWorldMapRenderProvider, m_pWorldMapStorage, m_pAppearancesManager);
    m_pNumericalEffectRenderProvider = std::make_shared<marok::effects::TNumericalEffectRenderProvider>(
        pEffectStorage, m_pWorldMapStorage);
    m_pCreatureHUDRenderProvider = std::make_shared<marok::worldmap::TCreatureHUDRenderProvider>(
        m_pWorldMapStorage, pCreatureStorage, m_pWorldMapViewport, m_pWorldMapRenderProvider, m_pPlayerData,
        m_pClientOptions);
    m_pChatPart->createRenderProviders();
    m_pContainerPart->createRenderProviders();
    m_pCreaturesPart->createRenderProviders(m_pRenderVolumeProvider);
}

// Runs after createRenderProviders, since the object sounds need the render provider's counts;
// without a provider the sound controller is built with a null table.
void TGameSessionBase::createSoundProviders()
{
    // A session without sound clears all three members, so that nothing from an earlier call
    // remains, and the frame step finds no object sound controller.
    if (!m_pSoundController) {
        m_pObjectSoundController = nullptr;
        m_pGameSessionSoundProvider = nullptr;
        m_pSoundEventRelay = nullptr;
        return;
    }
    // The object sounds read the table the render provider fills while drawing, and keep the
    // provider alive through it.
    std::shared_ptr<const marok::sound::TObjectCountTable> pObjectCounts = m_pWorldMapRenderProvider
        ? std::shared_ptr<const marok::sound::TObjectCountTable>(m_pWorldMapRenderProvider,
                                                                 &m_pWorldMapRenderProvider->getProximityTable())
        : nullptr;
    m_pObjectSoundController = std::make_shared<marok::sound::TObjectSoundController>(
        std::move(pObjectCounts), m_pSoundController->getSoundMetadataManager());
    // The drawn objects are counted with the floor weight of the sound distances; sessions
    // without sound keep weight 1.
    if (m_pWorldMapRenderProvider)
        if (const auto pConfiguration = m_pSoundController->getSoundConfiguration())
            m_pWorldMapRenderProvider->setFloorWeight(pConfiguration->getSoundSettings().distanceModifierForZ);
    // Reads the sound storage that the effects handler was given as well, which is how sounds from
    // server messages reach the provider.
    m_pGameSessionSoundProvider = std::make_shared<marok::sound::TGameSessionSoundProvider>(m_pSoundStorage);
    m_pSoundEventRelay = std::make_unique<TSessionSoundEventRelay>(*this, m_pPlayerData);
}

// Builds the providers that offer game actions and the handlers that carry them out. It needs all
// the earlier stages except sound: the picker, the render provider, the gather-all protocol
// handler and the storages, several of which are used without a null check.
void TGameSessionBase::createGameActionHandlers()
{
    auto* pManager = requireBuilt(m_pCharacterConfigurationManager, "m_pCharacterConfigurationManager");
    const auto pQuickLootBlackWhitelist = pManager->getQuickLootBlackWhitelistStorage();

    const auto pCreatureStorage = m_pCreaturesPart->getCreatureStorage();
    // The chat part comes first because the creatures part takes its generic chat provider, and
    // the world map and container providers in turn take the creatures part's generic object
    // provider.
    m_pChatPart->createGameActionHandlers(m_pCreaturesPart->getVipStorage());
    m_pCreaturesPart->createGameActionProviders(m_pPlayerData, m_pChatPart->getGenericChatGameActionProvider(),
                                                pQuickLootBlackWhitelist);
    m_pWorldMapGameActionProvider = std::make_shared<marok::worldmap::TWorldMapGameActionProvider>(
        m_pWorldMapPicker, m_pCreaturesPart->getGenericObjectGameActionProvider());
    m_pContainerPart->createGameActionProviders(pQuickLootBlackWhitelist,
                                                m_pCreaturesPart->getGenericObjectGameActionProvider());
    m_pVipWidgetGameActionProvider = std::make_shared<marok::creatures::TVipWidgetGameActionProvider>(
        m_pCreaturesPart->getVipStorage(), m_pExivaOptionsPart->getExivaOptionsStorage());
    // The world type may have come before the provider was made.
    m_pVipWidgetGameActionProvider->setWorldType(m_worldType);

    // Shared by the generic, container, world-map and player-trade handlers, and kept by them only.
    const auto pContextHelper = std::make_shared<marok::protocol::TGameActionContextHelper>();
    // Takes the context helper made just above; passing one instance around keeps these handlers
    // on the same action context.
    m_pGenericGameActionHandler = std::make_shared<marok::input::TGenericGameActionHandler>(
        m_pContainerPart->getContainerStorage(), pContextHelper, m_pClientOptions, m_pCharacterConfigurationManager,
        m_pFileSystemHelper);
    m_pWorldMapPart->createGameActionHandlers(pContextHelper);
    // The render provider existed before the highlight was needed and is given it afterwards. This
    // must follow the world map part's createGameActionHandlers and dereferences the provider, so
    // createRenderProviders must have run.
    m_pWorldMapRenderProvider->setWorldMapHighlight(m_pWorldMapPart->getWorldMapHighlight());
    // Gets the same highlight object as the renderer, so what these handlers mark is what the map
    // shows. The sidebar options come from the configuration manager, the only place the session
    // can reach them.
    m_pCreaturesPart->createGameActionHandlers({m_pWorldMapPart->getWorldMapHighlight(),
                                                marok::chat::hotkeyChatChannelActions().pShowDefaultChannel,
                                                pManager->getSidebarOptions()});
    m_pPlayerGameActionHandler = std::make_shared<TPlayerGameActionHandler>(pCreatureStorage, m_pPlayerData);
    m_pContainerPart->createGameActionHandlers(pContextHelper);
    m_pUseWithGameActionHandler = std::make_shared<marok::input::TUseWithGameActionHandler>(pContextHelper);
    m_pTradePart->createGameActionHandlers(pCreatureStorage, pContextHelper);
    m_pStorePart->createGameActionHandlers();
    m_pPreyPart->createGameActionHandlers();
    m_pDailyRewardPart->createGameActionHandlers(m_pPlayerData);
    m_pQuestLogPart->createGameActionHandlers();
    m_pQuickLootPart->createGameActionHandlers(pQuickLootBlackWhitelist);
    m_pExivaOptionsPart->createGameActionHandlers();
    m_pMarketPart->createGameActionHandlers();
    m_pExaltationPart->createGameActionHandlers();
    // Works through the protocol handler from createProtocolMessageHandlers, so the two stages
    // cannot be swapped.
    m_pGatherAllGameActionHandler = std::make_shared<marok::input::TGatherAllGameActionHandler>(
        m_pGatherAllProtocolMessageHandler);
    // The player's creature may still be unset at this point; the connection below lets the skill
    // wheel learn of it when it is added.
    m_pSkillWheelPart->createGameActionHandlers(m_pPlayerData, m_pPlayerData, m_pPlayerCreature);

    // Connected after the session, the storages and the chat components, so the skill wheel
    // sees the player's creature last.
    connect(pCreatureStorage.get(), &marok::creatures::TCreatureStorage::playerAdded,
            m_pSkillWheelPart->getSkillWheelGameActionHandler().get(),
            &marok::skillwheel::TSkillWheelGameActionHandler::onPlayerCreatureAddedToCreatureStorage);
}

}  // namespace marok::game
