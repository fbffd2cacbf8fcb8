/*
 * Switches the game window between start screen and game screen and feeds its QML scene. The
 * constructor wires the web requests, options and timer and already shows the start screen;
 * loadGameWindow() creates the scene item later, so lookups in the scene can yield null until
 * then. Clicks in the scene mostly leave as published game actions or as request signals, not as
 * work done here. Hints, events, options and caps lock each update a member first and then emit,
 * so that bindings read the new value. The start screen flag and the window state keep repeated
 * switches from undoing or requesting things twice.
 */
#include "gamewindow/window/gamewindowcontroller.h"

#include "config/clientoptions.h"
#include "config/rendererchoice.h"
#include "cyclopedia/staticcontentinformation.h"
#include "game/gameactionrouter.h"
#include "game/webinformationuploaders.h"
#include "gameactions/dialogactions.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/optionsactions.h"
#include "gameactions/websiteactions.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/statusbar/statusbarcontroller.h"
#include "gamewindow/targetselection/targetselectioncontroller.h"
#include "gamewindow/window/capslockstate.h"
#include "gamewindow/window/eventpreview.h"
#include "input/eventfiltermanager.h"
#include "news/events/eventqmlentry.h"
#include "qmlcomponents/quickitemfactory.h"
#include "qmlcomponents/scenegraph/renderdriver.h"
#include "shared/clock/clockservice.h"
#include "shared/network/jsondocumenthttppostsender.h"
#include "shared/network/networkaccessmanagerwrapper.h"
#include "shared/text/wordtext.h"
#include "sound/gameactionsoundtrigger.h"
#include "uihelpers/staticmonsters.h"

#include <QCoreApplication>
#include <QEvent>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

const QUrl TGameWindowController::GAME_WINDOW_URL(QStringLiteral("qrc:/qml/gamewindow.qml"));
// The window state while playing. On the start screen the state is an empty string, which is what
// showStartScreen() tests for.
const QString TGameWindowController::IN_GAME_STATE = QStringLiteral("INGAME");

namespace {

const QColor START_SCREEN_WINDOW_COLOR(QStringLiteral("#041020"));
const QColor GAME_SCREEN_WINDOW_COLOR(Qt::black);
// These names must match properties the QML items declare. For an unknown name setProperty()
// quietly adds a dynamic property, so a misspelling shows no error, only a missing effect.
const char* const BACKGROUND_IMAGE_VISIBLE_PROPERTY = "backgroundImageVisible";
const char* const BACKGROUND_IMAGE_SMOOTH_PROPERTY = "backgroundImageSmooth";
const char* const DESIRED_MAP_WINDOW_HEIGHT_PROPERTY = "desiredMapWindowHeight";

// The website actions of the start screen's links, opened by the website handler.
constexpr int MANAGE_ACCOUNT_ACTION = 177;
constexpr int LOST_ACCOUNT_ACTION = 182;
constexpr int CREATE_ACCOUNT_ACTION = 176;
constexpr int BRANTEL_PAGE_ACTION = 178;
constexpr int MAROK_PAGE_ACTION = 175;
constexpr int TOURNAMENT_DETAILS_ACTION = 187;
constexpr int LIVE_STREAM_PAGE_ACTION = 184;
constexpr int VIDEO_STREAM_PAGE_ACTION = 185;
constexpr int OPEN_CALENDAR_ACTION = 85;
// The hints are a list of short texts.
constexpr qint64 HINTS_ANSWER_LIMIT_BYTES = 1024 * 1024;

// A race id past the tables' 16 bits names no monster.
QString raceName(qint32 raceId, cyclopedia::TStaticMonsterData (*lookUp)(quint16))
{
    // Without the upper bound the cast below would wrap: 65536 would become 0 and 65537 would look
    // up race 1. Zero and negative ids give an empty name.
    if (raceId <= 0 || raceId > std::numeric_limits<quint16>::max())
        return {};
    return uihelpers::capitalizeWords(lookUp(quint16(raceId)).m_name);
}

std::unique_ptr<::shared::QNetworkAccessManagerWrapper> hintNetworkAccessManager()
{
    return std::make_unique<::shared::QNetworkAccessManagerWrapper>(std::make_unique<QNetworkAccessManager>());
}

}  // namespace

