/*
 * Runs findPath over small hand-built maps and compares both the result code and the exact steps.
 * Each row of PATH_CASES fills a fresh fake map through its buildMap function, and one
 * parameterised test turns the row's offsets into absolute coordinates around the start field and
 * makes the call. The single tests after it cover what a table row cannot state, such as a check
 * on only the first step. The last ones exercise the queue, the offset containers and the
 * exception type directly.
 */
#include "input/Container/myexception.h"
#include "input/Container/offsetarray.h"
#include "input/Container/offsetgrid.h"
#include "input/pathfinder.h"
#include "input/pathfinderdata.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using marok::creatures::ECreatureMoveDirection;
using marok::input::findPath;
using marok::input::IPathFinderData;
using marok::worldmap::TWorldMapCoordinate;
using TPath = std::vector<ECreatureMoveDirection>;

// Far enough from zero that the offsets used here, at most 200, still give positive coordinates.
constexpr int START_X = 1000;
constexpr int START_Y = 1000;
constexpr int START_Z = 7;
// Neighbouring values with different meaning: 254 is dear but can be crossed, as
// UnknownGroundCrossed expects, while 255 closes a field to ways through it.
constexpr int UNKNOWN = 254;
constexpr int WALL = 255;

// Hand-built waypoint costs around the start field; offsets are relative to it.
class TFakePathData : public IPathFinderData
{
public:
    explicit TFakePathData(int groundCost = 1)
        : m_groundCost(groundCost)
    {
    }

    int waypointCost(const TWorldMapCoordinate& field) const override
    {
        // The floor is left out of the key, so a field costs the same on every floor.
        const auto found = m_costs.find({field.x - START_X, field.y - START_Y});
        // A field without its own cost takes the ground cost, so the map has no edge; with WALL as
        // ground only the fields set by hand are open.
        return found != m_costs.end() ? found->second : m_groundCost;
    }
    const std::set<TWorldMapCoordinate>& blockedFields() const override { return m_blocked; }

    // A later call for the same field replaces the earlier cost, which lets a case wall an area
    // first and reopen parts of it.
    void setCost(int dx, int dy, int cost) { m_costs[{dx, dy}] = cost; }
    // Unlike the costs, blocked fields are kept as absolute coordinates and do carry a floor.
    void block(int dx, int dy, int z = START_Z)
    {
        m_blocked.insert(TWorldMapCoordinate(START_X + dx, START_Y + dy, z));
    }

private:
    int m_groundCost;
    std::map<std::pair<int, int>, int> m_costs;
    std::set<TWorldMapCoordinate> m_blocked;
};

// One row of the table. The rows are filled by position, so a new or moved member shifts the
// meaning of the values in them.
struct TPathCase
{
    std::string name;
    std::function<void(TFakePathData&)> buildMap;
    int groundCost;
    int dx;
    int dy;
    // Negative is a floor up, positive a floor down, as in the two stairs cases.
    int dz;
    bool enterUnpassableTarget;
    bool allowDirectDiagonal;
    // As the rows use it: 1 is a whole way, 2 a way cut short, 0 nothing to walk, -1 a target on a
    // higher floor, -2 on a lower one, -3 out of search range and -4 no way found.
    int expectedResult;
    TPath expectedPath;
};

TPath repeated(ECreatureMoveDirection direction, int count)
{
    // The count must not be negative, since the cast would turn it into a huge size.
    return TPath(std::size_t(count), direction);
}

void noChange(TFakePathData&) { }

// Closes the eight fields around the centre and leaves the centre as it was. Costs set there
// earlier are overwritten, so reopening one has to come after this call.
void wallAround(TFakePathData& data, int cx, int cy)
{
    for (int x = cx - 1; x <= cx + 1; ++x)
        for (int y = cy - 1; y <= cy + 1; ++y)
            if (x != cx || y != cy)
                data.setCost(x, y, WALL);
}

