// Which floors above the player are drawn: roofs and upper floors over the player's field and
// its four neighbours cut the view, directly above or in perspective.
#include "kitmap.h"
#include "renderer/visiblefloors.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using marok::renderer::computeFirstVisibleFloor;
using marok::renderer::isFreeAboveInPerspective;
using marok::test::renderer::TKitMap;
using marok::worldmap::TWorldMapCoordinate;

namespace {

// One field of the test map with its objects in stack order, named as TKitMap::place() expects
// them.
struct TPlacement
{
    TWorldMapCoordinate coordinate;
    std::vector<QString> objects;
};

struct TFloorCase
{
    const char* name;
    TWorldMapCoordinate player;
    std::vector<TPlacement> map;
    // The topmost floor still drawn, which is one below the covering field: a roof on floor 6
    // gives 7.
    std::int32_t expected;
};

TEST(ComputeFirstVisibleFloor, CoveringFieldsCutTheFloorsAboveThem)
{
    const TWorldMapCoordinate player(100, 100, 7);
    // Perspective means one field further in x and y for each floor up, so (100, 100, 7) leads to
    // (101, 101, 6) and then (102, 102, 5). A wall counts on that line but not directly above.
    // With grounds on floors 3 and 5 the one nearer to the player decides, giving 6. Underground
    // the result starts at the player's floor minus 2 but not above 8: 12 gives 10, 8 gives 8 and
    // 15 gives 13.
    const TFloorCase cases[] = {
        {"an empty sky shows every floor", player, {}, 0},
        {"a roof on floor 6 directly above", player, {{{100, 100, 6}, {"ground"}}}, 7},
        {"a roof on floor 6 in perspective", player, {{{101, 101, 6}, {"ground"}}}, 7},
        {"a wall's bottom in perspective", player, {{{102, 102, 5}, {"wall"}}}, 6},
        {"a ground on floor 5 above the north neighbour", player, {{{100, 99, 5}, {"ground"}}}, 6},
        {"a ground on floor 4 above the east neighbour", player, {{{101, 100, 4}, {"ground"}}}, 5},
        {"a ground above the south-east diagonal is not looked at", player, {{{101, 101, 5}, {"ground"}}}, 0},
        {"a bottom directly above covers nothing", player, {{{100, 100, 6}, {"wall"}}}, 0},
        {"an object without flags covers nothing", player, {{{100, 100, 6}, {"pebble"}}}, 0},
        {"a covering ground carrying a don't-hide object", player, {{{100, 99, 5}, {"ground", "lantern"}}}, 0},
        {"a covering ground in perspective carrying a don't-hide object",
         player,
         {{{101, 101, 6}, {"ground", "lantern"}}},
         0},
        {"a neighbour that blocks sight is no look-through point",
         player,
         {{{100, 99, 7}, {"ground", "wall"}}, {{100, 99, 5}, {"ground"}}},
         0},
        {"the player's own field blocking sight is ignored too",
         player,
         {{{100, 100, 7}, {"ground", "wall"}}, {{100, 100, 6}, {"ground"}}},
         0},
        {"the lowest covering floor wins", player, {{{100, 100, 3}, {"ground"}}, {{100, 101, 5}, {"ground"}}}, 6},
        {"underground nothing above floor z - 2 is drawn", {100, 100, 12}, {}, 10},
        {"underground a roof just above still cuts", {100, 100, 12}, {{{100, 100, 11}, {"ground"}}}, 12},
        {"underground a roof above floor 10 is never looked at", {100, 100, 12}, {{{100, 100, 9}, {"ground"}}}, 10},
        {"just below ground floor 8 is the highest", {100, 100, 8}, {}, 8},
        {"on the deepest floor", {100, 100, 15}, {}, 13},
    };
    for (const TFloorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own map, since fields placed for one row would otherwise cover the
        // player in the next.
        TKitMap map;
        for (const TPlacement& placement : c.map)
            map.place(placement.coordinate, placement.objects);
        EXPECT_EQ(computeFirstVisibleFloor(*map.pStorage, c.player), c.expected);
    }
}

// A storage that notes every coordinate it is asked for.
class TRecordingStorage : public marok::worldmap::TWorldMapStorage
{
public:
    TRecordingStorage()
        : TWorldMapStorage(nullptr, std::make_shared<marok::test::TFakeClock>())
    {
    }
    TField getField(const TWorldMapCoordinate& coordinate) const override
    {
        // Notes the question before passing it on, so coordinates without a field are recorded
        // too.
        m_asked.insert(coordinate);
        return TWorldMapStorage::getField(coordinate);
    }
    // Mutable because getField() is const. Being a set, it keeps a coordinate once however often
    // it is asked for.
    mutable std::set<TWorldMapCoordinate> m_asked;
};

TEST(ComputeFirstVisibleFloor, NeverLooksLeftOfOrAboveTheMapsEdge)
{
    struct TEdgeCase
    {
        const char* name;
        TWorldMapCoordinate player;
    };
    // Each player stands where at least one neighbour would have a negative coordinate: x = 0 has
    // no west neighbour, y = 0 no north one, and the corner neither.
    const TEdgeCase cases[] = {{"x = 0", {0, 100, 7}}, {"y = 0", {100, 0, 7}}, {"the corner", {0, 0, 7}}};
    for (const TEdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingStorage storage;
        EXPECT_EQ(computeFirstVisibleFloor(storage, c.player), 0);
        // With nothing recorded the loop below would pass without checking anything.
        ASSERT_FALSE(storage.m_asked.empty());
        for (const TWorldMapCoordinate& asked : storage.m_asked) {
            EXPECT_GE(asked.x, 0) << asked;
            EXPECT_GE(asked.y, 0) << asked;
        }
        // The player's own column is still looked at on every floor above.
        EXPECT_EQ(storage.m_asked.count(TWorldMapCoordinate(c.player.x, c.player.y, 0)), 1u);
    }
}

TEST(IsFreeAboveInPerspective, OnlyAGroundInPerspectiveDownToTheLowestFloorHides)
{
    struct TFreeCase
    {
        const char* name;
        std::vector<TPlacement> map;
        // Highest floor that is still tested, inclusive: a ground on floor 4 hides the field with
        // 4 here and no longer with 5.
        std::int32_t lowestFloor;
        bool expected;
    };
    // The rules are narrower than for the first visible floor. The tested field is (100, 100, 7),
    // and just a ground on its perspective line hides it: a wall there does not, and a don't-hide
    // object on the ground does not lift the cover. With 7, the field's own floor, there is
    // nothing left to test.
    const TFreeCase cases[] = {
        {"nothing above", {}, 0, true},
        {"a ground one floor up in perspective", {{{101, 101, 6}, {"ground"}}}, 0, false},
        {"a ground three floors up in perspective", {{{103, 103, 4}, {"ground"}}}, 4, false},
        {"a ground above the lowest floor tested", {{{103, 103, 4}, {"ground"}}}, 5, true},
        {"a ground directly above is not in perspective", {{{100, 100, 6}, {"ground"}}}, 0, true},
        {"a bottom object in perspective", {{{101, 101, 6}, {"wall"}}}, 0, true},
        {"a ground with a don't-hide object still hides", {{{101, 101, 6}, {"ground", "lantern"}}}, 0, false},
        {"a lowest floor at the field's own floor tests nothing", {{{101, 101, 6}, {"ground"}}}, 7, true},
    };
    for (const TFreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TKitMap map;
        for (const TPlacement& placement : c.map)
            map.place(placement.coordinate, placement.objects);
        // True means free, so the cases with a hiding ground expect false.
        EXPECT_EQ(isFreeAboveInPerspective(*map.pStorage, {100, 100, 7}, c.lowestFloor), c.expected);
    }
}

}  // namespace