// The clock must not be null, since showStartScreen() at the end already asks it for the time
// through updateHint(). Client options, event filter manager and action router are tested before
// this class calls into them.
TGameWindowController::TGameWindowController(
    const std::shared_ptr<game::TGameActionRouter>& pGameActionRouter,
    const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory, QQmlEngine* pEngine,
    const std::shared_ptr<config::TClientOptions>& pClientOptions, QQuickItem* pParentItem,
    const std::shared_ptr<input::TEventFilterManager>& pEventFilterManager, const QUrl& hintsUrl,
    const QUrl& clientWebServiceUrl, std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
    const std::shared_ptr<::shared::IClockService>& pClock)
    : QObject(nullptr)
    , m_pGameActionRouter(pGameActionRouter)
    , m_pAppearanceInstanceFactory(pAppearanceInstanceFactory)
    , m_pEngine(pEngine)
    , m_pClientOptions(pClientOptions)
    , m_pParentItem(pParentItem)
    , m_pEventFilterManager(pEventFilterManager)
    , m_hintsUrl(hintsUrl)
    , m_hintDownloadPool(1, hintNetworkAccessManager())
    , m_pLiveInformationRequestUploader(std::make_shared<game::TLiveInformationRequestUploader>(
          clientWebServiceUrl, std::make_unique<::shared::TJsonDocumentHttpPostSender>(), pFileSystemHelper, pClock))
    , m_pBoostedCreatureRequestUploader(std::make_shared<game::TBoostedCreatureRequestUploader>(
          clientWebServiceUrl, std::make_unique<::shared::TJsonDocumentHttpPostSender>(), pFileSystemHelper, pClock))
    , m_pClock(pClock)
    , m_capsLockReader(&isCapsLockToggledOn)
{
    m_pStatusBarController = std::make_unique<TStatusBarController>(m_pClientOptions);
    // Set before showStartScreen() below can start the first download.
    m_hintDownloadPool.setAnswerLimit(HINTS_ANSWER_LIMIT_BYTES);
    connect(&m_hintDownloadPool, &::shared::TDownloadPool::failed, this, &TGameWindowController::onHintDownloadFailed);
    connect(&m_hintDownloadPool, &::shared::TDownloadPool::success, this,
            &TGameWindowController::onHintDownloadSuccess);
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::statusBarEnabledChanged, this,
                &TGameWindowController::statusBarVisibilityChanged);
        connect(m_pClientOptions.get(), &config::TClientOptions::optionChanged, this,
                &TGameWindowController::onOptionChanged);
    }
    connect(m_pStatusBarController.get(), &TStatusBarController::publishGameAction, this,
            &TGameWindowController::publishGameAction);
    // Called by hand to give the visibility its first value, because the option signals only
    // report later changes. Without client options the status bar counts as hidden.
    onOptionChanged(config::EClientOption::StatusBarEnabled);
    connect(m_pLiveInformationRequestUploader.get(), &game::TLiveInformationRequestUploader::newLiveInformationReceived,
            this, &TGameWindowController::liveInformationChanged);
    connect(m_pBoostedCreatureRequestUploader.get(), &game::TBoostedCreatureRequestUploader::boostedCreatureReceived,
            this, &TGameWindowController::boostedCreatureRaceChanged);
    // The server save passes without a new event list arriving, so the timer has to look for it.
    m_previewTimer.setInterval(EVENT_PREVIEW_INTERVAL_MSEC);
    connect(&m_previewTimer, &QTimer::timeout, this, &TGameWindowController::onEventsSchedulePreviewUpdateTimerTimeout);
    m_previewTimer.start();
    // Comes last: the requests it starts need the connections above to deliver their answers.
    showStartScreen();
}

TGameWindowController::~TGameWindowController()
{
    // The application object may already be gone when this destructor runs; its event filters went
    // with it then.
    if (m_filteringApplicationEvents && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
    if (m_pEventFilterManager) {
        // Takes back what loadGameWindow() switched on, so the filters no longer treat the game
        // window as active.
        m_pEventFilterManager->setGameWindowActive(false);
        m_pEventFilterManager->updateEventFilters();
    }
    if (m_pMessageDialogOnShow)
        m_pMessageDialogOnShow->deleteLater();
    // Done while the item still exists, so that its bindings read the emptied lists before the
    // entries go.
    clearEventSchedule();
    // Its bindings read this controller, so the item goes with it.
    delete m_pGameWindowItem;
}

// The item has to come first, because everything after it looks up children in it, connects to it
// or makes it a parent. The event filters are told last that the game window is active, when the
// scene is complete.
void TGameWindowController::loadGameWindow()
{
    m_pGameWindowItem = qmlcomponents::createQuickItem(GAME_WINDOW_URL, m_pEngine, m_pParentItem, m_pParentItem);
    m_pGameWindowItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    setBackgroundImageVisible(true);
    // These slots belong to the loaded scene and not to QQuickItem, so the connections are made by
    // name. The compiler does not check them; a renamed function in the scene shows only as a
    // warning at run time.
    connect(this, SIGNAL(bindFocusToChatInput()), m_pGameWindowItem, SLOT(bindFocusToChatInput()));
    connect(this, SIGNAL(releaseFocusFromChatInput()), m_pGameWindowItem, SLOT(releaseFocusFromChatInput()));
    createDragAndDropController();
    createTargetSelectionController();
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::gameWindowControllerOptionsChanged, this,
                &TGameWindowController::onClientOptionsChangedAfterShowGameWindows);
    // Applies the current options once, as the signal connected above speaks only of later
    // changes.
    onClientOptionsChangedAfterShowGameWindows();
    // Stays null if the scene has no item of this name or if that item has another type.
    m_pRenderDriver = qobject_cast<qmlcomponents::TRenderDriver*>(findGameWindowChild("renderDriver"));
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setGameWindowActive(true);
        m_pEventFilterManager->updateEventFilters();
    }
}

