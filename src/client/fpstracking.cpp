/*
 * Wires the FPS history, its uploader and the frame-drop logger to one clock and two timers.
 * activate builds the objects and starts the timers; countFrame then feeds the counter, the sample
 * timer turns the count into history entries, and the upload timer sends them. After deactivate
 * the timers still fire, so each slot checks its object first.
 */
#include "client/fpstracking.h"

#include "gamewindow/framework/dialogstackcontroller.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/fpsdropslogger.h"
#include "shared/network/jsondocumenthttppostsender.h"
#include "shared/survey/fpscounter.h"
#include "shared/survey/fpshistory.h"
#include "shared/survey/fpshistorycontroller.h"
#include "shared/survey/fpshistoryuploader.h"

#include <algorithm>
#include <limits>

namespace marok::client {

namespace {

constexpr qint64 MILLISECONDS_PER_SECOND = 1000;

// A QTimer holds an int: a rate beyond it would wrap into a negative interval.
int timerInterval(qint64 milliseconds)
{
    // The lower bound of 1 matters too: a QTimer with interval 0 fires on every pass of the event
    // loop.
    return int(std::clamp<qint64>(milliseconds, 1, std::numeric_limits<int>::max()));
}

qint64 secondsToMilliseconds(qint64 seconds)
{
    // Seconds are capped before multiplying, as a huge configured rate would overflow;
    // timerInterval then cuts the result to 2147483647 ms, nearly 25 days.
    const qint64 limit = std::numeric_limits<qint64>::max() / MILLISECONDS_PER_SECOND;
    return std::min(seconds, limit) * MILLISECONDS_PER_SECOND;
}

}  // namespace

TFpsTracking::TFpsTracking(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
    // Connected once here, not in activate, so a second activation does not make each timeout run
    // its slot twice.
    connect(&m_sampleTimer, &QTimer::timeout, this, &TFpsTracking::sampleHistory);
    connect(&m_uploadTimer, &QTimer::timeout, this, &TFpsTracking::uploadHistory);
}

// Defined here because the header only forward-declares the history controller, whose full type
// the unique_ptr needs for deletion.
TFpsTracking::~TFpsTracking() = default;

void TFpsTracking::activate(const TSettings& settings)
{
    auto pCounter = std::make_shared<systemsurvey::TFPSCounter>(m_pClock);
    m_pHistory = std::make_shared<systemsurvey::TFPSHistory>(std::move(pCounter), m_pClock);
    auto pUploader = std::make_shared<systemsurvey::TFPSHistoryUploader>(
        settings.recipient, std::make_shared<systemsurvey::TFPSHistoryToJsonConverter>(),
        std::make_unique<::shared::TJsonDocumentHttpPostSender>());
    // The controller gets the same history that countFrame and the sample timer fill.
    m_pHistoryController = std::make_unique<systemsurvey::TFPSHistoryController>(std::move(pUploader), m_pHistory,
                                                                                 settings.renderer);
    m_pFrameDropsLogger = std::make_unique<marok::logging::FPSDropsLogger>(settings.recipient,
                                                                           settings.readGraphicsSettings, m_pClock);
    // There may be no dialog stack. The logger is the receiver, so Qt drops the connection when
    // the logger is destroyed.
    if (const auto pDialogStack = marok::gamewindow::dialogStackControllerInstance)
        connect(pDialogStack.get(), &marok::gamewindow::TDialogStackController::dialogVisible,
                m_pFrameDropsLogger.get(), &marok::logging::FPSDropsLogger::onDialogVisibleChanged);

    m_sampleTimer.start(timerInterval(settings.sampleRateMilliseconds));
    m_uploadTimer.start(timerInterval(secondsToMilliseconds(settings.uploadRateSeconds)));
}

void TFpsTracking::deactivate()
{
    m_pFrameDropsLogger.reset();
    m_pHistoryController.reset();
    m_pHistory.reset();
}

void TFpsTracking::countFrame(qint64 frameDurationMilliseconds)
{
    if (m_pHistory)
        m_pHistory->fpsCounter().startNewFrame();
    if (m_pFrameDropsLogger)
        m_pFrameDropsLogger->recordFrameDuration(frameDurationMilliseconds);
}

void TFpsTracking::uploadHistory()
{
    if (m_pHistoryController)
        m_pHistoryController->uploadHistoryAndClearIt();
}

void TFpsTracking::sampleHistory()
{
    if (m_pHistory)
        m_pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
}

}  // namespace marok::client
