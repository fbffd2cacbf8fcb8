// The game client's frames: one frame's work per rendered frame under the frame-rate limit,
// the movement keys between frames, and the tracking of frame rates and options.
#include "client/gameclient.h"

#include "gamewindow/actionbars/actionbarspart.h"
#include "gamewindow/options/optionsmenudialogcontroller.h"
#include "gamewindow/widgets/sidebarwidgetspart.h"

#include "client/fpstracking.h"
#include "client/screenshotpart.h"
#include "config/clientoptions.h"
#include "config/clientoptionsuploader.h"
#include "config/marokconfig.h"
#include "config/marokconfigkeys.h"
#include "config/rendererchoice.h"
#include "game/igamesession.h"
#include "gameactions/gameaction.h"
#include "gamewindow/mapwindow/mapwindowpart.h"
#include "gamewindow/overlays/overlayspart.h"
#include "gamewindow/panels/sidebarpanelspart.h"
#include "gamewindow/servermodaldialog/serverdialogspart.h"
#include "gamewindow/tutorial/tutorialpart.h"
#include "gamewindow/widgets/sidebarwidgetspart.h"
#include "input/keyboardinputtogameactionconverter.h"
#include "input/playermovementintent.h"
#include "shared/clock/clockservice.h"
#include "shared/clock/ringbufferstopwatch.h"
#include "shared/survey/slidingfpscounter.h"
#include "worldmap/nextframetimestamppredictor.h"

#include <QThread>
#include <QtDebug>

#include <exception>
#include <limits>
#include <stdexcept>

namespace marok::client {

namespace {

// Per-frame work goes on this often when nothing renders.
constexpr int FRAME_WATCHDOG_WITH_SESSION_MSEC = 500;
constexpr int FRAME_WATCHDOG_WITHOUT_SESSION_MSEC = 100;
constexpr qint64 NANOSECONDS_PER_MICROSECOND = 1000;
// What "at the next frame" means while no frame is drawn: one frame of a 60 Hz screen.
constexpr int FRAME_INTERVAL_MSEC = 16;
// How late a blink of the text cursor may come for work due just before it to wait for it: the
// blink's timer is a coarse one, within 5 % of its 500 ms.
constexpr int BLINK_WAIT_MSEC = 60;

}  // namespace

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
    if (!pIntent)
        return;
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionPlayerMovementIntent>(std::move(pIntent)));
    // The walk a key starts or ends is carried out by the frame's work, which may be resting.
    requestFrameWork();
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
    m_frameDueWaitedForBlink = false;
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
    if (m_pSidebarWidgets != nullptr)
        m_pSidebarWidgets->updateWithTimestamp(timestamp);
    if (m_pServerDialogs != nullptr)
        m_pServerDialogs->updateBeforeRenderFrame();
    if (m_pSidebarPanels != nullptr)
        m_pSidebarPanels->updateWithTimestamp(timestamp);
    if (m_pOverlays != nullptr)
        m_pOverlays->updateBeforeRenderFrame(timestamp, m_pSlidingFPSCounter->currentFPS());
    if (m_pActionBars != nullptr)
        m_pActionBars->updateWithTimestamp(timestamp);
    if (m_pOptionsMenu != nullptr)
        m_pOptionsMenu->updateFrameRate();

    // Held for the frame: what the session's frame does may end it as the primary one.
    const auto pSession = m_pPrimaryGameSession;
    if (!pSession)
        return;
    pSession->onPrepareNextFrameToRender(timestamp);
    const bool newPicture = m_pMapWindow != nullptr && m_pMapWindow->updateBeforeRenderFrame(m_frameWorkInWindowFrame);
    pSession->wakeUpPlayerMovementIntentHandler();
    pSession->wakeUpPlayerMovementIntentHandler();
    // After the map has placed its markers for this frame.
    if (m_pTutorial != nullptr)
        m_pTutorial->updateBeforeRenderFrame();
    // A picture that changes with every frame brings the next frame, whose work looks again;
    // otherwise the world rests until it changes by itself or news arrive.
    const qint64 due = pSession->msecUntilChangeByTime();
    if (newPicture && due == 0)
        m_frameDueTimer.stop();
    else
        scheduleFrameWorkWhenDue(due);
}

