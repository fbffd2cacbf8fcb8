/*
 * Carries a screenshot request from a game action or the backlog timer to files on disk. A request
 * only fills one slot, the pending event type; takeScreenshotIfEventIsWainting empties it and
 * starts a grab. Once the image is there, processReadyScreenshot either adds it to the backlog or
 * has it saved together with the backlog frames on a pool thread. The outcome returns to this
 * object's thread and is published as game actions.
 */
#include "screenshot/screenshotmanager.h"

#include "chat/chatmessagemode.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/messageactions.h"
#include "screenshot/iscreenshotcharacter.h"
#include "screenshot/outstandingscreenshot.h"
#include "screenshot/screenshotevents.h"
#include "screenshot/screenshotfilenames.h"
#include "shared/clock/clockservice.h"
#include "shared/product/marokfilesystemhelper.h"
#include "sound/gameactionsoundtrigger.h"

#include <QDir>
#include <QFutureWatcher>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtDebug>

#include <algorithm>

namespace marok::screenshot {

namespace {

using marok::config::EClientOption;

constexpr int SCREENSHOT_SAVED_SOUND = 2773;

// findChild searches all descendants, so the item may sit at any depth in the pane. A null result
// makes the manager fall back on the whole window.
QQuickItem* findScreenshotMapWindowItem(QQuickItem* pMapWindowPane)
{
    if (pMapWindowPane == nullptr)
        return nullptr;
    return pMapWindowPane->findChild<QQuickItem*>(QStringLiteral("mapWindow"));
}

}  // namespace

TScreenshotManager::TScreenshotManager(std::shared_ptr<marok::config::TClientOptions> pOptions,
                                       std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                       std::shared_ptr<::shared::IClockService> pClock, QQuickItem* pWindowItem,
                                       QQuickItem* pMapWindowPane, QObject* pParent)
    : QObject(pParent)
    , m_pOptions(std::move(pOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClock(std::move(pClock))
    , m_pWindowItem(pWindowItem)
    , m_pMapWindowItem(findScreenshotMapWindowItem(pMapWindowPane))
{
    m_backlogTimer.setInterval(BACKLOG_INTERVAL_MSEC);
    // The timer is only prepared here; it runs once there is a session and the backlog option is
    // on.
    connect(&m_backlogTimer, &QTimer::timeout, this, &TScreenshotManager::onBacklockUpdateTriggered);
    if (m_pOptions)
        connect(m_pOptions.get(), &marok::config::TClientOptions::screenshotMangerOptionsChanged, this,
                &TScreenshotManager::onScreenshotMangerOptionsChanged);
    // Lets the signal's argument travel through queued connections.
    qRegisterMetaType<std::shared_ptr<marok::gameactions::IGameAction>>();
}

TScreenshotManager::~TScreenshotManager() = default;

bool TScreenshotManager::isOptionOn(int option) const
{
    // Without an options object, every option counts as off.
    return m_pOptions && m_pOptions->getBoolOption(static_cast<EClientOption>(option));
}

void TScreenshotManager::handleGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction)
{
    if (!pGameAction || !m_pOptions)
        return;
    // A manual request replaces whatever is waiting, and its own type is not checked against the
    // options.
    if (pGameAction->getType() == marok::gameactions::TGameActionTakeManualScreenshot::TYPE_ID) {
        m_pendingEventType = screenshotevent::MANUAL;
        return;
    }
    if (pGameAction->getType() != marok::gameactions::TGameActionTakeAutomaticScreenshot::TYPE_ID)
        return;
    const auto* pAutomatic = dynamic_cast<const marok::gameactions::TGameActionTakeAutomaticScreenshot*>(
        pGameAction.get());
    if (pAutomatic == nullptr)
        return;
    const int eventType = static_cast<int>(pAutomatic->getKind());
    // A backlog frame never replaces a request that waits for its frame.
    if (eventType == screenshotevent::BACKLOG_FRAME && m_pendingEventType != screenshotevent::NONE)
        return;
    // The slot holds one request, so of two enabled events before the next frame the later one
    // wins. An event that is switched off leaves the waiting request in place.
    if (isScreenshotEventEnabled(*m_pOptions, eventType))
        m_pendingEventType = eventType;
}

void TScreenshotManager::onBacklockUpdateTriggered()
{
    // While a request waits, the tick is skipped rather than queued.
    if (m_pendingEventType == screenshotevent::NONE)
        m_pendingEventType = screenshotevent::BACKLOG_FRAME;
}

void TScreenshotManager::onScreenshotMangerOptionsChanged()
{
    // Switching the option off also discards the frames already held, so the next event is saved
    // with its own frame alone.
    if (!isOptionOn(int(EClientOption::ScreenshotsUseBacklog))) {
        m_backlogTimer.stop();
        dropBacklog();
        clearPendingBacklogFrame();
        return;
    }
    // A running timer shows that the backlog was on already; a change of some other option then
    // leaves its rhythm undisturbed.
    if (m_backlogTimer.isActive())
        return;
    // Asks for the first backlog frame at once instead of after a full interval of 997 ms.
    if (m_pendingEventType == screenshotevent::NONE)
        m_pendingEventType = screenshotevent::BACKLOG_FRAME;
    startBacklogTimerIfNeeded();
}

void TScreenshotManager::startBacklogTimerIfNeeded()
{
    // Starting a running timer again would restart its interval, hence the first check.
    if (!m_backlogTimer.isActive() && m_pGameSession && isOptionOn(int(EClientOption::ScreenshotsUseBacklog)))
        m_backlogTimer.start();
}

void TScreenshotManager::clearPendingBacklogFrame()
{
    // Withdraws a backlog request only; a waiting event or manual request survives.
    if (m_pendingEventType == screenshotevent::BACKLOG_FRAME)
        m_pendingEventType = screenshotevent::NONE;
}

void TScreenshotManager::dropBacklog()
{
    m_backlog.clear();
}

void TScreenshotManager::setGameSession(std::shared_ptr<IScreenshotCharacter> pGameSession)
{
    // The held frames go before the session is replaced, because saveEventFrames names every file
    // after the character of the current session.
    m_backlogTimer.stop();
    dropBacklog();
    clearPendingBacklogFrame();
    m_pGameSession = std::move(pGameSession);
    // With a null session the timer stays stopped.
    startBacklogTimerIfNeeded();
}

// True means that a request was taken from the slot, even when no grab could be started for it.
bool TScreenshotManager::takeScreenshotIfEventIsWainting()
{
    if (m_pendingEventType == screenshotevent::NONE)
        return false;
    const int eventType = m_pendingEventType;
    // Cleared before the grab, so a request whose grab cannot start is not repeated at each
    // following frame.
    m_pendingEventType = screenshotevent::NONE;

    QQuickItem* pItem = m_pWindowItem.data();
    if (isOptionOn(int(EClientOption::ScreenshotsOnlyGameWindow))) {
        if (!m_pMapWindowItem.isNull())
            pItem = m_pMapWindowItem.data();
        else if (!m_missingMapWindowLogged) {
            m_missingMapWindowLogged = true;
            qInfo() << "No map window to take screenshots of: the whole window is taken";
        }
    }
    // The invalid size asks for an image in the item's own size. A null result means that the grab
    // could not be started.
    m_pLastGrab = pItem != nullptr ? pItem->grabToImage(QSize(-1, -1)) : QSharedPointer<QQuickItemGrabResult>();
    if (m_pLastGrab.isNull())
        return true;

    // Room is made before the new entry is added, so the list never grows beyond 8.
    dropOldestOutstandingIfFull();
    auto pOutstanding = std::make_unique<TOutstandingScreenshot>(m_pLastGrab, eventType);
    const unsigned id = pOutstanding->getId();
    connect(pOutstanding.get(), &TOutstandingScreenshot::ready, this, &TScreenshotManager::processReadyScreenshot);
    m_outstanding.push_back(std::move(pOutstanding));
    // Covers an image that is there already. Otherwise this call changes nothing, and the ready
    // signal brings the same id back later.
    processReadyScreenshot(id);
    return true;
}

void TScreenshotManager::dropOldestOutstandingIfFull()
{
    if (m_outstanding.size() < MAXIMUM_OUTSTANDING)
        return;
    qWarning() << "A screenshot whose image never arrived is dropped; event type"
               << m_outstanding.front()->getEventType();
    // New entries go to the back, so the front is the oldest. Destroying it ends its connections,
    // and a late image of it no longer reaches this object.
    m_outstanding.erase(m_outstanding.begin());
}

void TScreenshotManager::processReadyScreenshot(unsigned ScreenshotId)
{
    const auto found = std::find_if(
        m_outstanding.begin(), m_outstanding.end(),
        [ScreenshotId](const auto& pOutstanding) { return pOutstanding->getId() == ScreenshotId; });
    // A handled or dropped id is no longer in the list, which makes a repeated call harmless.
    if (found == m_outstanding.end())
        return;
    QImage image = (*found)->getGrab()->image();
    // The entry stays in the list until its image arrives or newer grabs push it out.
    if (image.isNull())
        return;
    // Moved out before the erase, which would otherwise destroy the entry while its event type is
    // still needed.
    std::unique_ptr<TOutstandingScreenshot> pOutstanding = std::move(*found);
    m_outstanding.erase(found);
    pOutstanding->disconnect(this);

    const QDateTime now = m_pClock ? m_pClock->currentDateTime() : QDateTime::currentDateTime();
    image.setText(QStringLiteral("Software"), QStringLiteral("Marok Client"));
    // A backlog frame thus keeps the time its own image was processed, not the time of the event
    // it is later saved with.
    image.setText(QStringLiteral("Creation Time"), now.toString(QStringLiteral("yyyy:MM:dd hh:mm:ss")));

    if (pOutstanding->getEventType() == screenshotevent::BACKLOG_FRAME) {
        // The option may have been switched off while this frame was being grabbed.
        if (!isOptionOn(int(EClientOption::ScreenshotsUseBacklog)))
            return;
        m_backlog.push_back(image);
        // With five frames held, a sixth pushes out the oldest.
        while (m_backlog.size() > BACKLOG_CAPACITY)
            m_backlog.pop_front();
        return;
    }
    saveEventFrames(image, pOutstanding->getEventType());
}

void TScreenshotManager::saveEventFrames(const QImage& eventFrame, int eventType)
{
    TScreenshotSaveJob job;
    // Frames go in from oldest to newest with the event's own last: after a full backlog it is
    // number 6 of 6. The backlog is copied, not emptied, so another event soon afterwards saves
    // the same frames again.
    for (const QImage& frame : m_backlog)
        job.images.append(frame);
    job.images.append(eventFrame);
    // Everything the worker needs is settled here: the session and the clock stay on this thread.
    const QString eventText = screenshotEventFileNameText(eventType);
    const QString characterName = m_pGameSession ? m_pGameSession->screenshotCharacterName() : QString();
    const QDateTime now = m_pClock ? m_pClock->currentDateTime() : QDateTime::currentDateTime();
    job.fileNames = screenshotFileNames(now, characterName, eventText, job.images.size());

    auto* pWatcher = new QFutureWatcher<TScreenshotSaveResult>(this);
    // Connected before setFuture, so that a job which finishes at once is still reported. The
    // manager owns the watcher as its parent until deleteLater removes it.
    connect(pWatcher, &QFutureWatcher<TScreenshotSaveResult>::finished, this, [this, pWatcher, eventText] {
        reportSaveResult(pWatcher->result(), eventText);
        pWatcher->deleteLater();
    });
    // The arguments are stored with the task, so the worker holds its own reference to the file
    // system helper and its own job.
    pWatcher->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), &saveScreenshotFiles, m_pFileSystemHelper, std::move(job)));
}