void TGameWindowController::createDragAndDropController()
{
    // Its parent is the game window item, so it goes with the item; the context then forgets it.
    auto* pController = new TDragAndDropController(m_pGameWindowItem, findGameWindowChild("dragApperanceInstanceIcon"),
                                                   m_pAppearanceInstanceFactory, m_pGameWindowItem);
    // Stored before the engine is tested: without an engine the controller still exists, but QML
    // cannot reach it by name.
    m_pDragAndDropController = pController;
    if (m_pEngine.isNull())
        return;
    QPointer<QQmlContext> pRootContext = m_pEngine->rootContext();
    // A property of the root context is visible to every QML document of this engine that does not
    // use a context apart from it.
    pRootContext->setContextProperty(TDragAndDropController::CONTEXT_PROPERTY_NAME, pController);
    // The engine is the receiver, so the connection ends with it. When destroyed() fires, the
    // controller's own destructor has already run, so the pointer is only compared, never
    // followed. The property is cleared only if it still names this controller; a successor may
    // have taken the name in the meantime, and its entry must stay.
    connect(pController, &QObject::destroyed, m_pEngine.data(), [pRootContext, pController] {
        const QString& name = TDragAndDropController::CONTEXT_PROPERTY_NAME;
        if (!pRootContext.isNull() && pRootContext->contextProperty(name).value<QObject*>() == pController)
            pRootContext->setContextProperty(name, QVariant());
    });
}

void TGameWindowController::createTargetSelectionController()
{
    // It publishes itself to QML and takes itself back when the item goes.
    m_pTargetSelectionController = new TTargetSelectionController(m_pEngine, m_pGameWindowItem, m_pGameWindowItem);
    // Actions travel both ways: what the target selection publishes enters the internal router,
    // and what that router publishes reaches the target selection. Without a router the controller
    // is still created, but exchanges no actions.
    if (m_pGameActionRouter) {
        game::TInternalGameActionRouter* pInternal = m_pGameActionRouter->getInternalRouter();
        connect(m_pTargetSelectionController.data(), &TTargetSelectionController::publishGameAction, pInternal,
                &game::TInternalGameActionRouter::handleGameActionInternal);
        connect(pInternal, &game::TInternalGameActionRouter::publishGameActionInternal,
                m_pTargetSelectionController.data(), &TTargetSelectionController::handleGameAction);
    }
}

void TGameWindowController::showStartScreen()
{
    // The end of a session reaches here from more than one side (the client and the disconnect
    // reaction); only the switch onto the start screen runs its round of web requests and says
    // that it is shown.
    if (m_startScreenShown)
        return;
    m_startScreenShown = true;
    // Shows a hint from the cache or starts a download, depending on the age of the last
    // successful one.
    updateHint();
    m_pLiveInformationRequestUploader->requestUpdate();
    // The live numbers are asked for at once, and the timer runs until showGameScreen() stops it.
    // The boosted creature gets no timer here and is asked for once per switch to the start
    // screen.
    m_pLiveInformationRequestUploader->getTimer().start(LIVE_INFORMATION_INTERVAL_MSEC);
    m_pBoostedCreatureRequestUploader->requestUpdate();
    // Undoes the game screen. An already empty state means there is nothing to undo, and then no
    // state change is announced.
    if (!m_gameWindowState.isEmpty()) {
        setBackgroundImageVisible(true);
        setGameInputEnabled(false);
        m_gameWindowState.clear();
        setWindowColor(START_SCREEN_WINDOW_COLOR);
        Q_EMIT gameWindowStateChanged();
    }
    // Read once now, because the filter that watches for key releases is not installed while the
    // game screen shows and may have missed a toggle.
    readCapsLockState();
    // The login mask's fields hold the keyboard: hotkeys must not take the letters of a login.
    setKeyboardFocusTaken(true);
    if (!m_filteringApplicationEvents && QCoreApplication::instance() != nullptr) {
        // A filter on the application sees the events of all objects in its thread, so it is kept
        // only while the start screen needs it. The flag lets showGameScreen() remove exactly what
        // was installed.
        QCoreApplication::instance()->installEventFilter(this);
        m_filteringApplicationEvents = true;
    }
    publishSoundTrigger(true);
    Q_EMIT startScreenNowDisplayed();
}