void TGameClient::scheduleFrameWorkWhenDue(qint64 due)
{
    if (due < 0) {
        m_frameDueTimer.stop();
        return;
    }
    const qint64 delay = due == 0 ? FRAME_INTERVAL_MSEC : due;
    if (wakeFrameWorkWithin(int(std::min<qint64>(delay, frameWatchdogPeriod()))))
        m_frameDueByTimeAlone = due > 0;
}

bool TGameClient::wakeFrameWorkWithin(int milliseconds)
{
    if (m_frameDueTimer.isActive() && m_frameDueTimer.remainingTime() <= milliseconds)
        return false;
    m_frameDueTimer.start(milliseconds);
    return true;
}

void TGameClient::onFrameWorkDue()
{
    // Work that time alone brings due just before the text cursor blinks waits for the blink, once
    // and no longer than a late blink takes: the blink's frame draws what it changes, where the
    // work's own frame and the blink's would follow each other by a few milliseconds.
    if (m_frameDueByTimeAlone && !m_frameDueWaitedForBlink && m_pBlinkHook) {
        const int untilBlink = m_pBlinkHook->msecUntilNextBlink();
        if (untilBlink >= 0 && untilBlink <= BLINK_WAIT_MSEC) {
            m_frameDueWaitedForBlink = true;
            m_frameDueTimer.start(untilBlink + BLINK_WAIT_MSEC);
            return;
        }
    }
    onBeforeRenderFrameMainThread();
}

void TGameClient::runFrameWorkDueBeforeNextBlink()
{
    // At rest the work comes due by itself (the clouds' next step, an animation's phase) at any
    // time between two blinks: run inside a frame, or on its own, a changed name or bar colour
    // of a creature costs a frame of its own. What is due before the next blink runs now and is
    // drawn by this blink's frame; run early, the work finds what is not due yet unchanged.
    const int blinkMsec = TTextCursorBlinkHook::blinkIntervalMsec();
    if (m_pPrimaryGameSession && blinkMsec > 0 && m_frameDueTimer.isActive()
        && m_frameDueTimer.remainingTime() <= blinkMsec) {
        m_frameDueTimer.stop();
        onBeforeRenderFrameMainThread();
    }
}

void TGameClient::requestFrameWork()
{
    wakeFrameWorkWithin(0);
    m_frameDueByTimeAlone = false;
}

int TGameClient::frameWatchdogPeriod() const
{
    return m_pPrimaryGameSession ? FRAME_WATCHDOG_WITH_SESSION_MSEC : FRAME_WATCHDOG_WITHOUT_SESSION_MSEC;
}

void TGameClient::restartFrameWatchdog()
{
    m_sinceLastFrame.start();
    const int period = frameWatchdogPeriod();
    if (!m_frameWatchdogTimer.isActive() || m_frameWatchdogTimer.interval() != period)
        m_frameWatchdogTimer.start(period);
}

void TGameClient::onFrameWatchdogTimeout()
{
    const qint64 period = frameWatchdogPeriod();
    const qint64 since = m_sinceLastFrame.isValid() ? m_sinceLastFrame.elapsed() : period;
    if (since < period) {
        m_frameWatchdogTimer.start(int(period - since));
        return;
    }
    onBeforeRenderFrameMainThread();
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
        afterFrameSwapped();
    else
        QMetaObject::invokeMethod(this, &TGameClient::afterFrameSwapped, Qt::QueuedConnection);
}

void TGameClient::afterFrameSwapped()
{
    wakeUpPlayerMovementIntentHandler();
    if (m_pScreenshots != nullptr)
        m_pScreenshots->afterFrameSwapped();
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

}  // namespace marok::client
