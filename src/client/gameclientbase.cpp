/*
 * Builds the service objects of the game client in fixed phases, joins them by Qt signals and
 * publishes several of them to QML through the engine's root context. initialize() runs the phases
 * that need no window; setMainWindow() then adds the texture provider and the game action wiring,
 * so it has to come second. The members are the shared state: a phase fills them, and later phases
 * and the getters read them, mostly through requireMember(), which turns a wrong order into an
 * exception. Afterwards the objects work through their connections, and onUpdateWithTimestamp()
 * passes the time to animations and sound.
 */
#include "client/gameclientbase.h"

#include "animation/animator.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancesmanager.h"
#include "appearances/traderstorage.h"
#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assethandler.h"
#include "assets/assetloadingroad.h"
#include "assets/assetmanager.h"
#include "assets/contentcatalog.h"
#include "assets/staticdata.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/minimapmanager.h"
#include "game/gameactionrouter.h"
#include "game/passiveabilityinfostorage.h"
#include "game/skillswidgetentrydata.h"
#include "game/spellinfostorage.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/framework/textcopycontroller.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilespriteactions.h"
#include "minimap/minimaptilestorage.h"
#include "qmlcomponents/appearancetypehelperqmlservice.h"
#include "renderer/spritetextureprovider.h"
#include "shared/files/filesystemhelper.h"
#include "shared/highlightpulse.h"
#include "shared/product/imageproviders.h"
#include "shared/product/marokfilesystemhelper.h"
#include "shared/randomnumbergenerator.h"
#include "shared/survey/systemsurveyvalueretriever.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sound/soundplayermanager.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorthreadpool.h"
#include "sprites/spritesheetmanager.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtDebug>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

