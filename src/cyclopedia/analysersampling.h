#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace marok::cyclopedia {

// Length of the sample history of the impact and damage-input analysers: 75 minutes.
extern const std::int64_t SAMPLE_HISTORY_SECONDS;
// Weights of the averaged rate over the last 900 (15 x 60) and the last 15 samples.
extern const std::vector<double> LONG_RATE_WEIGHTS;
extern const std::vector<double> SHORT_RATE_WEIGHTS;

// For n entries, entry i (i = 1 ... n) is 2i / (n (n + 1)): the entries grow linearly and sum to
// 1, so that the newest sample weighs most.
std::vector<double> createLinearWeights(std::size_t count);

// The first weights.size() samples from `firstSample` on, oldest first, times the weights. Fewer
// samples than weights give 0: a rate is only shown once its whole window exists.
double weightedSum(const std::vector<double>& weights, const double* firstSample, std::size_t sampleCount);
template <typename TContainer>
double weightedSum(const std::vector<double>& weights, const TContainer& samples)
{
    return weightedSum(weights, samples.data(), samples.size());
}

// The largest value a chart shows: it stays while the largest point fits and fills more than
// 1/1.4 of it, else it becomes 1.2 times the largest point (at least 1), rounded up.
double adjustAnalyserChartMaximum(double currentMaximum, double largestValue);

// Per-second samples of fixed length, the last being the current second; advancing by whole
// seconds shifts them in place, so that a frame never allocates.
template <typename TSample>
class TPerSecondWindow
{
public:
    explicit TPerSecondWindow(std::size_t length)
        : m_samples(length, TSample{})
    {
    }

    // Moves the samples towards the front by the whole seconds between the last advance and
    // `now`; a gap of the window's length or more clears them. Negative gaps move nothing.
    void advance(std::int64_t now)
    {
        const std::int64_t elapsed = now / 1000 - m_lastAdvanceTime / 1000;
        const auto length = static_cast<std::int64_t>(m_samples.size());
        if (elapsed >= length) {
            clear();
        } else if (elapsed > 0) {
            std::move(m_samples.begin() + elapsed, m_samples.end(), m_samples.begin());
            std::fill(m_samples.end() - elapsed, m_samples.end(), TSample{});
        }
        m_lastAdvanceTime = now;
    }
    TSample& current() { return m_samples.back(); }
    // All samples empty; the time of the last advance stays.
    void clear() { std::fill(m_samples.begin(), m_samples.end(), TSample{}); }
    void reset()
    {
        clear();
        m_lastAdvanceTime = 0;
    }

    const std::vector<TSample>& getSamples() const { return m_samples; }
    std::int64_t getLastAdvanceTime() const { return m_lastAdvanceTime; }

    // The weighted sum over the weights.size() samples that end `placesBeforeEnd` places before
    // the end, each read through `value`; 0 when the window reaches before the first sample.
    template <typename TValue>
    double weightedSumEndingBefore(const std::vector<double>& weights, std::size_t placesBeforeEnd, TValue value) const
    {
        if (placesBeforeEnd + weights.size() > m_samples.size())
            return 0.0;
        const std::size_t first = m_samples.size() - placesBeforeEnd - weights.size();
        double sum = 0.0;
        for (std::size_t i = 0; i < weights.size(); ++i)
            sum += weights[i] * double(value(m_samples[first + i]));
        return sum;
    }

private:
    std::vector<TSample> m_samples;
    std::int64_t m_lastAdvanceTime = 0;
};

// The 60 points of the impact and damage-input graphs, oldest first: in the recent view 15-second
// windows 4 s apart, in the session view 900-second windows a minute apart.
constexpr std::size_t ANALYSER_GRAPH_POINTS = 60;
template <typename TSample, typename TValue, typename TPoint>
void fillAnalyserGraph(const TPerSecondWindow<TSample>& window, bool sessionView,
                       const std::vector<double>& shortWeights, const std::vector<double>& longWeights, TValue value,
                       std::vector<TPoint>& points)
{
    const std::size_t spacing = sessionView ? 60 : 4;
    const std::vector<double>& weights = sessionView ? longWeights : shortWeights;
    for (std::size_t i = 0; i < ANALYSER_GRAPH_POINTS && i < points.size(); ++i)
        points[i] = TPoint(window.weightedSumEndingBefore(weights, (ANALYSER_GRAPH_POINTS - 1 - i) * spacing, value));
}

}  // namespace marok::cyclopedia
