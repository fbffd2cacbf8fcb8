#include "client/gameclient.h"

#include "assets/assetmanager.h"
#include "assets/contentcatalog.h"
#include "authentication/authenticationcollaborators.h"
#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/authenticationprocesscontroller.h"
#include "authentication/loginrequestuploader.h"
#include "chat/chatmodemanager.h"
#include "chat/hotkeychatchannelactions.h"
#include "chat/whiteblacklist.h"
#include "client/assetloadingstate.h"
#include "client/clientoptionsmodeswitchhandler.h"
#include "client/fpstracking.h"
#include "client/gamesessionmetainfos.h"
#include "config/clientoptions.h"
#include "config/clientoptionsuploader.h"
#include "config/marokconfig.h"
#include "config/marokconfigkeys.h"
#include "config/rendererchoice.h"
#include "creatures/creature.h"
#include "cyclopedia/itempricestorage.h"
#include "game/gameactionrouter.h"
#include "game/gameservergamesession.h"
#include "game/gamesessionmetainfo.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesession.h"
#include "game/spellinfostorage.h"
#include "game/tutorialsessiondumpgamesession.h"
#include "gamewindow/blessingsdialogcontroller.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/crashreportdialogcontroller.h"
#include "gamewindow/dialogstackcontroller.h"
#include "gamewindow/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/premiumpanelcontroller.h"
#include "gamewindow/storeandresourcebalancehelpercontroller.h"
#include "gamewindow/targetselectioncontroller.h"
#include "gamewindow/textcopycontroller.h"
#include "input/clipboardgameactionhandler.h"
#include "input/eventfiltermanager.h"
#include "input/gameactions.h"
#include "input/keyboardinputtogameactionconverter.h"
#include "input/keyboardshortcuthandler.h"
#include "input/keyboardstatusstorage.h"
#include "input/keyeventhandler.h"
#include "input/mouseinputmapper.h"
#include "input/openwebsitegameactionhandler.h"
#include "input/playermovementinputinterpreter.h"
#include "input/playermovementintent.h"
#include "input/recordkeyboardshortcuthandler.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkergameactionhandler.h"
#include "minimap/minimaptilestorage.h"
#include "news/newsdiskioasync.h"
#include "news/newsstorage.h"
#include "qmlcomponents/soundhelperservice.h"
#include "sessiondump/sessiondumpcatalog.h"
#include "shared/clipboard/clipboardhelper.h"
#include "shared/clock/clockinstance.h"
#include "shared/clock/clockservice.h"
#include "shared/clock/ringbufferstopwatch.h"
#include "shared/crash/crashhandler.h"
#include "shared/crash/pendingcrashreport.h"
#include "shared/displayvalues.h"
#include "shared/files/readonlymemoryblob.h"
#include "shared/network/downloadpool.h"
#include "shared/network/jsondocumenthttppostsender.h"
#include "shared/product/marokclipboardhelper.h"
#include "shared/product/marokurltools.h"
#include "shared/survey/slidingfpscounter.h"
#include "sound/soundcontroller.h"
#include "worldmap/nextframetimestamppredictor.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QUrl>
#include <QtDebug>

#include <exception>
#include <limits>
#include <stdexcept>

namespace marok::client {

namespace {

constexpr int NORMAL_START_MODE = 0;
constexpr int NETWORK_TICK_INTERVAL_MSEC = 50;
constexpr std::size_t RENDER_DURATION_SAMPLES = 10;
constexpr qint64 FPS_WINDOW_MSEC = 1000;
// Per-frame work goes on this often when nothing renders.
constexpr int FRAME_WATCHDOG_WITH_SESSION_MSEC = 500;
constexpr int FRAME_WATCHDOG_WITHOUT_SESSION_MSEC = 100;
constexpr qint64 NANOSECONDS_PER_MICROSECOND = 1000;
// The sound of the game window's start screen.
constexpr quint32 START_SCREEN_SOUND = 1;
const QColor CORRUPT_ASSET_STATUS_COLOUR(248, 96, 96, 255);
const QString UI_CACHING_ENABLED_PROPERTY = QStringLiteral("UICachingEnabled");
const QString WINDOW_TITLE_PROPERTY = QStringLiteral("windowTitle");
const char* const WINDOW_TITLE_EXTENSION_PROPERTY = "windowTitleExtension";
const QString CHARACTER_REPORT_FIELD = QStringLiteral("Character");
const QString SERVER_REPORT_FIELD = QStringLiteral("Server");
// The report fields that name the character and its world; all go when no character plays.
const QStringList CHARACTER_REPORT_FIELDS = {CHARACTER_REPORT_FIELD, SERVER_REPORT_FIELD, QStringLiteral("Position"),
                                             QStringLiteral("UnprotectedWorldAddress"),
                                             QStringLiteral("ProtectedWorldAddress")};

template <typename T>
TGameActionWiringRow publisherRow(const char* name, T* pObject)
{
    return {name, [pObject](game::TGameActionRouter& router) { router.connectGameActionPublisher(pObject); }};
}

template <typename T>
TGameActionWiringRow handlerRow(const char* name, T* pObject)
{
    return {name, [pObject](game::TGameActionRouter& router) { router.connectGameActionHandler(pObject); }};
}

}  // namespace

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
    m_uiStartTimer.setInterval(0);
    connect(&m_uiStartTimer, &QTimer::timeout, this, &TGameClient::createControllers);
    if (!m_pPlaceholderItem.isNull())
        m_pPlaceholderItem->setProperty(WINDOW_TITLE_PROPERTY.toUtf8().constData(),
                                        qtTrId("startscreen_client_title_regular"));

    // Connected once here rather than at every start of the tick, so that a second start of the
    // user interface does not tick twice.
    m_networkTickTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_networkTickTimer, &QTimer::timeout, this, [this] {
        // Held for the tick: what the tick reports may end the session as the primary one.
        const auto pSession = m_pPrimaryGameSession;
        if (!pSession)
            return;
        try {
            pSession->processNetwork();
        } catch (const std::exception& error) {
            qCritical() << "The network tick failed:" << error.what();
        }
    });

    if (const auto pOptions = getClientOptions())
        connect(pOptions.get(), &config::TClientOptions::failedToSaveClientOptions, this,
                &TGameClient::showErrorAsPopupAndCriticalLog);
}

TGameClient::~TGameClient()
{
    gamewindow::contextMenuControllerInstance.reset();
    if (gamewindow::dialogStackControllerInstance == m_pDialogStackController)
        gamewindow::dialogStackControllerInstance.reset();
    if (m_pClock && ::shared::clockServiceInstance == m_pClock)
        ::shared::clockServiceInstance.reset();
}

void TGameClient::setAuthenticationUserInterface(TAuthenticationUserInterface userInterface)
{
    m_authenticationUserInterface = std::move(userInterface);
}

