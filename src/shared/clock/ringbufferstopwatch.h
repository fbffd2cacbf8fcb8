#pragma once

#include <QtGlobal>

#include <cstddef>
#include <memory>

namespace shared {

class IClockService;

// Times repeated intervals (one per rendered frame, say) against a clock service and keeps
// the last `capacity` durations for their average.
//
//   shared::TRingBufferStopWatch frameWatch(10, clock);
//   frameWatch.start();  ...render...  frameWatch.stop();
//   const qint64 expectedFrameNs = frameWatch.averageDurationNanoseconds();
class TRingBufferStopWatch
{
public:
    TRingBufferStopWatch(std::size_t capacity, std::shared_ptr<IClockService> clock);
    virtual ~TRingBufferStopWatch();

    TRingBufferStopWatch(const TRingBufferStopWatch&) = delete;
    TRingBufferStopWatch& operator=(const TRingBufferStopWatch&) = delete;

    // A second start restarts the running measurement.
    void start();
    // Records one duration when running (the oldest is dropped once the ring is full);
    // does nothing otherwise.
    void stop();
    // Integer average of the stored durations; 0 while none is stored.
    qint64 averageDurationNanoseconds() const;
    // How many durations are stored: at most the capacity.
    std::size_t sampleCount() const;
    bool isRunning() const;

private:
    struct TData;
    std::unique_ptr<TData> m_pData;
};

}  // namespace shared
