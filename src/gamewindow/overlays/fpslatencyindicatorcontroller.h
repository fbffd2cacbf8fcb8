#pragma once

#include "gameactions/gameaction.h"
#include "gamewindow/overlays/controlleritembinding.h"

#include <QObject>
#include <QString>

#include <memory>

namespace marok::gamewindow {

// The small overlay with the frame rate and the connection's latency. A hotkey shows and hides
// it; the game client writes the measured values into it every frame, and each value signals
// only when it changed.
class TFPSLatencyIndicatorController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY currentFrameRateChanged)
    Q_PROPERTY(QString currentFrameCount READ currentFrameCount NOTIFY currentFrameCountChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)
    Q_PROPERTY(int currentLatency READ currentLatency NOTIFY currentLatencyChanged)
    Q_PROPERTY(QString currentLatencyState READ currentLatencyState NOTIFY currentLatencyStateChanged)
    Q_PROPERTY(
        bool optimizedConnectionStability READ optimizedConnectionStability NOTIFY optimizedConnectionStabilityChanged)

public:
    static constexpr int TOGGLE_GAME_ACTION_TYPE = 164;
    enum class ELatencyClass { Measuring, Low, Medium, High };
    static constexpr qint64 MEDIUM_LATENCY_FROM_MSEC = 200;
    static constexpr qint64 HIGH_LATENCY_FROM_MSEC = 500;

    explicit TFPSLatencyIndicatorController(QObject* pParent = nullptr);
    ~TFPSLatencyIndicatorController() override;

    // "measuring" until the latency is measured, then "low" below 200 ms, "medium" below
    // 500 ms and "high" from there.
    static ELatencyClass latencyClass(qint64 latencyMilliseconds, bool measured)
    {
        if (!measured)
            return ELatencyClass::Measuring;
        if (latencyMilliseconds < MEDIUM_LATENCY_FROM_MSEC)
            return ELatencyClass::Low;
        return latencyMilliseconds < HIGH_LATENCY_FROM_MSEC ? ELatencyClass::Medium : ELatencyClass::High;
    }
    // "measuring", "low", "medium" or "high".
    static QString latencyClassText(ELatencyClass latencyClass);

    void setQuickItem(QObject* pItem);
    QObject* quickItem() const { return m_binding.item(); }

    // One frame's values, in the order the game client writes them. Inline: most frames change
    // nothing, and then no call is made.
    void updateFrameValues(int frameCount, double frameRate, qint64 latencyMilliseconds, bool latencyMeasured,
                           bool connectionStabilityOptimized)
    {
        m_frameCount = frameCount;
        if (frameRate != m_frameRate)
            setFrameRate(frameRate);
        if (latencyMilliseconds != m_latency || latencyMeasured != m_latencyMeasured)
            setLatency(latencyMilliseconds, latencyMeasured);
        const ELatencyClass latencyState = latencyClass(latencyMilliseconds, latencyMeasured);
        if (latencyState != m_latencyState)
            setLatencyState(latencyState);
        if (connectionStabilityOptimized != m_connectionStability)
            setOptimizedConnectionStability(connectionStabilityOptimized);
    }
    void setFrameCount(int frameCount) { m_frameCount = frameCount; }
    void setFrameRate(double frameRate);
    void setLatency(qint64 latencyMilliseconds, bool measured);
    void setLatencyState(ELatencyClass state);
    void setOptimizedConnectionStability(bool optimized);

    QString currentFrameRate() const { return QString::number(m_frameRate, 'f', 2); }
    QString currentFrameCount() const { return QString::number(m_frameCount); }
    bool isVisible() const { return m_visible; }
    int currentLatency() const { return int(quint32(m_latency)); }
    QString currentLatencyState() const { return latencyClassText(m_latencyState); }
    bool optimizedConnectionStability() const { return m_connectionStability; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void onWidgetQuickItemDestroyed();

Q_SIGNALS:
    void currentFrameRateChanged();
    void currentFrameCountChanged();
    void visibilityChanged();
    void currentLatencyChanged();
    void currentLatencyStateChanged();
    void optimizedConnectionStabilityChanged();

private:
    TControllerItemBinding m_binding;
    double m_frameRate = 0.0;
    qint64 m_latency = 0;
    bool m_latencyMeasured = false;
    ELatencyClass m_latencyState = ELatencyClass::Low;
    bool m_visible = false;
    int m_frameCount = 1;
    bool m_connectionStability = false;
};

}  // namespace marok::gamewindow