void TGameWindowController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pStatusBarController->setGameSession(pGameSession);
}

void TGameWindowController::showGameScreen()
{
    // Lets the next showStartScreen() through; without this reset it would return at its first
    // test.
    m_startScreenShown = false;
    m_pLiveInformationRequestUploader->getTimer().stop();
    // A repeated call skips this block, but still publishes the sound trigger and emits
    // gameScreenNowDisplayed().
    if (m_gameWindowState != IN_GAME_STATE) {
        setBackgroundImageVisible(false);
        // Releases the keyboard that showStartScreen() claimed for the login fields, before
        // shortcuts and movement keys are switched on.
        setKeyboardFocusTaken(false);
        setGameInputEnabled(true);
        m_gameWindowState = IN_GAME_STATE;
        setWindowColor(GAME_SCREEN_WINDOW_COLOR);
        Q_EMIT gameWindowStateChanged();
    }
    if (m_filteringApplicationEvents && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_filteringApplicationEvents = false;
    }
    publishSoundTrigger(false);
    Q_EMIT gameScreenNowDisplayed();
}

// Shows the question and returns at once; the answer arrives later through buttonClicked. The
// renderer is captured by value, so the answer concerns the one named in the text, whatever the
// option says by then.
void TGameWindowController::askKeepRendererAfterRestart(int renderer)
{
    auto* pDialog = new TMessageDialogController(m_pEngine, m_pGameWindowItem, this);
    m_pMessageDialogOnShow = pDialog;
    connect(pDialog, &TMessageDialogController::buttonClicked, this,
            [this, pDialog, renderer](TMessageDialogButton::EMessageDialogButtonIdentifier identifier, bool) {
                // Only YES stores the renderer, ends the need for a confirmation and writes the
                // file at once. With another button the options stay untouched and the dialog just
                // closes.
                if (identifier == TMessageDialogButton::YES && m_pClientOptions) {
                    m_pClientOptions->setIntOption(config::EClientOption::RendererIndex, renderer);
                    m_pClientOptions->setRendererChangeConfirmationRequired(false);
                    m_pClientOptions->saveToJsonFile();
                }
                pDialog->closeDialog();
                // The dialog is emitting the signal that led here, so deleting it directly would
                // pull it away beneath its own call.
                pDialog->deleteLater();
                // A second question may have replaced the pointer since; then it must keep
                // pointing to the newer dialog.
                if (m_pMessageDialogOnShow == pDialog)
                    m_pMessageDialogOnShow = nullptr;
            });
    pDialog->showMessage(
        qtTrId("info"),
        qtTrId("keep_renderer_after_restart").arg(config::rendererTypeText(config::EQtRenderer(renderer))),
        createYesNoButtons());
}

TTargetSelectionController* TGameWindowController::targetSelectionController() const
{
    return m_pTargetSelectionController;
}

TDragAndDropController* TGameWindowController::dragAndDropController() const
{
    return m_pDragAndDropController;
}

TMessageDialogController* TGameWindowController::messageDialogOnShow() const
{
    return m_pMessageDialogOnShow;
}

// Searches the whole tree below the window item by object name. The result is null before
// loadGameWindow() and for a name the scene lacks, so callers have to test it.
QQuickItem* TGameWindowController::findGameWindowChild(const char* objectName) const
{
    return m_pGameWindowItem != nullptr ? m_pGameWindowItem->findChild<QQuickItem*>(QLatin1String(objectName))
                                        : nullptr;
}

QQuickItem* TGameWindowController::mapWindowPaneItem() const
{
    return findGameWindowChild("mapWindowPane");
}

QQuickItem* TGameWindowController::cooldownBarItem() const
{
    return findGameWindowChild("cooldownBar");
}

QQuickItem* TGameWindowController::fpsLatencyIndicatorItem() const
{
    return findGameWindowChild("marokFpsLatencyIndicator");
}

QQuickItem* TGameWindowController::remainingTournamentPlaytimeIndicatorItem() const
{
    return findGameWindowChild("marokRemainingTournamentPlaytimeIndicator");
}

QQuickItem* TGameWindowController::tutorialOverlayItem() const
{
    return findGameWindowChild("tutorialOverlay");
}

QQuickItem* TGameWindowController::dialogPlaceholderItem() const
{
    return findGameWindowChild("dialogPlaceholder");
}

// The same flag picks the page that marokLogoPressed() opens, so picture and link change together.
QString TGameWindowController::dragonLogoSource() const
{
    return m_tournamentIsHappening ? QStringLiteral("/images/skin/classic/client-dragon-logo-tournament.gif")
                                   : QStringLiteral("/images/skin/classic/client-dragon-logo-regular.png");
}