void TGameClient::setLauncherStarter(TLauncherStarter starter)
{
    m_startLauncher = std::move(starter);
}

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
    if (QFileInfo::exists(baseDirectory().absoluteFilePath(marok::shared::FORCE_PATCH_MARKER_FILE_NAME))) {
        qInfo() << "Found the patch marker" << marok::shared::FORCE_PATCH_MARKER_FILE_NAME
                << "; the launcher patches the client before it loads";
        if (runPatchPath())
            emitClientReadyToClose();
        return;
    }
    const auto pAssetManager = getAssetManager();
    // The manager logs the reason at critical level; the user sees it in the error popup.
    connect(pAssetManager.get(), &assets::TAssetManager::error, this, &TGameClient::showErrorAsPopupAndCriticalLog);
    m_assetDataConnection = connect(pAssetManager.get(), &assets::TAssetManager::assetDataAccessible, this,
                                    &TGameClient::onAssetFinishedLoading);
    pAssetManager->start();
}

void TGameClient::initialize()
{
    TGameClientBase::initialize();

    m_pMinimapMarkerGameActionHandler = std::make_shared<minimap::TMinimapMarkerGameActionHandler>(
        getMinimapMarkerStorage());
    getMinimapTileDiskIO()->start();

    m_pNewsStorage = std::make_shared<news::TNewsStorage>(m_pClock);
    m_pNewsDiskIO = std::make_shared<news::TNewsDiskIOAsync>(getMarokFileSystemHelper());
    connect(m_pNewsStorage.get(), &news::TNewsStorage::startSavingNewsDataToDisk, m_pNewsDiskIO.get(),
            &news::TNewsDiskIOAsync::saveNewsDataToDisk);
    connect(m_pNewsDiskIO.get(), &news::TNewsDiskIOAsync::loadingNewsDataSucceeded, m_pNewsStorage.get(),
            &news::TNewsStorage::loadNewsData);
    m_pNewsDiskIO->start();
    m_pNewsDiskIO->requestLoadingNewsData();

    m_frameLimiterTimer.setSingleShot(true);
    m_frameLimiterTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameLimiterTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    m_frameWatchdogTimer.setSingleShot(true);
    connect(&m_frameWatchdogTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);

    // A lost session reports its end several ways; only the first counts, one turn later, so
    // that the session is not torn down inside its own signal.
    m_disconnectedWrapper.makeAsynchronous();
    m_disconnectedWrapper.setCompressSignals(true);
    connect(&m_disconnectedWrapper, &::shared::TQtConnectionWrapper::signal, this,
            &TGameClient::onGameSessionDisconnected);
    connect(&m_disconnectedWrapper, &::shared::TQtConnectionWrapper::signal, this,
            [this] { Q_EMIT currentGamesessionDisconnected(m_pPrimaryGameSession); });
    connect(&m_connectedWrapper, &::shared::TQtConnectionWrapper::signal, this, &TGameClient::onGameSessionConnected);
    connect(&m_loginSuccessfulWrapper, &::shared::TQtConnectionWrapper::signal, this,
            &TGameClient::onGameSessionLoginSuccessful);
    m_initialized = true;
}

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
    onControlOrLootSchemeOptionsChanged();

    applyCreatureMarkOptions();

    m_pChatModeManager = std::make_shared<chat::TChatModeManager>();
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pChatModeManager.get(),
            &chat::TChatModeManager::onCurrentGamesessionDisconnected);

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

    setDisplayValuesFromConfiguration();

    m_pDialogStackController = std::make_shared<gamewindow::TDialogStackController>(m_pEventFilterManager);
    gamewindow::dialogStackControllerInstance = m_pDialogStackController;
    ::shared::clockServiceInstance = m_pClock;
}

