// What the world-map storage answers about a coordinate: the neutral answers where it holds no
// field, the minimap records, the roofs above a coordinate and the walking costs of a floor.
#include "mapfixtures.h"

#include "gameactions/gameactioncontext.h"
#include "minimap/minimapdataofonefield.h"
#include "minimap/waypointcostmap.h"
#include "shared/geometry/worldmapcuboid.h"
#include "worldmap/worldmapfield.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using marok::minimap::TMinimapDataOfOneField;
using marok::test::worldmap::BOULDER;
using marok::test::worldmap::CAMPFIRE;
using marok::test::worldmap::EKind;
using marok::test::worldmap::FAST_GROUND;
using marok::test::worldmap::GLASS;
using marok::test::worldmap::GROUND;
using marok::test::worldmap::GROUND_COLOUR;
using marok::test::worldmap::GROUND_SPEED;
using marok::test::worldmap::object;
using marok::test::worldmap::PEBBLE;
using marok::test::worldmap::STILL_WATER;
using marok::test::worldmap::TABLE;
using marok::test::worldmap::TMapWithWindow;
using marok::test::worldmap::TStandingCreature;
using marok::test::worldmap::WALL;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapStorage;
using TInstances = std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>>;

namespace {

// Remembers the time of its last animation step.
class TTimedInstance : public marok::appearances::TAppearanceInstance
{
public:
    using TAppearanceInstance::TAppearanceInstance;
    // Overwrites the time on each call, so a test sees the last step that reached the instance,
    // not how many there were.
    bool updateAnimation(quint64 now) override
    {
        m_now = now;
        return false;
    }
    // 0 means never stepped, which is why the tests step with times from 1 upwards.
    quint64 m_now = 0;
};

// Each call makes new instances, so two stacks built from the same kinds share their types but no
// instance.
TInstances objects(const std::vector<EKind>& kinds)
{
    TInstances instances;
    for (const EKind kind : kinds)
        instances.push_back(object(kind));
    return instances;
}

}  // namespace

