// Editing the wheel the way the dialog does, and what the dialog reads back.
#include "plainreachability.h"

#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/skillwheelmodel.h"
#include "skillwheelgrid/wheellayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace skillwheelmodel_test {

using namespace skillwheel;

// Edits a model through changeTilePoints(), reads the answers of canFillTile() and canClearTile(),
// and checks the totals, perk counts and errors that follow from the points. The helpers write
// points directly and so bypass the edit rules; they set the configuration on the model and on its
// allocation. Edits made through the model have to start at a centre tile and be undone from the
// outside in, because a change that cuts off a tile is refused.
TSkillWheelModel modelOf(const skillwheelgridtest::TTilePoints& points, int vocation = 0)
{
    TSkillWheelModel model;
    model.configuration = &defaultGridConfiguration;
    model.vocation = vocation;
    model.allocation.configuration = &defaultGridConfiguration;
    model.allocation.points = points;
    return model;
}

// Puts each tile of the quadrant at its maximum, which adds up to 1000 points. The order of the
// tiles does not matter, as no edit rule is applied on the way. An unknown quadrant makes at()
// throw.
TSkillWheelModel fullQuadrantModel(int quadrant, int vocation)
{
    TSkillWheelModel model = modelOf({}, vocation);
    for (const int tile : quadrantTiles.at(quadrant))
        model.allocation.points[static_cast<std::size_t>(tile)] = defaultGridConfiguration.getMaximumPoints(tile);
    return model;
}

TEST(SkillWheelModel, EditsFromTheCentreOutwardsAndRefusesWhatWouldBreakAChain)
{
    TSkillWheelModel model = modelOf({});
    EXPECT_FALSE(model.canClearTile(14));
    // Tile 13 borders centre 14, which is still empty, so there is no full tile to join.
    EXPECT_FALSE(model.changeTilePoints(13, 1000)) << "nothing to join";
    EXPECT_EQ(model.allocation.points[13], 0);

    // The request is a change, not a new value, and is cut to what fits: 1000 becomes 50. False
    // comes back when nothing can change, as in the next call on the full tile.
    EXPECT_TRUE(model.changeTilePoints(14, 1000));
    EXPECT_EQ(model.allocation.points[14], 50);
    EXPECT_FALSE(model.changeTilePoints(14, 1)) << "already full";
    EXPECT_TRUE(model.changeTilePoints(13, 1000));
    EXPECT_EQ(model.allocation.points[13], 75);

    // The whole grid is kept for comparison, so a refused change that had altered some other tile
    // would show as well. Taking one point would leave tile 14 at 49, no longer full, and cut off
    // tile 13.
    const skillwheelgridtest::TTilePoints before = model.allocation.points;
    EXPECT_FALSE(model.changeTilePoints(14, -1)) << "tile 13 hangs on it";
    EXPECT_EQ(model.allocation.points, before);
    EXPECT_FALSE(model.canClearTile(14));
    EXPECT_TRUE(model.canClearTile(13));
    // Tile 8 borders the full centre 14. Tile 0 has only tiles 1 and 6 as neighbours, and both are
    // empty.
    EXPECT_TRUE(model.canFillTile(8));
    EXPECT_FALSE(model.canFillTile(0));
    EXPECT_FALSE(model.canFillTile(13)) << "already full";

    // A partly filled tile holds up no chain, so it can always be cleared.
    EXPECT_TRUE(model.changeTilePoints(12, 10));
    EXPECT_TRUE(model.canClearTile(12));
    // Taking more than the tile holds stops at 0 and still counts as a change; on the empty tile
    // the next call returns false.
    EXPECT_TRUE(model.changeTilePoints(12, -1000));
    EXPECT_EQ(model.allocation.points[12], 0);
    EXPECT_FALSE(model.changeTilePoints(12, -1)) << "nothing to take";

    // The outer tile goes first. Clearing 14 while 13 still had points would be refused, as above.
    EXPECT_TRUE(model.changeTilePoints(13, -1000));
    EXPECT_TRUE(model.changeTilePoints(14, -1000));
    EXPECT_EQ(model.getTotalPoints(), 0);
}

TEST(SkillWheelModel, AFullQuadrantGivesItsStatsPerksAndLargePerkStage)
{
    const TSkillWheelModel model = fullQuadrantModel(0, 0);
    // The five sums add up to 1000, so each point of the quadrant counts towards exactly one stat
    // kind.
    const std::vector<int> pointsByStatKind = {300, 150, 200, 50, 300};
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(model.getPointsOfStatKind(kind), pointsByStatKind[static_cast<std::size_t>(kind)]) << "kind " << kind;
    EXPECT_EQ(model.getQuadrantPoints(0), 1000);
    EXPECT_EQ(model.getQuadrantPoints(1), 0);
    EXPECT_EQ(model.getTotalPoints(), 1000);
    EXPECT_EQ(defaultGridConfiguration.getLargePerkStage(model.getQuadrantPoints(0)), 3);
    // Each of these perks sits on one tile of the quadrant and others outside it.
    for (const int perk : {11, 13, 7})
        EXPECT_EQ(model.countFullTilesOfType(perk), 1) << "perk " << perk;
    EXPECT_EQ(model.countFullTilesOfType(10), 0);
    EXPECT_TRUE(model.allocation.isValid());
}

