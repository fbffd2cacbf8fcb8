#pragma once

#include "authentication/authenticationtypes.h"
#include "client/framelimiter.h"
#include "client/gameclientbase.h"
#include "client/loginpart.h"
#include "client/textcursorblinkhook.h"
#include "gameactions/gameaction.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "shared/assets/asset.h"
#include "shared/clock/timeunits.h"
#include "shared/connections/qtconnectionwrapper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QQmlEngine;

namespace shared {
class IClockService;
class TClipboardHelper;
class TDownloadPool;
class TReadOnlyMemoryBlob;
class TRingBufferStopWatch;
}  // namespace shared

namespace systemsurvey {
class TSlidingFPSCounter;
}

namespace marok::authentication {
class IAssetLoadingState;
class TAuthenticationProcessController;
}  // namespace marok::authentication

namespace marok::chat {
class TChatModeManager;
class TWhiteBlacklist;
}  // namespace marok::chat

namespace marok::config {
class TClientMinimapConverter;
class TClientOptions;
class TClientOptionsUploader;
class TMarokConfig;
}  // namespace marok::config

namespace marok::cyclopedia {
class TItemPriceStorage;
}

namespace marok::creatures {
class TCreature;
}

namespace marok::game {
class IGameSession;
class TGameActionRouter;
class TGameSessionMetaInfo;
class TPremiumTimeStorage;
}  // namespace marok::game

namespace marok::gamewindow {
class IFeaturePart;
class TBlessingsDialogController;
class TCrashReportDialogController;
class TCrashReportPart;
class TDialogStackController;
class TDisconnectReactionPart;
class TLoginUserInterfacePart;
class TGameSessionDisconnectReactionController;
class TGameWindowController;
class TGameWindowPart;
class TMapWindowPart;
class TSidebarsPart;
class TSidebarPanelsPart;
class TActionBarsPart;
class TSidebarWidgetsPart;
class TServerDialogsPart;
class TCyclopediaDialogController;
class TCyclopediaPart;
class TSocialDialogController;
class TSocialPart;
class TTutorialPart;
class TGameWindowOverlaysPart;
class TOptionsMenuDialogController;
class TMessageDialogsPart;
class TPremiumPanelController;
class TTargetSelectionController;
struct TFeaturePartContext;
}  // namespace marok::gamewindow

namespace marok::input {
class TClipboardGameActionHandler;
class TEventFilterManager;
class TKeyboardInputToGameActionConverter;
class TKeyboardShortcutHandler;
class TKeyboardStatusStorage;
class TKeyEventHandler;
class TMouseInputToGameActionMapper;
class TOpenWebsiteGameActionHandler;
class TPlayerMovementInputInterpreter;
class TRecordKeyboardShortcutHandler;
}  // namespace marok::input

namespace marok::minimap {
class TMinimapMarkerGameActionHandler;
}

namespace marok::news {
class TEventsStorage;
class TEventsUploader;
class TNewsDiskIOAsync;
class TNewsStorage;
}  // namespace marok::news

namespace marok::shared {
class TMarokClipboardHelper;
class TPendingCrashReport;
class TMarokUrlTools;
}  // namespace marok::shared

namespace marok::store {
class TDynamicallyLoadedImageManager;
}

namespace marok::worldmap {
class TNextFrameTimestampPredictor;
}

namespace marok::client {

class TAssetLoadingState;
class TClientOptionsModeSwitchHandler;
class TScreenshotPart;
class TClientOptionsModeSwitchPart;
class TFpsTracking;

// One connection of the client's game-action wiring: what is connected, and how.
struct TGameActionWiringRow
{
    std::string name;
    std::function<void(game::TGameActionRouter&)> connect;
};

// The game client: builds the long-lived services through its composition root, adds the
// input pipeline, the helpers and storages only the interactive client needs, starts the asset
// loading (or, with the patch marker, the launcher) and, once the first appearances data is
// there, its user interface. Everything runs on the GUI thread.
class TGameClient : public TGameClientBase
{
    Q_OBJECT

public:
    // How long a close from outside waits for the server to end the link after the logout.
    static constexpr int LOGOUT_BEFORE_CLOSE_MSEC = 3000;
    // Starts the launcher with a mode and its argument; true when it started.
    using TLauncherStarter = std::function<bool(marok::shared::ELauncherMode, const QString&)>;
    // Blocks the GUI thread for a number of microseconds.
    using TFrameSleeper = std::function<void(qint64)>;

