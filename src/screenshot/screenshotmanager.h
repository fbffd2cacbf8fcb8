#pragma once

#include "screenshot/screenshotsaver.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <memory>
#include <vector>

class QQuickItem;
class QQuickItemGrabResult;

namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}
namespace shared {
class IClockService;
}

namespace marok::screenshot {

class IScreenshotCharacter;
class TOutstandingScreenshot;

// Takes the screenshots of the game window: decides at each frame whether to grab, keeps the
// backlog of the last frames and saves the files of an event on the global thread pool. One per
// game client; everything but the writing of the files runs on the GUI thread.
class TScreenshotManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int BACKLOG_INTERVAL_MSEC = 997;
    static constexpr std::size_t BACKLOG_CAPACITY = 5;
    // Grabs that wait for their image beyond this are dropped, oldest first.
    static constexpr std::size_t MAXIMUM_OUTSTANDING = 8;

    // The window item is grabbed in full; the pane's descendant "mapWindow" when only the game
    // view is wanted. Either may be null.
    TScreenshotManager(std::shared_ptr<marok::config::TClientOptions> pOptions,
                       std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                       std::shared_ptr<::shared::IClockService> pClock, QQuickItem* pWindowItem,
                       QQuickItem* pMapWindowPane, QObject* pParent = nullptr);
    ~TScreenshotManager() override;

    // The primary session's character, or null between sessions. Empties the backlog.
    void setGameSession(std::shared_ptr<IScreenshotCharacter> pGameSession);

    int getPendingEventType() const { return m_pendingEventType; }
    std::size_t getBacklogSize() const { return m_backlog.size(); }
    bool isBacklogTimerActive() const { return m_backlogTimer.isActive(); }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction);
    void onScreenshotMangerOptionsChanged();
    // Once per swapped frame, on the GUI thread; false when nothing was waiting.
    bool takeScreenshotIfEventIsWainting();
    void processReadyScreenshot(unsigned ScreenshotId);
    void onBacklockUpdateTriggered();

private:
    bool isOptionOn(int option) const;
    void startBacklogTimerIfNeeded();
    void clearPendingBacklogFrame();
    void dropBacklog();
    void dropOldestOutstandingIfFull();
    void saveEventFrames(const QImage& eventFrame, int eventType);
    void reportSaveResult(const TScreenshotSaveResult& result, const QString& eventText);

    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QPointer<QQuickItem> m_pWindowItem;
    QPointer<QQuickItem> m_pMapWindowItem;
    QSharedPointer<QQuickItemGrabResult> m_pLastGrab;
    std::vector<std::unique_ptr<TOutstandingScreenshot>> m_outstanding;
    int m_pendingEventType = 0;
    QTimer m_backlogTimer;
    std::deque<QImage> m_backlog;
    std::shared_ptr<IScreenshotCharacter> m_pGameSession;
    bool m_missingMapWindowLogged = false;
};

}  // namespace marok::screenshot