void TGameClient::applyCreatureMarkOptions()
{
    const auto pOptions = getClientOptions();
    if (!pOptions)
        return;
    const auto readFrameFlags = [pOptions = pOptions.get()] {
        marok::shared::displayValues.showCreatureFrames = pOptions->getBoolOption(
            config::EClientOption::CombatShowFrames);
        marok::shared::displayValues.showPvpFrames = pOptions->getBoolOption(
            config::EClientOption::CombatShowPvpFrames);
        marok::shared::displayValues.showTargetFrame = pOptions->getBoolOption(
            config::EClientOption::GameWindowShowTargetFrame);
    };
    readFrameFlags();
    marok::shared::displayValues.noMouseHighlight = !pOptions->getBoolOption(
        config::EClientOption::MouseHighlightTarget);
    connect(pOptions.get(), &config::TClientOptions::creatureMarksOptionsChanged, this, readFrameFlags);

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

void TGameClient::onAssetFinishedLoading(marok::assets::TAsset Asset,
                                         std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    Q_UNUSED(pData)
    if (Asset.m_Type != assets::AssetTypeAppearances || m_userInterfaceStartScheduled)
        return;
    m_userInterfaceStartScheduled = true;
    disconnect(m_assetDataConnection);
    QTimer::singleShot(0, this, &TGameClient::startUserInterface);
}

void TGameClient::startUserInterface()
{
    try {
        m_networkTickTimer.start(NETWORK_TICK_INTERVAL_MSEC);
        if (m_startMode != NORMAL_START_MODE)
            throw std::logic_error("can't happen");
        m_uiStartTimer.start();
    } catch (const std::exception& error) {
        qCritical() << "Starting the user interface failed:" << error.what();
    }
}

void TGameClient::createControllers()
{
    // A timer slot: nothing that the controllers' constructors throw may leave it.
    try {
        createControllersInOrder();
    } catch (const std::exception& error) {
        qCritical() << "Creating the user interface failed:" << error.what();
    }
}

void TGameClient::createControllersInOrder()
{
    const auto pConfiguration = getConfiguration();
    const QUrl loginWebService = pConfiguration ? pConfiguration->getUrl(QStringLiteral("loginWebService"), QUrl())
                                                : QUrl();
    ::shared::TCrashHandler::instance().setReportField(QStringLiteral("LoginHost"),
                                                       loginWebService.host(QUrl::FullyDecoded));

    // Until the game window exists, the client window is the main window.
    QQuickWindow* pWindow = m_pPlaceholderItem.isNull() ? nullptr : m_pPlaceholderItem->window();
    setMainWindow(pWindow);

    connectFrameSignals(pWindow);

    QQuickItem* pContentItem = pWindow != nullptr ? pWindow->contentItem() : nullptr;
    gamewindow::contextMenuControllerInstance = std::shared_ptr<gamewindow::TContextMenuController>(
        new gamewindow::TContextMenuController(getQmlEngine(), pContentItem, m_pEventFilterManager));

    createAuthenticationProcessController();
    createMessageDialogs();
    createGameWindowControllers();
    // The game window will own it; until it exists the client makes it and links it to its router.
    m_pTargetSelectionController = std::make_unique<gamewindow::TTargetSelectionController>(getQmlEngine(),
                                                                                            pContentItem);
    getGameActionRouter()->connectGameActionPublisher(m_pTargetSelectionController.get());
    getGameActionRouter()->connectGameActionHandler(m_pTargetSelectionController.get());

    m_pGameSessionDisconnectReactionController = std::make_shared<gamewindow::TGameSessionDisconnectReactionController>(
        m_pAuthenticationProcessController, m_pGameWindowController, getQmlEngine(), m_pPlaceholderItem.data());
    connect(m_pGameSessionDisconnectReactionController.get(),
            &gamewindow::TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed, this,
            &TGameClient::connectClientToGameserverWithExistingCredentials, Qt::QueuedConnection);
    connect(m_pGameSessionDisconnectReactionController.get(),
            &gamewindow::TGameSessionDisconnectReactionController::quitAndPatchClient, this,
            &TGameClient::onTryToPatchClient);

    // The dialog placeholder is the client window's until the game window exists.
    m_pClientOptionsModeSwitchHandler = std::make_unique<TClientOptionsModeSwitchHandler>(getClientOptions(),
                                                                                          m_pPlaceholderItem.data());
    m_pClientOptionsModeSwitchHandler->getSwitcher().connectToGameSession(m_pPrimaryGameSession);

    wireGameActions();
    offerPreviousCrashReport();
    m_userInterfaceCreated = true;

    if (!m_PendingStartupMessage.isEmpty()) {
        // The login must not go on behind the message.
        if (m_pAuthenticationProcessController)
            Q_EMIT m_pAuthenticationProcessController->abort();
        Q_EMIT showErrorAsPopupAndCriticalLog(m_PendingStartupMessage);
    }

    publishSoundTrigger();
    m_pGameWindowController->showStartScreen();
    qInfo().noquote() << "The appearances are loaded: the user interface is started";
    Q_EMIT userInterfaceStarted();
}

void TGameClient::createAuthenticationProcessController()
{
    const auto& userInterface = m_authenticationUserInterface;
    if (!userInterface.pCharacterSelection || !userInterface.pDialogs) {
        qInfo() << "No login user interface yet: the client stays at its start screen";
        return;
    }
    const auto pConfiguration = getConfiguration();
    const QUrl loginWebService = pConfiguration ? pConfiguration->getUrl(QStringLiteral("loginWebService"), QUrl())
                                                : QUrl();
    m_pLoginRequestUploader = std::make_unique<authentication::TLoginRequestUploader>(
        loginWebService, std::make_shared<authentication::TAuthenticationJsonDocumentHelper>(),
        std::make_unique<::shared::TJsonDocumentHttpPostSender>(), m_pClock, getClientOptions().get());
    m_pAssetLoadingState = createAssetLoadingState();
    m_pAuthenticationProcessController = std::make_shared<authentication::TAuthenticationProcessController>(
        *getClientOptions(), *m_pPremiumTimeStorage, *m_pNewsStorage, *userInterface.pCharacterSelection,
        *m_pLoginRequestUploader, *m_pAssetLoadingState, *userInterface.pDialogs, m_pClock);
    connect(m_pAuthenticationProcessController.get(),
            &authentication::TAuthenticationProcessController::requestCharacterGameserverLogin, this,
            &TGameClient::connectClientToGameserverWithExistingCredentials);
    connect(m_pAuthenticationProcessController.get(),
            &authentication::TAuthenticationProcessController::fpsTrackingActiveChanged, this,
            &TGameClient::onFpsTrackingActiveChanged);
    connect(m_pAuthenticationProcessController.get(),
            &authentication::TAuthenticationProcessController::optionsTrackingActiveChanged, this,
            &TGameClient::onOptionsTrackingActiveChanged);
}

std::unique_ptr<authentication::IAssetLoadingState> TGameClient::createAssetLoadingState() const
{
    return std::make_unique<TAssetLoadingState>(getAssetManager());
}

void TGameClient::connectFrameSignals(QQuickWindow* pWindow)
{
    if (pWindow != nullptr) {
        connect(pWindow, &QQuickWindow::afterAnimating, this, &TGameClient::onBeforeRenderFrameMainThread,
                Qt::DirectConnection);
        connect(pWindow, &QQuickWindow::frameSwapped, this, &TGameClient::onRenderThreadFrameSwapped,
                Qt::DirectConnection);
    }
    // A window that renders nothing never animates: the watchdog starts the frames regardless.
    restartFrameWatchdog();
}

void TGameClient::createMessageDialogs()
{
    // Until the game window exists, its dialog placeholder is the client window's placeholder.
    QQuickItem* pDialogPlaceholder = m_pPlaceholderItem.data();
    const auto makeDialog = [this, pDialogPlaceholder] {
        return std::unique_ptr<gamewindow::TMessageDialogController>(
            new gamewindow::TMessageDialogController(getQmlEngine(), pDialogPlaceholder, nullptr));
    };
    m_pConnectingDialog = makeDialog();
    connect(m_pConnectingDialog.get(), &gamewindow::TMessageDialogController::discardClicked, this,
            &TGameClient::onAbortConnectClientToGameserver);
    m_pQuitDialog = makeDialog();
    connect(m_pQuitDialog.get(), &gamewindow::TMessageDialogController::buttonClicked, this,
            &TGameClient::onConfirmOrCancelExitGame);
    m_pLoginAdviceDialog = makeDialog();
    m_pLoginAdviceDialog->closeOnButtonClick = true;
    m_pConfigurationInvalidDialog = makeDialog();
    m_pConfigurationInvalidDialog->closeOnButtonClick = true;
}

void TGameClient::createGameWindowControllers()
{
    const auto pConfiguration = getConfiguration();
    const QUrl clientWebService = pConfiguration ? pConfiguration->getClientWebServiceUrl() : QUrl();
    m_pGameWindowController = std::make_shared<gamewindow::TGameWindowController>(clientWebService,
                                                                                  getMarokFileSystemHelper(), m_pClock);
    m_pBlessingsDialogController = std::make_unique<gamewindow::TBlessingsDialogController>(m_pPremiumTimeStorage);
    m_pPremiumPanelController = std::make_unique<gamewindow::TPremiumPanelController>(m_pPremiumTimeStorage);
}

void TGameClient::offerPreviousCrashReport()
{
    // A damaged crash-dump directory must not keep the client from starting.
    try {
        m_pPendingCrashReport = marok::shared::TPendingCrashReport::findOldest(getMarokFileSystemHelper());
    } catch (const std::exception& error) {
        qCritical() << "The crash report of the previous run could not be read:" << error.what();
        m_pPendingCrashReport.reset();
    }
    if (!m_pPendingCrashReport)
        return;
    m_pCrashReportDialogController = std::make_unique<gamewindow::TCrashReportDialogController>(
        getQmlEngine(), m_pPlaceholderItem.data());
    m_pCrashReportDialogController->setCrashReportData(m_pPendingCrashReport->reportData());
    connect(m_pCrashReportDialogController.get(), &gamewindow::TCrashReportDialogController::requestSendCrashReport,
            this, &TGameClient::onSendCrashReportRequested);
    m_pCrashReportDialogController->showDialog();
}

void TGameClient::onSendCrashReportRequested(bool SendFullReport)
{
    if (!m_pPendingCrashReport)
        return;
    const auto pConfiguration = getConfiguration();
    const QUrl receiver = pConfiguration ? pConfiguration->getUrl(config::CRASH_REPORT_URL_KEY, QUrl()) : QUrl();
    // The files stay until the receiver accepted the report, so that a failed post is offered
    // again at the next start; the sender refuses addresses that are not https.
    // The dialog keeps the player's comment in its data.
    const QString comment = m_pCrashReportDialogController
        ? m_pCrashReportDialogController->getCrashReportData().value(QStringLiteral("Comment"))
        : QString();
    if (!m_pPendingCrashReport->send(receiver, comment, SendFullReport))
        qWarning() << "The crash report of the previous run was not sent";
}

std::vector<TGameActionWiringRow> TGameClient::gameActionPublisherRows()
{
    std::vector<TGameActionWiringRow> rows;
    const auto add = [&rows](const char* name, auto* pObject) {
        if (pObject != nullptr)
            rows.push_back(publisherRow(name, pObject));
    };
    add("TKeyboardShortcutHandler", m_pKeyboardShortcutHandler.get());
    add("TAuthenticationProcessController", m_pAuthenticationProcessController.get());
    add("TClipboardGameActionHandler", m_pClipboardGameActionHandler.get());
    add("TContextMenuController", gamewindow::contextMenuControllerInstance.get());
    add("TTextCopyController", gamewindow::textCopyControllerInstance.get());
    add("TGameSessionDisconnectReactionController", m_pGameSessionDisconnectReactionController.get());
    add("TSoundHelperService", qmlcomponents::TSoundHelperService::instance().get());
    add("TGameClient", this);
    return rows;
}

std::vector<TGameActionWiringRow> TGameClient::gameActionHandlerRows()
{
    std::vector<TGameActionWiringRow> rows;
    const auto add = [&rows](const char* name, auto* pObject) {
        if (pObject != nullptr)
            rows.push_back(handlerRow(name, pObject));
    };
    add("TGameClient", this);
    add("TKeyboardShortcutHandler", m_pKeyboardShortcutHandler.get());
    add("TMinimapMarkerGameActionHandler", m_pMinimapMarkerGameActionHandler.get());
    add("TOpenWebsiteGameActionHandler", m_pOpenWebsiteGameActionHandler.get());
    add("TClipboardGameActionHandler", m_pClipboardGameActionHandler.get());
    add("TGameSessionDisconnectReactionController", m_pGameSessionDisconnectReactionController.get());
    add("TAuthenticationProcessController", m_pAuthenticationProcessController.get());
    add("TContextMenuController", gamewindow::contextMenuControllerInstance.get());
    add("TChatModeManager", m_pChatModeManager.get());
    add("TClientOptionsModeSwitcher", m_pClientOptionsModeSwitchHandler.get());
    return rows;
}

void TGameClient::wireGameActions()
{
    const auto pRouter = getGameActionRouter();
    for (const auto& row : gameActionPublisherRows())
        row.connect(*pRouter);
    for (const auto& row : gameActionHandlerRows())
        row.connect(*pRouter);
}

void TGameClient::publishSoundTrigger()
{
    input::TSoundTrigger sound;
    sound.soundId = START_SCREEN_SOUND;
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSoundTrigger>(sound));
}

