#include "client/gameapplication.h"

#include "client/applicationconstructionguard.h"
#include "client/clientwindowgeometry.h"
#include "client/commandline.h"
#include "client/errorpopuppresenter.h"
#include "client/exitinsideeventloop.h"
#include "client/gameclient.h"
#include "client/graphicsenvironment.h"
#include "client/preventcloseeventfilter.h"
#include "client/resourcefiles.h"
#include "client/runningclientmarker.h"
#include "client/startfailuremessage.h"
#include "client/terminationsignalwatcher.h"
#include "client/translatorholder.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "config/rendererchoice.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/window/gamewindowcontroller.h"
#include "shared/crash/crashhandler.h"
#include "shared/files/filesystemhelper.h"
#include "shared/files/temporaryfilesatend.h"
#include "shared/logging/logging.h"
#include "shared/network/downloadpool.h"
#include "shared/network/networkaccessmanagerwrapper.h"
#include "shared/product/clientversion.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalBlocker>
#include <QTimer>
#include <QtDebug>

#include <google/protobuf/stubs/common.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace marok::client {

namespace {

const QUrl CLIENT_WINDOW_URL(QStringLiteral("qrc:/qml/clientwindow.qml"));
const QString PLACEHOLDER_OBJECT_NAME = QStringLiteral("placeholder");
const QColor MAIN_WINDOW_COLOR(QStringLiteral("#041020"));
const QString ORGANIZATION_DOMAIN = QStringLiteral("marok.example");
constexpr int NORMAL_START_MODE = 0;
// Bounds a start whose first frame never comes (no usable GL); a loaded machine can take many
// seconds for a frame that does come.
constexpr int LATEST_EXIT_AFTER_START_MSEC = 60000;
// How long the scripts' screenshot waits for the start screen before it takes what shows.
constexpr int USER_INTERFACE_WAIT_MSEC = 10000;

QString newerOptionsKeptText(int version, const QString& keptPath)
{
    return QStringLiteral("Your settings were saved by a newer version of Marok (settings version %1), so this "
                          "version cannot use all of them. Before saving its own, it kept your file unchanged as "
                          "'%2'.")
        .arg(version)
        .arg(keptPath);
}

void shutDownProtobufOnce()
{
    static std::atomic<bool> shutDown{false};
    if (!shutDown.exchange(true))
        google::protobuf::ShutdownProtobufLibrary();
}

}  // namespace

TGameApplication::TGameApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    endApplicationConstructionGuard();
    // Qt has taken its own options from the arguments by now.
    const TCommandLine commandLine = parseCommandLine(arguments(), EUnknownArguments::Refuse);
    if (commandLine.action == TCommandLine::EAction::Refuse)
        throw TCommandLineRefused(commandLine.output.toStdString());
    m_packageIsUpToDate = commandLine.packageIsUpToDate;
    m_sessiondumpUrl = commandLine.sessiondumpUrl;
    m_tutorialCatalogUrl = commandLine.tutorialCatalogUrl;
    try {
        setUpServices();
    } catch (const std::exception& error) {
        reportFailedStart(QString::fromUtf8(error.what()));
        throw;
    }
    // Only once construction succeeded: the destructor that clears it runs from here on.
    setExitInsideEventLoopHandler([this] { endAfterExitInsideEventLoop(); });
}

void TGameApplication::endAfterExitInsideEventLoop()
{
    // Straight to the log: this may run inside Qt's report of the broken connection, where Qt
    // sends any further message to standard error only.
    marok::logging::qtMessageHandler(
        QtCriticalMsg, QMessageLogContext(),
        QStringLiteral("The display is lost: Qt's \"%1\" platform ended the client from inside its event loop. "
                       "Marok saves its options and ends with exit code %2.")
            .arg(platformName())
            .arg(EXIT_INSIDE_EVENT_LOOP_CODE));
    if (m_pOptions != nullptr) {
        // A failed save is logged; its dialog would need the display that is gone.
        const QSignalBlocker noDialog(m_pOptions.get());
        m_pOptions->saveToJsonFile();
    }
    m_pRunningClientMarker.reset();
    ::shared::removeTemporaryFilesListedForAbruptEnd();
}

