/*
 * Checks the random number generator by drawing many values and looking at which ones turn up,
 * since single draws cannot be predicted. Integer ranges include both ends, while float ranges
 * leave out their maximum. The helper drawMany collects integer draws in a set, which then shows
 * coverage and the extremes. The rare float results at the upper edge are tested without
 * randomness, by handing chosen canonical values to floatInRange. Reversed ranges must end the
 * process, which the death test at the end observes.
 */
#include "shared/randomnumbergenerator.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

using shared::floatInRange;
using shared::TRandomNumberGenerator;

namespace {

// Enough draws that a range of a few values shows every value: the chance to miss one of
// seven values in 2000 draws is below 1e-130.
constexpr int DRAWS = 2000;

// Returns the distinct values of DRAWS draws in ascending order, so begin() is the smallest draw
// and rbegin() the largest.
template <typename T>
std::set<T> drawMany(TRandomNumberGenerator& generator, T minimum, T maximum)
{
    std::set<T> seen;
    for (int i = 0; i < DRAWS; ++i)
        seen.insert(generator.getRandomNumber(minimum, maximum));
    return seen;
}

}  // namespace

TEST(RandomNumberGeneratorTest, InstanceIsOneProcessWideGenerator)
{
    const auto first = TRandomNumberGenerator::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TRandomNumberGenerator::instance(), first);
}

TEST(RandomNumberGeneratorTest, IntegerDrawsCoverTheirInclusiveRange)
{
    TRandomNumberGenerator generator;
    EXPECT_EQ(drawMany(generator, -3, 3), (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
    // These bounds do not fit in 32 bits, so a draw that passed through an int would leave the
    // range. The unsigned rows that follow likewise lie above the signed maximum of their width.
    EXPECT_EQ(drawMany<qint64>(generator, -5000000000LL, -4999999998LL),
              (std::set<qint64>{-5000000000LL, -4999999999LL, -4999999998LL}));
    EXPECT_EQ(drawMany<quint32>(generator, 4294967293u, 4294967295u),
              (std::set<quint32>{4294967293u, 4294967294u, 4294967295u}));
    EXPECT_EQ(drawMany<quint64>(generator, 18446744073709551614ULL, 18446744073709551615ULL),
              (std::set<quint64>{18446744073709551614ULL, 18446744073709551615ULL}));
}

TEST(RandomNumberGeneratorTest, SingleValueRangesGiveThatValue)
{
    TRandomNumberGenerator generator;
    EXPECT_EQ(generator.getRandomNumber(5, 5), 5);
    EXPECT_EQ(generator.getRandomNumber(qint64(5), qint64(5)), 5);
    EXPECT_EQ(generator.getRandomNumber(5u, 5u), 5u);
    EXPECT_EQ(generator.getRandomNumber(quint64(5), quint64(5)), 5u);
    EXPECT_EQ(generator.getRandomNumber(5.0f, 5.0f), 5.0f);
}

TEST(RandomNumberGeneratorTest, FullRangesStayValid)
{
    TRandomNumberGenerator generator;
    // The full range holds 2^32 values, a count that itself wraps to 0 in 32 bits, so a width
    // computed as maximum - minimum + 1 would fail here. Among 2000 draws about 0.0005 repeats are
    // expected, far fewer than the margin of 5.
    const std::set<quint32> unsignedDraws = drawMany(generator, 0u, std::numeric_limits<quint32>::max());
    // Raw engine words: distinct almost always, and spread over the whole range.
    EXPECT_GT(unsignedDraws.size(), static_cast<std::size_t>(DRAWS - 5));
    // The lowest quarter of the range: 2000 draws miss it with a chance of 0.75^2000, about
    // 1e-250.
    EXPECT_LT(*unsignedDraws.begin(), 0x40000000u);
    EXPECT_GT(*unsignedDraws.rbegin(), 0xC0000000u);
    const std::set<int> signedDraws = drawMany(generator, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max());
    EXPECT_LT(*signedDraws.begin(), 0);
    EXPECT_GT(*signedDraws.rbegin(), 0);
}

TEST(RandomNumberGeneratorTest, FloatDrawsExcludeTheirMaximum)
{
    TRandomNumberGenerator generator;
    // Each extreme starts at the opposite end of the range, so that the draws have to move it.
    float lowest = 2.0f;
    float highest = 1.0f;
    for (int i = 0; i < DRAWS; ++i) {
        const float value = generator.getRandomNumber(1.0f, 2.0f);
        ASSERT_GE(value, 1.0f);
        ASSERT_LT(value, 2.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 1.1f);
    EXPECT_GT(highest, 1.9f);
}

// The rare draws at the top of the canonical range, which a loop of random draws meets once in
// millions, stay below the maximum in ranges whose floats lie wider apart than the draw's steps.
TEST(RandomNumberGeneratorTest, TheTopmostCanonicalDrawsStayBelowTheMaximum)
{
    const float belowOne = std::nextafter(1.0f, 0.0f);
    struct TRange
    {
        float minimum;
        float maximum;
    };
    // Near 1e6 neighbouring floats are 0.0625 apart, so 1e6 + belowOne rounds to 1e6 + 1, the
    // excluded maximum. Plain scaling is therefore not enough, and floatInRange has to keep such
    // results below it.
    for (const TRange range : {TRange{1.0f, 2.0f}, TRange{0.0f, 1.0f}, TRange{-3.0f, 5.0f}, TRange{1e6f, 1e6f + 1.0f},
                               TRange{-2.0f, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << "[" << range.minimum << ", " << range.maximum << ")");
        // 1.0f is no member of the half-open canonical range but must still map below the maximum.
        for (const float canonical : {0.0f, 0.5f, belowOne, 1.0f}) {
            const float value = floatInRange(canonical, range.minimum, range.maximum);
            EXPECT_GE(value, range.minimum) << canonical;
            EXPECT_LT(value, range.maximum) << canonical;
        }
        EXPECT_EQ(floatInRange(0.0f, range.minimum, range.maximum), range.minimum);
    }
    EXPECT_EQ(floatInRange(belowOne, 4.0f, 4.0f), 4.0f) << "an empty range gives its one value";
}

TEST(RandomNumberGeneratorDeathTest, ReversedRangeStopsTheProcess)
{
    // The threadsafe style runs the test binary anew for the dying statement instead of continuing
    // in a bare fork, which matters once the process has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TRandomNumberGenerator generator;
    // The pattern is matched against the child's standard error, so a crash with a different
    // message does not pass.
    EXPECT_DEATH(generator.getRandomNumber(3, 2), "Min <= Max");
    EXPECT_DEATH(generator.getRandomNumber(2.0f, 1.0f), "Min <= Max");
}