// Walkable fields from the start eastwards, for a map of walls.
void corridorEast(TFakePathData& data, int length)
{
    // Both ends are included: a length of 4 opens the five fields 0 to 4, so a target at 4 can be
    // entered.
    for (int x = 0; x <= length; ++x)
        data.setCost(x, 0, 1);
}

using D = ECreatureMoveDirection;

// Values in a row follow TPathCase: name, map, ground cost, dx, dy, dz, enterUnpassableTarget,
// allowDirectDiagonal, result, steps. The cost of a way is the sum of the fields entered, without
// the start, and a diagonal step counts its field three times.
const std::vector<TPathCase> PATH_CASES = {
    {"EastNeighbourPlain", noChange, 1, 1, 0, 0, false, false, 1, {D::East}},
    {"EastNeighbourImpassable",
     [](TFakePathData& d) { d.setCost(1, 0, WALL); },
     1,
     1,
     0,
     0,
     false,
     false,
     1,
     {D::East}},
    {"WestNeighbourUnknownGround", noChange, UNKNOWN, -1, 0, 0, false, false, 1, {D::West}},
    {"DiagonalNeighbourDirect",
     [](TFakePathData& d) { d.setCost(1, -1, WALL); },
     1,
     1,
     -1,
     0,
     false,
     true,
     1,
     {D::NorthEast}},
    // Searched: two straight steps (cost 2) beat one diagonal (cost 3).
    {"DiagonalNeighbourSearched", noChange, 1, 1, -1, 0, false, false, 1, {D::North, D::East}},
    {"SameField", noChange, 1, 0, 0, 0, false, false, 0, {}},
    {"UpstairsSameXY", noChange, 1, 0, 0, -1, false, false, -1, {}},
    {"Downstairs", noChange, 1, 3, 3, 1, false, false, -2, {}},
    {"EastAtSearchEdge", noChange, 1, 110, 0, 0, false, false, 2, repeated(D::East, 8)},
    {"EastBeyondSearchEdge", noChange, 1, 111, 0, 0, false, false, -3, {}},
    {"NorthBeyondSearchEdge", noChange, 1, 0, -111, 0, false, false, -3, {}},
    {"FiveEast", noChange, 1, 5, 0, 0, false, false, 1, repeated(D::East, 5)},
    {"ThirtyEastCutAtWindow", noChange, 1, 30, 0, 0, false, false, 2, repeated(D::East, 8)},
    {"TwentySouthCutAtWindow", noChange, 1, 0, 20, 0, false, false, 2, repeated(D::South, 6)},
    {"ImpassableTargetNotEntered", [](TFakePathData& d) { d.setCost(3, 0, WALL); }, 1, 3, 0, 0, false, false, 1,
     repeated(D::East, 2)},
    {"ImpassableTargetEntered", [](TFakePathData& d) { d.setCost(3, 0, WALL); }, 1, 3, 0, 0, true, false, 1,
     repeated(D::East, 3)},
    {"ImpassableDiagonalTargetEndsBeside",
     [](TFakePathData& d) { d.setCost(1, 1, WALL); },
     1,
     1,
     1,
     0,
     false,
     false,
     1,
     {D::South}},
    // The only way is the direct diagonal, which ends next to the start: nothing to walk.
    {"OnlyWayEndsNextToStart",
     [](TFakePathData& d) {
         // This ring around (1, 1) also covers the start at (0, 0).
         wallAround(d, 1, 1);
         // Has to follow the ring, which has just walled the start.
         d.setCost(0, 0, 1);
         // Closes the target itself, so the way stops one field before it, which here is the
         // start.
         d.setCost(1, 1, WALL);
     },
     1,
     1,
     1,
     0,
     false,
     false,
     0,
     {}},
    {"EnclosedTarget", [](TFakePathData& d) { wallAround(d, 5, 5); }, 1, 5, 5, 0, false, false, -4, {}},
    {"EnclosedStart", [](TFakePathData& d) { wallAround(d, 0, 0); }, 1, 5, 5, 0, false, false, -4, {}},
    {"StartEnclosedByCreatures",
     [](TFakePathData& d) {
         // The same ring as wallAround, but made of blocked fields on ground that stays cheap, so
         // the -4 comes from the creatures alone.
         for (int x = -1; x <= 1; ++x)
             for (int y = -1; y <= 1; ++y)
                 if (x != 0 || y != 0)
                     d.block(x, y);
     },
     1,
     -4,
     2,
     0,
     false,
     false,
     -4,
     {}},
    // The walled target beside the walled start is still searched from, and reaches it.
    {"EnclosedStartBesideItsTarget",
     [](TFakePathData& d) { wallAround(d, 0, 0); },
     1,
     -1,
     1,
     0,
     true,
     false,
     1,
     {D::SouthWest}},
    {"CreatureOnTargetIsNoObstacle", [](TFakePathData& d) { d.block(3, 0); }, 1, 3, 0, 0, false, false, 1,
     repeated(D::East, 3)},
    {"PlayerInBlockedSetIsNoObstacle", [](TFakePathData& d) { d.block(0, 0); }, 1, 3, 0, 0, false, false, 1,
     repeated(D::East, 3)},
    // In a corridor one field wide, a creature on the way blocks it only on the player's floor.
    {"CreatureInCorridorBlocksIt",
     [](TFakePathData& d) {
         corridorEast(d, 4);
         // Halfway along the corridor; the walls on both sides leave no way round.
         d.block(2, 0);
     },
     WALL,
     4,
     0,
     0,
     false,
     false,
     -4,
     {}},
    {"CreatureOnAnotherFloorIsNoObstacle",
     [](TFakePathData& d) {
         corridorEast(d, 4);
         // Same column and row as in the case before, one floor off, so only the floor comparison
         // separates -4 from 1.
         d.block(2, 0, START_Z - 1);
     },
     WALL, 4, 0, 0, false, false, 1, repeated(D::East, 4)},
    // All unknown: 254 each, still crossable.
    {"UnknownGroundCrossed", noChange, UNKNOWN, 4, 0, 0, false, false, 1, repeated(D::East, 4)},
    // Known fields one row north: avoiding the unknown row is cheaper.
    {"UnknownFieldsAvoided",
     [](TFakePathData& d) {
         // Opens a row beside the straight line. The way over it costs 1 + 4 + 1 = 6, against 3 x
         // 254 + 1 = 763 straight through.
         for (int x = 0; x <= 4; ++x)
             d.setCost(x, -1, 1);
         d.setCost(4, 0, 1);
     },
     UNKNOWN,
     4,
     0,
     0,
     false,
     false,
     1,
     {D::North, D::East, D::East, D::East, D::East, D::South}},
    // Sides 15, target 10: straight 25 beats diagonal 3 x 10 = 30.
    {"DiagonalThreeTimesDearer",
     [](TFakePathData& d) { d.setCost(1, 1, 10); },
     15,
     1,
     1,
     0,
     false,
     false,
     1,
     {D::South, D::East}},
    // Sides 25: diagonal 30 beats straight 35.
    {"DiagonalCheaperThanDetour",
     [](TFakePathData& d) { d.setCost(1, 1, 10); },
     25,
     1,
     1,
     0,
     false,
     false,
     1,
     {D::SouthEast}},
};

