/*
 * Pins down the arithmetic that turns per-second samples into smoothed rates. Linear weights grow
 * towards the newest sample and add up to 1, so a constant rate passes through unchanged. A window
 * is first advanced to a time in milliseconds, which shifts older samples towards the front, and
 * then its newest second is written. A weighted sum pairs such samples with the weights, oldest
 * first.
 */
#include "cyclopedia/analysersampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

TEST(AnalyserSampling, HistoryAndWeights)
{
    using namespace marok::cyclopedia;
    EXPECT_EQ(SAMPLE_HISTORY_SECONDS, 4500);
    ASSERT_EQ(SHORT_RATE_WEIGHTS.size(), 15u);
    ASSERT_EQ(LONG_RATE_WEIGHTS.size(), 900u);
    EXPECT_DOUBLE_EQ(SHORT_RATE_WEIGHTS.front(), 1.0 / 120.0);
    EXPECT_DOUBLE_EQ(SHORT_RATE_WEIGHTS.back(), 1.0 / 8.0);
    // The divisor 120 is 1 + 2 + ... + 15, which makes the weights add up to 1.
    for (size_t i = 0; i < SHORT_RATE_WEIGHTS.size(); ++i)
        EXPECT_DOUBLE_EQ(SHORT_RATE_WEIGHTS[i], static_cast<double>(i + 1) / 120.0);
    EXPECT_NEAR(std::accumulate(SHORT_RATE_WEIGHTS.begin(), SHORT_RATE_WEIGHTS.end(), 0.0), 1.0, 1e-12);
    EXPECT_NEAR(std::accumulate(LONG_RATE_WEIGHTS.begin(), LONG_RATE_WEIGHTS.end(), 0.0), 1.0, 1e-12);
    EXPECT_TRUE(std::is_sorted(LONG_RATE_WEIGHTS.begin(), LONG_RATE_WEIGHTS.end()));
    EXPECT_DOUBLE_EQ(LONG_RATE_WEIGHTS.back(), 2.0 * 900.0 / (900.0 * 901.0));
}

namespace analysersampling_test {

using marok::cyclopedia::TPerSecondWindow;

TEST(AnalyserSampling, AWindowShiftsByWholeSecondsAndClearsAfterItsLength)
{
    struct TCase
    {
        qint64 gapSeconds;
        std::vector<double> newest;
        double sum;
    };
    // The window holds 1, 2, 3 in its newest seconds before the gap; after 4499 seconds only the
    // newest of them is left, in the oldest place.
    const TCase cases[] = {
        {0, {1, 2, 3}, 6.0}, {1, {2, 3, 0}, 6.0}, {4499, {0, 0, 0}, 3.0}, {4500, {0, 0, 0}, 0.0}, {-3, {1, 2, 3}, 6.0}};
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.gapSeconds);
        TPerSecondWindow<double> window(4500);
        window.advance(1000000);
        window.current() = 1;
        window.advance(1001000);
        window.current() = 2;
        // This is 1999 ms after the last call but shifts by one place, since part of a second
        // doesn't count.
        window.advance(1002999);
        window.current() = 3;
        // With the gap of -3 the clock runs backwards, and the window must stay as it was.
        window.advance(1002999 + testCase.gapSeconds * 1000);
        const auto& samples = window.getSamples();
        EXPECT_EQ(std::vector<double>(samples.end() - 3, samples.end()), testCase.newest);
        EXPECT_EQ(std::accumulate(samples.begin(), samples.end(), 0.0), testCase.sum);
    }
}

TEST(AnalyserSampling, AWeightedSumNeedsAWholeWindow)
{
    const std::vector<double> weights = marok::cyclopedia::createLinearWeights(15);
    const std::vector<double> fourteen(14, 120.0);
    const std::vector<double> fifteen(15, 120.0);
    // One sample too few gives 0, not a partial sum.
    EXPECT_EQ(marok::cyclopedia::weightedSum(weights, fourteen), 0.0);
    EXPECT_NEAR(marok::cyclopedia::weightedSum(weights, fifteen), 120.0, 1e-9);
    std::vector<double> newestOnly(15, 0.0);
    newestOnly.back() = 1200.0;
    // The newest weight is 15/120, so 1200 x 1/8 = 150.
    EXPECT_DOUBLE_EQ(marok::cyclopedia::weightedSum(weights, newestOnly), 150.0);
}

}  // namespace analysersampling_test