void TScreenshotManager::reportSaveResult(const TScreenshotSaveResult& result, const QString& eventText)
{
    using marok::gameactions::TGameActionAddTextMessage;
    // A failure publishes one action, the message; a success publishes the message and then the
    // sound.
    if (!result.saved) {
        const QString text = QStringLiteral("Error while writing screenshot. %1").arg(result.errorText);
        qCritical().noquote() << text;
        Q_EMIT publishGameAction(std::make_shared<TGameActionAddTextMessage>(text));
        return;
    }
    const QString directory = m_pFileSystemHelper
        ? QDir::toNativeSeparators(m_pFileSystemHelper->getDirectoryPath(marok::shared::SCREENSHOTS))
        : QString();
    Q_EMIT publishGameAction(std::make_shared<TGameActionAddTextMessage>(
        TGameActionAddTextMessage::DEFAULT_TYPE_ID, qtTrId("screenshot_saved").arg(eventText, directory),
        marok::chat::getChatChannelColor(marok::chat::EChatmessageMode::STATUS)));
    marok::sound::TNumericSound sound;
    sound.numericSoundEffectId = SCREENSHOT_SAVED_SOUND;
    Q_EMIT publishGameAction(std::make_shared<marok::sound::TGameActionSoundTrigger>(sound));
}

}  // namespace marok::screenshot
