/*
 * Brings the interactive client up in stages and takes it down again. The constructor stores its
 * arguments and connects two timers, start builds the services and asks for the assets, and the
 * first appearances data schedules the user interface for a later event-loop turn. The stages are
 * joined by signals and zero timers, so receivers are connected before the call that can trigger
 * them. The services receive one another through their constructors, which fixes the order in
 * which they are made. They share one clock, and some are published as process-wide instances; the
 * destructor ends the session before it takes any of this apart.
 */
#include "client/gameclient.h"

#include "assets/assetmanager.h"
#include "chat/chatmodemanager.h"
#include "chat/hotkeychatchannelactions.h"
#include "chat/whiteblacklist.h"
#include "client/assetloadingstate.h"
#include "client/fpstracking.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "config/rendererchoice.h"
#include "cyclopedia/itempricestorage.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "game/spellinfostorage.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/framework/featurepart.h"
#include "input/clipboardgameactionhandler.h"
#include "input/eventfiltermanager.h"
#include "input/keyboardinputtogameactionconverter.h"
#include "input/keyboardshortcuthandler.h"
#include "input/keyboardstatusstorage.h"
#include "input/keyeventhandler.h"
#include "input/mouseinputmapper.h"
#include "input/openwebsitegameactionhandler.h"
#include "input/playermovementinputinterpreter.h"
#include "input/recordkeyboardshortcuthandler.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkergameactionhandler.h"
#include "news/newsdiskioasync.h"
#include "news/newsstorage.h"
#include "qmlcomponents/previews/racelookups.h"
#include "shared/clipboard/clipboardhelper.h"
#include "shared/clock/clockinstance.h"
#include "shared/clock/clockservice.h"
#include "shared/clock/ringbufferstopwatch.h"
#include "shared/displayvalues.h"
#include "shared/files/readonlymemoryblob.h"
#include "shared/product/marokclipboardhelper.h"
#include "shared/product/marokurltools.h"
#include "shared/survey/slidingfpscounter.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "uihelpers/staticmonsters.h"
#include "uihelpers/texts.h"
#include "worldmap/nextframetimestamppredictor.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>
#include <QtDebug>

#include <exception>
#include <stdexcept>

