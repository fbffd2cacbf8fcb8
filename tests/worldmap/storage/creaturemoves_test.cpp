// Creatures moved between the fields of the world-map storage: where they face, the steps they
// start and the moves that fail without losing the creature.
#include "mapfixtures.h"

#include "appearances/worldmapappearanceinstance.h"
#include "shared/geometry/worldmapdirection.h"
#include "shared/geometry/worldmapextent.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

using marok::creatures::TCreatureStep;
using marok::test::worldmap::GROUND;
using marok::test::worldmap::GROUND_SPEED;
using marok::test::worldmap::object;
using marok::test::worldmap::PEBBLE;
using marok::test::worldmap::TABLE;
using marok::test::worldmap::TKnownStepCalculator;
using marok::test::worldmap::TMapWithWindow;
using marok::test::worldmap::TStandingCreature;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapExtent;

namespace {

// Every map in these tests is built around this coordinate, and the texts expected from failed
// moves spell it out as (100,100,7).
const TWorldMapCoordinate START(100, 100, 7);

// Ground around the start on floors 6 and 7, a creature standing on the start at position 1.
struct TMapWithCreature : TMapWithWindow
{
    TMapWithCreature()
    {
        // Seven by seven fields on each floor give every target in the direction table a field to
        // land on, the farthest being (98, 103, 7). A target such as (110, 100, 7) stays without a
        // field, which the failing moves rely on.
        for (int z = 6; z <= 7; ++z)
            for (int y = 97; y <= 103; ++y)
                for (int x = 97; x <= 103; ++x)
                    place({x, y, z}, {object(GROUND)});
        // The placeholder goes straight onto the field and not through the storage, so the
        // creature's position has to be set by hand. The reset count is cleared last, so that the
        // tests count only what a move adds.
        pStorage->getField(START)->addAppearanceInstance(standing.pPlaceholder);
        standing.pCreature->setPosition(START);
        standing.pCreature->m_resets = 0;
    }

    // False both where the storage has no field and where the field lacks this very placeholder,
    // so a caller need not check for the field first.
    bool standsOn(const TWorldMapCoordinate& coordinate) const
    {
        const auto pField = pStorage->getField(coordinate);
        return pField
            && pField->getStackPosition(standing.pPlaceholder) != marok::worldmap::TWorldMapField::NO_STACK_POSITION;
    }

    TStandingCreature standing;
};

// Only a std::runtime_error is turned into text; an exception of another type leaves the helper
// and fails the test. The text for a quiet return matches none of the expected messages, so a
// missing throw shows up as a difference.
std::string thrownText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

}  // namespace

// Codes 0 to 7 are the neighbouring fields, clockwise from north, 8 is the same column and 9 to 12
// are targets farther off or on another floor. Facing has only four values: a diagonal turns the
// creature east (1) or west (3), so code 3 to (101, 101, 7) ends in 1.
TEST(WorldMapStorageCreatures, FacingAndAnimationForEveryDirectionCode)
{
    const struct
    {
        int code;
        TWorldMapCoordinate to;
        // Differs from facingAfter in every row but those of code 8, where the facing has to be
        // kept; otherwise a move that never turns the creature would go unnoticed.
        quint8 facingBefore;
        quint8 facingAfter;
        bool steps;
    } cases[] = {
        {0, {100, 99, 7}, 2, 0, true},   {1, {101, 99, 7}, 3, 1, true},    {2, {101, 100, 7}, 3, 1, true},
        {3, {101, 101, 7}, 0, 1, true},  {4, {100, 101, 7}, 0, 2, true},   {5, {99, 101, 7}, 1, 3, true},
        {6, {99, 100, 7}, 1, 3, true},   {7, {99, 99, 7}, 1, 3, true},     {8, {100, 100, 7}, 1, 1, false},
        {8, {100, 100, 6}, 3, 3, false}, {9, {100, 98, 7}, 2, 0, false},   {10, {102, 100, 7}, 3, 1, false},
        {10, {101, 99, 6}, 3, 1, false}, {11, {100, 102, 7}, 0, 2, false}, {12, {98, 103, 7}, 1, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " to " << c.to);
        // Ties the row to the code it claims to cover. A mismatch ends the test here, before the
        // move is judged under a wrong label.
        ASSERT_EQ(marok::worldmap::getDirectionTo(START, c.to), c.code);
        TMapWithCreature map;
        map.standing.pCreature->setDirection(c.facingBefore);

        map.pStorage->moveCreature({START, 1}, c.to);

        EXPECT_EQ(map.standing.pCreature->getDirection(), c.facingAfter);
        EXPECT_TRUE(map.standsOn(c.to));
        // On a move to its own field the creature rightly still stands on the start, so the origin
        // is checked only for the other targets.
        EXPECT_TRUE(c.to == START || !map.standsOn(START));
        EXPECT_EQ(map.standing.pCreature->getPosition(), c.to);
        EXPECT_EQ(map.standing.pCreature->m_steps.size(), c.steps ? 1u : 0u);
        // A move either starts a single step and resets nothing, or starts none and resets the
        // movement at least once.
        EXPECT_EQ(map.standing.pCreature->m_resets > 0, !c.steps);
    }
}

