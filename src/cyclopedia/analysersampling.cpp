#include "cyclopedia/analysersampling.h"

namespace marok::cyclopedia {

std::vector<double> makeLinearRateWeights(std::size_t count)
{
    std::vector<double> weights;
    weights.reserve(count);
    const double n = static_cast<double>(count);
    for (std::size_t i = 1; i <= count; ++i)
        weights.push_back(2.0 * static_cast<double>(i) / (n * (n + 1.0)));
    return weights;
}

const std::int64_t SAMPLE_HISTORY_SECONDS = 75 * 60;
const std::vector<double> LONG_RATE_WEIGHTS = makeLinearRateWeights(15 * 60);
const std::vector<double> SHORT_RATE_WEIGHTS = makeLinearRateWeights(15);

}  // namespace marok::cyclopedia