namespace marok::client {

namespace {

// QML finds the services under these names, so renaming one also means changing the QML that uses
// it. The last four serve twice, to publish in a phase and to withdraw in
// clearRootContextProperties(); both places have to use the same constant.
const QString STORE_AND_RESOURCE_BALANCE_HELPER_PROPERTY = QStringLiteral("storeAndResourceBalanceHelper");
const QString APPEARANCE_TYPE_HELPER_PROPERTY = QStringLiteral("AppearanceTypeHelper");
const QString RESOURCE_SPRITES_MANAGER_PROPERTY = QStringLiteral("ResourceSpritesManager");
const QString APPEARANCE_INSTANCE_STORAGE_MANAGER_PROPERTY = QStringLiteral("AppearanceInstanceGenericStorageManager");
const QString MINIMAP_MANAGER_PROPERTY = QStringLiteral("MinimapManager");
const QString SPRITE_TEXTURE_PROVIDER_PROPERTY = QStringLiteral("SpriteTextureProvider");

// The phases rely on their order; a member asked for before its phase is a programming error
// with the member's name in it.
template <typename TPointer>
const TPointer& requireMember(const TPointer& pMember, const char* memberName)
{
    // Testing with ! lets shared_ptr and QPointer members share this check; a QPointer also fails
    // it once its object has been deleted. Example: with the core phase done but the assets phase
    // skipped, initializeMinimap() stops with "m_pCyclopediaMapStaticDataStorage was not
    // initialized yet".
    if (!pMember)
        throw std::logic_error(std::string(memberName) + " was not initialized yet");
    // The result refers to the member itself and adds no owner. The shared_ptr getters return by
    // value, so their callers receive a copy that keeps the object alive.
    return pMember;
}

}  // namespace

// Stores its arguments and creates the two info storages; the other services wait for the phases.
// Only the engine is checked here. A null configuration is accepted and leads to default sound
// settings, while a null file system helper makes initialize() throw at the first call of
// getMarokFileSystemHelper().
TGameClientBase::TGameClientBase(QQmlEngine* pQmlEngine,
                                 std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                 std::shared_ptr<config::TClientOptions> pClientOptions,
                                 std::shared_ptr<config::TMarokConfig> pConfiguration, QObject* pParent)
    : QObject(pParent)
    , m_pQmlEngine(pQmlEngine)
    , m_pMarokFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConfiguration(std::move(pConfiguration))
    , m_pSpellInfoStorage(std::make_unique<game::TSpellInfoStorage>())
    , m_pPassiveAbilityInfoStorage(std::make_unique<game::TPassiveAbilityInfoStorage>())
{
    // Every phase that publishes to QML needs the engine; without one nothing could be built.
    if (m_pQmlEngine.isNull())
        throw std::invalid_argument("TGameClientBase needs a QML engine");
}

// The services have to leave the QML context while they still exist, because a context property
// holds a bare pointer and does not keep its object alive. Members that are not reset here are
// destroyed after the body, in reverse order of their declaration.
TGameClientBase::~TGameClientBase()
{
    // Has to precede the reset below, since it compares the context's entry with the pointer that
    // contextMenuControllerInstance still holds.
    clearRootContextProperties();
    gamewindow::contextMenuControllerInstance.reset();
    // The controller drives the players, so it goes before them and they before the rest.
    m_pSoundController.reset();
    m_pSoundPlayerManager.reset();
}

// Throws instead of returning null, so the phases can use the result unchecked. The engine is not
// owned here and may be destroyed before this client.
QQmlContext* TGameClientBase::getRootContext() const
{
    if (m_pQmlEngine.isNull())
        throw std::logic_error("the QML engine no longer exists");
    return m_pQmlEngine->rootContext();
}

// Tests the engine itself rather than calling getRootContext(): this runs in the destructor, where
// an escaping exception would terminate the process. An engine that is already gone has no context
// left to clean.
void TGameClientBase::clearRootContextProperties()
{
    if (m_pQmlEngine.isNull())
        return;
    QQmlContext* rootContext = m_pQmlEngine->rootContext();
    // Withdraws an entry only while it still points to this client's own object. If another client
    // has since published its service under the same name, the pointers differ and that entry
    // stays. The null test is needed because an unset name also reads as a null pointer and would
    // otherwise match a service that was never created.
    const auto clear = [rootContext](const QString& name, QObject* pService) {
        if (pService != nullptr && rootContext->contextProperty(name).value<QObject*>() == pService)
            rootContext->setContextProperty(name, QVariant());
    };
    clear(RESOURCE_SPRITES_MANAGER_PROPERTY, m_pResourceSpritesManager.get());
    clear(APPEARANCE_INSTANCE_STORAGE_MANAGER_PROPERTY, m_pAppearanceInstanceGenericStoragesManager.get());
    clear(MINIMAP_MANAGER_PROPERTY, m_pMinimapManager.get());
    clear(SPRITE_TEXTURE_PROVIDER_PROPERTY, m_pSpriteTextureProvider.get());
    clear(gamewindow::CONTEXT_MENU_CONTROLLER_PROPERTY_NAME, gamewindow::contextMenuControllerInstance.get());
}

// The order follows the dependencies. Assets need the managers and storages of the core phase and
// the sound objects; the UI helpers need the appearances manager; the sprite resolver needs the
// asset manager; the minimap needs the cyclopedia storage made with the assets. A new phase
// belongs after the last one whose members it reads.
void TGameClientBase::initialize()
{
    initializeCoreServices();
    initializeSound();
    initializeUiHelperControllers();
    initializeAssets();
    initializeSpriteResolver();
    initializeAppearanceInstances();
    initializeMinimap();
    // Reached only if no phase threw. After an exception the members filled so far stay filled,
    // and listeners hear nothing.
    Q_EMIT initialized();
}

void TGameClientBase::initializeUiHelperControllers()
{
    QQmlContext* rootContext = getRootContext();

    // This controller and the text copy controller live in shared pointers outside the class, so a
    // second client that runs this phase replaces them.
    gamewindow::mouseCursorControllerInstance = std::make_shared<gamewindow::TMouseCursorController>(
        m_pQmlEngine.data(), m_pClientOptions);

    auto textCopyController = std::make_shared<gamewindow::TTextCopyController>();
    // The pointer has to be taken before the move below, which leaves the local variable empty.
    // The context does not own the object; textCopyControllerInstance keeps it alive.
    rootContext->setContextProperty(gamewindow::TEXT_COPY_CONTROLLER_PROPERTY_NAME, textCopyController.get());
    gamewindow::textCopyControllerInstance = std::move(textCopyController);

    m_pStoreAndResourceBalanceHelperController = new gamewindow::TStoreAndResourceBalanceHelperController(
        m_pQmlEngine.data());
    rootContext->setContextProperty(STORE_AND_RESOURCE_BALANCE_HELPER_PROPERTY,
                                    m_pStoreAndResourceBalanceHelperController.data());

    // Ties this phase to the core phase: getAppearancesManager() throws if the manager does not
    // exist yet.
    m_pAppearanceTypeHelper = new qmlcomponents::TAppearanceTypeHelperQmlService(getAppearancesManager(),
                                                                                 m_pQmlEngine.data());
    rootContext->setContextProperty(APPEARANCE_TYPE_HELPER_PROPERTY, m_pAppearanceTypeHelper.data());
}

void TGameClientBase::initializeCoreServices()
{
    // The cache size comes from a configuration loaded afresh, not from m_pConfiguration. The
    // temporary lives until the end of this statement, long enough for the reference passed to
    // createSpritesheetManager().
    m_pSpritesheetManager = createSpritesheetManager(*makeConfiguration());
    // The product files lie below the base directory, the executable's parent directory in the
    // running client; the assets below the asset base directory, the same unless set otherwise.
    const QDir baseDirectory = m_pMarokFileSystemHelper ? m_pMarokFileSystemHelper->getBaseDirectory()
                                                        : marok::shared::applicationBaseDirectory();
    // The assets get a helper of their own, built on the same base directory;
    // makeMarokFileSystemHelper() carries the user data and asset directories over from the
    // client's helper.
    m_pAssetFileSystemHelper = std::make_shared<assets::TAssetFileSystemHelper>(
        makeMarokFileSystemHelper(baseDirectory.absolutePath()));
    m_pAppearancesManager = std::make_shared<appearances::TAppearancesManager>();
    m_pTraderStorage = std::make_shared<game::TTraderStorage>();
    m_pResourceSpritesManager = std::make_shared<sprites::TResourceSpritesManager>();
    // Both minimap storages are made here although their disk connections follow in
    // initializeMinimap(), because the tile manager below and the cyclopedia storage in the assets
    // phase already take them.
    m_pMinimapTileStorage = std::make_shared<minimap::TMinimapTileStorage>();
    m_pMinimapMarkerStorage = std::make_shared<minimap::TMinimapMarkerStorage>();
    // This disk I/O belongs to the tile manager; the minimap phase makes the client's own.
    m_pMinimapTileManager = std::make_shared<minimap::TMinimapTileManager>(
        std::make_shared<minimap::TMinimapDiskIOAsync>(getMarokFileSystemHelper()), m_pMinimapTileStorage,
        std::make_shared<minimap::TMinimapTileSpriteActions>());
    // The generator is set on the class, not on one object, so it applies to animators in general.
    // Setting it in the first phase puts it in place before the later phases build anything that
    // animates.
    animation::TAnimator::setRandomNumberGenerator(::shared::TRandomNumberGenerator::instance());
    m_pGameActionRouter = std::make_shared<game::TGameActionRouter>();
    // Image providers belong to the engine, so QML that asks for their images has to be loaded
    // after this call.
    marok::shared::registerImageProviders(m_pQmlEngine.data());
}

// Connects the storages, which ask for loading and saving, with the disk I/O, which does the work
// and reports back. Signals sent before this phase do not reach this disk I/O, so tiles and
// markers should not be requested earlier.
void TGameClientBase::initializeMinimap()
{
    // Assigned first, as getMinimapTileDiskIO() throws until then and the connections below need
    // the object.
    m_pMinimapTileDiskIO = std::make_shared<minimap::TMinimapDiskIOAsync>(getMarokFileSystemHelper());
    m_pMinimapManager = std::make_shared<minimap::TMinimapManager>(getCyclopediaMapStaticDataStorage());
    getRootContext()->setContextProperty(MINIMAP_MANAGER_PROPERTY, m_pMinimapManager.get());

    // The getters return shared pointers by value; binding them to const references keeps those
    // copies, and with them the objects, alive until the end of the method.
    const auto& markerStorage = getMinimapMarkerStorage();
    const auto& tileStorage = getMinimapTileStorage();
    const auto& diskIO = m_pMinimapTileDiskIO;
    // Every save request of one event-loop pass restarts the same zero timer, so they lead to
    // one save when control returns to the event loop.
    m_markerSaveTimer.setSingleShot(true);
    // QTimer::start is overloaded, and qOverload<> selects the version without an argument. It
    // keeps the timer's interval, which is zero unless set.
    connect(markerStorage.get(), &minimap::TMinimapMarkerStorage::requestDelayedCallback, &m_markerSaveTimer,
            qOverload<>(&QTimer::start));
    // A timer slot is an event-loop boundary: what the save throws ends here.
    connect(&m_markerSaveTimer, &QTimer::timeout, markerStorage.get(), [pMarkerStorage = markerStorage.get()] {
        // The marker storage is also the context object of this connection, so Qt drops the
        // connection when the storage is destroyed and the captured bare pointer is not used after
        // that. Capturing the shared pointer instead would let the connection keep the storage
        // alive.
        try {
            pMarkerStorage->onDelayedCallback();
        } catch (const std::exception& error) {
            qCritical() << "Saving the minimap markers failed:" << error.what();
        }
    });
    connect(markerStorage.get(), &minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
            diskIO.get(), &minimap::TMinimapDiskIOAsync::saveMinimapMarkerFileContentToDiskIfPossible);
    connect(tileStorage.get(), &minimap::TMinimapTileStorage::startLoadingMinimapTileFromDisk, diskIO.get(),
            &minimap::TMinimapDiskIOAsync::loadTileFromFileSystemIfItExists);
    connect(tileStorage.get(), &minimap::TMinimapTileStorage::startSavingMinimapTileToDisk, diskIO.get(),
            &minimap::TMinimapDiskIOAsync::saveTileToFileSystemIfPossible);
    // Queued, so the storage takes the loaded tile from the event loop and never inside the emit.
    // The failure signal below uses the default type: sent from the storage's own thread, it calls
    // the slot at once, before the emit returns. A change to either slot has to allow for this
    // difference.
    connect(diskIO.get(), &minimap::TMinimapDiskIOAsync::loadingMinimapTileSucceeded, tileStorage.get(),
            &minimap::TMinimapTileStorage::loadingMinimapTileSucceeded, Qt::QueuedConnection);
    connect(diskIO.get(), &minimap::TMinimapDiskIOAsync::loadingMinimapTileFailed, tileStorage.get(),
            &minimap::TMinimapTileStorage::loadingMinimapTileFailed);
    connect(diskIO.get(), &minimap::TMinimapDiskIOAsync::loadingMinimapMarkersSucceeded, markerStorage.get(),
            &minimap::TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile);
}

// Needs the core phase for the two managers and the assets phase for the content catalog, from
// which the spritesheet metadata comes.
void TGameClientBase::initializeSpriteResolver()
{
    m_pSpritesheetsMetadataManager = getAssetManager()->getContentCatalog()->getSpritesheetsMetadataManager();
    const auto& spritesheetManager = requireMember(m_pSpritesheetManager, "m_pSpritesheetManager");
    connect(spritesheetManager.get(), &sprites::TSpritesheetManager::spritesheetUncompressFailed, this,
            &TGameClientBase::onSpritesheetUncompressFailed);
    // The resolver shares the spritesheet manager with the asset handler and the appearance
    // tracker, so they all work on the same sheet cache.
    m_pSpriteResolver = std::make_shared<sprites::TSpriteResolver>(
        spritesheetManager, requireMember(m_pMinimapTileManager, "m_pMinimapTileManager"));
    getRootContext()->setContextProperty(RESOURCE_SPRITES_MANAGER_PROPERTY,
                                         requireMember(m_pResourceSpritesManager, "m_pResourceSpritesManager").get());
}

// Kept out of initialize() because the provider takes the main window; setMainWindow() stores the
// window first and then calls this.
void TGameClientBase::initializeSpriteTextureProvider()
{
    m_pSpriteTextureProvider = std::make_shared<renderer::TSpriteTextureProvider>(
        m_pMainWindow.data(), requireMember(m_pSpriteResolver, "m_pSpriteResolver"));
    getRootContext()->setContextProperty(SPRITE_TEXTURE_PROVIDER_PROPERTY, m_pSpriteTextureProvider.get());
}

// Creates the chain from loader to manager to handler and leaves the signals between them to
// connectAssetLoading(). All parts have to exist before that call, as it takes them by reference.
void TGameClientBase::initializeAssets()
{
    const auto& spritesheetManager = requireMember(m_pSpritesheetManager, "m_pSpritesheetManager");
    // The deleter hands the loader to deleteLater(), so dropping the last reference inside one of
    // its own signals does not destroy it in the middle of the call. The object goes once its
    // thread's event loop handles the deletion.
    m_pAssetAsyncLoader = std::shared_ptr<assets::TAssetAsyncLoader>(
        new assets::TAssetAsyncLoader(requireMember(m_pAssetFileSystemHelper, "m_pAssetFileSystemHelper")),
        [](assets::TAssetAsyncLoader* pLoader) { pLoader->deleteLater(); });
    m_pAssetManager = std::make_shared<assets::TAssetManager>(m_pAssetAsyncLoader, nullptr);
    m_pCyclopediaMapStaticDataStorage = std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(
        getMinimapMarkerStorage());
    m_pCyclopediaMapStaticDataStorage->setStaticHouseMapAreaLookup(&assets::getStaticHouseMapArea);
    // Connected now because setMainWindow() emits this signal later; a storage connected after
    // that would miss it.
    connect(this, &TGameClientBase::mainWindowInitialized, m_pCyclopediaMapStaticDataStorage.get(),
            &cyclopedia::TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized);
    // The two sound members are passed without requireMember(). If the sound phase had not run,
    // the handler would receive null pointers and no exception would tell, so initializeSound()
    // has to stay ahead of this phase.
    m_pAssetHandler = std::make_shared<assets::TAssetHandler>(
        spritesheetManager, getAppearancesManager(), m_pSoundMetadataManager, m_pSoundManager, getTraderStorage(),
        &assets::storeStaticContentInformation, &assets::storeStaticMapData, m_pCyclopediaMapStaticDataStorage,
        nullptr);

    assets::connectAssetLoading(*m_pAssetManager, *m_pAssetHandler, *m_pAssetAsyncLoader, *spritesheetManager);
    connect(m_pAssetManager.get(), &assets::TAssetManager::assetsComplete, this, &TGameClientBase::onAssetsComplete);
    connect(m_pAssetManager.get(), &assets::TAssetManager::error, this, &TGameClientBase::onAssetsError);
}

void TGameClientBase::initializeAppearanceInstances()
{
    const auto& spritesheetManager = requireMember(m_pSpritesheetManager, "m_pSpritesheetManager");
    m_pAppearanceInstanceFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(getAppearancesManager());
    // When the tracker asks for a sheet by its ID, the request goes straight to the spritesheet
    // manager. The connection precedes the storages manager below, so no request caused by
    // building that object is lost.
    connect(m_pAppearanceInstanceFactory->getAppearanceInstanceTracker().get(),
            &appearances::TAppearanceInstanceTracker::loadSpritesheetWithID, spritesheetManager.get(),
            &sprites::TSpritesheetManager::requestSpritesheet);
    m_pAppearanceInstanceGenericStoragesManager =
        std::make_shared<appearances::TAppearanceInstanceGenericStoragesManager>(m_pAppearanceInstanceFactory, nullptr);
    getRootContext()->setContextProperty(APPEARANCE_INSTANCE_STORAGE_MANAGER_PROPERTY,
                                         m_pAppearanceInstanceGenericStoragesManager.get());
}

// Builds from the bottom up: configuration, metadata, sounds, players, and last the controller
// that takes all four. It reads only constructor arguments, so it does not depend on the core
// phase, but the assets phase depends on it.
void TGameClientBase::initializeSound()
{
    // Without a configuration the settings are default-constructed, so the sound objects are
    // created either way.
    const config::TSoundSettings soundSettings = m_pConfiguration ? m_pConfiguration->getSoundSettings()
                                                                  : config::TSoundSettings();
    m_pSoundConfiguration = std::make_shared<sound::TSoundConfiguration>(soundSettings, m_pClientOptions);
    m_pSoundMetadataManager = std::make_shared<sound::TSoundMetadataManager>(
        m_pSoundConfiguration->getSoundSettings().ambienceStreamSingleSoundsDelayMultiplier);
    m_pSoundManager = std::make_shared<sound::TSoundManager>(getMarokFileSystemHelper(), m_pSoundMetadataManager);
    m_pSoundPlayerManager = std::make_shared<sound::TSoundPlayerManager>(int(soundSettings.numberOfSoundStreams),
                                                                         m_pSoundConfiguration);
    m_pSoundController = std::make_shared<sound::TSoundController>(m_pSoundMetadataManager, m_pSoundManager,
                                                                   m_pSoundPlayerManager, m_pSoundConfiguration);
}

// Runs once the texture provider exists, which is why it belongs to setMainWindow() and not to
// initialize(). The tile manager, the sprite resolver and the static data storage both publish and
// handle actions; the texture provider and the sound controller only handle them.
void TGameClientBase::initializeGameActionWiring()
{
    // Everything is looked up first, so that a missing member leaves no half-made wiring.
    const auto& router = getGameActionRouter();
    const auto& minimapTileManager = requireMember(m_pMinimapTileManager, "m_pMinimapTileManager");
    const auto& spriteResolver = requireMember(m_pSpriteResolver, "m_pSpriteResolver");
    const auto& staticDataStorage = getCyclopediaMapStaticDataStorage();
    const auto& spriteTextureProvider = requireMember(m_pSpriteTextureProvider, "m_pSpriteTextureProvider");
    const auto& soundController = getSoundController();

    router->connectGameActionPublisher(minimapTileManager);
    router->connectGameActionPublisher(spriteResolver);
    router->connectGameActionPublisher(staticDataStorage);
    // Consumers receive an action in the order of these connections.
    router->connectGameActionHandler(minimapTileManager);
    router->connectGameActionHandler(spriteTextureProvider);
    router->connectGameActionHandler(spriteResolver);
    router->connectGameActionHandler(staticDataStorage);
    router->connectGameActionHandler(soundController);
}

// Call it after initialize(), since the provider needs the sprite resolver and the wiring needs
// the router, the storages and the sound controller. Null only forgets the window: the existing
// provider and wiring stay, and no signal is sent.
void TGameClientBase::setMainWindow(QQuickWindow* pMainWindow)
{
    m_pMainWindow = pMainWindow;
    if (pMainWindow == nullptr)
        return;
    // The provider comes before the wiring, which throws without it, and the signal comes last, so
    // its listeners find both in place.
    initializeSpriteTextureProvider();
    initializeGameActionWiring();
    Q_EMIT mainWindowInitialized();
}

// Null before setMainWindow(), after setMainWindow(nullptr) and once the window has been
// destroyed, so callers have to check it.
QQuickWindow* TGameClientBase::getMainWindow() const
{
    return m_pMainWindow.data();
}

QQmlEngine* TGameClientBase::getQmlEngine() const
{
    return m_pQmlEngine.data();
}

// This getter and those below that use requireMember() throw std::logic_error instead of returning
// null. They are meant for code that runs after the phase that fills the member.
std::shared_ptr<marok::shared::TMarokFileSystemHelper> TGameClientBase::getMarokFileSystemHelper() const
{
    return requireMember(m_pMarokFileSystemHelper, "m_pMarokFileSystemHelper");
}

std::shared_ptr<assets::TAssetManager> TGameClientBase::getAssetManager() const
{
    return requireMember(m_pAssetManager, "m_pAssetManager");
}

std::shared_ptr<appearances::TAppearancesManager> TGameClientBase::getAppearancesManager() const
{
    return requireMember(m_pAppearancesManager, "m_pAppearancesManager");
}

std::shared_ptr<appearances::TAppearanceInstanceFactory> TGameClientBase::getAppearanceInstanceFactory() const
{
    return requireMember(m_pAppearanceInstanceFactory, "m_pAppearanceInstanceFactory");
}

std::shared_ptr<game::TTraderStorage> TGameClientBase::getTraderStorage() const
{
    return requireMember(m_pTraderStorage, "m_pTraderStorage");
}

std::shared_ptr<minimap::TMinimapDiskIOAsync> TGameClientBase::getMinimapTileDiskIO() const
{
    return requireMember(m_pMinimapTileDiskIO, "m_pMinimapTileDiskIO");
}

std::shared_ptr<minimap::TMinimapTileStorage> TGameClientBase::getMinimapTileStorage() const
{
    return requireMember(m_pMinimapTileStorage, "m_pMinimapTileStorage");
}

std::shared_ptr<minimap::TMinimapMarkerStorage> TGameClientBase::getMinimapMarkerStorage() const
{
    return requireMember(m_pMinimapMarkerStorage, "m_pMinimapMarkerStorage");
}

std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> TGameClientBase::getCyclopediaMapStaticDataStorage() const
{
    return requireMember(m_pCyclopediaMapStaticDataStorage, "m_pCyclopediaMapStaticDataStorage");
}

std::shared_ptr<game::TGameActionRouter> TGameClientBase::getGameActionRouter() const
{
    return requireMember(m_pGameActionRouter, "m_pGameActionRouter");
}

std::shared_ptr<sound::TSoundController> TGameClientBase::getSoundController() const
{
    return requireMember(m_pSoundController, "m_pSoundController");
}

gamewindow::TStoreAndResourceBalanceHelperController* TGameClientBase::getStoreAndResourceBalanceHelperController()
    const
{
    // The member does not own the controller. If the controller is deleted elsewhere, this throws
    // with the same message as before its creation.
    return requireMember(m_pStoreAndResourceBalanceHelperController, "m_pStoreAndResourceBalanceHelperController");
}

// Unlike the getters above, this one and the next two return the member as it is. Options and
// configuration are null if the constructor received null, the sound configuration until
// initializeSound() has run.
std::shared_ptr<config::TClientOptions> TGameClientBase::getClientOptions() const
{
    return m_pClientOptions;
}

std::shared_ptr<config::TMarokConfig> TGameClientBase::getConfiguration() const
{
    return m_pConfiguration;
}

std::shared_ptr<sound::TSoundConfiguration> TGameClientBase::getSoundConfiguration() const
{
    return m_pSoundConfiguration;
}

// Exists from construction on, so it can be used before initialize(). The client keeps ownership:
// callers must not delete the pointer or use it after the client is gone. The same holds for the
// next getter.
game::TSpellInfoStorage* TGameClientBase::getSpellInfoStorage() const
{
    return m_pSpellInfoStorage.get();
}

game::TPassiveAbilityInfoStorage* TGameClientBase::getPassiveAbilityInfoStorage() const
{
    return m_pPassiveAbilityInfoStorage.get();
}

// Makes a helper for another base directory. User data and assets still follow the client's own
// helper if there is one, so a directory set there also applies here; otherwise the shared
// defaults are used, with the asset default derived from DirectoryPath.
std::shared_ptr<marok::shared::TMarokFileSystemHelper> TGameClientBase::makeMarokFileSystemHelper(
    const QString& DirectoryPath) const
{
    // The leading :: is needed: inside marok::client a plain shared:: would find marok::shared,
    // not the global namespace that holds TFileSystemHelper.
    auto pHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
        QDir(DirectoryPath), std::make_shared<::shared::TFileSystemHelper>());
    pHelper->setUserDataDirectory(m_pMarokFileSystemHelper ? m_pMarokFileSystemHelper->getUserDataDirectory()
                                                           : marok::shared::defaultUserDataDirectory());
    pHelper->setAssetBaseDirectory(m_pMarokFileSystemHelper
                                       ? m_pMarokFileSystemHelper->getAssetBaseDirectory()
                                       : marok::shared::defaultAssetBaseDirectory(QDir(DirectoryPath)));
    return pHelper;
}

