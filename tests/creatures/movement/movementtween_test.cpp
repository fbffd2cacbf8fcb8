// The picture of a step: draw and ordering offsets through a step, a step continued from a
// running one, the stop, and what a creature does with the steps the world map hands it.
#include "creatures/creature.h"
#include "creatures/creaturemovementtween.h"
#include "shared/geometry/worldmapdirection.h"

#include <gtest/gtest.h>

#include <string>

using marok::creatures::TCreature;
using marok::creatures::TCreatureMovementTween;
using marok::creatures::TCreatureStep;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapExtent;
using marok::worldmap::TWorldMapSubfieldExtent;

namespace {

// In this mode the creature already stands on the destination, so offsets point back from there;
// in the other they point forward from the origin.
constexpr quint32 PLACED = TCreatureMovementTween::MODE_PLACED;
constexpr quint32 ON_ORIGIN = TCreatureMovementTween::MODE_ON_ORIGIN;

TCreatureStep step(qint64 start, qint64 end, const TWorldMapCoordinate& origin, quint32 direction,
                   quint32 originElevation = 0, quint32 destinationElevation = 0)
{
    TCreatureStep s;
    s.startTime = start;
    s.endTime = end;
    s.origin = origin;
    s.direction = direction;
    s.originElevation = originElevation;
    s.destinationElevation = destinationElevation;
    return s;
}

}  // namespace

TEST(CreatureMovementDirection, CodesBetweenTwoFields)
{
    using marok::worldmap::getDirectionTo;
    // Two or more fields away, the codes are 9 north, 10 east, 11 south and 12 west. With x tested
    // first, {98, 103} is two west and three south and gives 12, not 11. Equal x and y give 8 even
    // when the floor differs.
    const TWorldMapCoordinate from(100, 100, 7);
    const struct
    {
        std::string name;
        TWorldMapCoordinate to;
        int code;
    } cases[] = {
        {"north-east neighbour", {101, 99, 7}, 1}, {"two east", {102, 100, 7}, 10},
        {"floor above", {100, 100, 6}, 8},         {"two north", {100, 98, 7}, 9},
        {"x is tested first", {98, 103, 7}, 12},   {"same field", {100, 100, 7}, 8},
        {"south-west neighbour", {99, 101, 7}, 5}, {"far south", {100, 105, 7}, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getDirectionTo(from, c.to), c.code);
    }
}

TEST(CreatureMovementTween, ANewTweenIsIdleAndPlaced)
{
    const TCreatureMovementTween tween;
    EXPECT_TRUE(tween.isFinished());
    EXPECT_TRUE(tween.isFinishedPlaced());
    EXPECT_EQ(tween.getMode(), PLACED);
    EXPECT_EQ(tween.getDrawOffset(), TWorldMapSubfieldExtent());
    EXPECT_EQ(tween.getOrderingOffset(), TWorldMapExtent());
    EXPECT_EQ(tween.getEndTime(), 0);
}

TEST(CreatureMovementTween, APlacedStepSlidesFromTheOriginOntoTheDestination)
{
    TCreatureMovementTween tween;
    // 400 ms for one field of 32 pixels, so each 100 ms moves the picture by 8.
    tween.start(step(1000, 1400, {100, 100, 7}, marok::worldmap::DIRECTION_EAST, 0, 8), PLACED);
    const struct
    {
        qint64 now;
        TWorldMapExtent ordering;
        TWorldMapSubfieldExtent draw;
        quint32 elevation;
    } frames[] = {
        // Before half-way the creature is drawn in order with the origin, offset from it.
        {1000, {-1, 0, 0}, {0, 0, 0}, 0},
        {1100, {-1, 0, 0}, {8, 0, 0}, 0},
        // From half-way on, with the destination, offset back towards the origin.
        {1200, {0, 0, 0}, {-16, 0, 0}, 8},
        {1300, {0, 0, 0}, {-8, 0, 0}, 8},
        {1400, {0, 0, 0}, {0, 0, 0}, 8},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.now);
        tween.update(frame.now);
        EXPECT_EQ(tween.getOrderingOffset(), frame.ordering);
        EXPECT_EQ(tween.getDrawOffset(), frame.draw);
        EXPECT_EQ(tween.getCurrentElevation(), frame.elevation);
    }
    EXPECT_TRUE(tween.isFinishedPlaced());
    EXPECT_EQ(tween.getDestination(), TWorldMapCoordinate(101, 100, 7));
}