namespace marok::client {

namespace {

// The application's pool, which outlives the client, is shared without being owned; a client
// without one downloads through a pool of its own.
std::shared_ptr<store::TDynamicallyLoadedImageManager> createStoreImageManager(::shared::TDownloadPool* pDownloadPool)
{
    if (!pDownloadPool)
        return std::make_shared<store::TDynamicallyLoadedImageManager>();
    // The aliasing constructor pairs an empty owner with the pool's address: get() returns the
    // pool, but the use count is 0 and nothing is deleted with the last copy. It follows that a
    // weak_ptr made from this pointer counts as expired at once.
    return std::make_shared<store::TDynamicallyLoadedImageManager>(
        std::shared_ptr<::shared::TDownloadPool>(std::shared_ptr<void>(), pDownloadPool));
}

constexpr int CLIENT_NORMAL_START_MODE = 0;
// A tick every 50 ms makes 20 network ticks a second.
constexpr int NETWORK_TICK_INTERVAL_MSEC = 50;
constexpr std::size_t RENDER_DURATION_SAMPLES = 10;
constexpr qint64 FPS_WINDOW_MSEC = 1000;
// QML finds this name and the window title's as strings at run time, so renaming one here without
// its QML counterpart still compiles.
const QString UI_CACHING_ENABLED_PROPERTY = QStringLiteral("UICachingEnabled");
const QString WINDOW_TITLE_PROPERTY = QStringLiteral("windowTitle");

}  // namespace

// Makes no services yet, which leaves room for the setters to replace the clock, the sleeper or
// the launcher starter before start. The file system helper, options and config are moved into the
// base, so the parameters are empty in the body; use the base's getters there.
TGameClient::TGameClient(QQmlEngine* engine, QQuickItem* placeholderItem,
                         std::shared_ptr<shared::TMarokFileSystemHelper> fileSystemHelper,
                         std::shared_ptr<config::TClientOptions> options, std::shared_ptr<config::TMarokConfig> config,
                         ::shared::TDownloadPool* pDownloadPool, QObject* parent)
    : TGameClientBase(engine, std::move(fileSystemHelper), std::move(options), std::move(config), parent)
    , m_pPlaceholderItem(placeholderItem)
    , m_pDownloadPool(pDownloadPool)
    , m_frameSleeper([](qint64 microseconds) { QThread::usleep(static_cast<unsigned long>(microseconds)); })
    , m_startLauncher(&marok::shared::startLauncher)
{
    m_uiStartTimer.setSingleShot(true);
    // An interval of 0 fires on the next event-loop turn, so createControllers runs after the
    // function that started the timer has returned.
    m_uiStartTimer.setInterval(0);
    connect(&m_uiStartTimer, &QTimer::timeout, this, &TGameClient::createControllers);
    // The placeholder is watched by a QPointer, which turns null when the item is deleted
    // elsewhere. The byte array behind constData lives until the end of the call.
    if (!m_pPlaceholderItem.isNull())
        m_pPlaceholderItem->setProperty(WINDOW_TITLE_PROPERTY.toUtf8().constData(),
                                        qtTrId("startscreen_client_title_regular"));

    // Connected once here rather than at every start of the tick, so that a second start of the
    // user interface does not tick twice.
    m_networkTickTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_networkTickTimer, &QTimer::timeout, this, [this] {
        // Held for the tick: what the tick reports may end the session as the primary one.
        const auto pSession = m_pPrimaryGameSession;
        // The tick runs from the start of the user interface on, so it also fires while no session
        // exists, before a login or between two sessions.
        if (!pSession)
            return;
        // Qt does not support exceptions that leave a slot through the event loop. A failed tick
        // is logged and the session stays primary, so the next tick, 50 ms later, tries again.
        try {
            pSession->processNetwork();
        } catch (const std::exception& error) {
            qCritical() << "The network tick failed:" << error.what();
        }
    });
}

TGameClient::~TGameClient()
{
    // A client ended without closeClient, as at a test's end, ends its session first, while every
    // part it was handed to still exists: services made on the QML engine outlive the client, and
    // a session they hold would keep the sound controller, and with it the audio device, open.
    if (m_pPrimaryGameSession) {
        // A destructor is noexcept by default, so an exception leaving it would end the process.
        // The rest of the teardown has to run even when the session's end fails.
        try {
            setPrimaryGameSession(nullptr);
        } catch (const std::exception& error) {
            qCritical() << "Ending the game session with the client failed:" << error.what();
        }
    }
    gamewindow::contextMenuControllerInstance.reset();
    // The features go first, the last made first: a later one may use an earlier one's
    // controllers.
    while (!m_featureParts.empty())
        m_featureParts.pop_back();
    // The instance is cleared only while it is still this client's: if another client has
    // published its own since, that one stays. It comes after the features are gone, so their
    // destructors still find the dialog stack.
    if (gamewindow::dialogStackControllerInstance == m_pDialogStackController)
        gamewindow::dialogStackControllerInstance.reset();
    // The first test covers a client that was never initialized and was given no clock.
    if (m_pClock && ::shared::clockServiceInstance == m_pClock)
        ::shared::clockServiceInstance.reset();
    qmlcomponents::setRaceLookups({});
}

void TGameClient::setAuthenticationUserInterface(TAuthenticationUserInterface userInterface)
{
    m_authenticationUserInterface = std::move(userInterface);
}

void TGameClient::setLauncherStarter(TLauncherStarter starter)
{
    m_startLauncher = std::move(starter);
}

// A call after initialize would replace this member alone: the trackers, the predictor and the
// storages keep the clock they were built with, and the destructor would no longer recognise the
// process-wide clock as this client's.
void TGameClient::setClock(std::shared_ptr<::shared::IClockService> pClock)
{
    m_pClock = std::move(pClock);
}