QString TGameWindowController::initialLoginEmail() const
{
    return m_pClientOptions ? m_pClientOptions->getStringOption(config::EClientOption::LoginEmailAddress) : QString();
}

bool TGameWindowController::showEmailAsPlainText() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::ShowEMailAsPlainText);
}

void TGameWindowController::setShowEmailAsPlainText(bool show)
{
    // Without client options the value cannot be stored, and no change is announced.
    if (!m_pClientOptions || show == showEmailAsPlainText())
        return;
    m_pClientOptions->setBoolOption(config::EClientOption::ShowEMailAsPlainText, show);
    Q_EMIT showEmailChanged();
}

bool TGameWindowController::rememberEmail() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::RememberLoginEmail);
}

void TGameWindowController::setRememberEmail(bool remember)
{
    if (!m_pClientOptions || remember == rememberEmail())
        return;
    m_pClientOptions->setBoolOption(config::EClientOption::RememberLoginEmail, remember);
    // Switching this off also wipes the stored address, so initialLoginEmail() has nothing left to
    // offer. Switching it on stores no address by itself.
    if (!remember)
        m_pClientOptions->setStringOption(config::EClientOption::LoginEmailAddress, QString());
    Q_EMIT rememberEmailChanged();
}

bool TGameWindowController::liveInformationKnown() const
{
    return m_pLiveInformationRequestUploader->isInformationKnown();
}

int TGameWindowController::onlinePlayerCount() const
{
    return m_pLiveInformationRequestUploader->getInformation().PlayersOnline;
}

int TGameWindowController::liveStreamCount() const
{
    return m_pLiveInformationRequestUploader->getInformation().LiveStreams;
}

int TGameWindowController::liveStreamViewerCount() const
{
    return m_pLiveInformationRequestUploader->getInformation().LiveStreamViewers;
}

int TGameWindowController::videoStreamCount() const
{
    return m_pLiveInformationRequestUploader->getInformation().VideoStreams;
}

int TGameWindowController::videoStreamViewerCount() const
{
    return m_pLiveInformationRequestUploader->getInformation().VideoStreamViewers;
}

// Without client options the anthem counts as muted, and so does the music below.
bool TGameWindowController::anthemMuted() const
{
    return !m_pClientOptions || !m_pClientOptions->getBoolOption(config::EClientOption::SoundAnthemEnabled);
}

// One volume at zero is enough: master 50 with music 0 is muted, and so is master 0 with music 80.
// The anthem switch plays no part here.
bool TGameWindowController::musicMuted() const
{
    return !m_pClientOptions || m_pClientOptions->getIntOption(config::EClientOption::SoundMasterVolume) == 0
        || m_pClientOptions->getIntOption(config::EClientOption::SoundMusicVolume) == 0;
}

int TGameWindowController::boostedCreatureRace() const
{
    return m_pBoostedCreatureRequestUploader->getInformation().CreatureRaceId;
}

QString TGameWindowController::boostedCreatureName() const
{
    // Creatures and bosses have separate tables, so an id must go with the lookup of its own kind;
    // boostedBossName() passes the other one.
    return raceName(boostedCreatureRace(), &uihelpers::staticMonsterData);
}

int TGameWindowController::boostedBossRace() const
{
    return m_pBoostedCreatureRequestUploader->getInformation().BossRaceId;
}

QString TGameWindowController::boostedBossName() const
{
    return raceName(boostedBossRace(), &uihelpers::staticBossData);
}

// The unique pointer keeps ownership; the returned pointer is good only as long as this controller
// lives.
QObject* TGameWindowController::statusBarControllerObject() const
{
    return m_pStatusBarController.get();
}

void TGameWindowController::loginPressed(QString EMailAddress, QString Password)
{
    // The mask refuses these itself; nothing else may post a login the service can only refuse.
    if (EMailAddress.trimmed().isEmpty() || Password.isEmpty()) {
        qInfo() << "A login with an empty e-mail address or password was not sent";
        return;
    }
    // The address goes on as typed, since trimming serves only the test above. A password made of
    // spaces counts as filled.
    Q_EMIT loginRequested(EMailAddress, Password);
}

void TGameWindowController::optionsPressed()
{
    // No section chosen: the options open where they open by default.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenOptionsMenuDialog>(0));
}

void TGameWindowController::manageAccountPressed()
{
    publishSimpleAction(MANAGE_ACCOUNT_ACTION);
}

void TGameWindowController::muteAnthemPressed()
{
    // Toggles, because muted is the opposite of enabled: while muted, anthemMuted() is true and
    // true is stored as enabled. Nothing is emitted here; onOptionChanged() announces changes of
    // this option.
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(config::EClientOption::SoundAnthemEnabled, anthemMuted());
}

