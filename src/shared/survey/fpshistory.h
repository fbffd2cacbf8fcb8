#pragma once

#include <QDateTime>
#include <QObject>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace systemsurvey {

class TFPSCounter;

// One sampling period of the FPS counter.
struct TFPSSample
{
    double maximumFPS = 0.0;
    double minimumFPS = 0.0;
    double averageFPS = 0.0;
    QDateTime timestamp;
};

// The FPS samples taken since the last upload, oldest first.
class TFPSHistory : public QObject
{
    Q_OBJECT

public:
    TFPSHistory(std::shared_ptr<TFPSCounter> pCounter, std::shared_ptr<::shared::IClockService> pClock,
                QObject* pParent = nullptr);
    ~TFPSHistory() override;

    // The counter's figures now, stamped with `timestamp`.
    virtual void addSample(const QDateTime& timestamp);
    virtual void clear();
    virtual std::size_t size() const;
    virtual const std::vector<TFPSSample>& samples() const;
    // The counter that the frames are counted in.
    virtual TFPSCounter& fpsCounter() const;

public Q_SLOTS:
    void sampleCurrentFPSInformationAndClearFPSCounter();

private:
    std::vector<TFPSSample> m_samples;
    std::shared_ptr<TFPSCounter> m_pCounter;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

}  // namespace systemsurvey