    // The options are shared with the composition root, which hands them on to its services.
    // The download pool (none: no downloads) is the application's, which outlives the game
    // client.
    TGameClient(QQmlEngine* engine, QQuickItem* placeholderItem,
                std::shared_ptr<shared::TMarokFileSystemHelper> fileSystemHelper,
                std::shared_ptr<config::TClientOptions> options, std::shared_ptr<config::TMarokConfig> config,
                ::shared::TDownloadPool* pDownloadPool, QObject* parent = nullptr);
    // Clears the process-wide instances that are this client's.
    ~TGameClient() override;

    void setPackageIsUpToDate(bool packageIsUpToDate) { m_packageIsUpToDate = packageIsUpToDate; }
    bool packageIsUpToDate() const { return m_packageIsUpToDate; }
    // A recorded session to play (action 211, kind 0) as soon as the assets are complete.
    void setSessiondumpToPlay(const QUrl& url) { m_sessiondumpToPlay = url; }
    // The catalogue of a tutorial to play once the assets are there.
    void setTutorialCatalogToPlay(const QUrl& url) { m_tutorialCatalogToPlay = url; }
    // Before the user interface starts; without it the client starts no login.
    void setAuthenticationUserInterface(TAuthenticationUserInterface userInterface);
    // marok::shared::startLauncher unless replaced.
    void setLauncherStarter(TLauncherStarter starter);
    // Before initialize: the clock of the client and of everything it builds; a real clock
    // otherwise.
    void setClock(std::shared_ptr<::shared::IClockService> pClock);
    // How the frame limiter waits in place; QThread::usleep unless replaced.
    void setFrameSleeper(TFrameSleeper sleeper);

    // The store's images, downloaded from the base the primary session's login names.
    std::shared_ptr<store::TDynamicallyLoadedImageManager> getDynamicallyLoadedImageManager() const
    {
        return m_pDynamicallyLoadedImageManager;
    }

    // Switches the bounds checks of the widget items while the window geometry is applied.
    void setTriggerCheckBoundsEnabled(bool enabled);

    // Called once: the init phases, then the launcher when the base directory holds the marker
    // "FORCE_PATCH" and a launcher starts, else the asset loading.
    void start(int startMode);

    // The base's phases, then the client's own services, the frame timers and the session
    // signal wrappers; then initialized.
    void initialize() override;

    // Ends the current primary session, if any (router links, signals, stop, client-wide
    // services detached), then makes this one primary: its router is linked with the client's
    // both ways, it gets the client-wide services and its end reaches the client once.
    void setPrimaryGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    std::shared_ptr<game::IGameSession> getPrimaryGameSession() const { return m_pPrimaryGameSession; }

    // The game-action connections of the user-interface start, in their order; only objects
    // that exist have a row.
    std::vector<TGameActionWiringRow> gameActionPublisherRows();
    std::vector<TGameActionWiringRow> gameActionHandlerRows();