void TGameWindowController::quitPressed()
{
    Q_EMIT gameExitRequested();
}

void TGameWindowController::manageClientsPressed()
{
    Q_EMIT openLauncherRequested();
}

void TGameWindowController::forgotEMailAddressOrPasswordPressed()
{
    publishSimpleAction(LOST_ACCOUNT_ACTION);
}

void TGameWindowController::createNewAccountPressed()
{
    publishSimpleAction(CREATE_ACCOUNT_ACTION);
}

void TGameWindowController::brantelLogoPressed()
{
    publishSimpleAction(BRANTEL_PAGE_ACTION);
}

void TGameWindowController::marokLogoPressed()
{
    publishSimpleAction(m_tournamentIsHappening ? TOURNAMENT_DETAILS_ACTION : MAROK_PAGE_ACTION);
}

void TGameWindowController::liveStreamBadgePressed()
{
    publishSimpleAction(LIVE_STREAM_PAGE_ACTION);
}

void TGameWindowController::videoStreamBadgePressed()
{
    publishSimpleAction(VIDEO_STREAM_PAGE_ACTION);
}

void TGameWindowController::linkClicked(QString Url)
{
    // The website handler opens http and https addresses only.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenUrl>(Url));
}

void TGameWindowController::linkHoverChanged(bool IsOverLink)
{
    // The cursor controller is a shared instance that may be absent; then hovering over a link
    // changes nothing.
    if (const auto pCursor = mouseCursorControllerInstance) {
        pCursor->setPointingHand(IsOverLink);
        pCursor->updateCursor();
    }
}

void TGameWindowController::mapWindowHeightChanged(int NewHeight)
{
    // The scene reports its height here, and a change of this option leads back to the scene
    // through onOptionChanged() and applyDesiredMapWindowHeight().
    if (m_pClientOptions)
        m_pClientOptions->setIntOption(config::EClientOption::MapWindowHeight, NewHeight);
}

void TGameWindowController::leftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    Q_EMIT newLeftAndRightStatusActionBarWidth(NewWidth);
}

void TGameWindowController::requestOpenCalendar()
{
    publishSimpleAction(OPEN_CALENDAR_ACTION);
}

bool TGameWindowController::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Reads again on every key release, not just that of the caps lock key. One release can pass
    // here several times on its way through window and items, but readCapsLockState() emits only
    // on a change. The event itself is passed on and not swallowed.
    if (pEvent != nullptr && pEvent->type() == QEvent::KeyRelease)
        readCapsLockState();
    return QObject::eventFilter(pWatched, pEvent);
}

void TGameWindowController::onGameWindowClosed()
{
    Q_EMIT gameWindowClosed();
}

void TGameWindowController::onRequestBindFocusToChatInput()
{
    Q_EMIT bindFocusToChatInput();
}

void TGameWindowController::onRequestReleaseFocusFromChatInput()
{
    Q_EMIT releaseFocusFromChatInput();
}

void TGameWindowController::setDialogShown(bool shown)
{
    if (m_dialogShown == shown)
        return;
    m_dialogShown = shown;
    Q_EMIT dialogShownChanged();
}

void TGameWindowController::onClientOptionsChangedAfterShowGameWindows()
{
    if (!m_pClientOptions)
        return;
    // Only the antialiasing mode smooths the background image; every other value of the option
    // turns smoothing off.
    if (m_pParentItem)
        m_pParentItem->setProperty(BACKGROUND_IMAGE_SMOOTH_PROPERTY,
                                   m_pClientOptions->getIntOption(config::EClientOption::AntialiasingMode)
                                       == config::ANTIALIASING_MODE_ANTIALIASING);
    if (QQuickItem* pCooldownBar = cooldownBarItem())
        pCooldownBar->setVisible(m_pClientOptions->getBoolOption(config::EClientOption::CooldownBarEnabled));
    applyDesiredMapWindowHeight();
}

void TGameWindowController::applyDesiredMapWindowHeight()
{
    QQuickItem* pUpperPane = findGameWindowChild("gamewindowUpperPane");
    if (pUpperPane == nullptr || !m_pClientOptions)
        return;
    const int height = m_pClientOptions->getIntOption(config::EClientOption::MapWindowHeight);
    // The clamp has to come before the conversion: a stored -5 would otherwise become 4294967291
    // as an unsigned height.
    pUpperPane->setProperty(DESIRED_MAP_WINDOW_HEIGHT_PROPERTY, uint(std::max(height, 0)));
}