TEST(SkillWheelModel, PerkLevelsCountOnlyFullTilesOfTheModelsVocation)
{
    // Perk 12 of vocation index 0 sits on tiles 5 and 20; vocation index 1 has perk 22 there.
    TSkillWheelModel model = modelOf(skillwheelgridtest::tilePointsOf({{20, 50}, {5, 199}}));
    // Tile 5 is full at 200, so with 199 only tile 20 counts. Tile 5 has no chain to a centre,
    // which shows that the count looks at full tiles and not at connections.
    EXPECT_EQ(model.countFullTilesOfType(12), 1);
    model.allocation.points[5] = 200;
    EXPECT_EQ(model.countFullTilesOfType(12), 2);
    // Only the vocation changes and the points stay. The same two full tiles now count for perk
    // 22, and none is left for perk 12.
    model.vocation = 1;
    EXPECT_EQ(model.countFullTilesOfType(12), 0);
    EXPECT_EQ(model.countFullTilesOfType(22), 2);
}

struct TModelFailureCase
{
    std::string name;
    // Takes the model by reference, so a row can set a bad vocation before the call that has to
    // fail.
    std::function<void(TSkillWheelModel&)> call;
    std::string message;  // empty for std::out_of_range "invalid map<K, T> key"
};

TEST(SkillWheelModel, RejectsTilesQuadrantsAndVocationsOffTheWheelWithoutTouchingPoints)
{
    const std::vector<TModelFailureCase> cases = {
        {"change tile 36", [](TSkillWheelModel& model) { model.changeTilePoints(36, 5); }, "Invalid grid Tile 36"},
        {"fill tile -1", [](TSkillWheelModel& model) { model.canFillTile(-1); }, "Invalid grid Tile -1"},
        {"clear tile 36", [](TSkillWheelModel& model) { model.canClearTile(36); }, "Invalid grid Tile 36"},
        {"quadrant 4", [](TSkillWheelModel& model) { model.getQuadrantPoints(4); }, ""},
        {"stat kind for vocation 4",
         [](TSkillWheelModel& model) {
             model.vocation = 4;
             model.getPointsOfStatKind(0);
         },
         ""},
        {"perk level for vocation 4",
         [](TSkillWheelModel& model) {
             model.vocation = 4;
             model.countFullTilesOfType(3);
         },
         ""},
    };
    for (const TModelFailureCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each row gets its own model, because some rows change the vocation and would spoil the
        // rows after them.
        TSkillWheelModel model = fullQuadrantModel(0, 0);
        const skillwheelgridtest::TTilePoints before = model.allocation.points;
        // The empty message selects the exception type. std::out_of_range does not derive from
        // std::runtime_error, so an exception of the wrong type passes the catch and fails the
        // test.
        if (testCase.message.empty()) {
            try {
                testCase.call(model);
                ADD_FAILURE() << "nothing thrown";
            } catch (const std::out_of_range& error) {
                EXPECT_EQ(std::string(error.what()), "invalid map<K, T> key");
            }
        } else {
            try {
                testCase.call(model);
                ADD_FAILURE() << "nothing thrown";
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(std::string(error.what()), testCase.message);
            }
        }
        // Runs after either branch, so points changed before the exception was thrown would be
        // noticed.
        EXPECT_EQ(model.allocation.points, before);
    }
}

// The dialog's buttons: after each accepted step every tile's fill and clear answers must agree
// with trying the change on a copy against the plain check.
TEST(SkillWheelModel, FillAndClearAnswersAgreeWithThePlainCheck)
{
    TSkillWheelModel model = modelOf({});
    // The order matters: each tile is a centre or borders one filled earlier, and the assert stops
    // the test if a step is refused, since later steps build on it. Tile 9 first hangs on tile 8
    // alone; once centre 15 is full, tile 8 can be cleared again.
    for (const int tile : {14, 13, 8, 9, 15, 16, 21, 22}) {
        ASSERT_TRUE(model.changeTilePoints(tile, 1000)) << "tile " << tile;
        for (int other = 0; other < TILE_COUNT; ++other) {
            const auto index = static_cast<std::size_t>(other);
            const int maximum = defaultGridConfiguration.getMaximumPoints(other);
            skillwheelgridtest::TTilePoints filled = model.allocation.points;
            filled[index] = maximum;
            skillwheelgridtest::TTilePoints cleared = model.allocation.points;
            cleared[index] = 0;
            // The first condition is needed because filling a full tile changes nothing: the copy
            // stays reachable, while canFillTile() has to answer false.
            EXPECT_EQ(model.canFillTile(other),
                      model.allocation.points[index] < maximum && skillwheelgridtest::isPlainlyReachable(filled))
                << "fill " << other << " after " << tile;
            // An empty tile is the matching case, where the unchanged copy is reachable but there
            // is nothing to clear. With only tile 14 filled, clearing it is allowed; once tile 13
            // is filled too, it is not.
            EXPECT_EQ(model.canClearTile(other),
                      model.allocation.points[index] > 0 && skillwheelgridtest::isPlainlyReachable(cleared))
                << "clear " << other << " after " << tile;
        }
    }
}

}  // namespace skillwheelmodel_test