bool TGameClient::assetsAreComplete() const
{
    return getAssetManager()->getState() == assets::COMPLETE;
}

void TGameClient::onAssetsComplete()
{
    TGameClientBase::onAssetsComplete();
    if (assetsAreComplete()) {
        publishSoundTrigger();
        return;
    }
    getAssetManager()->terminateLoader();
    closeClient();
}

void TGameClient::onAssetsError()
{
    onPatchClient();
}

void TGameClient::onPatchClient()
{
    if (runPatchPath())
        emitClientReadyToClose();
}

void TGameClient::onTryToPatchClient()
{
    flushBeforeClose();
    onPatchClient();
}

void TGameClient::onOpenLauncherRequested()
{
    flushBeforeClose();
    if (startLauncher(marok::shared::SHOW_UI, QString()))
        emitClientReadyToClose();
    else
        showLauncherStartFailed();
}

bool TGameClient::runPatchPath()
{
    if (m_packageIsUpToDate) {
        getAssetManager()->terminateLoader();
        marok::shared::createForcePatchMarkerIn(baseDirectory());
        const QString text = qtTrId("launcher_start_pointless_due_to_files_uptodate");
        // Once the user interface exists the text is shown at once; before, it waits for it.
        if (m_userInterfaceCreated) {
            Q_EMIT showErrorAsPopupAndCriticalLog(text);
        } else {
            m_PendingStartupMessage = text;
            startUserInterface();
        }
        return false;
    }
    const QString launcherArgument = QDir::toNativeSeparators(
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(marok::shared::LAUNCHER_EXECUTABLE_FILE_NAME));
    const bool started = startLauncher(marok::shared::PATCH, launcherArgument);
    if (!started)
        showLauncherStartFailed();
    return started;
}

bool TGameClient::startLauncher(marok::shared::ELauncherMode mode, const QString& argument) const
{
    return m_startLauncher && m_startLauncher(mode, argument);
}

void TGameClient::showLauncherStartFailed()
{
    Q_EMIT showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
}

void TGameClient::onSpritesheetUncompressFailed(marok::sprites::TSpritesheetID SpritesheetID)
{
    qCritical() << "Spritesheet" << SpritesheetID << "could not be decompressed: the asset files are corrupt";
    const QString text = qtTrId("asset_file_corrupted_please_restart");
    const auto pRouter = getGameActionRouter();
    pRouter->handleGameAction(std::make_shared<input::TGameActionSetStatusLine>(text, CORRUPT_ASSET_STATUS_COLOUR));
    pRouter->handleGameAction(std::make_shared<input::TGameActionAddTextMessage>(text));
    marok::shared::createForcePatchMarkerIn(baseDirectory());
    Q_EMIT showErrorAsPopupAndCriticalLog(text);
}

void TGameClient::onRequestLoginWithCredentials(QString EMailAddress, QString Password)
{
    if (!m_pAuthenticationProcessController) {
        qWarning() << "A login was asked for before the login exists";
        return;
    }
    m_pAuthenticationProcessController->loginWithCredentials(EMailAddress, Password);
}