qint64 TGameWindowController::currentSeconds() const
{
    // Counted from the epoch in whole seconds, so changes of time zone or daylight saving do not
    // affect the hint interval.
    return m_pClock->currentDateTime().toMSecsSinceEpoch() / 1000;
}

// Within the interval another hint is picked from the cached list without using the network. Once
// the full interval has passed, a download starts, and its success handler picks the hint.
void TGameWindowController::updateHint()
{
    const qint64 seconds = currentSeconds();
    // A clock that went back downloads again.
    if (seconds < m_lastHintDownloadSeconds || seconds - m_lastHintDownloadSeconds >= HINT_DOWNLOAD_INTERVAL_SECONDS)
        m_hintDownloadPool.download(m_hintsUrl);
    else
        selectRandomHintFromCache();
}

void TGameWindowController::selectRandomHintFromCache()
{
    const auto pHint = ::shared::selectRandomHint(m_hintCache, m_pClock->currentDateTime().toUTC());
    // With no hint to choose, the title and text on display stay as they are.
    if (!pHint)
        return;
    setHintAreaTitle(pHint->title);
    setHintAreaRichText(pHint->richText);
}

void TGameWindowController::onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString)
{
    if (Url != m_hintsUrl)
        return;
    qInfo().noquote() << "The hints could not be downloaded:" << int(Code) << ErrorString;
    // Empty values make both setters fall back to the translated default texts.
    setHintAreaRichText(QString());
    setHintAreaTitle(QString());
}

void TGameWindowController::onHintDownloadSuccess(QUrl Url, QByteArray Data)
{
    if (Url != m_hintsUrl)
        return;
    m_hintCache = ::shared::parseHints(Data);
    selectRandomHintFromCache();
    // Set on success only. After a failed download the older time still counts, so the next switch
    // to the start screen does not have to wait for a new interval.
    m_lastHintDownloadSeconds = currentSeconds();
}

void TGameWindowController::setHintAreaTitle(const QString& title)
{
    // The fallback is applied before the comparison, so setting an empty title twice emits only
    // for the first change. The text below works the same way.
    const QString value = title.isEmpty() ? qtTrId("hint_area_title") : title;
    if (value == m_hintAreaTitle)
        return;
    m_hintAreaTitle = value;
    Q_EMIT hintAreaTitleChanged();
}

void TGameWindowController::setHintAreaRichText(const QString& richText)
{
    const QString value = richText.isEmpty() ? qtTrId("default_hint") : richText;
    if (value == m_hintAreaRichText)
        return;
    m_hintAreaRichText = value;
    Q_EMIT hintAreaRichTextChanged();
}

void TGameWindowController::clearEventSchedule()
{
    // Keeps hold of the entries while the lists are emptied. The signal must come before the
    // deletion, or bindings could still read entries that are about to go.
    const QList<QObject*> oldEntries = m_currentEvents + m_upcomingEvents;
    m_currentEvents.clear();
    m_upcomingEvents.clear();
    m_currentSeasonalTooltip.clear();
    m_upcomingSeasonalTooltip.clear();
    Q_EMIT eventScheduleChanged();
    // QML may still hold them until its bindings ran again.
    for (QObject* pEntry : oldEntries)
        pEntry->deleteLater();
}

void TGameWindowController::onEventScheduleUpdated(marok::news::TEventList EventList)
{
    clearEventSchedule();
    // The parameter is a copy even when the timer handler passes m_lastEventList itself, so this
    // is not a move of the list onto itself.
    m_lastEventList = std::move(EventList);
    // Taken once, so that the stored flag and the preview agree even if the server save falls
    // within this call.
    const QDateTime now = m_pClock->currentDateTime();
    m_beforeServerSave = isBeforeServerSave(now);
    const TEventPreview preview = buildEventPreview(m_lastEventList, now);
    m_newEventToday = preview.newEventToday;
    if (preview.tournament && m_pClientOptions) {
        // Highlights the button again only when the last highlight lies more than the interval
        // back. The stored time is only read here, so a further update publishes again as long as
        // that value stays old.
        const QDateTime lastHighlight = m_pClientOptions->getDateTimeOption(
            config::EClientOption::TournamentButtonLastHighlightDateTime);
        if (lastHighlight.addDays(TOURNAMENT_HIGHLIGHT_INTERVAL_DAYS) < now.toLocalTime())
            Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionHighlightTournamentButton>(true));
    }
    // Announced only when the value flips, not with every new event list.
    if (preview.tournament != m_tournamentIsHappening) {
        m_tournamentIsHappening = preview.tournament;
        Q_EMIT tournamentIsHappeningChanged();
    }
    const auto makeEntries = [this](const news::TEventList& events) {
        QList<QObject*> entries;
        for (const news::TEventInformation& event : events)
            entries.append(new news::TEventQMLEntry(event, false, this));
        // The sort is stable, so entries that compare equal keep the order of the event list.
        std::stable_sort(entries.begin(), entries.end(), &news::eventEntryObjectComesBefore);
        return entries;
    };
    m_currentEvents = makeEntries(preview.current);
    m_upcomingEvents = makeEntries(preview.upcoming);
    m_currentSeasonalTooltip = preview.currentSeasonalTooltip;
    m_upcomingSeasonalTooltip = preview.upcomingSeasonalTooltip;
    m_currentTooltip = preview.currentTooltip;
    m_upcomingTooltip = preview.upcomingTooltip;
    // The second signal of this update: clearEventSchedule() has already announced empty lists,
    // and this one comes after lists and tooltips are filled.
    Q_EMIT eventScheduleChanged();
}