void TGameApplication::setUpServices()
{
    auto fileSystemHelper = std::make_shared<::shared::TFileSystemHelper>();
    // The user-data directory follows the application's identity, so that is set first here.
    setApplicationName(QStringLiteral("Marok"));
    setOrganizationName(QStringLiteral("Brantel GmbH"));
    setOrganizationDomain(ORGANIZATION_DOMAIN);
    QDir baseDirectory(applicationDirPath());
    baseDirectory.cdUp();
    m_pFileSystemHelper = std::make_shared<shared::TMarokFileSystemHelper>(baseDirectory, fileSystemHelper);
    m_pFileSystemHelper->setUserDataDirectory(shared::defaultUserDataDirectory());
    m_pFileSystemHelper->setAssetBaseDirectory(shared::defaultAssetBaseDirectory(baseDirectory));
    // Logging first, so that any later reason to abandon the start is in client.log too.
    marok::logging::configureLogging(m_pFileSystemHelper->getLogDirectory().filePath(shared::CLIENT_LOG_FILE_NAME));
    m_loggingStarted = true;
    qInfo().noquote() << "Starting" << applicationName() << marok::shared::fullVersionText() << "from"
                      << applicationDirPath();
    // Made up front, so that a directory the client cannot do without ends the start at once.
    for (const auto type : {shared::ASSETS, shared::CONF})
        m_pFileSystemHelper->getDirectory(type);
    // The others serve one feature each, which reports its own failure when it needs them.
    for (const auto type : {shared::CACHE, shared::CRASHDUMP, shared::MINIMAP, shared::SCREENSHOTS})
        tryToMakeDirectory(type);

    config::initConfigResources();
    m_pConfig = std::make_shared<config::TMarokConfig>(m_pFileSystemHelper->loadConfigIni());
    m_pTranslatorHolder = std::make_unique<TTranslatorHolder>(m_pFileSystemHelper);

    const int maximumDownloads = int(
        m_pConfig->getUIntWithMinimum(QStringLiteral("NETWORK"), QStringLiteral("maxConcurrentDownloads"), 5, 1));
    auto pApplicationNetworkAccessManager = std::make_unique<QNetworkAccessManager>();
    installStoreImageCache(*pApplicationNetworkAccessManager);
    auto networkAccessManager = std::make_unique<::shared::QNetworkAccessManagerWrapper>(
        std::move(pApplicationNetworkAccessManager));
    m_pDownloadPool = std::make_unique<::shared::TDownloadPool>(maximumDownloads, std::move(networkAccessManager),
                                                                nullptr);
    const auto& downloadLimit = config::DOWNLOAD_LIMIT_SETTING;
    m_pDownloadPool->setAnswerLimit(qint64(m_pConfig->getUIntWithMinimum(downloadLimit)) * 1024,
                                    m_pConfig->describeSetting(downloadLimit.section, downloadLimit.key));

    m_pCloseFilter = new TPreventCloseEventFilter(this);
    m_pTerminationSignalWatcher = new TTerminationSignalWatcher(this);
    connect(m_pTerminationSignalWatcher, &TTerminationSignalWatcher::terminationRequested, this,
            &TGameApplication::onTerminationRequested);
    m_pErrorPopupPresenter = new TErrorPopupPresenter([this](const QString& text) { showErrorDialog(text); }, this);
    m_pRunningClientMarker = std::make_unique<TRunningClientMarker>();

    if (m_pRunningClientMarker->anotherClientWasRunning())
        qInfo() << "Another client runs already; starting all the same";

    m_pOptions = std::make_shared<config::TClientOptions>(m_pFileSystemHelper);
    m_pWindowGeometryKeeper = std::make_unique<TClientWindowGeometryKeeper>(*m_pOptions);

    connect(this, &QCoreApplication::aboutToQuit, this, &TGameApplication::onAboutToQuit);
    connect(m_pCloseFilter, &TPreventCloseEventFilter::preventedClose, this, &TGameApplication::onRequestClose);
    connect(m_pOptions.get(), &config::TClientOptions::failedToSaveClientOptions, this,
            &TGameApplication::showErrorAsPopupAndCriticalLog);
    connect(m_pOptions.get(), &config::TClientOptions::keptNewerClientOptions, this,
            &TGameApplication::onKeptNewerClientOptions);
    // A file that failed to load is told by the client's own dialog once the game window shows;
    // a popup here would tell it a second time.
    // An options file that failed to load was moved aside by the options themselves, and one of
    // a newer version is copied aside by this first save, so it cannot overwrite either.
    m_pOptions->saveToJsonFile();

    prepareGraphicsEnvironment(*m_pFileSystemHelper, *m_pConfig, *m_pOptions);
    m_pQmlEngine = std::make_unique<QQmlEngine>();
    m_startMode = NORMAL_START_MODE;

    if (tryToMakeDirectory(shared::CRASHDUMP)) {
        config::setUpCrashHandler(m_pFileSystemHelper->getCrashDumpDirectory().absolutePath());
        ::shared::TCrashHandler::instance().setPassOnFlag(false);
    } else {
        qWarning() << "Crash reports are not written in this run";
    }

    registerResourceFiles({QStringLiteral("graphics")});
    gamewindow::registerEveryFeatureQml();
}

