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
    for (size_t i = 0; i < SHORT_RATE_WEIGHTS.size(); ++i)
        EXPECT_DOUBLE_EQ(SHORT_RATE_WEIGHTS[i], static_cast<double>(i + 1) / 120.0);
    EXPECT_NEAR(std::accumulate(SHORT_RATE_WEIGHTS.begin(), SHORT_RATE_WEIGHTS.end(), 0.0), 1.0, 1e-12);
    EXPECT_NEAR(std::accumulate(LONG_RATE_WEIGHTS.begin(), LONG_RATE_WEIGHTS.end(), 0.0), 1.0, 1e-12);
    EXPECT_TRUE(std::is_sorted(LONG_RATE_WEIGHTS.begin(), LONG_RATE_WEIGHTS.end()));
    EXPECT_DOUBLE_EQ(LONG_RATE_WEIGHTS.back(), 2.0 * 900.0 / (900.0 * 901.0));
}
