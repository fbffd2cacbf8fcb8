// How long a creature's step takes, from the server's speed formula and beat, and what the
// creature does with a step.
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using marok::creatures::TCreature;
using marok::creatures::TCreatureMovementSpeedCalculator;
using marok::creatures::TCreatureStep;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapExtent;

// The expected duration is 1000 * ground speed / effective speed, floored and then raised to a
// whole number of beats. Ground speed 150 at effective speed 200 gives 750, which is 15 beats of
// 50, but 18.75 beats of 40, so that row expects 19 * 40 = 760.
TEST(CreatureStepDuration, FormulaAndBeat)
{
    // A = 0 makes the effective speed C rounded, whatever the creature's speed.
    const struct
    {
        std::string name;
        double A, B, C;
        quint16 beat;
        quint16 speed;
        quint16 groundSpeed;
        // The row with -94 pins the rounding: ln 220 is about 5.39, less 100 is -94.61, and adding
        // a half before cutting toward zero gives -94. Rounding to the nearest integer would give
        // -95.
        int effectiveSpeed;
        // In the last row 150000 / 65736 is floored to 2 and raised to one beat of 50. A speed
        // wrapped to 16 bits would be 200 and give 750.
        qint64 duration;
    } cases[] = {
        {"a whole number of beats", 0, 0, 200, 50, 100, 150, 200, 750},
        {"rounded up to the next beat", 0, 0, 200, 40, 100, 150, 200, 760},
        {"the logarithm", 1, 0, 0, 1, 220, 150, 5, 30000},
        {"the quotient is floored first", 0, 0, 300, 1, 100, 100, 300, 333},
        // Without a usable effective speed there is no step to animate: the creature stands on
        // its destination at once instead of sliding for minutes.
        {"before the server sent a formula", 0, 0, 0, 1, 220, 150, 0, 0},
        {"an undefined logarithm", 1, 0, 0, 1, 0, 150, 0, 0},
        {"a negative effective speed", 1, 0, -100, 50, 220, 150, -94, 0},
        {"a beat of 0 counts as 1", 0, 0, 300, 0, 100, 100, 300, 333},
        {"an effective speed beyond 16 bits is not wrapped", 0, 0, 65536 + 200, 50, 100, 150, 65536 + 200, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCreatureMovementSpeedCalculator calculator;
        calculator.setSpeedFormula(c.A, c.B, c.C);
        calculator.setBeatDuration(c.beat);
        TCreature creature;
        creature.setSpeed(c.speed);
        EXPECT_EQ(calculator.getEffectiveSpeed(c.speed), c.effectiveSpeed);
        EXPECT_EQ(calculator.getStepDuration(creature, {1, 0, 0}, c.groundSpeed), c.duration);
        EXPECT_EQ(calculator.getStepDuration(creature, {-1, -1, 0}, c.groundSpeed), c.duration)
            << "a diagonal step takes as long";
        // A straight step carries no diagonal weight, so both methods must agree on it.
        EXPECT_EQ(calculator.getDiagonalStepDuration(creature, {0, 1, 0}, c.groundSpeed), c.duration);
    }
}

TEST(CreatureStepDuration, TheDiagonalDurationWeighsTheGroundThreeTimes)
{
    TCreatureMovementSpeedCalculator calculator;
    calculator.setSpeedFormula(0, 0, 200);
    calculator.setBeatDuration(50);
    TCreature creature;
    creature.setSpeed(100);
    for (const TWorldMapExtent& diagonal :
         {TWorldMapExtent(1, -1, 0), TWorldMapExtent(1, 1, 0), TWorldMapExtent(-1, 1, 0), TWorldMapExtent(-1, -1, 0)}) {
        SCOPED_TRACE(::testing::PrintToString(diagonal));
        // Three times the ground speed gives 450 * 1000 / 200 = 2250, exactly 45 beats of 50. The
        // plain duration below stays at 750 for the same diagonal.
        EXPECT_EQ(calculator.getDiagonalStepDuration(creature, diagonal, 150), 2250);
        EXPECT_EQ(calculator.getStepDuration(creature, diagonal, 150), 750);
    }
    EXPECT_EQ(calculator.getDiagonalStepDuration(creature, {-1, 0, 0}, 150), 750);
    EXPECT_THROW(calculator.getDiagonalStepDuration(creature, {2, 2, 0}, 150), std::invalid_argument);
}

TEST(CreatureStepDuration, OnlyOneFieldSteps)
{
    TCreatureMovementSpeedCalculator calculator;
    TCreature creature;
    // Neither formula nor beat is set here, so a bad extent has to throw even where a valid step
    // would merely last 0. Standing still and changing only the floor count as bad extents too.
    EXPECT_THROW(calculator.getStepDuration(creature, {2, 0, 0}, 100), std::invalid_argument);
    EXPECT_THROW(calculator.getStepDuration(creature, {0, 0, 0}, 100), std::invalid_argument);
    EXPECT_THROW(calculator.getStepDuration(creature, {0, 0, 1}, 100), std::invalid_argument);
}

TEST(CreatureStep, AStepTurnsTheCreatureAndANewFloorEndsIt)
{
    // The spy stores signal arguments as QVariants, so the coordinate type is registered before
    // the spy is built and can be read back with value() below.
    qRegisterMetaType<TWorldMapCoordinate>();
    TCreature creature;
    QSignalSpy positions(&creature, &TCreature::positionWasUpdated);
    creature.setPosition({100, 100, 7});
    ASSERT_EQ(positions.count(), 2) << "a new floor ends the step, then the position is announced";

    TCreatureStep step;
    step.startTime = 1000;
    step.endTime = 1750;
    step.origin = {99, 101, 7};
    step.direction = 1;
    // Starting a step announces no position: the count is still 2 here and reaches 3 with the next
    // setPosition.
    creature.startMovement(step);
    EXPECT_EQ(creature.getDirection(), 1);
    EXPECT_EQ(creature.getMovementDirection(), 1);
    EXPECT_EQ(creature.getMovementEndTime(), 1750);

    creature.setPosition({101, 100, 7});
    EXPECT_EQ(creature.getMovementEndTime(), 1750) << "the same floor keeps the step";
    EXPECT_EQ(positions.count(), 3);
    EXPECT_EQ(positions.at(2).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(101, 100, 7));

    // Going from floor 7 to 6 adds two signals, one for ending the step and one for the new
    // position, so the count goes from 3 to 5.
    creature.setPosition({101, 100, 6});
    EXPECT_EQ(creature.getMovementEndTime(), 0);
    EXPECT_FALSE(creature.isMoving());
    EXPECT_EQ(positions.count(), 5);

    step.direction = 8;
    creature.startMovement(step);
    EXPECT_EQ(creature.getDirection(), 1) << "no direction keeps the facing";
}