    // What the init phases and the user-interface start made; empty before.
    std::shared_ptr<::shared::IClockService> getClock() const { return m_pClock; }
    std::shared_ptr<input::TEventFilterManager> getEventFilterManager() const { return m_pEventFilterManager; }
    std::shared_ptr<input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const
    {
        return m_pKeyboardShortcutHandler;
    }
    std::shared_ptr<input::TKeyboardStatusStorage> getKeyboardStatusStorage() const { return m_pKeyboardStatusStorage; }
    std::shared_ptr<input::TMouseInputToGameActionMapper> getMouseInputMapper() const
    {
        return m_pMouseInputToGameActionMapper;
    }
    std::shared_ptr<chat::TChatModeManager> getChatModeManager() const { return m_pChatModeManager; }
    std::shared_ptr<chat::TWhiteBlacklist> getWhiteBlacklist() const { return m_pWhiteBlacklist; }
    std::shared_ptr<news::TNewsStorage> getNewsStorage() const { return m_pNewsStorage; }
    std::shared_ptr<news::TNewsDiskIOAsync> getNewsDiskIO() const { return m_pNewsDiskIO; }
    std::shared_ptr<game::TPremiumTimeStorage> getPremiumTimeStorage() const { return m_pPremiumTimeStorage; }
    // Made by the user-interface start; none before.
    std::shared_ptr<authentication::TAuthenticationProcessController> getAuthenticationProcessController() const;
    std::shared_ptr<gamewindow::TGameSessionDisconnectReactionController> getGameSessionDisconnectReactionController()
        const;
    std::shared_ptr<gamewindow::TGameWindowController> getGameWindowController() const;
    std::shared_ptr<news::TEventsUploader> getEventsUploader() const { return m_pEventsUploader; }
    std::shared_ptr<news::TEventsStorage> getEventsStorage() const { return m_pEventsStorage; }
    gamewindow::TBlessingsDialogController* getBlessingsDialogController() const;
    gamewindow::TPremiumPanelController* getPremiumPanelController() const;
    gamewindow::TMessageDialogController* getConnectingDialog() const;
    gamewindow::TMessageDialogController* getQuitDialog() const;
    // The cyclopedia once the user interface exists, else null.
    gamewindow::TCyclopediaDialogController* getCyclopediaDialog() const;
    gamewindow::TSocialDialogController* getSocialDialog() const;
    // Null before the user interface starts.
    gamewindow::TTutorialPart* getTutorial() const { return m_pTutorial; }
    // Null until the user interface exists.
    gamewindow::TOptionsMenuDialogController* getOptionsMenuDialog() const { return m_pOptionsMenu; }
    gamewindow::TMessageDialogController* getLoginAdviceDialog() const;
    gamewindow::TMessageDialogController* getConfigurationInvalidDialog() const;
    // The previous run's crash report, while one is offered; none otherwise.
    gamewindow::TCrashReportDialogController* getCrashReportDialogController() const;
    marok::shared::TPendingCrashReport* getPendingCrashReport() const;
    gamewindow::TTargetSelectionController* getTargetSelectionController() const;
    QString getPendingStartupMessage() const { return m_PendingStartupMessage; }
    const QTimer& getNetworkTickTimer() const { return m_networkTickTimer; }
    const QTimer& getFrameLimiterTimer() const { return m_frameLimiterTimer; }
    const QTimer& getFrameWatchdogTimer() const { return m_frameWatchdogTimer; }
    const QTimer& getFrameDueTimer() const { return m_frameDueTimer; }
    const TFrameLimiter& getFrameLimiter() const { return m_frameLimiter; }
    TFpsTracking* getFpsTracking() const { return m_pFpsTracking.get(); }
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> getSlidingFPSCounter() const { return m_pSlidingFPSCounter; }
    std::shared_ptr<config::TClientOptionsUploader> getClientOptionsUploader() const
    {
        return m_pClientOptionsUploader;
    }
    // The mean of the last render durations, in microseconds; 0 before the first. Any thread.
    qint64 averageRenderDurationMicroseconds();
    // How many render durations the mean is over. Any thread.
    std::size_t renderDurationSampleCount();
    bool hasUserInterface() const { return m_userInterfaceCreated; }
    // Made with the controllers; none before.
    TClientOptionsModeSwitchHandler* getClientOptionsModeSwitchHandler() const;

public Q_SLOTS:
    void onSpritesheetUncompressFailed(marok::sprites::TSpritesheetID SpritesheetID) override;
    void onAssetsComplete() override;
    // Leaves the reported failure on screen; the patch path runs only when the player asks.
    void onAssetsError() override;
    // Starts the user interface on the next event-loop turn after the first appearances asset.
    void onAssetFinishedLoading(marok::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    void onRequestLoginWithCredentials(QString EMailAddress, QString Password);
    void onControlOrLootSchemeOptionsChanged();
    // With a live session the quit dialog asks; without one the client closes at once.
    void onExitClientRequested();
    // The quit dialog's exit without the dialog, for scripts that end the client themselves.
    void onExitClientWithoutAskingRequested();
    // An end asked from outside (a termination signal) or the quit dialog's exit in the world: a
    // live session is logged out first, and the client closes once the server ended the link, or after
    // LOGOUT_BEFORE_CLOSE_MSEC.
    void onLogOutAndCloseRequested();
    void onConfirmOrCancelExitGame(marok::gamewindow::EMessageDialogButtonIdentifier Identifier);
    // The crash-report dialog's answer: posts the previous run's report to "crashReportUrl".
    void onSendCrashReportRequested(bool SendFullReport);
    void onPatchClient();
    void onTryToPatchClient();
    void onOpenLauncherRequested();
    void checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay);
    void onKeyboardStatusStorageChanged();
    // One frame's work at the predicted time the frame will be shown, under the frame-rate
    // limit; from the window before it renders, the limiter's wake-up and the watchdog.
    void onBeforeRenderFrameMainThread();
    // After the window swapped a frame; on the render thread when the render loop has one.
    void onRenderThreadFrameSwapped();
    // A message from the server, or the pointer over the map: the frame's work runs on the
    // next event-loop turn, since the world may be resting without frames.
    void requestFrameWork();
    void wakeUpPlayerMovementIntentHandler();
    // The GUI thread's work after a swapped frame.
    void afterFrameSwapped();
    void onFpsTrackingActiveChanged(bool Active);
    // On makes an uploader unless one exists; off drops it, so that the next activation sends
    // the options again.
    void onOptionsTrackingActiveChanged(bool Active);
    // The client both publishes and receives game actions. It acts on a session-dump start
    // (211) only: the playback replaces whatever was queued and starts at once.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void connectClientToGameserverWithExistingCredentials();
    // Queues the sessions of the one chosen character and starts the first; with no or several
    // chosen characters nothing is queued.
    void onConnectClientToGameserver();
    void autoconnectNextGameSessionInQueue();
    void onAbortConnectClientToGameserver();
    void onGameSessionConnected();
    void onGameSessionLoginSuccessful();
    void onGameSessionLoginAdvice(QString AdviceMessage);
    void onGameSessionLoginError(QString ErrorMessage);
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer);
    void onShowCharacterSelectionDialogRequested();
    // A session asks the player to point at a target: the target cursor, and the application's
    // input goes through the selection's filter until it ends.
    void onStartTargetSelection();
    // Once per session, one event-loop turn after its end.
    void onGameSessionDisconnected();
    // The older clients' files, chosen in the options menu; an empty path does nothing. Damaged
    // files are logged and skipped. The configuration import replaces every option, the chat
    // channels, both name lists and all hotkey sets; nothing is saved until the usual moments.
    void convertStandaloneClientConfig(QString Path);
    void convertStandaloneClientMinimap(QString Path);
    void convertFlashClientMinimap(QString Path);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    // Once, when the user interface has been created after the first appearances asset.
    void userInterfaceStarted();
    void clientReadyToClose();
    void numberOfSidebarsChanged(size_t NewNumber);
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    // After the deferred disconnect handling, with the primary session of that moment.
    void currentGamesessionDisconnected(std::shared_ptr<marok::game::IGameSession> pGameSession);

protected:
    void initializeUiHelperControllers() override;
    // The network tick and the user-interface start timer; a start mode other than 0 stops it
    // with a critical log line.
    void startUserInterface();
    // Whether the asset manager has delivered every asset.
    virtual bool assetsAreComplete() const;
    // How far the game files are loaded, as the login waits for them: the asset manager's state.
    virtual std::unique_ptr<authentication::IAssetLoadingState> createAssetLoadingState() const;

private Q_SLOTS:
    // The user-interface start, run once by the UI-start timer.
    void createControllers();

private:
    void createControllersInOrder();
    // The steps of the user-interface start that are not a feature's.
    void recordLoginHostForCrashReports();
    // The game window under the placeholder: its start screen replaces the please-wait box.
    void createGameWindow();
    void connectGameWindow(const gamewindow::TGameWindowController& gameWindow);
    void createMapWindow();
    void createChat();
    void createScreenshots();
    void createSidebars();
    void createCyclopedia();
    void createSocial();
    void createTutorial();
    void createOptionsMenu();
    void createActionBars();
    void connectSidebarWidgetsToModeSwitch();
    // The event schedule's uploader and storage, feeding the game window's preview.
    void createEvents();
    void requestEventSchedule();
    // An options file that could not be read, or a renderer change that waits for confirmation.
    void checkClientOptionsAtStart();
    void attachMainWindow();
    // The character list and the login dialogs, unless a test supplied its own, and the
    // "Screen: ..." log lines of what the player sees.
    void createLoginUserInterface();
    void logScreens();
    void createLogin();
    void createMessageDialogs();
    void createDisconnectReaction();
    // Offers the crash report of the previous run, when the crash-dump directory holds a dump.
    void offerPreviousCrashReport();
    void wireGameActions();
    void showPendingStartupMessage();
    // Where the game window's features put their views, and the client's router.
    gamewindow::TFeaturePartContext featurePartContext() const;
    // Keeps the part after those made before it; the part stays the client's.
    template <typename TPart>
    TPart* addFeaturePart(std::unique_ptr<TPart> pPart);
    // The part of that type, if made.
    template <typename TPart>
    TPart* findFeaturePart() const;
    void applyCreatureMarkOptions();
    void setDisplayValuesFromConfiguration();
    // The live options once per activation of option tracking, with the account of the login.
    void uploadClientOptions();
    // Whether the client should close.
    bool runPatchPath();
    // At start, with the marker "FORCE_PATCH" present: whether the launcher took over to patch
    // the files. A marker the launcher's "files up to date" makes stale is removed.
    bool handOverToTheLauncherForPatching();
    bool startPatchingLauncher() const;
    void showLauncherStartFailed();
    void closeClient();
    void flushBeforeClose();
    void emitClientReadyToClose();
    bool startLauncher(marok::shared::ELauncherMode mode, const QString& argument) const;
    QDir baseDirectory() const;
    void publishSoundTrigger();
    void publishSessiondumpStart();
    void refuseRecordingsAskedFor();
    void connectFrameSignals(QQuickWindow* pWindow);
    void runFrame();
    // Notes that a frame ran; the watchdog's timer is started anew only when it is not running
    // or its period changes, since starting a timer registers it anew (an allocation a frame).
    void restartFrameWatchdog();
    int frameWatchdogPeriod() const;
    // Runs a frame when none ran for a whole period, else waits out the rest of it.
    void onFrameWatchdogTimeout();
    // After a frame's work whose picture does not change with the next frame: the frame's work
    // runs again `due` ms on, when the session says the world changes by itself next; nothing is
    // armed when it never does (negative).
    void scheduleFrameWorkWhenDue(qint64 due);
    // Starts the wake-up unless it already comes within `milliseconds`; restarting a timer
    // registers it anew, an allocation a frame. Whether it started it.
    bool wakeFrameWorkWithin(int milliseconds);
    // The wake-up's end: the frame's work, or a short wait for the text cursor's blink.
    void onFrameWorkDue();
    // Right after the focused text field's cursor blinked, before the blink's frame: the frame's
    // work due before the next blink runs now, so that what it changes is drawn by this one.
    void runFrameWorkDueBeforeNextBlink();
    // Whether the frame may run now; a frame that waits has its wake-up timer started.
    bool applyFrameLimit();
    // 0 while no limit applies.
    int currentFrameRateLimit() const;
    std::vector<std::shared_ptr<game::TGameSessionMetaInfo>> buildGameserverSessionMetaInfos(
        const authentication::TAccountLoginData& login, const authentication::TCharacterLoginData& character);
    // A session of any kind over the client-wide services.
    template <typename TSession>
    std::shared_ptr<TSession> createGameSession();
    void startGameserverSession(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo);
    // A session-dump playback or the tutorial; none of the live session's login signals apply.
    void startSessiondumpSession(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo);
    // The primary session is the tutorial a character of the login plays (entered from the
    // character list), or a tutorial played without one (`--tutorial`).
    bool playsTutorialOfACharacter() const;
    bool playsTutorialWithoutACharacter() const;
    // A character's tutorial is left as the world is: Ctrl+G shows the character list over it,
    // a character chosen there logs in, and its logout returns to that list; neither goes on into
    // the game server behind the tutorial.
    void connectTutorialOfACharacter(game::IGameSession& session);
    void dropQueuedSessionsOnTutorialQuit(const gameactions::IGameAction& gameAction);
    void detachPrimaryGameSession();
    void connectSessionSignalToWrapper(const game::IGameSession& session, void (game::IGameSession::*pSignal)(),
                                       ::shared::TQtConnectionWrapper& wrapper);
    void onUpdateWindowTitleExtension();
    void updateCrashReportCharacterData();
    // The first chosen character of the login, if any.
    const authentication::TCharacterLoginData* selectedCharacter() const;
    // Throws std::logic_error while the minimap is not set up.
    config::TClientMinimapConverter createClientMinimapConverter() const;