void TGameClient::setFrameSleeper(TFrameSleeper sleeper)
{
    m_frameSleeper = std::move(sleeper);
}

void TGameClient::setTriggerCheckBoundsEnabled(bool enabled)
{
    if (m_pPlaceholderItem.isNull())
        return;
    // Looks at direct children, not at deeper items. An item without the property returns an
    // invalid QVariant and is skipped, because setProperty would otherwise add a new dynamic
    // property to it.
    for (QQuickItem* item : m_pPlaceholderItem->childItems())
        if (item->property("triggerCheckBoundsEnabled").isValid())
            item->setProperty("triggerCheckBoundsEnabled", enabled);
}

QDir TGameClient::baseDirectory() const
{
    // The product helper's base directory is the parent of the executable's directory in the
    // running client.
    return getMarokFileSystemHelper()->getBaseDirectory();
}

void TGameClient::start(int startMode)
{
    m_startMode = startMode;
    initialize();
    // When the launcher takes over, the asset manager is never started, so no user interface is
    // scheduled either.
    if (handOverToTheLauncherForPatching()) {
        emitClientReadyToClose();
        return;
    }
    const auto pAssetManager = getAssetManager();
    // The user sees the reason in the error popup, which logs it.
    connect(pAssetManager.get(), &assets::TAssetManager::error, this, &TGameClient::showErrorAsPopupAndCriticalLog);
    // The connection is kept so that onAssetFinishedLoading can cut it after the first appearances
    // data. Both connections are made before the manager starts, so that an error or asset
    // reported during the start is not missed.
    m_assetDataConnection = connect(pAssetManager.get(), &assets::TAssetManager::assetDataAccessible, this,
                                    &TGameClient::onAssetFinishedLoading);
    pAssetManager->start();
}

void TGameClient::initialize()
{
    // The base goes first: the lines below use its minimap storage and disk access, and the news
    // storage takes m_pClock, which initializeUiHelperControllers fills when setClock gave none.
    TGameClientBase::initialize();

    m_pMinimapMarkerGameActionHandler = std::make_shared<minimap::TMinimapMarkerGameActionHandler>(
        getMinimapMarkerStorage());
    getMinimapTileDiskIO()->start();
    // Once per run; what the file holds replaces the markers the storage has by then.
    getMinimapTileDiskIO()->loadMinimapMarkerFileContentFromDiskIfPossible();

    m_pNewsStorage = std::make_shared<news::TNewsStorage>(m_pClock);
    // Storage and disk are connected in both directions: the storage asks for a save, and loaded
    // data is merged back into it. The lambda may hold a raw pointer because the disk object is
    // also the connection's receiver, so the connection ends with it.
    m_pNewsDiskIO = std::make_shared<news::TNewsDiskIOAsync>(getMarokFileSystemHelper());
    // The snapshot's time is not needed by the disk.
    connect(m_pNewsStorage.get(), &news::TNewsStorage::startSavingNewsDataToDisk, m_pNewsDiskIO.get(),
            [pDiskIO = m_pNewsDiskIO.get()](std::shared_ptr<news::TNewsData> pNewsData) {
                pDiskIO->saveNewsDataToDiskIfPossible(std::move(pNewsData));
            });
    connect(m_pNewsDiskIO.get(), &news::TNewsDiskIO::loadingNewsDataSucceeded, m_pNewsStorage.get(),
            &news::TNewsStorage::mergeCachedNewsData);
    // Loading is asked for after the connections above, so that its result finds the storage
    // listening.
    m_pNewsDiskIO->loadNewsDataFromDiskIfPossible();

    // The three frame timers are prepared here but not started. Limiter and wake-up are precise
    // because Qt's default coarse timers may be off by about 5 percent; the watchdog keeps that
    // default.
    m_frameLimiterTimer.setSingleShot(true);
    m_frameLimiterTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameLimiterTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    m_frameDueTimer.setSingleShot(true);
    m_frameDueTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameDueTimer, &QTimer::timeout, this, &TGameClient::onFrameWorkDue);
    m_frameWatchdogTimer.setSingleShot(true);
    connect(&m_frameWatchdogTimer, &QTimer::timeout, this, &TGameClient::onFrameWatchdogTimeout);

    // A lost session reports its end several ways; only the first counts, one turn later, so
    // that the session is not torn down inside its own signal.
    m_disconnectedWrapper.makeAsynchronous();
    m_disconnectedWrapper.setCompressSignals(true);
    connect(&m_disconnectedWrapper, &::shared::TQtConnectionWrapper::signal, this,
            &TGameClient::onGameSessionDisconnected);
    // Qt calls slots in the order of their connection, so this signal follows
    // onGameSessionDisconnected. The member is read when the lambda runs: if the handler has
    // changed the primary session, listeners get the new value, which may be null.
    connect(&m_disconnectedWrapper, &::shared::TQtConnectionWrapper::signal, this,
            [this] { Q_EMIT currentGamesessionDisconnected(m_pPrimaryGameSession); });
    connect(&m_connectedWrapper, &::shared::TQtConnectionWrapper::signal, this, &TGameClient::onGameSessionConnected);
    connect(&m_loginSuccessfulWrapper, &::shared::TQtConnectionWrapper::signal, this,
            &TGameClient::onGameSessionLoginSuccessful);
    m_initialized = true;
}