std::shared_ptr<config::TMarokConfig> TGameClientBase::makeConfiguration() const
{
    // canonicalPath() resolves symbolic links, so the configuration is looked up in the real
    // directory even if the client was started through a link.
    const QString basePath = marok::shared::applicationBaseDirectory().canonicalPath();
    return std::make_shared<config::TMarokConfig>(makeMarokFileSystemHelper(basePath)->loadConfigIni());
}

// Uses only its argument and the machine's memory, no member, and can therefore run as the very
// first step of the core phase.
std::shared_ptr<sprites::TSpritesheetManager> TGameClientBase::createSpritesheetManager(
    const config::TMarokConfig& Configuration) const
{
    std::shared_ptr<sprites::TSpritesheetDecompressor> pDecompressor =
        std::make_shared<sprites::TSpritesheetDecompressorThreadpool>();
    // The total memory is a 64-bit count while the cache takes a 32-bit size;
    // readSpritesheetCacheSize() derives the one from the other and the configuration.
    const quint64 totalPhysicalMemory = systemsurvey::TSystemSurveyValueRetriever().getTotalPhysicalMemory();
    const quint32 cacheSize = config::readSpritesheetCacheSize(Configuration, totalPhysicalMemory);
    return std::make_shared<sprites::TSpritesheetManager>(std::move(pDecompressor),
                                                          std::make_shared<sprites::TSpritesheetCache>(cacheSize));
}

