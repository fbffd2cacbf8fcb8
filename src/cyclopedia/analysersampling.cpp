/*
 * Builds the linear weight tables once and applies them to sample windows to get averaged rates;
 * the chart scale is worked out separately from the largest point.
 */
#include "cyclopedia/analysersampling.h"

#include <algorithm>
#include <cmath>

namespace marok::cyclopedia {

std::vector<double> createLinearWeights(std::size_t count)
{
    std::vector<double> weights;
    weights.reserve(count);
    const double n = static_cast<double>(count);
    for (std::size_t i = 1; i <= count; ++i)
        weights.push_back(2.0 * static_cast<double>(i) / (n * (n + 1.0)));
    return weights;
}

double weightedSum(const std::vector<double>& weights, const double* firstSample, std::size_t sampleCount)
{
    if (sampleCount < weights.size())
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        sum += weights[i] * firstSample[i];
    return sum;
}

double adjustAnalyserChartMaximum(double currentMaximum, double largestValue)
{
    // With a maximum of 100, a largest value of 80 keeps it (1.4 * 80 = 112), while 70 (98)
    // shrinks it to 84.
    if (largestValue > currentMaximum || currentMaximum > 1.4 * largestValue)
        return std::ceil(std::max(1.0, 1.2 * largestValue));
    return currentMaximum;
}

const std::int64_t SAMPLE_HISTORY_SECONDS = 75 * 60;
// Filled during static initialization, so static initializers in other source files must not rely
// on these tables.
const std::vector<double> LONG_RATE_WEIGHTS = createLinearWeights(15 * 60);
const std::vector<double> SHORT_RATE_WEIGHTS = createLinearWeights(15);

}  // namespace marok::cyclopedia
