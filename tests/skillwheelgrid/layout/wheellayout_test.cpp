// The wheel's static layout, read through the default configuration where the dialog reads it.
#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/wheellayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace wheellayout_test {

using namespace skillwheel;

struct TNeighbourCase
{
    int tile;
    std::vector<int> neighbours;
};

TEST(WheelLayout, NeighboursListGridLinksInTheirOrderThenDiagonals)
{
    const std::vector<TNeighbourCase> cases = {
        {35, {29, 34}}, {28, {22, 29, 34, 27, 23, 33}}, {7, {1, 8, 13, 6, 2, 12}}, {0, {1, 6}}, {14, {8, 15, 20, 13}},
    };
    for (const TNeighbourCase& testCase : cases)
        EXPECT_EQ(tileNeighbours.at(static_cast<std::size_t>(testCase.tile)), testCase.neighbours)
            << "tile " << testCase.tile;
}

// A one-way link would let the point rules accept a chain that the wheel cannot draw.
TEST(WheelLayout, EveryLinkRunsBothWaysAndNoTileIsListedTwice)
{
    ASSERT_EQ(tileNeighbours.size(), std::size_t(TILE_COUNT));
    std::size_t linkCount = 0;
    for (int tile = 0; tile < TILE_COUNT; ++tile) {
        const std::vector<int>& neighbours = tileNeighbours[static_cast<std::size_t>(tile)];
        EXPECT_EQ(std::set<int>(neighbours.begin(), neighbours.end()).size(), neighbours.size()) << "tile " << tile;
        for (const int neighbour : neighbours) {
            const std::vector<int>& back = tileNeighbours.at(static_cast<std::size_t>(neighbour));
            EXPECT_NE(std::find(back.begin(), back.end(), tile), back.end()) << tile << " -> " << neighbour;
        }
        linkCount += neighbours.size();
    }
    // 60 edges of the grid and 16 diagonals, each in both directions.
    EXPECT_EQ(linkCount, std::size_t(2 * 60 + 32));
}

// Quadrants, names and maxima are three tables that must tell the same story: a quadrant's
// rank-r tile is named after that quadrant and rank, and carries the rank's maximum.
TEST(WheelLayout, QuadrantsNamesAndMaximaAgreeRankByRank)
{
    const std::vector<int> maximaByRank = {50, 75, 100, 75, 100, 150, 100, 150, 200};
    const std::vector<std::string> quadrantPrefixes = {"QTL", "QTR", "QBL", "QBR"};
    std::set<int> seen;
    int wheelTotal = 0;
    for (int quadrant = 0; quadrant < QUADRANT_COUNT; ++quadrant) {
        const auto& tiles = quadrantTiles.at(quadrant);
        int quadrantTotal = 0;
        for (std::size_t rank = 0; rank < tiles.size(); ++rank) {
            const int tile = tiles[rank];
            seen.insert(tile);
            EXPECT_EQ(getTileName(tile), quadrantPrefixes[static_cast<std::size_t>(quadrant)] + std::to_string(rank));
            EXPECT_EQ(defaultGridConfiguration.getMaximumPoints(tile), maximaByRank[rank]) << "tile " << tile;
            quadrantTotal += defaultGridConfiguration.getMaximumPoints(tile);
        }
        EXPECT_EQ(quadrantTotal, 1000) << "quadrant " << quadrant;
        EXPECT_EQ(tiles[0], defaultGridConfiguration.getCentreTiles()[quadrant]);
        wheelTotal += quadrantTotal;
    }
    EXPECT_EQ(seen.size(), std::size_t(TILE_COUNT));
    EXPECT_EQ(wheelTotal, 4000);
    EXPECT_EQ(getTileName(0), "QTL8");
    EXPECT_EQ(getTileName(35), "QBR8");
}

TEST(WheelLayout, TilesFromCentreVisitEveryTileOnceStartingAtTheCentre)
{
    const int* tiles = defaultGridConfiguration.getTilesFromCentre();
    const std::vector<int> order(tiles, tiles + TILE_COUNT);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{14, 15, 21, 20}));
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), std::size_t(TILE_COUNT));
    EXPECT_EQ(order.back(), 30);
}

// Perks 0..6 are the wheel's common perks: a tile granting one grants it to every vocation.
TEST(WheelLayout, CommonPerksAreTheSameForEveryVocation)
{
    for (int tile = 0; tile < TILE_COUNT; ++tile) {
        const int firstVocationsPerk = defaultGridConfiguration.getPerk(tile, 0);
        for (int vocation = 1; vocation < 4; ++vocation) {
            const int perk = defaultGridConfiguration.getPerk(tile, vocation);
            if (perk <= 6 || firstVocationsPerk <= 6) {
                EXPECT_EQ(perk, firstVocationsPerk) << "tile " << tile << ", vocation index " << vocation;
            }
        }
    }
}

struct TStageCase
{
    int points;
    int stage;
};

TEST(WheelLayout, LargePerkStageIsTheLastThresholdReached)
{
    const std::vector<TStageCase> cases = {
        {249, 0}, {250, 1}, {500, 2}, {999, 2}, {1000, 3}, {4000, 3}, {-1, 0}, {0, 0},
    };
    for (const TStageCase& testCase : cases)
        EXPECT_EQ(defaultGridConfiguration.getLargePerkStage(testCase.points), testCase.stage)
            << testCase.points << " points";
}

}  // namespace wheellayout_test