class TFindPathTest : public testing::TestWithParam<TPathCase>
{
};

TEST_P(TFindPathTest, GivesResultAndSteps)
{
    const TPathCase& pathCase = GetParam();
    // A new map for each row, so costs and creatures cannot leak from one case into the next.
    TFakePathData data(pathCase.groundCost);
    pathCase.buildMap(data);
    TPath path;
    // The path goes in empty, and rows with a negative result expect it to come back empty.
    const int result = findPath(START_X, START_Y, START_Z, START_X + pathCase.dx, START_Y + pathCase.dy,
                                START_Z + pathCase.dz, pathCase.enterUnpassableTarget, path,
                                pathCase.allowDirectDiagonal, data);
    // Both checks are non-fatal, so a wrong result code still shows the steps that came with it.
    EXPECT_EQ(result, pathCase.expectedResult);
    EXPECT_EQ(path, pathCase.expectedPath);
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which
// binds the name of every row.
INSTANTIATE_TEST_SUITE_P(Cases, TFindPathTest, testing::ValuesIn(PATH_CASES),
                         [](const testing::TestParamInfo<TPathCase>& info) { return info.param.name; });

// Replays the steps from (0, 0) and gives the offset reached, for tests where several step orders
// would be right.
std::pair<int, int> walk(const TPath& path)
{
    // Indexed by the direction's numeric value, so the entries must keep the order of the enum:
    // clockwise from north, with y growing southwards.
    static constexpr int STEP[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    std::pair<int, int> at{0, 0};
    for (ECreatureMoveDirection step : path) {
        at.first += STEP[step][0];
        at.second += STEP[step][1];
    }
    return at;
}

TEST(FindPath, WalksAroundACreatureNextToThePlayer)
{
    TFakePathData data;
    data.block(1, 0);
    TPath path;
    ASSERT_EQ(findPath(START_X, START_Y, START_Z, START_X + 3, START_Y, START_Z, false, path, false, data), 1);
    // Five straight steps (cost 5) beat any way with a diagonal or through the creature.
    ASSERT_EQ(path.size(), 5u);
    // Only the first step is looked at, since the creature stands beside the start. The size
    // assertion before it guarantees that there is a first step to copy.
    EXPECT_NE(walk(TPath(path.begin(), path.begin() + 1)), std::make_pair(1, 0));
    EXPECT_EQ(walk(path), std::make_pair(3, 0));
}

TEST(FindPath, CreatureBeyondTheSearchSquareIsIgnored)
{
    TFakePathData data;
    // Well past the 110 fields that the search reaches, so this entry must have no effect.
    data.block(200, 0);
    TPath path;
    EXPECT_EQ(findPath(START_X, START_Y, START_Z, START_X + 4, START_Y, START_Z, false, path, false, data), 1);
    EXPECT_EQ(path, repeated(D::East, 4));
}

// Many ways of equal cost lead three east and one south; the queue's tie rules (equal keys
// never move, a right child only when strictly smaller) make the choice, and they put the
// turn second.
TEST(FindPath, TieRulesOfTheQueueChooseAmongEqualPaths)
{
    TFakePathData data;
    TPath path;
    // One step south can stand at four places among three steps east, each way costing 4; a way
    // with a diagonal costs 5.
    ASSERT_EQ(findPath(START_X, START_Y, START_Z, START_X + 3, START_Y + 1, START_Z, false, path, false, data), 1);
    EXPECT_EQ(path, (TPath{D::East, D::South, D::East, D::East}));
}

TEST(FindPath, RangeCheckMatchesTheSearchSquare)
{
    const TWorldMapCoordinate from(500, 500, 7);
    // Exactly 110 away on both axes: the limit is inclusive and holds for each axis by itself, so
    // the corner counts.
    EXPECT_TRUE(marok::input::isWithinPathFinderRange(from, TWorldMapCoordinate(610, 390, 7)));
    EXPECT_FALSE(marok::input::isWithinPathFinderRange(from, TWorldMapCoordinate(611, 500, 7)));
    EXPECT_FALSE(marok::input::isWithinPathFinderRange(from, TWorldMapCoordinate(500, 389, 7)));
    // Same column and row, but another floor is out of range at any distance.
    EXPECT_FALSE(marok::input::isWithinPathFinderRange(from, TWorldMapCoordinate(500, 500, 6)));
}

TEST(PathFinderQueue, EqualKeysLeaveInTieOrder)
{
    marok::input::TPathFinderCell cells[3];
    marok::input::TPathFinderQueue queue;
    for (auto& cell : cells)
        queue.push(5, &cell);
    // The last pair moves to the top on the first pop and stays there (no strictly smaller child).
    EXPECT_EQ(queue.pop(), &cells[0]);
    // Taking cell 0 from the heap 0, 1, 2 puts cell 2 above cell 1, hence 2 before 1.
    EXPECT_EQ(queue.pop(), &cells[2]);
    EXPECT_EQ(queue.pop(), &cells[1]);
    EXPECT_TRUE(queue.isEmpty());
}

TEST(PathFinderQueue, LoweredKeyRisesAndQueueGrowsPastItsFirstChunk)
{
    std::vector<marok::input::TPathFinderCell> cells(2000);
    marok::input::TPathFinderQueue queue;
    // Keys fall from 10000 to 8001, so each push is the new smallest and has to rise to the top.
    for (std::size_t i = 0; i < cells.size(); ++i)
        queue.push(int(10000 - i), &cells[i]);
    // Cell 7 went in with 9993; 1 is below every other key, so it must come out next.
    queue.lowerKey(&cells[7], 1);
    EXPECT_EQ(queue.pop(), &cells[7]);
    int previous = 0;
    while (!queue.isEmpty()) {
        marok::input::TPathFinderCell* pCell = queue.pop();
        // Recovers the key from the cell's place in the vector, for example 8001 for cell 1999.
        // This holds for what is left because the one cell with a changed key is already out.
        const int key = int(10000 - (pCell - cells.data()));
        EXPECT_GE(key, previous);
        previous = key;
    }
}

TEST(OffsetContainers, ArrayGrowsBothWaysAndKeepsItsElements)
{
    marok::input::TOffsetArray<int> array(0, 0, 0, 2, 0, true, -1);
    array.at(0) = 42;
    array.at(5) = 7;
    array.at(-3) = 9;
    EXPECT_EQ(array.at(0), 42);
    EXPECT_EQ(array.at(5), 7);
    EXPECT_EQ(array.at(-3), 9);
    // Never written, so it still shows the fill value given last to the constructor.
    EXPECT_EQ(array.at(2), -1);
    EXPECT_EQ(array.low, -3);
    EXPECT_EQ(array.high, 5);
    // The storage may reach further than the used range -3 to 5, so only its bounds are checked:
    // base + size is one past the end and must be at least 6.
    EXPECT_LE(array.base, -3);
    EXPECT_GE(array.base + array.size, 6);
}

TEST(OffsetContainers, GridOutsideItsRangeThrowsWithTheIndexes)
{
    // Covers -2 to 2 on both axes, which makes (2, -2) a valid corner.
    marok::input::TOffsetGrid<int> grid(-2, -2, 5, 5);
    grid.cell(2, -2) = 1;
    try {
        // x = 3 becomes 3 - (-2) = 5, one past the last column, while y = 0 becomes 2 and is fine.
        grid.cell(3, 0);
        FAIL() << "no exception";
    } catch (const TMyException& exception) {
        EXPECT_NE(exception.message.find("index out of range (original x: 3, original y: 0, x: 5, y: 2, xmin: -2, "
                                         "ymin: -2, dx: 5, dy: 5)"),
                  std::string::npos)
            << exception.message;
        // Searching backwards from position 0 tests for a prefix; the line number after it may
        // change freely.
        EXPECT_EQ(exception.location.rfind("offsetgrid.h ", 0), 0u) << exception.location;
    }
}

TEST(MyException, JoinsLocationNamedValuesAndReason)
{
    // Mixed separators in the path: only the part after the last one may appear in the location.
    const TMyException exception("/a/b\\c/file.cpp", 196, "assertion failed", "space", 800, "extend", -900,
                                 "space+extend>=0");
    EXPECT_EQ(exception.location, "file.cpp 196");
    EXPECT_EQ(exception.message,
              "file.cpp 196: assertion failed (space = 800) (extend = -900), reason:\nspace+extend>=0");
    EXPECT_EQ(TMyException("x.h", 1, "plain").message, "x.h 1: plain");
}

}  // namespace