// The order follows the constructor arguments. A service made after its user would still compile
// but arrive as a null pointer: the chat mode manager has to precede the shortcut handler, the
// keyboard status storage the key event handler, and the premium time storage the item prices.
void TGameClient::initializeUiHelperControllers()
{
    TGameClientBase::initializeUiHelperControllers();
    const auto pOptions = getClientOptions();

    m_pClipboardHelper = std::make_shared<::shared::TClipboardHelper>();
    m_pMarokUrlTools = std::make_shared<marok::shared::TMarokUrlTools>();
    m_pMarokClipboardHelper = std::make_shared<marok::shared::TMarokClipboardHelper>(m_pClipboardHelper,
                                                                                     m_pMarokUrlTools);

    m_pWhiteBlacklist = std::make_shared<chat::TWhiteBlacklist>(pOptions);
    m_pWhiteBlacklist->loadFromClientOptions();

    m_pMouseInputToGameActionMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    input::insertBuiltInControlSchemes(*m_pMouseInputToGameActionMapper);
    if (pOptions)
        connect(pOptions.get(), &config::TClientOptions::controlOrLootSchemeOptionsChanged, this,
                &TGameClient::onControlOrLootSchemeOptionsChanged);
    // The signal reports later changes only, so the current schemes are applied once by hand.
    onControlOrLootSchemeOptionsChanged();

    applyCreatureMarkOptions();

    m_pChatModeManager = std::make_shared<chat::TChatModeManager>();
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pChatModeManager.get(),
            &chat::TChatModeManager::onCurrentGamesessionDisconnected);

    // A clock given through setClock is kept. This has to stand above the FPS tracking, the first
    // service here that takes the clock.
    if (!m_pClock)
        m_pClock = std::make_shared<::shared::TClockService>();

    m_pFpsTracking = std::make_unique<TFpsTracking>(m_pClock);
    // A session's end and the close send what was collected.
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pFpsTracking.get(), &TFpsTracking::uploadHistory);
    connect(this, &TGameClient::clientReadyToClose, m_pFpsTracking.get(), &TFpsTracking::uploadHistory);

    m_pRenderDurationStopWatch = std::make_unique<::shared::TRingBufferStopWatch>(RENDER_DURATION_SAMPLES, m_pClock);
    m_pNextFrameTimestampPredictor = std::make_shared<worldmap::TNextFrameTimestampPredictor>(m_pClock);
    m_pSlidingFPSCounter = std::make_shared<systemsurvey::TSlidingFPSCounter>(FPS_WINDOW_MSEC, m_pClock);

    m_pKeyboardStatusStorage = std::make_shared<input::TKeyboardStatusStorage>();
    m_pKeyEventHandler = std::make_shared<input::TKeyEventHandler>(m_pKeyboardStatusStorage);
    // The cast gives null under a plain QCoreApplication, which has no application state to
    // follow.
    if (auto* pApplication = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(pApplication, &QGuiApplication::applicationStateChanged, m_pKeyboardStatusStorage.get(),
                &input::TKeyboardStatusStorage::onApplicationStateChanged);
    // The hotkey bindings resolve through the process-wide table; the chat adds its channel actions.
    chat::initHotkeyActionTable();
    m_pKeyboardShortcutHandler = std::make_shared<input::TKeyboardShortcutHandler>(pOptions, m_pChatModeManager,
                                                                                   m_pClock, getSpellInfoStorage());
    m_pRecordKeyboardShortcutHandler = std::make_shared<input::TRecordKeyboardShortcutHandler>();
    m_pEventFilterManager = std::make_shared<input::TEventFilterManager>(m_pKeyboardShortcutHandler, m_pKeyEventHandler,
                                                                         m_pRecordKeyboardShortcutHandler);
    // Hotkeys act from the start; the game window takes over the manager's flags once it exists.
    m_pEventFilterManager->setShortcutsEnabled(true);
    m_pPlayerMovementInputInterpreter = std::make_shared<input::TPlayerMovementInputInterpreter>(
        m_pKeyboardStatusStorage, pOptions, m_pChatModeManager);
    m_pKeyboardInputToGameActionConverter = std::make_shared<input::TKeyboardInputToGameActionConverter>(
        m_pPlayerMovementInputInterpreter);
    connect(m_pKeyboardStatusStorage.get(), &input::TKeyboardStatusStorage::changed, this,
            &TGameClient::onKeyboardStatusStorageChanged);
    connect(m_pKeyboardStatusStorage.get(), &input::TKeyboardStatusStorage::checkForChangeAfterDelay, this,
            &TGameClient::checkKeyboardStatusStorageAfterDelay);

    m_pPremiumTimeStorage = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    m_pOpenWebsiteGameActionHandler = std::make_shared<input::TOpenWebsiteGameActionHandler>(getConfiguration());
    m_pClipboardGameActionHandler = std::make_shared<input::TClipboardGameActionHandler>(m_pClipboardHelper, pOptions,
                                                                                         m_pMarokUrlTools);
    m_pItemPriceStorage = std::make_shared<cyclopedia::TItemPriceStorage>(getAppearancesManager(),
                                                                          m_pPremiumTimeStorage);
    m_pDynamicallyLoadedImageManager = createStoreImageManager(m_pDownloadPool);

    setDisplayValuesFromConfiguration();

    m_pDialogStackController = std::make_shared<gamewindow::TDialogStackController>(m_pEventFilterManager);
    gamewindow::dialogStackControllerInstance = m_pDialogStackController;
    ::shared::clockServiceInstance = m_pClock;
    qmlcomponents::setRaceLookups({&uihelpers::monsterName, &uihelpers::createMonsterAppearanceInstance});
}