void TGameApplication::installStoreImageCache(QNetworkAccessManager& networkAccessManager) const
{
    // The store's images are downloaded once across runs; without the folder each run fetches
    // them again.
    if (!tryToMakeDirectory(shared::STOREIMAGES))
        return;
    auto* pCache = new QNetworkDiskCache(&networkAccessManager);
    pCache->setCacheDirectory(m_pFileSystemHelper->getStoreImagesDirectory().absolutePath());
    pCache->setMaximumCacheSize(STORE_IMAGE_CACHE_BYTES);
    networkAccessManager.setCache(pCache);
}

bool TGameApplication::tryToMakeDirectory(shared::EDirectoryType type) const
{
    try {
        m_pFileSystemHelper->getDirectory(type);
        return true;
    } catch (const std::exception& error) {
        qWarning().noquote() << error.what();
        return false;
    }
}

TGameApplication::~TGameApplication()
{
    clearExitInsideEventLoopHandler();
    try {
        if (m_pOptions != nullptr)
            m_pOptions->saveToJsonFile();
    } catch (const std::exception& error) {
        qWarning() << "Failed to save client options to disk!" << error.what();
    }
    shutDownProtobufOnce();
    m_pRunningClientMarker.reset();
}

void TGameApplication::run()
{
    try {
        openMainWindow();
    } catch (const std::exception& error) {
        reportFailedStart(QString::fromUtf8(error.what()));
        throw;
    }
}

void TGameApplication::reportFailedStart(const QString& reason)
{
    // Without logging the caller's report on standard error is all there is.
    if (m_loggingStarted)
        qCritical().noquote() << "Start-up abandoned:" << reason;
    showStartFailureMessage(reason);
}

void TGameApplication::onKeptNewerClientOptions(int Version, QString KeptPath)
{
    showErrorAsPopupAndCriticalLog(newerOptionsKeptText(Version, KeptPath));
}

void TGameApplication::openMainWindow()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_pTranslatorHolder->loadTranslation();

    QQmlComponent component(m_pQmlEngine.get(), this);
    component.loadUrl(CLIENT_WINDOW_URL);
    if (component.isError()) {
        qCritical().noquote().nospace() << "Component creation error for " << CLIENT_WINDOW_URL.toString() << "\n"
                                        << component.errorString();
        throw std::runtime_error(component.errorString().toStdString());
    }
    if (!component.isReady()) {
        qCritical().noquote() << "Qml Component is not ready"
                              << QMetaEnum::fromType<QQmlComponent::Status>().valueToKey(component.status())
                              << component.errorString();
        finishStartForScripts();
        return;
    }
    std::unique_ptr<QObject> pObject(component.create());
    if (auto* pWindow = qobject_cast<QQuickWindow*>(pObject.get())) {
        pObject.release();
        m_pMainWindow.reset(pWindow);
    }
    if (m_pMainWindow == nullptr) {
        qCritical().noquote().nospace() << "Component creation error: " << component.errorString();
        finishStartForScripts();
        return;
    }
    m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("clientRootQmlObject"),
                                                    m_pMainWindow->contentItem());
    m_pMainWindow->setColor(MAIN_WINDOW_COLOR);
    setUpMainWindow(m_startMode);
    finishStartForScripts();
}

