#pragma once

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

#include <cstddef>
#include <memory>

class QNetworkAccessManager;
class QQmlEngine;
class QQuickWindow;

namespace shared {
class TDownloadPool;
}

namespace marok::config {
class TClientOptions;
class TMarokConfig;
}  // namespace marok::config

namespace marok::shared {
class TMarokFileSystemHelper;
enum EDirectoryType : unsigned;
}  // namespace marok::shared

namespace marok::client {

class TClientWindowGeometryKeeper;
class TErrorPopupPresenter;
class TGameClient;
class TPreventCloseEventFilter;
class TRunningClientMarker;
class TTerminationSignalWatcher;
class TTranslatorHolder;

// The application: builds the application-wide services in their fixed order, prepares the
// graphics, opens the QML main window, starts the game client, keeps the window's geometry in
// the options, shows error texts and carries out the orderly close.
//
// Environment for scripts and tests: MAROK_EXIT_AFTER_START closes the client the way the
// window's close button does once the main window's first frame with the start screen is drawn
// (or the first frame at all when no start screen comes within 10 s, with a close after 60 s at
// the latest); MAROK_SCREENSHOT_PATH saves that frame as an image file first. With
// MAROK_SCREENSHOT_AT=game-screen the frame is the game screen's first instead, after a login;
// MAROK_SCREENSHOT_DELAY_MSEC waits that long after the frame.
class TGameApplication : public QApplication
{
    Q_OBJECT

public:
    // Throws when start-up has to be abandoned (missing base directory or graphics resource
    // file, a directory or running-client marker that cannot be made), after logging the reason
    // and showing it to the user in a message box. Throws TCommandLineRefused, with nothing
    // shown or logged, for an unknown option or argument. Ends the construction guard of main.
    TGameApplication(int& argc, char** argv);
    ~TGameApplication() override;

    // Locale, translator, main window and game client. Throws when the main window's QML fails,
    // after logging the reason and showing it in a message box.
    void run();

public Q_SLOTS:
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void onClientPluginReadyToClose();
    void onRequestClose();
    void onAboutToQuit();
    void startClientWindowChangedReactionTimer();
    void onDelayedCliendWindowChanged();
    void onNumberOfSidebarsChanged(size_t NewNumber);
    void onLeftAndRightStatusActionBarWidthChanged(int NewWidth);
    void onKeptNewerClientOptions(int Version, QString KeptPath);

private:
    // MAROK_EXIT_AFTER_START's close: without the quit dialog.
    void closeForScripts();
    // SIGTERM or SIGINT: the same orderly close, without asking; a second one while the close
    // waits for its error dialogs ends the wait.
    void onTerminationRequested(int signalNumber);
    void setUpServices();
    // When Qt calls exit() under the running client (a lost display): log and save the options.
    void endAfterExitInsideEventLoop();
    // Whether the directory exists or was made; the reason it was not is logged.
    bool tryToMakeDirectory(shared::EDirectoryType type) const;
    // A disk cache of 10 MiB in the "storeimages" folder, when the folder can be made.
    void installStoreImageCache(QNetworkAccessManager& networkAccessManager) const;
    static constexpr qint64 STORE_IMAGE_CACHE_BYTES = 10 * 1024 * 1024;
    void openMainWindow();
    void reportFailedStart(const QString& reason);
    void setUpMainWindow(int startMode);
    void createGameClient(int startMode);
    void applyStoredWindowGeometry();
    void showErrorDialog(const QString& text);
    // The options saved at the close; false when that failed, which was logged and shown.
    bool saveOptionsForClose();
    // True when error dialogs are open for the player to read: the close goes on once the last
    // of them is closed, or when the window is closed again.
    bool waitForErrorDialogsBeforeClose();
    // Before the window closes: the error dialogs with their items and images.
    void dropErrorDialogs();
    void finishStartForScripts();
    void onFirstFrameSwapped();
    void saveScreenshotAndCloseForScripts();

    std::shared_ptr<shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<config::TMarokConfig> m_pConfig;
    // Shared with the game client's composition root, which passes them on as std::shared_ptr.
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::unique_ptr<TTranslatorHolder> m_pTranslatorHolder;
    std::unique_ptr<::shared::TDownloadPool> m_pDownloadPool;
    // Children of the application.
    TPreventCloseEventFilter* m_pCloseFilter = nullptr;
    TErrorPopupPresenter* m_pErrorPopupPresenter = nullptr;
    TTerminationSignalWatcher* m_pTerminationSignalWatcher = nullptr;
    int m_startMode = 0;
    bool m_packageIsUpToDate = false;
    QUrl m_sessiondumpUrl;
    QUrl m_tutorialCatalogUrl;
    // Declared after the options it uses, so that it is destroyed first.
    std::unique_ptr<TClientWindowGeometryKeeper> m_pWindowGeometryKeeper;
    std::unique_ptr<TRunningClientMarker> m_pRunningClientMarker;
    QMetaObject::Connection m_firstFrameConnection;
    QMetaObject::Connection m_gameScreenConnection;
    bool m_loggingStarted = false;
    bool m_closingSaveTried = false;
    bool m_waitingForErrorDialogsBeforeClose = false;
    // Declared last, so that they go first and in this reverse order: the game client, then the
    // window, which the engine's component made, then the engine.
    std::unique_ptr<QQmlEngine> m_pQmlEngine;
    std::unique_ptr<QQuickWindow> m_pMainWindow;
    QPointer<QQuickItem> m_pPlaceholderItem;  // the window's
    std::unique_ptr<TGameClient> m_pGameClient;
};

}  // namespace marok::client