// Connects to the options on each call, so a second call would run the handlers twice per change.
void TGameClient::applyCreatureMarkOptions()
{
    const auto pOptions = getClientOptions();
    if (!pOptions)
        return;
    // The raw pointer is deliberate in effect: a connection stores its lambda with the sender, so
    // a captured shared pointer to the options would keep them alive through themselves.
    const auto readFrameFlags = [pOptions = pOptions.get()] {
        marok::shared::displayValues.showCreatureFrames = pOptions->getBoolOption(
            config::EClientOption::CombatShowFrames);
        marok::shared::displayValues.showPvpFrames = pOptions->getBoolOption(
            config::EClientOption::CombatShowPvpFrames);
        marok::shared::displayValues.showTargetFrame = pOptions->getBoolOption(
            config::EClientOption::GameWindowShowTargetFrame);
    };
    readFrameFlags();
    // The display value is the option's opposite: highlighting switched on gives noMouseHighlight
    // false. It is not among the frame flags, hence its own handler below.
    marok::shared::displayValues.noMouseHighlight = !pOptions->getBoolOption(
        config::EClientOption::MouseHighlightTarget);
    connect(pOptions.get(), &config::TClientOptions::creatureMarksOptionsChanged, this, readFrameFlags);

    // With the software renderer QML sees false, with any other renderer true. The value is set
    // once and does not follow a later change.
    const bool uiCachingEnabled = config::activeRenderer() != config::EQtRenderer::Software;
    if (QQmlEngine* pEngine = getQmlEngine())
        pEngine->rootContext()->setContextProperty(UI_CACHING_ENABLED_PROPERTY, uiCachingEnabled);

    connect(pOptions.get(), &config::TClientOptions::optionChanged, this,
            [pOptions = pOptions.get()](config::EClientOption option) {
                if (option == config::EClientOption::MouseHighlightTarget)
                    marok::shared::displayValues.noMouseHighlight = !pOptions->getBoolOption(
                        config::EClientOption::MouseHighlightTarget);
            });
}