void TGameClient::onExitClientRequested()
{
    if (!m_pPrimaryGameSession || !m_pQuitDialog) {
        closeClient();
        return;
    }
    using gamewindow::EMessageDialogButtonIdentifier;
    using gamewindow::TMessageDialogButton;
    const TMessageDialogButton cancelButton(EMessageDialogButtonIdentifier::CANCEL, QStringLiteral("cancel"),
                                            TMessageDialogButton::ESCAPE);
    // The tutorial has no character to log out: it offers only leaving and staying.
    const bool tutorial = dynamic_cast<game::TTutorialSessiondumpGameSession*>(m_pPrimaryGameSession.get()) != nullptr;
    const QList<TMessageDialogButton> buttons = tutorial
        ? QList<TMessageDialogButton>{TMessageDialogButton(EMessageDialogButtonIdentifier::OK,
                                                           QStringLiteral("quit_game_exit_button"),
                                                           TMessageDialogButton::NO_KEYS),
                                      cancelButton}
        : QList<TMessageDialogButton>{
            TMessageDialogButton(EMessageDialogButtonIdentifier::OK, QStringLiteral("quit_game_exit_button"),
                                 QKeySequence(Qt::Key_E)),
            TMessageDialogButton(EMessageDialogButtonIdentifier::USER_DEFINED,
                                 QStringLiteral("quit_game_logout_button"), TMessageDialogButton::RETURN_OR_ENTER),
            cancelButton};
    // A slot of the window's close: a dialog that cannot be shown leaves the client open.
    try {
        m_pQuitDialog->showMessage(
            qtTrId("warning"), tutorial ? qtTrId("quit_game_end_tutorial_warning") : qtTrId("quit_game_logout_warning"),
            buttons);
    } catch (const std::exception& error) {
        qCritical() << "The quit dialog could not be shown:" << error.what();
    }
}

void TGameClient::onConfirmOrCancelExitGame(marok::gamewindow::EMessageDialogButtonIdentifier Identifier)
{
    if (m_pQuitDialog)
        m_pQuitDialog->closeDialog();
    switch (Identifier) {
    case gamewindow::EMessageDialogButtonIdentifier::OK:
        closeClient();
        break;
    case gamewindow::EMessageDialogButtonIdentifier::USER_DEFINED:
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionQuitGame>(true));
        break;
    default:
        break;
    }
}

void TGameClient::closeClient()
{
    flushBeforeClose();
    setPrimaryGameSession(nullptr);
    emitClientReadyToClose();
}

void TGameClient::emitClientReadyToClose()
{
    // The application quits on the first; a second would only repeat its close.
    if (m_readyToCloseEmitted)
        return;
    m_readyToCloseEmitted = true;
    Q_EMIT clientReadyToClose();
}

void TGameClient::flushBeforeClose()
{
    if (!m_initialized)
        return;
    getMinimapTileStorage()->saveAllTilesToDisk();
    m_pNewsStorage->startSavingNewsData();
    getMinimapTileDiskIO()->finishPendingWork();
    m_pNewsDiskIO->finishPendingWork();
}

void TGameClient::setPrimaryGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    detachPrimaryGameSession();
    m_pPrimaryGameSession = std::move(pGameSession);
    // A recorded session animates on its own clock.
    if (m_pNextFrameTimestampPredictor)
        m_pNextFrameTimestampPredictor->setGameSession(m_pPrimaryGameSession);
    if (m_pWhiteBlacklist)
        m_pWhiteBlacklist->setGameSession(m_pPrimaryGameSession);
    if (m_pGameSessionDisconnectReactionController)
        m_pGameSessionDisconnectReactionController->connectToGameSession(m_pPrimaryGameSession);
    if (m_pBlessingsDialogController)
        m_pBlessingsDialogController->connectToGameSession(m_pPrimaryGameSession);
    if (m_pPremiumPanelController)
        m_pPremiumPanelController->connectToGameSession(m_pPrimaryGameSession);
    if (m_pClientOptionsModeSwitchHandler)
        m_pClientOptionsModeSwitchHandler->getSwitcher().connectToGameSession(m_pPrimaryGameSession);
    // The user-interface helpers exist once initialize has run.
    if (m_initialized)
        getStoreAndResourceBalanceHelperController()->connectToGameSession(m_pPrimaryGameSession);
    if (const auto pSoundController = getSoundController())
        pSoundController->setGameSession(m_pPrimaryGameSession);
    if (!m_pPrimaryGameSession)
        return;

    game::IGameSession* pSession = m_pPrimaryGameSession.get();
    const auto pSessionRouter = pSession->getGameActionRouter();
    const auto pClientRouter = getGameActionRouter();
    if (pSessionRouter && pClientRouter)
        game::linkGameActionRouters(*pClientRouter->getInternalRouter(), *pSessionRouter->getInternalRouter());
    connect(pSession, &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
            &TGameClient::onPlayerCreatureAddedToCreatureStorage);
    // A new session's end counts again, once.
    m_disconnectedWrapper.resetSignalCount();
    connectSessionSignalToWrapper(*pSession, &game::IGameSession::connected, m_connectedWrapper);
    connectSessionSignalToWrapper(*pSession, &game::IGameSession::gameLoginSuccessful, m_loginSuccessfulWrapper);
    connectSessionSignalToWrapper(*pSession, &game::IGameSession::disconnected, m_disconnectedWrapper);
    m_disconnectedWrapper.connectSource(pSession, &game::IGameSession::connectionError);

    pSession->setMinimapStorages(getMinimapTileStorage(), getMinimapMarkerStorage(),
                                 getCyclopediaMapStaticDataStorage());
    pSession->setWhiteBlacklist(m_pWhiteBlacklist);
    pSession->setPremiumTimeStorage(m_pPremiumTimeStorage);
}

void TGameClient::detachPrimaryGameSession()
{
    const auto pOldSession = m_pPrimaryGameSession;
    if (!pOldSession)
        return;
    // Router links first, then every signal of the session to the client and to the
    // wrappers; only then is the session stopped and its client-wide services taken back.
    const auto pSessionRouter = pOldSession->getGameActionRouter();
    const auto pClientRouter = getGameActionRouter();
    if (pSessionRouter && pClientRouter)
        game::unlinkGameActionRouters(*pClientRouter->getInternalRouter(), *pSessionRouter->getInternalRouter());
    disconnect(pOldSession.get(), nullptr, this, nullptr);
    m_disconnectedWrapper.disconnectSources();
    m_connectedWrapper.disconnectSources();
    m_loginSuccessfulWrapper.disconnectSources();
    m_pPrimaryGameSession.reset();
    try {
        pOldSession->stop();
        pOldSession->setMinimapStorages(nullptr, nullptr, nullptr);
        pOldSession->setWhiteBlacklist(nullptr);
        pOldSession->setPremiumTimeStorage(nullptr);
    } catch (const std::exception& error) {
        qCritical() << "Ending the game session failed:" << error.what();
    }
}

