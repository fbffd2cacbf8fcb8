#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace marok::cyclopedia {

// Length of the sample history of the impact and damage-input analysers: 75 minutes.
extern const std::int64_t SAMPLE_HISTORY_SECONDS;
// Weights of the averaged rate over the last 900 (15 x 60) and the last 15 samples.
extern const std::vector<double> LONG_RATE_WEIGHTS;
extern const std::vector<double> SHORT_RATE_WEIGHTS;

// The rule of both tables: for n entries, entry i (i = 1 ... n) is 2i / (n (n + 1)); the
// entries grow linearly and sum to 1. The experience and progress analysers build their own
// tables with it.
std::vector<double> makeLinearRateWeights(std::size_t count);

}  // namespace marok::cyclopedia