void TGameApplication::setUpMainWindow(int startMode)
{
    m_pWindowGeometryKeeper->attachWindow(m_pMainWindow.get());
    m_pErrorPopupPresenter->setWindow(m_pMainWindow.get());
    m_pPlaceholderItem = m_pMainWindow->findChild<QQuickItem*>(PLACEHOLDER_OBJECT_NAME);
    if (m_pPlaceholderItem == nullptr)
        m_pPlaceholderItem = m_pMainWindow->contentItem()->findChild<QQuickItem*>(PLACEHOLDER_OBJECT_NAME);
    m_pMainWindow->installEventFilter(m_pCloseFilter);
    createGameClient(startMode);
}

void TGameApplication::createGameClient(int startMode)
{
    m_pGameClient = std::make_unique<TGameClient>(m_pQmlEngine.get(), m_pPlaceholderItem.data(), m_pFileSystemHelper,
                                                  m_pOptions, m_pConfig, m_pDownloadPool.get());
    m_pWindowGeometryKeeper->setBoundsChecksSwitch([client = QPointer<TGameClient>(m_pGameClient.get())](bool enabled) {
        if (!client.isNull())
            client->setTriggerCheckBoundsEnabled(enabled);
    });
    connect(m_pGameClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog, this,
            &TGameApplication::showErrorAsPopupAndCriticalLog);
    connect(m_pGameClient.get(), &TGameClient::clientReadyToClose, this, &TGameApplication::onClientPluginReadyToClose,
            Qt::QueuedConnection);
    connect(m_pGameClient.get(), &TGameClient::numberOfSidebarsChanged, this,
            &TGameApplication::onNumberOfSidebarsChanged);
    connect(m_pGameClient.get(), &TGameClient::newLeftAndRightStatusActionBarWidth, this,
            &TGameApplication::onLeftAndRightStatusActionBarWidthChanged);
    m_pGameClient->setPackageIsUpToDate(m_packageIsUpToDate);
    m_pGameClient->setSessiondumpToPlay(m_sessiondumpUrl);
    m_pGameClient->setTutorialCatalogToPlay(m_tutorialCatalogUrl);
    m_pMainWindow->raise();
    m_pMainWindow->requestActivate();
    m_pGameClient->start(startMode);
    m_pErrorPopupPresenter->showPendingTexts();
}

void TGameApplication::applyStoredWindowGeometry()
{
    m_pWindowGeometryKeeper->applyStoredWindowGeometry();
}

void TGameApplication::showErrorAsPopupAndCriticalLog(QString ErrorMessage)
{
    m_pErrorPopupPresenter->showErrorAsPopupAndCriticalLog(ErrorMessage);
}

void TGameApplication::showErrorDialog(const QString& text)
{
    // Made per text and gone with its close: several errors stack up, the last one on top.
    QQuickItem* pContentItem = m_pMainWindow->contentItem();
    QQuickItem* pDialogPlaceholder = pContentItem->findChild<QQuickItem*>(QStringLiteral("dialogPlaceholder"));
    auto* dialog = new gamewindow::TMessageDialogController(
        m_pQmlEngine.get(), pDialogPlaceholder != nullptr ? pDialogPlaceholder : pContentItem, this);
    dialog->m_CloseDialogOnButtonClick = true;
    connect(dialog, &gamewindow::TMessageDialogController::dialogClosed, dialog, &QObject::deleteLater);
    try {
        dialog->showMessage(qtTrId("error"), text, gamewindow::createOkButtons());
    } catch (...) {
        dialog->deleteLater();
        throw;
    }
}

void TGameApplication::onClientPluginReadyToClose()
{
    if (!m_closingSaveTried) {
        m_closingSaveTried = true;
        // Saved while the log and the window are still there: a failure here is logged and shown,
        // where the save in the destructor could only reach standard error.
        onDelayedCliendWindowChanged();
        if (!saveOptionsForClose() && waitForErrorDialogsBeforeClose())
            return;
    }
    m_waitingForErrorDialogsBeforeClose = false;
    m_pCloseFilter->armed = false;
    // Before the log handler goes: a text that never reached the screen still reaches the log.
    m_pErrorPopupPresenter->logTextsNotShown();
    if (m_pGameClient != nullptr) {
        marok::logging::removeQtMessageHandler();
        if (m_pMainWindow != nullptr) {
            m_pMainWindow->removeEventFilter(m_pCloseFilter);
            onDelayedCliendWindowChanged();
            dropErrorDialogs();
            m_pMainWindow->close();
        }
    }
    QCoreApplication::quit();
}