void TGameClient::connectSessionSignalToWrapper(const game::IGameSession& session,
                                                void (game::IGameSession::*pSignal)(),
                                                ::shared::TQtConnectionWrapper& wrapper)
{
    wrapper.connectSource(&session, pSignal);
}

void TGameClient::checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay)
{
    QTimer::singleShot(int(qBound<qint64>(0, Delay, std::numeric_limits<int>::max())), this,
                       &TGameClient::onKeyboardStatusStorageChanged);
}

void TGameClient::onKeyboardStatusStorageChanged()
{
    if (!m_pKeyboardInputToGameActionConverter)
        return;
    std::shared_ptr<input::TPlayerMovementIntent> pIntent;
    // Reached from inside the key filters and from a timer: nothing may unwind into the event loop.
    try {
        pIntent = m_pKeyboardInputToGameActionConverter->takeChangedIntent();
    } catch (const std::exception& error) {
        qCritical() << "Reading the movement keys failed:" << error.what();
        return;
    }
    if (pIntent)
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionPlayerMovementIntent>(std::move(pIntent)));
}

void TGameClient::onBeforeRenderFrameMainThread()
{
    // Reached from timers and the window: nothing a frame's work throws may leave it.
    try {
        runFrame();
    } catch (const std::exception& error) {
        qCritical() << "A frame's work failed:" << error.what();
    }
}

void TGameClient::runFrame()
{
    if (!m_initialized)
        return;
    restartFrameWatchdog();
    if (!applyFrameLimit())
        return;

    const qint64 expectedRenderDuration = averageRenderDurationMicroseconds();
    {
        QMutexLocker locker(&m_renderMutex);
        m_pRenderDurationStopWatch->start();
        m_pSlidingFPSCounter->update();
        m_pFpsTracking->countFrame(m_pSlidingFPSCounter->lastFrameDuration());
    }

    m_pNextFrameTimestampPredictor->setTimestampOffset(expectedRenderDuration);
    const ::shared::TMilliseconds timestamp = m_pNextFrameTimestampPredictor->predictNextFrameTimestamp();
    onUpdateWithTimestamp(timestamp);

    // Held for the frame: what the session's frame does may end it as the primary one.
    const auto pSession = m_pPrimaryGameSession;
    if (!pSession)
        return;
    pSession->onPrepareNextFrameToRender(timestamp);
    pSession->wakeUpPlayerMovementIntentHandler();
    pSession->wakeUpPlayerMovementIntentHandler();
}

void TGameClient::restartFrameWatchdog()
{
    m_frameWatchdogTimer.start(m_pPrimaryGameSession ? FRAME_WATCHDOG_WITH_SESSION_MSEC
                                                     : FRAME_WATCHDOG_WITHOUT_SESSION_MSEC);
}

int TGameClient::currentFrameRateLimit() const
{
    const auto pOptions = getClientOptions();
    if (!pOptions)
        return 0;
    // Options that do not hold the values mean no limit.
    try {
        if (!pOptions->getBoolOption(config::EClientOption::FrameRateLimitEnabled))
            return 0;
        return pOptions->getIntOption(config::EClientOption::FrameRateLimit);
    } catch (const std::out_of_range&) {
        return 0;
    }
}

bool TGameClient::applyFrameLimit()
{
    const int limit = currentFrameRateLimit();
    if (limit < 1)
        return true;
    const TFrameLimiterDecision decision = m_frameLimiter.decide(m_pClock->currentTimestampMicroseconds(), limit);
    switch (decision.kind) {
    case TFrameLimiterDecision::WAIT:
        m_frameLimiterTimer.start(decision.milliseconds);
        return false;
    case TFrameLimiterDecision::SLEEP_THEN_RUN:
        m_frameSleeper(decision.microseconds);
        break;
    case TFrameLimiterDecision::RUN:
        break;
    }
    m_frameLimiter.admit(m_pClock->currentTimestampMicroseconds());
    return true;
}

qint64 TGameClient::averageRenderDurationMicroseconds()
{
    if (!m_pRenderDurationStopWatch)
        return 0;
    QMutexLocker locker(&m_renderMutex);
    return m_pRenderDurationStopWatch->averageDurationNanoseconds() / NANOSECONDS_PER_MICROSECOND;
}

std::size_t TGameClient::renderDurationSampleCount()
{
    if (!m_pRenderDurationStopWatch)
        return 0;
    QMutexLocker locker(&m_renderMutex);
    return m_pRenderDurationStopWatch->sampleCount();
}

void TGameClient::onRenderThreadFrameSwapped()
{
    if (!m_pRenderDurationStopWatch)
        return;
    {
        QMutexLocker locker(&m_renderMutex);
        m_pRenderDurationStopWatch->stop();
    }
    // The session and its movement handler belong to the GUI thread; the render thread only
    // asks for the wake-up there.
    if (QThread::currentThread() == thread())
        wakeUpPlayerMovementIntentHandler();
    else
        QMetaObject::invokeMethod(this, &TGameClient::wakeUpPlayerMovementIntentHandler, Qt::QueuedConnection);
}

void TGameClient::wakeUpPlayerMovementIntentHandler()
{
    if (m_pPrimaryGameSession)
        m_pPrimaryGameSession->wakeUpPlayerMovementIntentHandler();
}

void TGameClient::onFpsTrackingActiveChanged(bool Active)
{
    if (!m_pFpsTracking)
        return;
    if (!Active) {
        m_pFpsTracking->deactivate();
        return;
    }
    TFpsTracking::TSettings settings;
    if (const auto pConfiguration = getConfiguration()) {
        settings.sampleRateMilliseconds = pConfiguration->getFpsHistorySampleRateMsec();
        settings.uploadRateSeconds = pConfiguration->getFpsHistoryUploadRateSec();
        settings.recipient = pConfiguration->getUrl(config::FPS_HISTORY_RECIPIENT_KEY, QUrl());
    }
    settings.renderer = static_cast<int>(config::activeRenderer());
    settings.readGraphicsSettings = [pOptions = getClientOptions()] {
        logging::TFrameSpikeGraphicsSettings graphics;
        graphics.renderer = config::rendererTypeText(config::activeRenderer());
        if (pOptions) {
            graphics.lightEffectsActive = pOptions->getBoolOption(config::EClientOption::LightEffectsEnabled);
            graphics.frameRateLimitActive = pOptions->getBoolOption(config::EClientOption::FrameRateLimitEnabled);
            graphics.frameRateLimit = pOptions->getIntOption(config::EClientOption::FrameRateLimit);
            graphics.vsyncActive = pOptions->getBoolOption(config::EClientOption::VSyncEnabled);
        }
        return graphics;
    };
    m_pFpsTracking->activate(settings);
}