void TGameClientBase::onSpritesheetUncompressFailed(marok::sprites::TSpritesheetID SpritesheetID)
{
    Q_UNUSED(SpritesheetID)
}

// Only logs. No phase waits for this signal: the phases connect objects, and the content may
// arrive after initialize() has returned.
void TGameClientBase::onAssetsComplete()
{
    qInfo().noquote() << "All assets are loaded (assetsComplete)";
}

void TGameClientBase::onAssetsError() { }

// Drives everything that depends on time from one timestamp, so animations, sound and the
// highlight pulse stay in step within an update.
void TGameClientBase::onUpdateWithTimestamp(const ::shared::TMilliseconds& TimestampMilliseconds)
{
    // An update may come before the phases have run; a part that does not exist yet is skipped
    // instead of raising the exception its getter would.
    if (m_pAppearanceInstanceGenericStoragesManager)
        m_pAppearanceInstanceGenericStoragesManager->updateAnimations(TimestampMilliseconds);
    if (m_pSoundController)
        m_pSoundController->update(TimestampMilliseconds);
    // Relaxed order is enough because the opacity stands alone: no other data is published with
    // it, and a reader that sees the previous value merely draws a slightly older pulse.
    marok::shared::highlightPulseOpacity.store(marok::shared::highlightPulseOpacityAt(TimestampMilliseconds),
                                               std::memory_order_relaxed);
}

}  // namespace marok::client
