#include "gamewindow/overlays/fpslatencyindicatorcontroller.h"

#include <QtDebug>

namespace marok::gamewindow {

namespace {
constexpr qint64 FPSLATENCY_MEDIUM_FROM_MSEC = 200;
constexpr qint64 FPSLATENCY_HIGH_FROM_MSEC = 500;
}  // namespace

TFPSLatencyIndicatorController::TFPSLatencyIndicatorController(QObject* pParent)
    : QObject(pParent)
    , m_binding(this, [this] { onWidgetQuickItemDestroyed(); })
{
}

TFPSLatencyIndicatorController::~TFPSLatencyIndicatorController() = default;

TFPSLatencyIndicatorController::ELatencyClass TFPSLatencyIndicatorController::latencyClass(qint64 latencyMilliseconds,
                                                                                           bool measured)
{
    if (!measured)
        return ELatencyClass::Measuring;
    if (latencyMilliseconds < FPSLATENCY_MEDIUM_FROM_MSEC)
        return ELatencyClass::Low;
    if (latencyMilliseconds < FPSLATENCY_HIGH_FROM_MSEC)
        return ELatencyClass::Medium;
    return ELatencyClass::High;
}

QString TFPSLatencyIndicatorController::latencyClassText(ELatencyClass latencyClass)
{
    switch (latencyClass) {
    case ELatencyClass::Measuring:
        return QStringLiteral("measuring");
    case ELatencyClass::Low:
        return QStringLiteral("low");
    case ELatencyClass::Medium:
        return QStringLiteral("medium");
    case ELatencyClass::High:
        break;
    }
    return QStringLiteral("high");
}

void TFPSLatencyIndicatorController::setQuickItem(QObject* pItem)
{
    m_binding.bind(pItem);
}

void TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed()
{
    m_binding.release();
}

void TFPSLatencyIndicatorController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != TOGGLE_GAME_ACTION_TYPE)
        return;
    m_visible = !m_visible;
    qInfo().noquote() << (m_visible ? "The frame-rate and latency indicator is shown"
                                    : "The frame-rate and latency indicator is hidden");
    Q_EMIT visibilityChanged();
}

void TFPSLatencyIndicatorController::updateFrameValues(int frameCount, double frameRate, qint64 latencyMilliseconds,
                                                       bool latencyMeasured, bool connectionStabilityOptimized)
{
    setFrameCount(frameCount);
    setFrameRate(frameRate);
    setLatency(latencyMilliseconds, latencyMeasured);
    setLatencyState(latencyClass(latencyMilliseconds, latencyMeasured));
    setOptimizedConnectionStability(connectionStabilityOptimized);
}

void TFPSLatencyIndicatorController::setFrameRate(double frameRate)
{
    if (frameRate == m_frameRate)
        return;
    m_frameRate = frameRate;
    Q_EMIT currentFrameRateChanged();
}

void TFPSLatencyIndicatorController::setLatency(qint64 latencyMilliseconds, bool measured)
{
    m_latencyMeasured = measured;
    if (latencyMilliseconds == m_latency)
        return;
    m_latency = latencyMilliseconds;
    Q_EMIT currentLatencyChanged();
}

void TFPSLatencyIndicatorController::setLatencyState(ELatencyClass state)
{
    if (state == m_latencyState)
        return;
    m_latencyState = state;
    Q_EMIT currentLatencyStateChanged();
}

void TFPSLatencyIndicatorController::setOptimizedConnectionStability(bool optimized)
{
    if (optimized == m_connectionStability)
        return;
    m_connectionStability = optimized;
    Q_EMIT optimizedConnectionStabilityChanged();
}

}  // namespace marok::gamewindow