TEST(WorldMapStorageCreatures, AOneFieldStepStartsNowAndLastsTheCalculatedTime)
{
    TMapWithCreature map;
    const TWorldMapCoordinate to(101, 99, 7);
    map.pStorage->getField(START)->addAppearanceInstance(object(TABLE));
    map.place(to, {object(GROUND), object(TABLE), object(TABLE)});
    // Moved on from the fixture's 5000, so the start time can only match if the clock is read
    // during the move.
    map.pClock->setMilliseconds(70000);

    // The table added above may shift the placeholder within the stack, so its position is looked
    // up instead of taken as 1.
    map.pStorage->moveCreature({START, map.pStorage->getField(START)->getStackPosition(map.standing.pPlaceholder)}, to);

    ASSERT_EQ(map.pCalculator->m_questions.size(), 1u);
    EXPECT_EQ(map.pCalculator->m_questions[0].step, TWorldMapExtent(1, -1, 0));
    EXPECT_EQ(map.pCalculator->m_questions[0].groundSpeed, GROUND_SPEED);
    ASSERT_EQ(map.standing.pCreature->m_steps.size(), 1u);
    const TCreatureStep& step = map.standing.pCreature->m_steps[0];
    EXPECT_EQ(step.startTime, 70000);
    // Ground speed 150 gives 10 * 150 + 1 = 1501 ms, so the step ends at 71501.
    EXPECT_EQ(step.endTime, 70000 + TKnownStepCalculator::durationFor(GROUND_SPEED));
    EXPECT_EQ(step.origin, START);
    EXPECT_EQ(step.direction, 1u);
    EXPECT_EQ(step.originElevation, 8u);
    // Two tables of 8 each at the target, against the single one at the start.
    EXPECT_EQ(step.destinationElevation, 16u);
    EXPECT_EQ(map.standing.pCreature->m_resets, 0);
}

TEST(WorldMapStorageCreatures, FailedMovesLeaveTheCreatureOnItsField)
{
    // The name from typeid depends on the compiler, so it is built into the expected text at run
    // time. It is the name of this base type, although object() makes a
    // TPatternObjectAppearanceInstance.
    const auto typeName = std::string(typeid(marok::appearances::TWorldMapAppearanceInstance).name());
    const struct
    {
        std::string name;
        quint8 stackPosition;
        TWorldMapCoordinate to;
        bool creatureGone;
        std::string error;
    } cases[] = {
        {"an empty position",
         3,
         {101, 100, 7},
         false,
         "No creature found at coordinate(100,100,7)/position(3). Found appearance was null"},
        {"an object",
         0,
         {101, 100, 7},
         false,
         "No creature found at coordinate(100,100,7)/position(0). Found appearance was "
         "FoundAppearanceInstance::AppearanceType( 200 ), FoundAppearanceInstanceTypeId( "
             + typeName + " )"},
        {"no target field", 1, {110, 100, 7}, false, "target field not existing"},
        {"a creature that is gone", 1, {101, 100, 7}, true, "pCreatureInstance is not linked to a creature"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMapWithCreature map;
        const auto pPlaceholder = map.standing.pPlaceholder;
        // The test holds the creature, so dropping its pointer leaves a placeholder on the field
        // with no creature behind it.
        if (c.creatureGone)
            map.standing.pCreature.reset();
        // A copy of the stack, compared after the throw by pointer and order: a placeholder taken
        // off and put back elsewhere would fail too.
        const auto stackBefore = map.pStorage->getField(START)->getAppearanceInstances();

        EXPECT_EQ(thrownText([&] { map.pStorage->moveCreature({START, c.stackPosition}, c.to); }), c.error);

        EXPECT_EQ(map.pStorage->getField(START)->getAppearanceInstances(), stackBefore);
        if (const auto pTarget = map.pStorage->getField(c.to)) {
            EXPECT_EQ(pTarget->getStackPosition(pPlaceholder), marok::worldmap::TWorldMapField::NO_STACK_POSITION);
        }
    }
}

TEST(WorldMapStorageCreatures, PlaceholderLookupAndPlacement)
{
    TMapWithCreature map;
    map.place({102, 100, 7}, {object(GROUND), object(PEBBLE)});
    EXPECT_EQ(map.pStorage->getCreaturePlaceholder({START, 1}), map.standing.pPlaceholder);
    EXPECT_EQ(thrownText([&] {
                  map.pStorage->getCreaturePlaceholder({{102, 100, 7}, 1});
              }),
              "No creature found at coordinate(102,100,7)/position(1). Found appearance was "
              "FoundAppearanceInstance::AppearanceType( 100 ), FoundAppearanceInstanceTypeId( "
                  + std::string(typeid(marok::appearances::TWorldMapAppearanceInstance).name()) + " )");
    EXPECT_EQ(thrownText([&] {
                  // A coordinate without a field gives the same text as an empty stack position:
                  // the found appearance is null.
                  map.pStorage->getCreaturePlaceholder({{120, 100, 7}, 0});
              }),
              "No creature found at coordinate(120,100,7)/position(0). Found appearance was null");

    TStandingCreature arriving;
    EXPECT_EQ(thrownText([&] {
                  map.pStorage->addCreaturePlaceholder(arriving.pPlaceholder, {110, 100, 7});
              }),
              "target field not existing");
    EXPECT_EQ(thrownText([&] {
                  map.pStorage->addCreaturePlaceholder(nullptr, {102, 100, 7});
              }),
              "pCreatureInstance is not linked to a creature");

    // Placing through the storage also sets the creature's position and puts it on the map.
    map.pStorage->addCreaturePlaceholder(arriving.pPlaceholder, {102, 100, 7});
    EXPECT_EQ(map.pStorage->getField({102, 100, 7})->getTopCreaturePlaceholder(), arriving.pPlaceholder);
    EXPECT_EQ(arriving.pCreature->getPosition(), TWorldMapCoordinate(102, 100, 7));
    EXPECT_TRUE(arriving.pCreature->isOnMap());
}