bool TGameApplication::saveOptionsForClose()
{
    bool failed = false;
    const QMetaObject::Connection failure = connect(
        m_pOptions.get(), &config::TClientOptions::failedToSaveClientOptions, this, [&failed] { failed = true; });
    m_pOptions->saveToJsonFile();
    disconnect(failure);
    return !failed;
}

bool TGameApplication::waitForErrorDialogsBeforeClose()
{
    // A script has nobody to read the message; a window that never showed it has logged it.
    if (qEnvironmentVariableIsSet("MAROK_EXIT_AFTER_START"))
        return false;
    const auto dialogs = findChildren<gamewindow::TMessageDialogController*>(QString(), Qt::FindDirectChildrenOnly);
    if (dialogs.isEmpty())
        return false;
    m_waitingForErrorDialogsBeforeClose = true;
    for (auto* pDialog : dialogs) {
        connect(
            pDialog, &QObject::destroyed, this,
            [this] {
                const bool lastOneRead = findChildren<gamewindow::TMessageDialogController*>(QString(),
                                                                                             Qt::FindDirectChildrenOnly)
                                             .isEmpty();
                if (m_waitingForErrorDialogsBeforeClose && lastOneRead)
                    onClientPluginReadyToClose();
            },
            Qt::QueuedConnection);
    }
    qInfo() << "The close waits until the player has read the error messages";
    return true;
}

void TGameApplication::dropErrorDialogs()
{
    // The error dialogs still open are the application's children, which outlive the window.
    // Their items go by deleteLater, which no event loop runs after this one.
    for (auto* pDialog : findChildren<gamewindow::TMessageDialogController*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QPointer<QQuickItem> pItem = pDialog->dialogItem();
        const QPointer<QQuickItem> pShield = pDialog->mouseShieldItem();
        delete pDialog;
        for (const QPointer<QQuickItem>& pGoing : {pItem, pShield}) {
            if (!pGoing.isNull())
                QCoreApplication::sendPostedEvents(pGoing.data(), QEvent::DeferredDelete);
        }
    }
    // The window frees its textures before it purges the image cache, so the images of the
    // items just deleted would stay cached: purge while the window is open, and let one more
    // frame free their textures.
    m_pMainWindow->releaseResources();
    if (m_pMainWindow->isExposed())
        m_pMainWindow->grabWindow();
}

void TGameApplication::onRequestClose()
{
    // Closing the window again while the close waits for its messages means: close now.
    if (m_waitingForErrorDialogsBeforeClose) {
        onClientPluginReadyToClose();
        return;
    }
    if (m_pGameClient != nullptr)
        m_pGameClient->onExitClientRequested();
}

void TGameApplication::onAboutToQuit()
{
    // The client goes before the window it shows in, and the window before the engine that
    // made it.
    m_pGameClient.reset();
    m_pMainWindow.reset();
    m_pQmlEngine.reset();
}

void TGameApplication::startClientWindowChangedReactionTimer()
{
    m_pWindowGeometryKeeper->startClientWindowChangedReactionTimer();
}

void TGameApplication::onDelayedCliendWindowChanged()
{
    m_pWindowGeometryKeeper->storeWindowGeometry();
}

void TGameApplication::onNumberOfSidebarsChanged(size_t NewNumber)
{
    if (m_pMainWindow != nullptr)
        m_pMainWindow->setProperty("numberOfSidebars", QVariant::fromValue(uint(NewNumber)));
}

void TGameApplication::onLeftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    if (m_pMainWindow != nullptr)
        m_pMainWindow->setProperty("leftAndRightStatusActionBarWidth", NewWidth);
}

