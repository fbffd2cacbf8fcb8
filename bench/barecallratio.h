#pragma once

// The counters of a benchmark that times a call against the bare call it must stay close to:
// nanoseconds of each per call, their ratio and the measured call's allocations per call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace marok::bench {

inline void reportAgainstBareCall(benchmark::State& state, const std::string& measuredCounter,
                                  std::int64_t measuredNanoseconds, std::int64_t bareNanoseconds,
                                  std::int64_t measuredAllocations, double calls)
{
    state.counters[measuredCounter] = calls > 0 ? double(measuredNanoseconds) / calls : 0.0;
    state.counters["ns_bare_call"] = calls > 0 ? double(bareNanoseconds) / calls : 0.0;
    state.counters["ratio"] = bareNanoseconds > 0 ? double(measuredNanoseconds) / double(bareNanoseconds) : 0.0;
    state.counters["allocations_per_call"] = calls > 0 ? double(measuredAllocations) / calls : 0.0;
}

// A ratio over the limit its benchmark's comment sets says so on the error stream, where the smoke
// run shows it: one short iteration on a shared machine times too little to fail a test on.
inline void reportRatioLimit(benchmark::State& state, const char* benchmarkName, double ratio, double limit)
{
    state.counters["ratio_limit"] = limit;
    if (ratio > limit)
        std::fprintf(stderr, "%s: ratio %.2f is over its limit %.2f\n", benchmarkName, ratio, limit);
}

}  // namespace marok::bench
