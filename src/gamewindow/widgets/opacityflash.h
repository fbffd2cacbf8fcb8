#pragma once

#include <QAbstractAnimation>
#include <QPointer>
#include <QQuickItem>

namespace marok::gamewindow {

// Brings an item's opacity from where it stands up to a peak and then down to nothing, in straight
// lines; starting again during a flash rises from the opacity reached. The loot tracker flashes on
// every tracked drop, many times a minute in a hunt: a QML animation builds its animation objects
// anew at every start and writes the opacity through the property system, while this one is a
// single animation that is only run again and sets the opacity itself.
class TOpacityFlash : public QAbstractAnimation
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY timingChanged FINAL)
    Q_PROPERTY(double peakOpacity READ peakOpacity WRITE setPeakOpacity NOTIFY timingChanged FINAL)
    Q_PROPERTY(int riseDuration READ riseDuration WRITE setRiseDuration NOTIFY timingChanged FINAL)
    Q_PROPERTY(int fallDuration READ fallDuration WRITE setFallDuration NOTIFY timingChanged FINAL)

public:
    explicit TOpacityFlash(QObject* pParent = nullptr);

    QQuickItem* target() const { return m_pTarget; }
    void setTarget(QQuickItem* pTarget);
    double peakOpacity() const { return m_peakOpacity; }
    void setPeakOpacity(double opacity);
    int riseDuration() const { return m_riseDuration; }
    void setRiseDuration(int milliseconds);
    int fallDuration() const { return m_fallDuration; }
    void setFallDuration(int milliseconds);

    int duration() const override { return m_riseDuration + m_fallDuration; }
    // The opacity `milliseconds` into a flash that started at `startOpacity`.
    double opacityAt(int milliseconds, double startOpacity) const;

    Q_INVOKABLE void restart();

Q_SIGNALS:
    void timingChanged();

protected:
    void updateCurrentTime(int milliseconds) override;
    void updateState(State newState, State oldState) override;

private:
    // Each setter: a change during a flash applies from the next frame on.
    template <typename TValue>
    void setTiming(TValue& member, TValue value);

    QPointer<QQuickItem> m_pTarget;
    double m_peakOpacity = 1.0;
    int m_riseDuration = 0;
    int m_fallDuration = 0;
    double m_startOpacity = 0.0;
};

}  // namespace marok::gamewindow