void TGameApplication::finishStartForScripts()
{
    const bool exitAfterStart = qEnvironmentVariableIsSet("MAROK_EXIT_AFTER_START");
    const bool screenshot = !qEnvironmentVariableIsEmpty("MAROK_SCREENSHOT_PATH");
    if (!exitAfterStart && !screenshot)
        return;
    if (m_pMainWindow == nullptr) {
        if (exitAfterStart)
            QTimer::singleShot(0, this, &QCoreApplication::quit);
        return;
    }
    // The frame to keep is the start screen's: the first one after the user interface started,
    // or the very first when no user interface is coming.
    const auto watchNextFrame = [this] {
        disconnect(m_firstFrameConnection);
        m_firstFrameConnection = connect(m_pMainWindow.get(), &QQuickWindow::frameSwapped, this,
                                         &TGameApplication::onFirstFrameSwapped, Qt::QueuedConnection);
        m_pMainWindow->update();
    };
    if (qEnvironmentVariable("MAROK_SCREENSHOT_AT") == QLatin1String("game-screen")) {
        // The frame to keep is the game screen's first, once a login reached it.
        const auto watchGameScreen = [this, watchNextFrame] {
            const auto pGameWindow = m_pGameClient != nullptr ? m_pGameClient->getGameWindowController() : nullptr;
            if (pGameWindow == nullptr)
                return;
            m_gameScreenConnection = connect(pGameWindow.get(),
                                             &gamewindow::TGameWindowController::gameScreenNowDisplayed, this,
                                             [this, watchNextFrame] {
                                                 disconnect(m_gameScreenConnection);
                                                 watchNextFrame();
                                             });
        };
        if (m_pGameClient != nullptr && !m_pGameClient->hasUserInterface())
            connect(m_pGameClient.get(), &TGameClient::userInterfaceStarted, this, watchGameScreen);
        else
            watchGameScreen();
    } else if (m_pGameClient != nullptr && !m_pGameClient->hasUserInterface()) {
        connect(m_pGameClient.get(), &TGameClient::userInterfaceStarted, this, watchNextFrame);
        connect(m_pGameClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog, this, watchNextFrame);
        QTimer::singleShot(USER_INTERFACE_WAIT_MSEC, this, watchNextFrame);
    } else {
        watchNextFrame();
    }
    // Without a frame the close is still the orderly one, so the options are saved all the same.
    if (exitAfterStart)
        QTimer::singleShot(LATEST_EXIT_AFTER_START_MSEC, this, &TGameApplication::closeForScripts);
}

void TGameApplication::onFirstFrameSwapped()
{
    if (!disconnect(m_firstFrameConnection) || m_pMainWindow == nullptr)
        return;
    // A playback or a login needs a while after the first frame before there is a world to see.
    const int screenshotDelay = qEnvironmentVariableIntValue("MAROK_SCREENSHOT_DELAY_MSEC");
    if (screenshotDelay > 0)
        QTimer::singleShot(screenshotDelay, this, &TGameApplication::saveScreenshotAndCloseForScripts);
    else
        saveScreenshotAndCloseForScripts();
}

void TGameApplication::saveScreenshotAndCloseForScripts()
{
    if (m_pMainWindow == nullptr)
        return;
    const QString screenshotPath = qEnvironmentVariable("MAROK_SCREENSHOT_PATH");
    if (!screenshotPath.isEmpty()) {
        if (m_pMainWindow->grabWindow().save(screenshotPath))
            qInfo().noquote() << "Saved a screenshot of the main window to" << screenshotPath;
        else
            qWarning().noquote() << "Could not save a screenshot of the main window to" << screenshotPath;
    }
    if (qEnvironmentVariableIsSet("MAROK_EXIT_AFTER_START"))
        closeForScripts();
}

void TGameApplication::onTerminationRequested(int signalNumber)
{
    qWarning().noquote() << QStringLiteral("Signal %1 (%2) asks the client to end: it closes in order")
                                .arg(signalNumber)
                                .arg(QString::fromLocal8Bit(strsignal(signalNumber)));
    if (m_waitingForErrorDialogsBeforeClose) {
        onClientPluginReadyToClose();
        return;
    }
    if (m_pGameClient == nullptr) {
        quit();
        return;
    }
    // As the quit dialog's logout: the server hears that the character leaves.
    m_pGameClient->onLogOutAndCloseRequested();
}

void TGameApplication::closeForScripts()
{
    // The same orderly close as the quit dialog's exit, which also stores the geometry; a script
    // has nobody to answer the dialog that a running playback or game would ask first.
    if (m_pGameClient != nullptr)
        m_pGameClient->onExitClientWithoutAskingRequested();
}

}  // namespace marok::client