TEST(WorldMapStorageAnswers, NeutralAnswersWithoutAField)
{
    TMapWithWindow withWindow;
    // Has neither calculator nor clock and never gets a volume; the queries below have to answer
    // without any of them.
    TWorldMapStorage withoutVolume(nullptr, nullptr);
    const struct
    {
        std::string name;
        const TWorldMapStorage& storage;
        TWorldMapCoordinate coordinate;
    } cases[] = {
        {"inside the volume", *withWindow.pStorage, {100, 100, 7}},
        {"outside the volume", *withWindow.pStorage, {500, 500, 7}},
        {"before the first volume", withoutVolume, {100, 100, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.storage.hasField(c.coordinate));
        EXPECT_EQ(c.storage.getField(c.coordinate), nullptr);
        EXPECT_EQ(c.storage.getElevation(c.coordinate), 0);
        // The neutral answers describe a field nobody can walk on: speed 255, walkability 1 where
        // a passable field gives 0, and an unpassable object although there is no object at all.
        EXPECT_EQ(c.storage.getGroundSpeed(c.coordinate), 255);
        EXPECT_EQ(c.storage.getWalkability(c.coordinate), 1);
        EXPECT_TRUE(c.storage.hasUnpassableObject(c.coordinate));
        EXPECT_FALSE(c.storage.hasGround(c.coordinate));
        EXPECT_FALSE(c.storage.isTranslucent(c.coordinate));
        EXPECT_EQ(c.storage.getAppearanceInstance({c.coordinate, 0}), nullptr);
        const auto pData = c.storage.getMinimapDataOfField(c.coordinate);
        ASSERT_NE(pData, nullptr);
        EXPECT_FALSE(pData->color.isValid());
        // Stored fields have their speed capped at 250 in the record, so 254 cannot be mistaken
        // for the speed of a known field.
        EXPECT_EQ(pData->speed, 254);
        EXPECT_TRUE(pData->avoid);
        EXPECT_TRUE(pData->blocking);
    }
}

TEST(WorldMapStorageAnswers, AnswersOfAStoredField)
{
    TMapWithWindow map;
    const TWorldMapCoordinate here(100, 100, 7);
    // Each object is there for one answer: the table for the elevation of 8, the glass for
    // translucency, the pebble as a recognisable id at position 3.
    map.place(here, objects({GROUND, TABLE, GLASS, PEBBLE}));

    EXPECT_TRUE(map.pStorage->hasGround(here));
    EXPECT_TRUE(map.pStorage->isTranslucent(here));
    EXPECT_FALSE(map.pStorage->hasUnpassableObject(here));
    EXPECT_EQ(map.pStorage->getGroundSpeed(here), GROUND_SPEED);
    EXPECT_EQ(map.pStorage->getWalkability(here), 0);
    EXPECT_EQ(map.pStorage->getElevation(here), 8);
    EXPECT_EQ(map.pStorage->getAppearanceInstance({here, 3})->getAppearanceType().m_id,
              marok::test::worldmap::PEBBLE_ID);

    const marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext atPebble(here, 3);
    // The context lookup returns a plain pointer, which has to be the very instance that the
    // lookup by stack position finds.
    EXPECT_EQ(map.pStorage->getAppearanceInstanceOfContext(atPebble),
              map.pStorage->getAppearanceInstance({here, 3}).get());
    // Four instances fill positions 0 to 3, so 4 is the first position past the end and has to
    // give null, just as a coordinate without a field does below.
    const marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext beyondTheStack(here, 4);
    EXPECT_EQ(map.pStorage->getAppearanceInstanceOfContext(beyondTheStack), nullptr);
    const marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext noField({101, 100, 7}, 0);
    EXPECT_EQ(map.pStorage->getAppearanceInstanceOfContext(noField), nullptr);
}

TEST(WorldMapStorageAnswers, MinimapRecordsOfStoredFields)
{
    // Declared outside the loop because the test has to hold the creature for as long as its
    // placeholder stands on a field.
    TStandingCreature standing;
    const struct
    {
        std::string name;
        TInstances stack;
        bool coloured;
        // The ground speed, but at most 250. Without the cap, 300 would not fit into a quint8 and
        // would wrap to 300 - 256 = 44, making the ground look faster than it is.
        quint8 speed;
        bool avoid;
        bool blocking;
    } cases[] = {
        {"plain ground", objects({GROUND}), true, GROUND_SPEED, false, false},
        {"speed 300 is capped", objects({FAST_GROUND}), false, 250, false, false},
        {"no ground: speed 255 capped, not for walking", objects({PEBBLE}), false, 250, true, false},
        {"an avoided object", objects({GROUND, CAMPFIRE}), true, GROUND_SPEED, true, false},
        {"an occupied field", {object(GROUND), standing.pPlaceholder}, true, GROUND_SPEED, true, false},
        {"an unpassable object", objects({GROUND, BOULDER}), true, GROUND_SPEED, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMapWithWindow map;
        const TWorldMapCoordinate here(100, 100, 7);
        map.place(here, c.stack);
        const auto pData = map.pStorage->getMinimapDataOfField(here);
        EXPECT_EQ(pData->color.isValid(), c.coloured);
        // A stack without a minimap colour yields an invalid colour, so there is no expected value
        // to compare; the in-place record is still held against it below.
        if (c.coloured) {
            EXPECT_EQ(pData->color, GROUND_COLOUR);
        }
        EXPECT_EQ(pData->speed, c.speed);
        EXPECT_EQ(pData->avoid, c.avoid);
        EXPECT_EQ(pData->blocking, c.blocking);

        // The record filled in place for the live minimap is the same.
        TMinimapDataOfOneField filled;
        map.pStorage->fillMinimapDataOfField(here, filled);
        EXPECT_EQ(filled.color, pData->color);
        EXPECT_EQ(filled.speed, pData->speed);
        EXPECT_EQ(filled.avoid, pData->avoid);
        EXPECT_EQ(filled.blocking, pData->blocking);
    }
}

namespace {

// A field type of its own, answering the minimap's questions unlike its (empty) stack.
class TPaintedField : public marok::worldmap::TWorldMapField
{
public:
    using TWorldMapField::TWorldMapField;
    // The getters give a mix that none of the stacks above produces: blocking but not avoided,
    // with a speed of 77 that lies under the cap. A record worked out from the stack, or one that
    // derives avoid from blocking, would differ.
    QColor getMinimapColor() const override { return QColor(255, 0, 0); }
    quint16 getGroundSpeed() const override { return 77; }
    quint8 getWalkability() const override { return 0; }
    bool isAvoidedOrOccupied() const override { return false; }
    bool hasUnpassableObject() const override { return true; }
};

}  // namespace

TEST(WorldMapStorageAnswers, AFieldOfItsOwnTypeAnswersTheMinimapThroughItsGetters)
{
    TMapWithWindow map;
    const TWorldMapCoordinate here(100, 100, 7);
    // Handed over with setField because place() lets the storage create the field and so could not
    // bring in a type of its own.
    map.pStorage->setField(here, std::make_shared<TPaintedField>(here));
    TMinimapDataOfOneField filled;
    map.pStorage->fillMinimapDataOfField(here, filled);
    EXPECT_EQ(filled.color, QColor(255, 0, 0));
    EXPECT_EQ(filled.speed, 77);
    EXPECT_FALSE(filled.avoid);
    EXPECT_TRUE(filled.blocking);
}

TEST(WorldMapStorageAnswers, MinimapRecordsOfAFloor)
{
    TMapWithWindow map;
    map.place({100, 100, 7}, objects({GROUND}));
    map.place({101, 100, 7}, objects({FAST_GROUND, BOULDER}));
    map.place({100, 100, 6}, objects({GROUND}));

    const auto floor = map.pStorage->getMinimapDataOfFloor(7);
    // Only the two stored fields of floor 7 appear: the one on floor 6 is left out, and
    // coordinates without a field get no neutral record here, unlike in the query for a single
    // field.
    ASSERT_EQ(floor.size(), 2u);
    EXPECT_EQ(floor.at({100, 100, 7}).speed, GROUND_SPEED);
    EXPECT_EQ(floor.at({101, 100, 7}).speed, 250);
    EXPECT_TRUE(floor.at({101, 100, 7}).blocking);
    // A floor without fields gives an empty result.
    EXPECT_TRUE(map.pStorage->getMinimapDataOfFloor(5).empty());
}

// Roofs (ground covers what lies below) at (100, 100, f) above the coordinate (100, 100, z), in
// a window that holds the whole column on every floor.
TEST(WorldMapStorageAnswers, UncoveredFromAbove)
{
    // Floor numbers grow downwards, so a roof over floor 7 has a number from 6 down to 0.
    const TWorldMapCoordinate below(100, 100, 7);
    const struct
    {
        std::string name;
        std::vector<TWorldMapCoordinate> roofs;
        // Puts a wall, which blocks the view, on the coordinate itself. The answer then comes from
        // the column one field east and south: a roof at (101, 101, 6) covers (100, 100, 7), while
        // one at (100, 100, 6) does not.
        bool viewBlockedAtCoordinate;
        TWorldMapCoordinate coordinate;
        bool uncovered;
    } cases[] = {
        {"open sky", {}, false, below, true},
        {"roof on floor 6", {{100, 100, 6}}, false, below, false},
        {"roof on floor 1", {{100, 100, 1}}, false, below, false},
        {"roof on floor 3 seen from floor 3", {{100, 100, 3}}, false, {100, 100, 3}, true},
        {"roof on floor 3 seen from floor 2", {{100, 100, 3}}, false, {100, 100, 2}, true},
        {"roof on floor 3 seen from floor 4", {{100, 100, 3}}, false, {100, 100, 4}, false},
        {"roof on another column", {{101, 100, 6}}, false, below, true},
        {"a roof on floor 0 alone covers nothing", {{100, 100, 0}}, false, below, true},
        {"floor 0 remembered makes a later roof count from floor 0",
         {{100, 100, 0}, {100, 100, 5}},
         false,
         {100, 100, 1},
         false},
        {"floor 0 remembered, seen from floor 0", {{100, 100, 0}, {100, 100, 5}}, false, {100, 100, 0}, true},
        {"a view blocker looks south-east", {{101, 101, 6}}, true, below, false},
        {"a view blocker ignores its own column", {{100, 100, 6}}, true, below, true},
        {"east of the volume the edge column counts", {{110, 100, 6}}, false, {500, 100, 7}, false},
        {"below ground", {}, false, {100, 100, 8}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMapWithWindow map({100, 96, 7});
        // Roofs are placed in the order listed, and that order counts: a roof on floor 0 alone
        // covers nothing, but once one on floor 5 follows it, (100, 100, 1) is covered although
        // floor 5 lies below it. The assertion stops a roof that found no field from being
        // skipped, which would let the rows expecting open sky pass for the wrong reason.
        for (const TWorldMapCoordinate& roof : c.roofs)
            ASSERT_NE(map.place(roof, objects({GROUND})), nullptr) << roof;
        if (c.viewBlockedAtCoordinate)
            map.place(c.coordinate, objects({GROUND, WALL}));
        EXPECT_EQ(map.pStorage->isUncoveredFromAbove(c.coordinate), c.uncovered);
    }
}

// With no volume there are no roofs to find, so the floor alone decides: floors 0 and 7 are
// uncovered, while floor 8, below ground, is covered as it is inside a volume.
TEST(WorldMapStorageAnswers, UncoveredFromAboveBeforeTheFirstVolume)
{
    TWorldMapStorage storage(nullptr, nullptr);
    EXPECT_TRUE(storage.isUncoveredFromAbove({100, 100, 7}));
    EXPECT_TRUE(storage.isUncoveredFromAbove({0, 0, 0}));
    EXPECT_FALSE(storage.isUncoveredFromAbove({100, 100, 8}));
}

// The cost of a field is its ground speed, capped at 250, and 254 stands for fields a path must
// not use. The start and the goal are exceptions: one is occupied and the other avoided, yet both
// keep the cost of their ground, since otherwise no path could leave or arrive. The same obstacles
// on other fields give 254.
TEST(WorldMapStorageAnswers, WaypointCostsOfTheStartFloor)
{
    TMapWithWindow map;
    const TWorldMapCoordinate from(100, 100, 7);
    const TWorldMapCoordinate to(104, 100, 7);
    TStandingCreature atStart;
    TStandingCreature elsewhere;
    map.place(from, {object(GROUND), atStart.pPlaceholder});
    map.place(to, objects({GROUND, CAMPFIRE}));
    const struct
    {
        std::string name;
        TWorldMapCoordinate coordinate;
        // An empty stack means that no field is placed, which makes the unknown coordinate.
        TInstances stack;
        quint8 cost;
    } cases[] = {
        {"ground", {101, 100, 7}, objects({GROUND}), GROUND_SPEED},
        {"fast ground is capped", {102, 100, 7}, objects({FAST_GROUND}), 250},
        {"blocking", {103, 100, 7}, objects({GROUND, BOULDER}), 254},
        {"ground speed 0", {105, 100, 7}, objects({STILL_WATER}), 254},
        {"avoided", {106, 100, 7}, objects({GROUND, CAMPFIRE}), 254},
        {"occupied", {107, 100, 7}, {object(GROUND), elsewhere.pPlaceholder}, 254},
        {"another floor", {101, 100, 6}, objects({GROUND}), 254},
        {"unknown", {108, 100, 7}, {}, 254},
    };
    for (const auto& c : cases)
        if (!c.stack.empty())
            map.place(c.coordinate, c.stack);

    // Asked for only after all fields are placed. Ground speed 0 must come out as 254 and not as a
    // step that costs nothing, and (101, 100, 6) must not borrow the 150 of the field below it.
    const auto pCosts = map.pStorage->getWaypointCostMap(from, to);
    ASSERT_NE(pCosts, nullptr);
    EXPECT_EQ(pCosts->getWaypointCost(from), GROUND_SPEED) << "the occupied start";
    EXPECT_EQ(pCosts->getWaypointCost(to), GROUND_SPEED) << "the avoided goal";
    for (const auto& c : cases)
        EXPECT_EQ(pCosts->getWaypointCost(c.coordinate), c.cost) << c.name;
}

TEST(WorldMapStorageAnswers, AnimationsReachEveryInstanceOfEveryField)
{
    TMapWithWindow map;
    // The type outlives the temporary instance it is read from, because object() keeps its types
    // in a static map.
    const auto& type = object(GROUND)->getAppearanceType();
    const auto pNear = std::make_shared<TTimedInstance>(type, marok::appearances::TAnimationInfo{});
    const auto pNearOnTop = std::make_shared<TTimedInstance>(type, marok::appearances::TAnimationInfo{});
    const auto pFar = std::make_shared<TTimedInstance>(type, marok::appearances::TAnimationInfo{});
    // Two instances on one field and a third on a distant floor, so stepping only the first of a
    // stack or only the floor of the centre would leave a time at 0.
    map.place({100, 100, 7}, {pNear, pNearOnTop});
    map.place({100, 100, 2}, {pFar});

    map.pStorage->updateAnimations(123456);

    EXPECT_EQ(pNear->m_now, 123456u);
    EXPECT_EQ(pNearOnTop->m_now, 123456u);
    EXPECT_EQ(pFar->m_now, 123456u);
}

// The storage steps a list of the animated instances that it makes again after a change; every
// kind of change between two frames must reach it.
TEST(WorldMapStorageAnswers, AnimationsFollowEveryChangeOfTheStoredFieldsBetweenFrames)
{
    using TTimed = std::shared_ptr<TTimedInstance>;
    const TWorldMapCoordinate here(100, 100, 7);
    const struct
    {
        std::string name;
        // Runs between the frames at times 1 and 2. An instance that ends with 2 was reached after
        // the change, one with 1 only before it, and one with 0 in neither frame.
        std::function<void(TMapWithWindow&, const TTimed& pOld, const TTimed& pNew)> change;
        quint64 oldAfter;
        quint64 newAfter;
    } cases[] = {
        {"an instance put on the field",
         [&](TMapWithWindow& map, const TTimed&, const TTimed& pNew) {
             // Inserting at position 0 puts the new instance beneath the old one, and both have to
             // be stepped in the next frame.
             map.pStorage->getField(here)->insertAppearanceInstance(pNew, 0);
         },
         2, 2},
        {"the instance taken from the field",
         [&](TMapWithWindow& map, const TTimed&, const TTimed&) {
             // Changes the field directly, without a call to the storage, which still has to drop
             // the instance from its list.
             map.pStorage->getField(here)->removeAppearanceInstance(0);
         },
         1, 0},
        {"the field replaced",
         [&](TMapWithWindow& map, const TTimed&, const TTimed& pNew) {
             auto pField = std::make_shared<marok::worldmap::TWorldMapField>(here);
             // Filled before the storage gets the field, so the new instance arrives with setField
             // and not by a later change of a field already stored.
             pField->setAppearanceInstances({pNew});
             map.pStorage->setField(here, pField);
         },
         1, 2},
        {"the field dropped by a move of the volume",
         [&](TMapWithWindow& map, const TTimed&, const TTimed&) {
             // The window around (500, 500, 7) no longer holds the old field, so its instance must
             // stop being stepped although the test still keeps it alive.
             map.pStorage->setStoredVolume(marok::worldmap::getMapWindowCuboid({500, 500, 7}));
         },
         1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMapWithWindow map;
        const auto& type = object(GROUND)->getAppearanceType();
        const auto pOld = std::make_shared<TTimedInstance>(type, marok::appearances::TAnimationInfo{});
        const auto pNew = std::make_shared<TTimedInstance>(type, marok::appearances::TAnimationInfo{});
        map.place(here, {pOld});
        // Makes the storage build its list before the change. Without this frame the list would
        // first be made afterwards, and an outdated one could not show up.
        map.pStorage->updateAnimations(1);
        c.change(map, pOld, pNew);
        map.pStorage->updateAnimations(2);
        EXPECT_EQ(pOld->m_now, c.oldAfter);
        EXPECT_EQ(pNew->m_now, c.newAfter);
    }
}
