#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}

namespace systemsurvey {

// Counts the frames of one sampling period and knows its shortest, longest and average frame.
class TFPSCounter : public QObject
{
    Q_OBJECT

public:
    explicit TFPSCounter(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TFPSCounter() override;

    virtual void reset();
    virtual double maximumFPS() const;
    virtual double minimumFPS() const;
    // 0 with fewer than two frames.
    virtual double averageFPS() const;
    virtual quint32 frameCount() const;
    virtual qint64 elapsedNanoseconds() const;
    // 0 for a duration of 0.
    virtual double nanosecondsToFPS(qint64 nanoseconds) const;

public Q_SLOTS:
    virtual void startNewFrame();

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    quint32 m_frameCount = 0;
    qint64 m_firstFrameNanoseconds = 0;
    qint64 m_lastFrameNanoseconds = 0;
    qint64 m_longestFrameNanoseconds = 0;
    qint64 m_shortestFrameNanoseconds = 0;
};

}  // namespace systemsurvey
