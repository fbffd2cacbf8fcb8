#pragma once

#include <cstdlib>

namespace marok::bench {

// The test command runs every benchmark once as a smoke test ("bench_smoke.*"): it shows that
// the benchmark still builds its data and runs, not what it measures. Benchmarks whose data
// takes seconds to build (hundreds of megabytes of packets or recordings) scale it down then;
// a measuring run never sets the variable.
inline bool isSmokeRun()
{
    const char* value = std::getenv("MAROK_BENCHMARK_SMOKE");
    return value != nullptr && *value != '\0' && *value != '0';
}

// `full` for a measuring run, `smoke` for the smoke test.
template <typename T>
T smokeScaled(T full, T smoke)
{
    return isSmokeRun() ? smoke : full;
}

}  // namespace marok::bench