void TGameClient::onOptionsTrackingActiveChanged(bool Active)
{
    if (!Active) {
        m_pClientOptionsUploader.reset();
        return;
    }
    if (m_pClientOptionsUploader)
        return;
    const auto pConfiguration = getConfiguration();
    const QUrl receiver = pConfiguration ? pConfiguration->getUrl(config::FPS_HISTORY_RECIPIENT_KEY, QUrl()) : QUrl();
    m_pClientOptionsUploader = std::make_shared<config::TClientOptionsUploader>(receiver);
}

void TGameClient::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::TGameActionSessiondumpStart::TYPE_ID)
        return;
    const auto pStart = std::dynamic_pointer_cast<input::TGameActionSessiondumpStart>(pGameAction);
    const auto pConfiguration = getConfiguration();
    if (!pStart || !pConfiguration)
        return;
    // A playback replaces whatever was queued.
    m_SessionQueue.clear();
    m_SessionQueue.push_back(makeSessiondumpGameSessionMetaInfo(*pConfiguration, *pStart));
    autoconnectNextGameSessionInQueue();
}

void TGameClient::connectClientToGameserverWithExistingCredentials()
{
    if (m_pPrimaryGameSession) {
        // The session ends first; its disconnect reconnects.
        if (m_pGameSessionDisconnectReactionController && !m_pGameSessionDisconnectReactionController->reconnect)
            Q_EMIT publishGameAction(std::make_shared<input::TGameActionQuitGame>(false));
        return;
    }
    if (!m_pConnectingDialog)
        return;
    // A slot, reached from the event loop too: a dialog that cannot be shown ends here.
    try {
        m_pConnectingDialog->showMessage(qtTrId("connecting_caption"), qtTrId("connecting_description"),
                                         gamewindow::createCancelButtons());
    } catch (const std::exception& error) {
        qCritical() << "The connecting dialog could not be shown:" << error.what();
        return;
    }
    QTimer::singleShot(0, this, &TGameClient::onConnectClientToGameserver);
}

void TGameClient::onConnectClientToGameserver()
{
    m_SessionQueue.clear();
    if (!m_pAuthenticationProcessController)
        return;
    const authentication::TAccountLoginData login = m_pAuthenticationProcessController->getAccountLoginData();
    m_selectedCharacters = m_pAuthenticationProcessController->getCharacterLoginQueue();
    if (m_selectedCharacters.size() == 1) {
        for (auto& pMetaInfo : buildGameserverSessionMetaInfos(login, m_selectedCharacters.first()))
            m_SessionQueue.push_back(std::move(pMetaInfo));
    }
    autoconnectNextGameSessionInQueue();
}

std::vector<std::shared_ptr<game::TGameSessionMetaInfo>> TGameClient::buildGameserverSessionMetaInfos(
    const authentication::TAccountLoginData& login, const authentication::TCharacterLoginData& character)
{
    const auto pConfiguration = getConfiguration();
    if (!pConfiguration)
        return {};
    const auto pContentCatalog = getAssetManager() ? getAssetManager()->getContentCatalog() : nullptr;
    auto pGameserverMetaInfo = makeGameserverGameSessionMetaInfo(*pConfiguration, login, character,
                                                                 pContentCatalog ? pContentCatalog->getVersion() : 0);
    if (m_pGameSessionDisconnectReactionController)
        m_pGameSessionDisconnectReactionController->returnToCharacterSelection = false;
    std::vector<std::shared_ptr<game::TGameSessionMetaInfo>> metaInfos;
    // The tutorial goes first; with an empty catalogue the game server is connected directly.
    if (character.tutorial) {
        sessiondump::TSessiondumpCatalog catalog;
        catalog.parseJson(getMarokFileSystemHelper()->readTutorialCatalog());
        if (auto pTutorialMetaInfo = makeTutorialGameSessionMetaInfo(*pConfiguration, catalog, login, character))
            metaInfos.push_back(std::move(pTutorialMetaInfo));
    }
    metaInfos.push_back(std::move(pGameserverMetaInfo));
    return metaInfos;
}

void TGameClient::autoconnectNextGameSessionInQueue()
{
    if (m_SessionQueue.empty())
        return;
    const std::shared_ptr<game::TGameSessionMetaInfo> pMetaInfo = m_SessionQueue.front();
    m_SessionQueue.pop_front();
    if (!pMetaInfo)
        return;
    // A slot: a session that cannot be made is logged and ends here.
    try {
        switch (pMetaInfo->getType()) {
        case game::TGameserverGameSessionMetaInfo::TYPE:
            startGameserverSession(pMetaInfo);
            break;
        case game::TSessiondumpGameSessionMetaInfo::TYPE:
        case game::TTutorialSessiondumpGameSessionMetaInfo::TYPE:
            startSessiondumpSession(pMetaInfo);
            break;
        default:
            qWarning() << "Sessions of type" << pMetaInfo->getType() << "cannot be played yet";
            break;
        }
    } catch (const std::exception& error) {
        qCritical() << "The game session could not be started:" << error.what();
        setPrimaryGameSession(nullptr);
    }
}

template <typename TSession>
std::shared_ptr<TSession> TGameClient::createGameSession()
{
    return std::make_shared<TSession>(
        getMarokFileSystemHelper(), getAppearancesManager(), getAppearanceInstanceFactory(), getClientOptions(),
        m_pMarokClipboardHelper, m_pMarokUrlTools, m_pClock, m_pItemPriceStorage, getSoundController(),
        m_pKeyboardShortcutHandler, getSpellInfoStorage(), getPassiveAbilityInfoStorage());
}

void TGameClient::startGameserverSession(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo)
{
    const auto& character =
        static_cast<const game::TGameserverGameSessionMetaInfo&>(*pMetaInfo).loginRequestData.characterLoginData;
    setPrimaryGameSession(nullptr);
    ::shared::TCrashHandler::instance().setReportField(CHARACTER_REPORT_FIELD, character.characterName);
    ::shared::TCrashHandler::instance().setReportField(SERVER_REPORT_FIELD, character.worldName);
    if (auto* pFrameDropsLogger = m_pFpsTracking ? m_pFpsTracking->getFrameDropsLogger() : nullptr)
        pFrameDropsLogger->setCharacterAndWorld(character.characterName, character.worldName);

    auto pSession = createGameSession<game::TGameserverGameSession>();
    pSession->initialize(pMetaInfo);
    setPrimaryGameSession(pSession);
    connect(pSession.get(), &game::IGameSession::startTargetSelection, this, &TGameClient::onStartTargetSelection);
    connect(pSession.get(), &game::IGameSession::showCharacterSelectionDialog, this,
            &TGameClient::onShowCharacterSelectionDialogRequested);
    connect(pSession.get(), &game::IGameSession::gameLoginAdviceMessage, this, &TGameClient::onGameSessionLoginAdvice);
    connect(pSession.get(), &game::IGameSession::gameLoginErrorMessage, this, &TGameClient::onGameSessionLoginError);
    pSession->connectToGameserver();
    pSession->start();
}

