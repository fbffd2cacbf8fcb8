/*
 * Stores the values of the frame-rate and latency overlay and signals QML only for those that
 * changed. The inline updateFrameValues in the header compares first and calls the setters here
 * when something differs; the setters compare again, so direct calls are just as quiet. Visibility
 * is independent of the values and is switched by one type of game action.
 */
#include "gamewindow/overlays/fpslatencyindicatorcontroller.h"

#include <QtDebug>

namespace marok::gamewindow {

namespace {

// True when the value was new.
template <typename T>
inline bool fpsLatencyAssign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace

TFPSLatencyIndicatorController::TFPSLatencyIndicatorController(QObject* pParent)
    : QObject(pParent)
    , m_binding(this, [this] { onWidgetQuickItemDestroyed(); })
{
}

TFPSLatencyIndicatorController::~TFPSLatencyIndicatorController() = default;

QString TFPSLatencyIndicatorController::latencyClassText(ELatencyClass latencyClass)
{
    switch (latencyClass) {
    case ELatencyClass::Measuring:
        return QStringLiteral("measuring");
    case ELatencyClass::Low:
        return QStringLiteral("low");
    case ELatencyClass::Medium:
        return QStringLiteral("medium");
    // High leaves the switch for the final return, so a value outside the four classes also gives
    // a text.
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
    // Actions of other types arrive here too and are ignored, as is a null pointer.
    if (!pGameAction || pGameAction->getType() != TOGGLE_GAME_ACTION_TYPE)
        return;
    m_visible = !m_visible;
    qInfo().noquote() << (m_visible ? "The frame-rate and latency indicator is shown"
                                    : "The frame-rate and latency indicator is hidden");
    Q_EMIT visibilityChanged();
}

void TFPSLatencyIndicatorController::setFrameRate(double frameRate)
{
    if (fpsLatencyAssign(m_frameRate, frameRate))
        Q_EMIT currentFrameRateChanged();
}

void TFPSLatencyIndicatorController::setLatency(qint64 latencyMilliseconds, bool measured)
{
    // The measured flag has no signal of its own, since QML sees it only through the latency
    // state. If the latency stays 0 while the flag turns true, this method signals nothing, and
    // updateFrameValues then moves the state from "measuring" to "low", which does signal.
    m_latencyMeasured = measured;
    if (fpsLatencyAssign(m_latency, latencyMilliseconds))
        Q_EMIT currentLatencyChanged();
}

void TFPSLatencyIndicatorController::setLatencyState(ELatencyClass state)
{
    if (fpsLatencyAssign(m_latencyState, state))
        Q_EMIT currentLatencyStateChanged();
}

void TFPSLatencyIndicatorController::setOptimizedConnectionStability(bool optimized)
{
    if (fpsLatencyAssign(m_connectionStability, optimized))
        Q_EMIT optimizedConnectionStabilityChanged();
}

}  // namespace marok::gamewindow
