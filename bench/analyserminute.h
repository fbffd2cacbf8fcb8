#pragma once

// What the analysers' minute benchmarks share: the untimed pause between two seconds of a hunt
// and the figures they give per measured minute.
#include <QThread>

#include <benchmark/benchmark.h>

#include <chrono>

namespace marok::bench {

// Between two seconds of a hunt the client draws its frames (and the loot analysers' grid waits
// for its millisecond): every side pauses alike there, so that each comes back to caches the
// machine's other work has touched in between, as the client does.
constexpr unsigned long ANALYSER_PAUSE_MICROSECONDS = 1100;

// The pause inside a measured minute, untimed.
inline void pauseBetweenSeconds(benchmark::State& state)
{
    state.PauseTiming();
    QThread::usleep(ANALYSER_PAUSE_MICROSECONDS);
    state.ResumeTiming();
}

// The same pause between two seconds of the warm-up, which is not measured.
inline void pauseBetweenWarmUpSeconds()
{
    QThread::usleep(ANALYSER_PAUSE_MICROSECONDS);
}

// `total` over the measured minutes as the counter `name` per minute: figures such as
// allocations that do not wander with the machine's load as times do.
inline void reportPerMinute(benchmark::State& state, const char* name, double total)
{
    const double minutes = double(state.iterations());
    state.counters[name] = minutes > 0 ? total / minutes : 0.0;
}

// The time of the seconds of a hunt without the pauses between them, for a benchmark that times
// two sides in turn: each adds its seconds to a watch of its own.
class TSecondsStopwatch
{
public:
    template <typename TSecond>
    void time(TSecond&& second)
    {
        const auto start = std::chrono::steady_clock::now();
        second();
        m_total += std::chrono::steady_clock::now() - start;
    }
    double seconds() const { return std::chrono::duration<double>(m_total).count(); }

private:
    std::chrono::steady_clock::duration m_total{};
};

}  // namespace marok::bench