void TGameWindowController::onEventsSchedulePreviewUpdateTimerTimeout()
{
    const bool before = isBeforeServerSave(m_pClock->currentDateTime());
    // Only the step from before to after the save rebuilds the preview. Midnight needs no rebuild
    // of the two lists: an event starting on the 5th is upcoming on the 4th at 23:00 and still
    // upcoming on the 5th at 01:00, and one ending on the 5th is current at both times.
    if (m_beforeServerSave && !before) {
        m_beforeServerSave = before;
        onEventScheduleUpdated(m_lastEventList);
    }
    m_beforeServerSave = before;
}

void TGameWindowController::onAuthenticatedChanged(bool HasAuthenticated)
{
    m_isAuthenticated = HasAuthenticated;
    Q_EMIT authenticatedStateChanged();
}

// Refreshes only what depends on the named option. Besides the option signal, the constructor and
// onStatusBarVisibilityChanged() call it directly to read the status bar option again.
void TGameWindowController::onOptionChanged(marok::config::EClientOption ClientOption)
{
    switch (ClientOption) {
    case config::EClientOption::MapWindowHeight:
        applyDesiredMapWindowHeight();
        break;
    case config::EClientOption::StatusBarEnabled:
        m_statusBarVisible = m_pClientOptions
            && m_pClientOptions->getBoolOption(config::EClientOption::StatusBarEnabled);
        Q_EMIT statusBarVisibilityChanged();
        break;
    case config::EClientOption::SoundAnthemEnabled:
    case config::EClientOption::SoundMasterVolume:
    case config::EClientOption::SoundMusicVolume:
        // One signal serves all three options, since anthemMuted() reads the first and
        // musicMuted() the two volumes.
        Q_EMIT anthemEnabledChanged();
        break;
    default:
        break;
    }
}

void TGameWindowController::onStatusBarVisibilityChanged()
{
    onOptionChanged(config::EClientOption::StatusBarEnabled);
}

void TGameWindowController::publishSimpleAction(int typeId)
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(typeId));
}

// True stands for the start screen and false for the game screen; each switch publishes it after
// the window state is set.
void TGameWindowController::publishSoundTrigger(bool startScreen)
{
    Q_EMIT publishGameAction(std::make_shared<sound::TGameActionSoundTrigger>(
        sound::TSoundTriggerData(sound::TGameWindowState{startScreen})));
}

// Shortcuts and movement keys change together: off when the start screen returns, on when the game
// screen appears. Whether a text field holds the keyboard is told to the manager separately, by
// setKeyboardFocusTaken().
void TGameWindowController::setGameInputEnabled(bool enabled)
{
    if (!m_pEventFilterManager)
        return;
    m_pEventFilterManager->setShortcutsEnabled(enabled);
    m_pEventFilterManager->updateEventFilters();
    m_pEventFilterManager->setMovementKeysEnabled(enabled);
    m_pEventFilterManager->updateEventFilters();
}

void TGameWindowController::setKeyboardFocusTaken(bool taken)
{
    if (m_pEventFilterManager)
        m_pEventFilterManager->setKeyboardFocusTaken(taken);
}

void TGameWindowController::setWindowColor(const QColor& color)
{
    // An item has no window until it is placed in one; the colour is then skipped and not applied
    // later by itself.
    if (m_pParentItem && m_pParentItem->window() != nullptr)
        m_pParentItem->window()->setColor(color);
}

void TGameWindowController::setBackgroundImageVisible(bool visible)
{
    if (m_pParentItem)
        m_pParentItem->setProperty(BACKGROUND_IMAGE_VISIBLE_PROPERTY, visible);
}

void TGameWindowController::readCapsLockState()
{
    // A missing reader counts as caps lock off. The comparison below keeps repeated readings
    // quiet.
    const bool active = m_capsLockReader && m_capsLockReader();
    if (active == m_isCapsLockActive)
        return;
    m_isCapsLockActive = active;
    Q_EMIT isCapsLockActiveChanged();
}

}  // namespace marok::gamewindow
