/*
 * Measures the time between start and stop on the injected clock and averages the latest
 * measurements. start stores a nanosecond reading; stop turns it into a duration and pushes that
 * into a fixed ring, which averageDurationNanoseconds sums anew at each call. A measurement still
 * running does not count towards the average.
 */
#include "shared/clock/ringbufferstopwatch.h"

#include "shared/clock/clockservice.h"

#include <boost/circular_buffer.hpp>

#include <numeric>
#include <utility>

namespace shared {

struct TRingBufferStopWatch::TData
{
    // The circular buffer's size argument sets its capacity only: it begins empty, so no zero
    // durations distort the first averages.
    TData(std::size_t capacity, std::shared_ptr<IClockService> clock)
        : durations(capacity)
        , clock(std::move(clock))
    {
    }

    boost::circular_buffer<qint64> durations;
    std::shared_ptr<IClockService> clock;
    bool running = false;
    qint64 startNanoseconds = 0;
};

TRingBufferStopWatch::TRingBufferStopWatch(std::size_t capacity, std::shared_ptr<IClockService> clock)
    : m_pData(std::make_unique<TData>(capacity, std::move(clock)))
{
}

TRingBufferStopWatch::~TRingBufferStopWatch() = default;

void TRingBufferStopWatch::start()
{
    m_pData->startNanoseconds = m_pData->clock->currentTimestampNanoseconds();
    m_pData->running = true;
}

void TRingBufferStopWatch::stop()
{
    if (!m_pData->running)
        return;
    m_pData->durations.push_back(m_pData->clock->currentTimestampNanoseconds() - m_pData->startNanoseconds);
    m_pData->running = false;
}

qint64 TRingBufferStopWatch::averageDurationNanoseconds() const
{
    const auto& durations = m_pData->durations;
    if (durations.empty())
        return 0;
    const qint64 sum = std::accumulate(durations.begin(), durations.end(), qint64{0});
    // Integer division drops the fraction: durations of 10 and 11 average to 10.
    return sum / static_cast<qint64>(durations.size());
}

std::size_t TRingBufferStopWatch::sampleCount() const
{
    return m_pData->durations.size();
}

bool TRingBufferStopWatch::isRunning() const
{
    return m_pData->running;
}

}  // namespace shared