void TGameClient::startSessiondumpSession(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo)
{
    // Past the disconnect reaction's limit: a playback is never retried.
    if (m_pGameSessionDisconnectReactionController)
        m_pGameSessionDisconnectReactionController->reconnectionAttempts =
            gamewindow::TGameSessionDisconnectReactionController::MAXIMUM_RECONNECTION_ATTEMPTS + 1;
    const bool tutorial = pMetaInfo->getType() == game::TTutorialSessiondumpGameSessionMetaInfo::TYPE;
    std::shared_ptr<game::TSessiondumpGameSession> pSession = tutorial
        ? createGameSession<game::TTutorialSessiondumpGameSession>()
        : createGameSession<game::TSessiondumpGameSession>();
    pSession->initialize(pMetaInfo);
    // The playback replaces the primary session without clearing it first.
    setPrimaryGameSession(pSession);
    pSession->start();
}

void TGameClient::onAbortConnectClientToGameserver()
{
    if (m_pGameSessionDisconnectReactionController)
        m_pGameSessionDisconnectReactionController->reconnect = false;
    onGameSessionDisconnected();
    if (m_pConnectingDialog)
        m_pConnectingDialog->closeDialog();
    if (m_pAuthenticationProcessController)
        m_pAuthenticationProcessController->returnToCharacterSelection();
}

void TGameClient::onGameSessionConnected()
{
    if (m_pAuthenticationProcessController)
        m_pAuthenticationProcessController->stopAuthentication();
    uploadClientOptions();
}

void TGameClient::uploadClientOptions()
{
    const auto pOptions = getClientOptions();
    if (!m_pClientOptionsUploader || !pOptions)
        return;
    // The account identifier is the first text of the login data.
    const QString account = m_pAuthenticationProcessController
        ? m_pAuthenticationProcessController->getAccountLoginData().email
        : QString();
    m_pClientOptionsUploader->upload(account, pOptions->toCompressedBase64());
}

void TGameClient::onGameSessionLoginSuccessful()
{
    onUpdateWindowTitleExtension();
    updateCrashReportCharacterData();
}

void TGameClient::onGameSessionLoginAdvice(QString AdviceMessage)
{
    if (!m_pLoginAdviceDialog)
        return;
    try {
        m_pLoginAdviceDialog->showMessage(qtTrId("login_advice_dialog_caption"), AdviceMessage,
                                          gamewindow::createOkButtons());
    } catch (const std::exception& error) {
        qCritical() << "The login advice could not be shown:" << error.what();
    }
}

void TGameClient::onGameSessionLoginError(QString ErrorMessage)
{
    // The disconnect reaction reports the text; the client only ends the wait.
    Q_UNUSED(ErrorMessage)
    if (m_pConnectingDialog)
        m_pConnectingDialog->closeDialog();
}

void TGameClient::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    const auto pCreature = pPlayer.lock();
    if (!pCreature)
        return;
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionTryToSwitchHotkeySet>(pCreature->getName(), 0));
    // Queued: the creature moves inside the packet processing, the logger reads it per frame.
    // The logger is the context, so a logger released by the login stops hearing the creature.
    if (auto* pFrameDropsLogger = m_pFpsTracking ? m_pFpsTracking->getFrameDropsLogger() : nullptr) {
        qRegisterMetaType<worldmap::TWorldMapCoordinate>();
        const worldmap::TWorldMapCoordinate position = pCreature->getPosition();
        pFrameDropsLogger->setPlayerPosition(position.x, position.y, position.z);
        connect(
            pCreature.get(), &creatures::TCreature::positionWasUpdated, pFrameDropsLogger,
            [pFrameDropsLogger](const worldmap::TWorldMapCoordinate& newPosition) {
                pFrameDropsLogger->setPlayerPosition(newPosition.x, newPosition.y, newPosition.z);
            },
            Qt::QueuedConnection);
    }
    QTimer::singleShot(0, this, [this] {
        if (m_pConnectingDialog)
            m_pConnectingDialog->closeDialog();
    });
}

void TGameClient::onShowCharacterSelectionDialogRequested()
{
    if (!m_pAuthenticationProcessController)
        return;
    m_pAuthenticationProcessController->stopAuthentication();
    m_pAuthenticationProcessController->returnToCharacterSelection();
}

void TGameClient::onStartTargetSelection()
{
    if (!m_pTargetSelectionController) {
        qWarning() << "A target selection was asked for before the game window exists";
        return;
    }
    m_pTargetSelectionController->startTargetSelection();
}

void TGameClient::onGameSessionDisconnected()
{
    // The next character starts from the static spell values.
    getSpellInfoStorage()->clearSpellDataModifications();
    // The end of a session is handled with the sessions; without one there is nothing to end.
    if (!m_pPrimaryGameSession)
        return;
    if (m_pConnectingDialog)
        m_pConnectingDialog->closeDialog();
    if (m_pLoginAdviceDialog)
        m_pLoginAdviceDialog->closeDialog();
    if (const auto pSpellInfoStorage = getSpellInfoStorage())
        pSpellInfoStorage->clearSpellDataModifications();
    if (!m_SessionQueue.empty()) {
        autoconnectNextGameSessionInQueue();
        return;
    }
    setPrimaryGameSession(nullptr);
    onUpdateWindowTitleExtension();
    updateCrashReportCharacterData();
    // The flag is used up here, so that the new session's end does not reconnect by itself.
    if (m_pGameSessionDisconnectReactionController && m_pGameSessionDisconnectReactionController->reconnect) {
        m_pGameSessionDisconnectReactionController->reconnect = false;
        connectClientToGameserverWithExistingCredentials();
        return;
    }
    if (m_pGameWindowController)
        m_pGameWindowController->showStartScreen();
}

const authentication::TCharacterLoginData* TGameClient::selectedCharacter() const
{
    return m_selectedCharacters.isEmpty() ? nullptr : &m_selectedCharacters.first();
}

void TGameClient::onUpdateWindowTitleExtension()
{
    if (m_pPlaceholderItem.isNull())
        return;
    const authentication::TCharacterLoginData* pCharacter = selectedCharacter();
    const QString extension = m_pPrimaryGameSession && pCharacter ? pCharacter->characterName : QString();
    m_pPlaceholderItem->setProperty(WINDOW_TITLE_EXTENSION_PROPERTY, extension);
}

void TGameClient::updateCrashReportCharacterData()
{
    ::shared::TCrashHandler& crashHandler = ::shared::TCrashHandler::instance();
    const authentication::TCharacterLoginData* pCharacter = selectedCharacter();
    if (m_pPrimaryGameSession && pCharacter) {
        crashHandler.setReportField(CHARACTER_REPORT_FIELD, pCharacter->characterName);
        crashHandler.setReportField(SERVER_REPORT_FIELD, pCharacter->worldName);
        return;
    }
    for (const QString& field : CHARACTER_REPORT_FIELDS)
        crashHandler.removeReportField(field);
}

}  // namespace marok::client