    QPointer<QQuickItem> m_pPlaceholderItem;
    ::shared::TDownloadPool* m_pDownloadPool;
    std::shared_ptr<input::TKeyEventHandler> m_pKeyEventHandler;
    std::shared_ptr<input::TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<input::TPlayerMovementInputInterpreter> m_pPlayerMovementInputInterpreter;
    std::shared_ptr<input::TKeyboardInputToGameActionConverter> m_pKeyboardInputToGameActionConverter;
    std::shared_ptr<minimap::TMinimapMarkerGameActionHandler> m_pMinimapMarkerGameActionHandler;
    std::shared_ptr<news::TNewsDiskIOAsync> m_pNewsDiskIO;
    std::shared_ptr<news::TNewsStorage> m_pNewsStorage;
    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    // The one manager of the store's images, for the store dialog and the image items.
    std::shared_ptr<store::TDynamicallyLoadedImageManager> m_pDynamicallyLoadedImageManager;
    std::shared_ptr<input::TOpenWebsiteGameActionHandler> m_pOpenWebsiteGameActionHandler;
    std::shared_ptr<input::TClipboardGameActionHandler> m_pClipboardGameActionHandler;
    std::shared_ptr<gamewindow::TDialogStackController> m_pDialogStackController;
    TAuthenticationUserInterface m_authenticationUserInterface;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> m_pSlidingFPSCounter;
    std::shared_ptr<worldmap::TNextFrameTimestampPredictor> m_pNextFrameTimestampPredictor;
    std::shared_ptr<game::IGameSession> m_pPrimaryGameSession;
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<marok::shared::TMarokClipboardHelper> m_pMarokClipboardHelper;
    std::shared_ptr<marok::shared::TMarokUrlTools> m_pMarokUrlTools;
    std::shared_ptr<input::TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    std::shared_ptr<input::TRecordKeyboardShortcutHandler> m_pRecordKeyboardShortcutHandler;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    QTimer m_uiStartTimer;
    QTimer m_networkTickTimer;
    QTimer m_frameLimiterTimer;
    QTimer m_frameWatchdogTimer;
    QTimer m_frameDueTimer;
    std::unique_ptr<TTextCursorBlinkHook> m_pBlinkHook;
    // Whether the wake-up runs work that only time brings due (not a request, not the next frame
    // of a moving picture), and whether it waited for a blink since the frame's work last ran.
    bool m_frameDueByTimeAlone = false;
    bool m_frameDueWaitedForBlink = false;
    // Whether the frame's work runs inside a window's frame (its animation step) rather than
    // from a timer: a picture changed there is drawn by that frame.
    bool m_frameWorkInWindowFrame = false;
    QElapsedTimer m_sinceLastFrame;
    TFrameLimiter m_frameLimiter;
    TFrameSleeper m_frameSleeper;
    std::unique_ptr<TFpsTracking> m_pFpsTracking;
    std::shared_ptr<config::TClientOptionsUploader> m_pClientOptionsUploader;
    ::shared::TQtConnectionWrapper m_disconnectedWrapper;
    ::shared::TQtConnectionWrapper m_connectedWrapper;
    ::shared::TQtConnectionWrapper m_loginSuccessfulWrapper;
    QList<authentication::TCharacterLoginData> m_selectedCharacters;
    std::unique_ptr<::shared::TRingBufferStopWatch> m_pRenderDurationStopWatch;
    QMutex m_renderMutex;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    int m_startMode = 0;
    bool m_packageIsUpToDate = false;
    QUrl m_sessiondumpToPlay;
    QUrl m_tutorialCatalogToPlay;
    std::deque<std::shared_ptr<game::TGameSessionMetaInfo>> m_SessionQueue;
    QString m_PendingStartupMessage;
    TLauncherStarter m_startLauncher;
    bool m_initialized = false;
    bool m_userInterfaceStartScheduled = false;
    // The assets' loading ended with an error: a recording asked for on the command line
    // cannot be played, and the player is told so.
    bool m_assetsFailed = false;
    bool m_userInterfaceCreated = false;
    bool m_readyToCloseEmitted = false;
    bool m_closingAfterLogout = false;
    QMetaObject::Connection m_assetDataConnection;
    // The features of the user interface, in the order the user-interface start made them. They
    // borrow the services above and go first, the last made first.
    std::vector<std::unique_ptr<gamewindow::IFeaturePart>> m_featureParts;
    std::shared_ptr<news::TEventsUploader> m_pEventsUploader;
    std::shared_ptr<news::TEventsStorage> m_pEventsStorage;
    // Of the parts above, those the client itself uses; none before the user interface starts.
    TLoginPart* m_pLogin = nullptr;
    gamewindow::TLoginUserInterfacePart* m_pLoginUserInterface = nullptr;
    gamewindow::TMessageDialogsPart* m_pMessageDialogs = nullptr;
    gamewindow::TGameWindowPart* m_pGameWindow = nullptr;
    gamewindow::TMapWindowPart* m_pMapWindow = nullptr;
    TScreenshotPart* m_pScreenshots = nullptr;
    gamewindow::TSidebarsPart* m_pSidebars = nullptr;
    gamewindow::TSidebarWidgetsPart* m_pSidebarWidgets = nullptr;
    gamewindow::TServerDialogsPart* m_pServerDialogs = nullptr;
    gamewindow::TCyclopediaPart* m_pCyclopedia = nullptr;
    gamewindow::TSocialPart* m_pSocial = nullptr;
    gamewindow::TTutorialPart* m_pTutorial = nullptr;
    gamewindow::TGameWindowOverlaysPart* m_pOverlays = nullptr;
    gamewindow::TOptionsMenuDialogController* m_pOptionsMenu = nullptr;
    gamewindow::TSidebarPanelsPart* m_pSidebarPanels = nullptr;
    gamewindow::TActionBarsPart* m_pActionBars = nullptr;
    gamewindow::TDisconnectReactionPart* m_pDisconnectReaction = nullptr;
    TClientOptionsModeSwitchPart* m_pModeSwitch = nullptr;
    gamewindow::TCrashReportPart* m_pCrashReport = nullptr;
};

// Templates of the user-interface start, which several of the client's sources use.
template <typename TPart>
TPart* TGameClient::addFeaturePart(std::unique_ptr<TPart> pPart)
{
    TPart* pAdded = pPart.get();
    m_featureParts.push_back(std::move(pPart));
    return pAdded;
}

template <typename TPart>
TPart* TGameClient::findFeaturePart() const
{
    for (const auto& pPart : m_featureParts)
        if (auto* pFound = dynamic_cast<TPart*>(pPart.get()))
            return pFound;
    return nullptr;
}

}  // namespace marok::client
