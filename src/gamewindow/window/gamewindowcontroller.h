#pragma once

#include "config/clientoption.h"
#include "gameactions/gameaction.h"
#include "news/events/eventinformation.h"
#include "shared/network/downloadpool.h"
#include "shared/randomhints/randomhints.h"

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;

namespace shared {
class IClockService;
}
namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TBoostedCreatureRequestUploader;
class TGameActionRouter;
class TLiveInformationRequestUploader;
}  // namespace marok::game
namespace marok::input {
class TEventFilterManager;
}
namespace marok::qmlcomponents {
class TRenderDriver;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::gamewindow {

class TDragAndDropController;
class TMessageDialogController;
class TStatusBarController;
class TTargetSelectionController;

// The one item that fills the client window for the whole run, "qrc:/qml/gamewindow.qml", with
// its two faces: the start screen (login mask, live figures, hint, event preview, boosted
// creature and boss, links) and the game screen, whose panes other controllers drive through
// the named child items handed out here.
class TGameWindowController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dragonLogoSource READ dragonLogoSource NOTIFY tournamentIsHappeningChanged)
    Q_PROPERTY(QString gameWindowState READ gameWindowState NOTIFY gameWindowStateChanged)
    Q_PROPERTY(QString hintAreaTitle READ hintAreaTitle NOTIFY hintAreaTitleChanged)
    Q_PROPERTY(QString hintAreaRichText READ hintAreaRichText NOTIFY hintAreaRichTextChanged)
    Q_PROPERTY(QString initialLoginEmail READ initialLoginEmail NOTIFY initialLoginEmailChanged)
    Q_PROPERTY(
        bool showEmailAsPlainText READ showEmailAsPlainText WRITE setShowEmailAsPlainText NOTIFY showEmailChanged)
    Q_PROPERTY(bool rememberEmail READ rememberEmail WRITE setRememberEmail NOTIFY rememberEmailChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY authenticatedStateChanged)
    // False until the live-figure service answered, and after a failed refresh: the figures are
    // then nobody's statement and the view shows them as unknown.
    Q_PROPERTY(bool liveInformationKnown READ liveInformationKnown NOTIFY liveInformationChanged)
    Q_PROPERTY(int onlinePlayerCount READ onlinePlayerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int liveStreamCount READ liveStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int liveStreamViewerCount READ liveStreamViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int videoStreamCount READ videoStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int videoStreamViewerCount READ videoStreamViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(bool anthemMuted READ anthemMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(bool musicMuted READ musicMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(int boostedCreatureRace READ boostedCreatureRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedCreatureName READ boostedCreatureName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(int boostedBossRace READ boostedBossRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedBossName READ boostedBossName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QObject* statusBarController READ statusBarControllerObject CONSTANT)
    Q_PROPERTY(bool statusBarVisible READ statusBarVisible NOTIFY statusBarVisibilityChanged)
    Q_PROPERTY(bool isCapsLockActive READ isCapsLockActive NOTIFY isCapsLockActiveChanged)
    Q_PROPERTY(bool dialogShown READ dialogShown NOTIFY dialogShownChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleCurrent READ eventsScheduleCurrent NOTIFY eventScheduleChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleUpcoming READ eventsScheduleUpcoming NOTIFY eventScheduleChanged)
    Q_PROPERTY(bool newEventToday READ newEventToday NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentSeasonalTooltip READ eventsScheduleCurrentSeasonalTooltip NOTIFY
                   eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingSeasonalTooltip READ eventsScheduleUpcomingSeasonalTooltip NOTIFY
                   eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentTooltip READ eventsScheduleCurrentTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingTooltip READ eventsScheduleUpcomingTooltip NOTIFY eventScheduleChanged)

public:
    static const QUrl GAME_WINDOW_URL;
    static const QString IN_GAME_STATE;
    static constexpr int LIVE_INFORMATION_INTERVAL_MSEC = 600000;
    static constexpr int EVENT_PREVIEW_INTERVAL_MSEC = 6000;
    static constexpr qint64 HINT_DOWNLOAD_INTERVAL_SECONDS = 3600;
    static constexpr int TOURNAMENT_HIGHLIGHT_INTERVAL_DAYS = 14;

    // The parent item is the client window's container of the game window; the uploaders post
    // to the client web service, the hints come from `hintsUrl`.
    TGameWindowController(const std::shared_ptr<game::TGameActionRouter>& pGameActionRouter,
                          const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory,
                          QQmlEngine* pEngine, const std::shared_ptr<config::TClientOptions>& pClientOptions,
                          QQuickItem* pParentItem,
                          const std::shared_ptr<input::TEventFilterManager>& pEventFilterManager, const QUrl& hintsUrl,
                          const QUrl& clientWebServiceUrl,
                          std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                          const std::shared_ptr<::shared::IClockService>& pClock);
    ~TGameWindowController() override;

    // Creates the item under the parent item; once, right after construction. Throws what the
    // item creation throws.
    void loadGameWindow();
    // Virtual for the reactions to lost sessions, whose tests record it.
    virtual void showStartScreen();
    void showGameScreen();
    // The primary session, or null: the status bar follows it.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // Whether caps lock is on; the keyboard indicators of the platform unless replaced.
    using TCapsLockReader = std::function<bool()>;
    void setCapsLockReader(TCapsLockReader reader) { m_capsLockReader = std::move(reader); }

    // Asks whether to keep `renderer`, which waits for confirmation after a restart.
    void askKeepRendererAfterRestart(int renderer);

    QQuickItem* gameWindowItem() const { return m_pGameWindowItem.data(); }
    QQuickItem* mapWindowPaneItem() const;
    QQuickItem* cooldownBarItem() const;
    QQuickItem* fpsLatencyIndicatorItem() const;
    QQuickItem* remainingTournamentPlaytimeIndicatorItem() const;
    QQuickItem* tutorialOverlayItem() const;
    QQuickItem* dialogPlaceholderItem() const;
    // Made by loadGameWindow; none before.
    TTargetSelectionController* targetSelectionController() const;
    TDragAndDropController* dragAndDropController() const;
    qmlcomponents::TRenderDriver* renderDriver() const { return m_pRenderDriver; }
    TMessageDialogController* messageDialogOnShow() const;

    QString dragonLogoSource() const;
    QString gameWindowState() const { return m_gameWindowState; }
    QString hintAreaTitle() const { return m_hintAreaTitle; }
    QString hintAreaRichText() const { return m_hintAreaRichText; }
    QString initialLoginEmail() const;
    bool showEmailAsPlainText() const;
    void setShowEmailAsPlainText(bool show);
    bool rememberEmail() const;
    void setRememberEmail(bool remember);
    bool isAuthenticated() const { return m_isAuthenticated; }
    bool liveInformationKnown() const;
    int onlinePlayerCount() const;
    int liveStreamCount() const;
    int liveStreamViewerCount() const;
    int videoStreamCount() const;
    int videoStreamViewerCount() const;
    bool anthemMuted() const;
    bool musicMuted() const;
    int boostedCreatureRace() const;
    QString boostedCreatureName() const;
    int boostedBossRace() const;
    QString boostedBossName() const;
    TStatusBarController* statusBarController() const { return m_pStatusBarController.get(); }
    QObject* statusBarControllerObject() const;
    bool statusBarVisible() const { return m_statusBarVisible; }
    bool isCapsLockActive() const { return m_isCapsLockActive; }
    // Whether a modal dialog shows above the faces: it has the keyboard, the faces none.
    bool dialogShown() const { return m_dialogShown; }
    QList<QObject*> eventsScheduleCurrent() const { return m_currentEvents; }
    QList<QObject*> eventsScheduleUpcoming() const { return m_upcomingEvents; }
    bool newEventToday() const { return m_newEventToday; }
    QString eventsScheduleCurrentSeasonalTooltip() const { return m_currentSeasonalTooltip; }
    QString eventsScheduleUpcomingSeasonalTooltip() const { return m_upcomingSeasonalTooltip; }
    QString eventsScheduleCurrentTooltip() const { return m_currentTooltip; }
    QString eventsScheduleUpcomingTooltip() const { return m_upcomingTooltip; }
    bool tournamentIsHappening() const { return m_tournamentIsHappening; }

    game::TBoostedCreatureRequestUploader& getBoostedCreatureRequestUploader() const
    {
        return *m_pBoostedCreatureRequestUploader;
    }
    game::TLiveInformationRequestUploader& getLiveInformationRequestUploader() const
    {
        return *m_pLiveInformationRequestUploader;
    }
    const QTimer& getEventPreviewTimer() const { return m_previewTimer; }

    Q_INVOKABLE void loginPressed(QString EMailAddress, QString Password);
    Q_INVOKABLE void optionsPressed();
    Q_INVOKABLE void manageAccountPressed();
    Q_INVOKABLE void muteAnthemPressed();
    Q_INVOKABLE void quitPressed();
    Q_INVOKABLE void manageClientsPressed();
    Q_INVOKABLE void forgotEMailAddressOrPasswordPressed();
    Q_INVOKABLE void createNewAccountPressed();
    Q_INVOKABLE void brantelLogoPressed();
    Q_INVOKABLE void marokLogoPressed();
    Q_INVOKABLE void liveStreamBadgePressed();
    Q_INVOKABLE void videoStreamBadgePressed();
    Q_INVOKABLE void linkClicked(QString Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);
    Q_INVOKABLE void mapWindowHeightChanged(int NewHeight);
    Q_INVOKABLE void leftAndRightStatusActionBarWidthChanged(int NewWidth);
    Q_INVOKABLE void requestOpenCalendar();

    // Reads caps lock again on every key release while the start screen shows; consumes nothing.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void gameWindowClosed();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void bindFocusToChatInput();
    void releaseFocusFromChatInput();
    void gameWindowStateChanged();
    void hintAreaTitleChanged();
    void hintAreaRichTextChanged();
    void authenticatedStateChanged();
    void liveInformationChanged();
    void anthemEnabledChanged();
    void statusBarVisibilityChanged();
    void isCapsLockActiveChanged();
    void dialogShownChanged();
    void eventScheduleChanged();
    void rememberEmailChanged();
    void showEmailChanged();
    void initialLoginEmailChanged();
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void loginRequested(QString EMailAddress, QString Password);
    void gameExitRequested();
    void openLauncherRequested();
    void boostedCreatureRaceChanged();
    void startScreenNowDisplayed();
    void gameScreenNowDisplayed();
    void tournamentIsHappeningChanged();

public Q_SLOTS:
    void onGameWindowClosed();
    void onRequestBindFocusToChatInput();
    void onRequestReleaseFocusFromChatInput();
    void onClientOptionsChangedAfterShowGameWindows();
    // Downloads the hints at most once an hour, else picks one from the cache.
    void updateHint();
    void selectRandomHintFromCache();
    void onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
    void onHintDownloadSuccess(QUrl Url, QByteArray Data);
    void onEventScheduleUpdated(marok::news::TEventList EventList);
    // Rebuilds the preview once when the server save at 10:00 Berlin time has passed.
    void onEventsSchedulePreviewUpdateTimerTimeout();
    void onAuthenticatedChanged(bool HasAuthenticated);
    void onOptionChanged(marok::config::EClientOption ClientOption);
    void onStatusBarVisibilityChanged();
    // The dialog stack's dialogVisible.
    void setDialogShown(bool shown);

private:
    QQuickItem* findGameWindowChild(const char* objectName) const;
    void publishSimpleAction(int typeId);
    void publishSoundTrigger(bool startScreen);
    // The manager's shortcut and movement states, each followed by a filter update.
    void setKeyboardFocusTaken(bool taken);
    void setGameInputEnabled(bool enabled);
    void setWindowColor(const QColor& color);
    void setBackgroundImageVisible(bool visible);
    void readCapsLockState();
    void setHintAreaTitle(const QString& title);
    void setHintAreaRichText(const QString& richText);
    void applyDesiredMapWindowHeight();
    void clearEventSchedule();
    void createDragAndDropController();
    void createTargetSelectionController();
    qint64 currentSeconds() const;

    std::shared_ptr<game::TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    QPointer<QQmlEngine> m_pEngine;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    QString m_gameWindowState;
    QPointer<TMessageDialogController> m_pMessageDialogOnShow;
    bool m_isAuthenticated = false;
    bool m_statusBarVisible = false;
    std::unique_ptr<TStatusBarController> m_pStatusBarController;
    QPointer<QQuickItem> m_pGameWindowItem;
    QPointer<TTargetSelectionController> m_pTargetSelectionController;
    QPointer<TDragAndDropController> m_pDragAndDropController;
    qmlcomponents::TRenderDriver* m_pRenderDriver = nullptr;
    QString m_hintAreaTitle;
    QString m_hintAreaRichText;
    QUrl m_hintsUrl;
    ::shared::TDownloadPool m_hintDownloadPool;
    std::vector<::shared::THint> m_hintCache;
    qint64 m_lastHintDownloadSeconds = 0;
    std::shared_ptr<game::TLiveInformationRequestUploader> m_pLiveInformationRequestUploader;
    std::shared_ptr<game::TBoostedCreatureRequestUploader> m_pBoostedCreatureRequestUploader;
    std::shared_ptr<::shared::IClockService> m_pClock;
    bool m_isCapsLockActive = false;
    bool m_dialogShown = false;
    TCapsLockReader m_capsLockReader;
    bool m_filteringApplicationEvents = false;
    // Between a switch onto the start screen and the next switch onto the game screen.
    bool m_startScreenShown = false;
    news::TEventList m_lastEventList;
    QList<QObject*> m_currentEvents;
    QList<QObject*> m_upcomingEvents;
    bool m_newEventToday = false;
    QString m_currentSeasonalTooltip;
    QString m_upcomingSeasonalTooltip;
    QString m_currentTooltip;
    QString m_upcomingTooltip;
    QTimer m_previewTimer;
    bool m_beforeServerSave = true;
    bool m_tournamentIsHappening = false;
};

}  // namespace marok::gamewindow