TEST(CreatureMovementTween, AStepOnTheOriginIsOrderedWithTheDestinationFromHalfWay)
{
    TCreatureMovementTween tween;
    tween.start(step(0, 100, {100, 100, 7}, marok::worldmap::DIRECTION_SOUTH), ON_ORIGIN);
    tween.update(25);
    EXPECT_EQ(tween.getOrderingOffset(), TWorldMapExtent());
    EXPECT_EQ(tween.getDrawOffset(), TWorldMapSubfieldExtent(0, 8, 0));
    // Three quarters of the way is 24 pixels south of the origin, expressed as one field forward
    // and 8 pixels back.
    tween.update(75);
    EXPECT_EQ(tween.getOrderingOffset(), TWorldMapExtent(0, 1, 0));
    EXPECT_EQ(tween.getDrawOffset(), TWorldMapSubfieldExtent(0, -8, 0));
    EXPECT_TRUE(tween.update(100)) << "the update that finishes the step says so";
    // Later updates return false, so a caller hears of the end once.
    EXPECT_FALSE(tween.update(120));
    EXPECT_FALSE(tween.isFinishedPlaced()) << "the creature still stands on the origin";
}

TEST(CreatureMovementTween, AContinuedStepCarriesTheRestOfTheRunningOne)
{
    const struct
    {
        std::string name;
        qint64 continuedAt;
        // One plus the unfinished part of the first step, capped at a half: at 80 % the rest is
        // 0.2, which gives 1.2.
        double stretch;
    } cases[] = {
        {"at 30 % the rest of 0.7 is capped at 0.5", 30, 1.5},
        {"at 80 %", 80, 1.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCreatureMovementTween tween;
        tween.start(step(0, 100, {100, 100, 7}, marok::worldmap::DIRECTION_EAST), PLACED);
        // The update must come before the second start, as the rest is measured from the progress
        // reached so far.
        tween.update(c.continuedAt);
        // The new origin {101, 100} is the destination of the running step, which is the condition
        // for continuing it.
        tween.start(step(c.continuedAt, c.continuedAt + 100, {101, 100, 7}, marok::worldmap::DIRECTION_SOUTH), PLACED);
        EXPECT_DOUBLE_EQ(tween.getStretch(), c.stretch);
        EXPECT_NEAR(tween.getCarriedFactor(), c.stretch - 1.0, 1e-9);
        // At the start the picture still stands where the first step left it: the carried part
        // back west, a whole field back north.
        const qint32 carriedPixels = -qint32((c.stretch - 1.0) * 32);
        EXPECT_EQ(tween.getOffsetFromDestination(), TWorldMapSubfieldExtent(carriedPixels, -32, 0));
    }

    TCreatureMovementTween tween;
    tween.start(step(0, 100, {100, 100, 7}, marok::worldmap::DIRECTION_EAST), PLACED);
    tween.update(50);
    // The running step ends at {101, 100}, but this one begins at {105, 100}, so nothing is
    // carried over although half of the first step is left.
    tween.start(step(50, 150, {105, 100, 7}, marok::worldmap::DIRECTION_EAST), PLACED);
    EXPECT_DOUBLE_EQ(tween.getStretch(), 1.0) << "a step elsewhere does not continue";
}

TEST(CreatureMovementTween, ThePictureInOnePassIsWhatTheGettersSay)
{
    const struct
    {
        std::string name;
        quint32 mode;
        quint32 direction;
        // A step continued at this time (0: none), so that a carried part runs.
        qint64 continuedAt;
    } cases[] = {
        {"placed east, rising", PLACED, marok::worldmap::DIRECTION_EAST, 0},
        {"on the origin south-west", ON_ORIGIN, marok::worldmap::DIRECTION_SOUTH_WEST, 0},
        {"placed, continued at 30 %", PLACED, marok::worldmap::DIRECTION_NORTH, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCreatureMovementTween tween;
        tween.start(step(0, 100, {100, 100, 7}, c.direction, 0, 8), c.mode);
        if (c.continuedAt > 0) {
            tween.update(c.continuedAt);
            // Starting from the tween's own destination guarantees that the step continues, so the
            // carried part is exercised as well.
            tween.start(step(c.continuedAt, c.continuedAt + 100, tween.getDestination(), c.direction, 8, 16), c.mode);
        }
        // Steps of 11 ms reach 99 while the tween still runs and 110 after its end at 100, so both
        // values of the running flag are compared. The continued row runs from 30 to 140 in the
        // same way.
        for (qint64 now = c.continuedAt; now <= c.continuedAt + 110; now += 11) {
            SCOPED_TRACE(now);
            tween.update(now);
            const TCreatureMovementTween::TPicture picture = tween.getPicture();
            EXPECT_EQ(picture.orderingOffset, tween.getOrderingOffset());
            EXPECT_EQ(picture.drawOffset, tween.getDrawOffset());
            EXPECT_EQ(picture.elevation, tween.getCurrentElevation());
            EXPECT_EQ(picture.running, !tween.isFinished());
        }
    }
}

TEST(CreatureMovementTween, OffsetsAreTruncatedTowardsZero)
{
    // Stretch 1.5 at the first step's 30 %, then b = (1 - p) * 1.5 = 0.51 at p = 0.66.
    TCreatureMovementTween tween;
    tween.start(step(0, 100, {100, 100, 7}, marok::worldmap::DIRECTION_WEST), PLACED);
    tween.update(30);
    tween.start(step(30, 130, {99, 100, 7}, marok::worldmap::DIRECTION_EAST), PLACED);
    // p = (96 - 30) / 100 = 0.66. The distance left is 0.51 * 32 = 16.32 pixels to the west;
    // truncating gives -16, while rounding down would give -17.
    tween.update(96);
    EXPECT_NEAR((1.0 - 0.66) * tween.getStretch(), 0.51, 1e-9);
    EXPECT_EQ(tween.getOffsetFromDestination(), TWorldMapSubfieldExtent(-16, 0, 0)) << "not -17";
}

TEST(CreatureMovementTween, StoppingKeepsThePictureWhereItIs)
{
    TCreatureMovementTween placed;
    placed.start(step(0, 100, {100, 100, 7}, marok::worldmap::DIRECTION_EAST), PLACED);
    placed.update(40);
    placed.stopAtCurrentPosition();
    EXPECT_TRUE(placed.isFinished());
    // The end time is pulled back from 100 to the moment of the stop.
    EXPECT_EQ(placed.getEndTime(), 40);

    TCreatureMovementTween onOrigin;
    onOrigin.start(step(0, 100, {100, 100, 7}, marok::worldmap::DIRECTION_EAST), ON_ORIGIN);
    onOrigin.update(40);
    onOrigin.stopAtCurrentPosition();
    // A step on the origin is handled differently: the stop puts the picture back to the start and
    // the tween does not count as finished, so isFinished() is no general sign that a stop took
    // place.
    EXPECT_FALSE(onOrigin.isFinished());
    EXPECT_EQ(onOrigin.getDrawOffset(), TWorldMapSubfieldExtent()) << "not begun: on the origin";
}

TEST(CreatureStartMovement, PlacedNotPlacedBusyAndTheSameStep)
{
    const TWorldMapCoordinate origin(100, 100, 7);
    const TWorldMapCoordinate east(101, 100, 7);

    // The world map has put the creature on the destination already: a placed step.
    auto pPlaced = TCreature::create(1);
    // The position has to be set before the step starts, since it decides the mode: on the step's
    // destination it is placed, on its origin it is not.
    pPlaced->setPosition(east);
    pPlaced->startMovement(step(0, 200, origin, marok::worldmap::DIRECTION_EAST));
    EXPECT_EQ(pPlaced->getMovementTween()->getMode(), PLACED);
    EXPECT_TRUE(pPlaced->isMoving());
    EXPECT_EQ(pPlaced->getDirection(), marok::creatures::LOOK_EAST);

    // Still on the origin and idle: the step is animated from the origin.
    auto pOnOrigin = TCreature::create(2);
    pOnOrigin->setPosition(origin);
    pOnOrigin->startMovement(step(0, 200, origin, marok::worldmap::DIRECTION_EAST));
    // The same tween object is followed through the rest of the test; starting steps reuses it
    // even while this pointer holds it.
    const auto pTween = pOnOrigin->getMovementTween();
    EXPECT_EQ(pTween->getMode(), ON_ORIGIN);
    EXPECT_EQ(pTween->getEndTime(), 200);

    // Busy: another unplaced step changes nothing of the running one, but turns the creature.
    pOnOrigin->startMovement(step(50, 300, origin, marok::worldmap::DIRECTION_SOUTH));
    // Still 200, not the 300 of the refused step. The look direction does change, so it can differ
    // from the direction of the running animation.
    EXPECT_EQ(pTween->getEndTime(), 200);
    EXPECT_EQ(pTween->getDirectionCode(), quint32(marok::worldmap::DIRECTION_EAST));
    EXPECT_EQ(pOnOrigin->getDirection(), marok::creatures::LOOK_SOUTH);

    // The server confirms the step that is already animated: it only counts as placed now.
    pOnOrigin->setPosition(east);
    pOnOrigin->updateAnimations(100);
    // Same origin and direction as the running step, hence recognised as the same one. Its times,
    // 100 to 400, are ignored, so the picture does not jump back.
    pOnOrigin->startMovement(step(100, 400, origin, marok::worldmap::DIRECTION_EAST));
    EXPECT_EQ(pTween->getMode(), PLACED);
    EXPECT_EQ(pTween->getEndTime(), 200) << "the running animation goes on";
    EXPECT_EQ(pOnOrigin->getMovementTween(), pTween);

    // A placed step that is another one restarts the animation.
    pOnOrigin->setPosition({101, 101, 7});
    // The creature now stands one south of {101, 100}, so this step is placed, and its origin and
    // direction differ from the running one. The new times apply at once.
    pOnOrigin->startMovement(step(150, 450, east, marok::worldmap::DIRECTION_SOUTH));
    EXPECT_EQ(pTween->getEndTime(), 450);
    EXPECT_EQ(pTween->getOrigin(), east);
}

TEST(CreatureStartMovement, ASubfieldPositionFollowsTheStep)
{
    auto pCreature = TCreature::create(1);
    pCreature->setPosition({101, 100, 7});
    pCreature->startMovement(step(0, 100, {100, 100, 7}, marok::worldmap::DIRECTION_EAST));
    // No update has run yet, so the picture is still on the origin at 100 * 32 = 3200, although
    // the creature's field is already {101, 100, 7}.
    EXPECT_EQ(pCreature->getSubfieldPosition(), marok::worldmap::TWorldMapSubfieldCoordinate(100 * 32, 100 * 32, 7));
    pCreature->updateAnimations(75);
    // At 75 % a quarter of the field, 8 pixels, is left: 3232 - 8 = 3224. The floor stays a plain
    // floor number and is not multiplied by 32.
    EXPECT_EQ(pCreature->getSubfieldPosition(),
              marok::worldmap::TWorldMapSubfieldCoordinate(101 * 32 - 8, 100 * 32, 7));
    pCreature->updateAnimations(100);
    EXPECT_FALSE(pCreature->isMoving());
    EXPECT_EQ(pCreature->getSubfieldPosition(), marok::worldmap::TWorldMapSubfieldCoordinate(101 * 32, 100 * 32, 7));
}