// Copies the values once. Without a configuration the display values keep what they held before.
void TGameClient::setDisplayValuesFromConfiguration()
{
    const auto pConfiguration = getConfiguration();
    if (!pConfiguration)
        return;
    auto& values = marok::shared::displayValues;
    values.missileFlyDelayMsec = pConfiguration->getMissileFlyDelayMsec();
    values.numericalEffectDisplayDurationMsec = pConfiguration->getNumericalEffectDisplayDurationMsec();
    values.numericalEffectMergeDurationMsec = pConfiguration->getNumericalEffectMergeDurationMsec();
    values.temporaryMarkDisplayDurationMsec = pConfiguration->getTemporaryMarkDisplayDurationMsec();
    values.showSpeechBubbleBoundingRect = pConfiguration->getBool(
        QStringLiteral("DEBUG"), QStringLiteral("showSpeechBubbleBoundingRect"), false);
}

void TGameClient::onControlOrLootSchemeOptionsChanged()
{
    const auto pOptions = getClientOptions();
    if (!pOptions || !m_pMouseInputToGameActionMapper)
        return;
    // The options keep the scheme within 1 to 3; the mapper keeps its table for any other.
    m_pMouseInputToGameActionMapper->setControlScheme(quint8(pOptions->getControlScheme()));
    m_pMouseInputToGameActionMapper->applyLootControlScheme(int(pOptions->getLootScheme()));
}

// The data itself is not used; its arrival is the cue. Assets of other types pass without effect,
// and so does a second appearances asset.
void TGameClient::onAssetFinishedLoading(marok::assets::TAsset Asset,
                                         std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    Q_UNUSED(pData)
    if (Asset.m_Type != assets::AssetTypeAppearances || m_userInterfaceStartScheduled)
        return;
    // The flag backs up the disconnect, since this public slot can also be called directly.
    m_userInterfaceStartScheduled = true;
    disconnect(m_assetDataConnection);
    // The zero timer lets the asset manager finish emitting its signal before the user interface
    // starts.
    QTimer::singleShot(0, this, &TGameClient::startUserInterface);
}

// Mode 0 starts the tick and then the timer that runs createControllers one turn later. Mode 1,
// for example, starts the tick, throws and is logged, and the timer stays idle. The try block does
// not cover createControllers, which runs after this function has returned.
void TGameClient::startUserInterface()
{
    try {
        m_networkTickTimer.start(NETWORK_TICK_INTERVAL_MSEC);
        if (m_startMode != CLIENT_NORMAL_START_MODE)
            throw std::logic_error("can't happen");
        m_uiStartTimer.start();
    } catch (const std::exception& error) {
        qCritical() << "Starting the user interface failed:" << error.what();
    }
}

// Each call makes a new object over the same asset manager, and the caller owns it.
std::unique_ptr<authentication::IAssetLoadingState> TGameClient::createAssetLoadingState() const
{
    return std::make_unique<TAssetLoadingState>(getAssetManager());
}

}  // namespace marok::client
