// The point rules against the plain reachability check on many generated allocations.
#include "plainreachability.h"

#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/gridpointallocation.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace allocationdifferential_test {

using namespace skillwheel;
using skillwheelgridtest::TTilePoints;

// Allocations near the border between valid and invalid: each has its own share of full tiles,
// a few partly filled ones and now and then a value above the maximum or below zero. Only the
// generator's raw output is used, so the sequence is the same with every standard library.
class TAllocationGenerator
{
public:
    explicit TAllocationGenerator(std::mt19937::result_type seed)
        : m_random(seed)
    {
    }

    TTilePoints next()
    {
        TTilePoints points{};
        const unsigned fullPerMille = 150 + below(9) * 100;
        for (int tile = 0; tile < TILE_COUNT; ++tile) {
            const int maximum = defaultGridConfiguration.getMaximumPoints(tile);
            const unsigned roll = below(1000);
            int& value = points[static_cast<std::size_t>(tile)];
            if (roll < 3)
                value = maximum + 1 + static_cast<int>(below(20));
            else if (roll < 20)
                value = -1 - static_cast<int>(below(5));
            else if (roll < 120)
                value = 1 + static_cast<int>(below(static_cast<unsigned>(maximum - 1)));
            else if (roll < 120 + fullPerMille)
                value = maximum;
        }
        return points;
    }

private:
    unsigned below(unsigned bound) { return static_cast<unsigned>(m_random() % bound); }

    std::mt19937 m_random;
};

std::string describeTilePoints(const TTilePoints& points)
{
    std::ostringstream text;
    for (std::size_t tile = 0; tile < points.size(); ++tile) {
        if (points[tile] != 0)
            text << tile << ":" << points[tile] << " ";
    }
    return text.str();
}

TEST(AllocationDifferential, TenThousandAllocationsAgreeWithThePlainCheck)
{
    TAllocationGenerator generator(20261215);
    int validCount = 0;
    int disagreements = 0;
    for (int round = 0; round < 10000; ++round) {
        TGridPointAllocation allocation;
        allocation.configuration = &defaultGridConfiguration;
        allocation.points = generator.next();
        const bool expected = skillwheelgridtest::isPlainlyReachable(allocation.points);
        if (allocation.isValid() != expected && ++disagreements <= 5)
            ADD_FAILURE() << "round " << round << ", plain check says " << expected << ": "
                          << describeTilePoints(allocation.points);
        validCount += expected ? 1 : 0;
    }
    EXPECT_EQ(disagreements, 0);
    // Both answers must be common, or agreeing would prove little.
    EXPECT_GT(validCount, 1000);
    EXPECT_LT(validCount, 9000);
}

}  // namespace allocationdifferential_test
