// Equality of movement intents and the walk-to-field game action.
#include "input/playermovementintent.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <functional>

using namespace marok::gameactions;
using namespace marok::input;
using marok::creatures::ECreatureMoveDirection;
using marok::worldmap::TWorldMapCoordinate;

namespace {

using TMake = std::function<std::shared_ptr<TPlayerMovementIntent>()>;

// Captures the arguments by value and builds a new object on each call, so both sides of a
// comparison are separate instances and equality cannot come from a shared address. Args is
// deduced from the call, which is why the rotations spell out quint8.
template <class T, class... Args>
TMake make(Args... args)
{
    return [=] { return std::make_shared<T>(args...); };
}

// Holds factories instead of intents, so the objects are created inside the running test and not
// while the parameters are being listed.
struct TIntentCase
{
    const char* name;
    TMake first;
    TMake second;
    bool equal;
};
MAROK_PRINT_CASE_AS(TIntentCase, testCase.name)

class MovementIntentEquality : public ::testing::TestWithParam<TIntentCase>
{
};

// Checks symmetry by asking from both sides, which matters when the two intents are of different
// classes and each runs its own comparison. The last check asks that an intent equals itself.
TEST_P(MovementIntentEquality, IsEqualBothWaysAndIsDifferentIsItsNegation)
{
    const auto pFirst = GetParam().first();
    const auto pSecond = GetParam().second();
    EXPECT_EQ(pFirst->isEqual(*pSecond), GetParam().equal);
    EXPECT_EQ(pSecond->isEqual(*pFirst), GetParam().equal);
    EXPECT_EQ(pFirst->isDifferent(*pSecond), !GetParam().equal);
    EXPECT_TRUE(pFirst->isEqual(*pFirst));
}

// The base for the target cases: one differs from it only in the last number, 6 instead of 7,
// another only in the first, 101 instead of 100, so each coordinate part is tested by itself.
const TWorldMapCoordinate FIELD{100, 200, 7};

// Some pairs mix classes whose contents look alike, such as a stop and rotation 0, or a default
// coordinate and a step north. They are unequal because the class counts as well as the value.
INSTANTIATE_TEST_SUITE_P(
    Intents, MovementIntentEquality,
    ::testing::Values(
        TIntentCase{"TwoStops", make<TMovementIntentStop>(), make<TMovementIntentStop>(), true},
        TIntentCase{"SameRotation", make<TMovementIntentRotate>(quint8(2)), make<TMovementIntentRotate>(quint8(2)),
                    true},
        TIntentCase{"OtherRotation", make<TMovementIntentRotate>(quint8(2)), make<TMovementIntentRotate>(quint8(3)),
                    false},
        TIntentCase{"SameStep", make<TMovementIntentDirection>(ECreatureMoveDirection::SouthWest),
                    make<TMovementIntentDirection>(ECreatureMoveDirection::SouthWest), true},
        TIntentCase{"OtherStep", make<TMovementIntentDirection>(ECreatureMoveDirection::SouthWest),
                    make<TMovementIntentDirection>(ECreatureMoveDirection::West), false},
        TIntentCase{"RotationAgainstStepOfSameNumber", make<TMovementIntentRotate>(quint8(2)),
                    make<TMovementIntentDirection>(ECreatureMoveDirection::East), false},
        TIntentCase{"StopAgainstNorthRotation", make<TMovementIntentStop>(), make<TMovementIntentRotate>(quint8(0)),
                    false},
        TIntentCase{"SameTarget", make<TMovementIntentTargetCoordinate>(FIELD, true),
                    make<TMovementIntentTargetCoordinate>(FIELD, true), true},
        TIntentCase{"SameFieldOtherFlag", make<TMovementIntentTargetCoordinate>(FIELD, true),
                    make<TMovementIntentTargetCoordinate>(FIELD, false), false},
        TIntentCase{"TargetOnOtherFloor", make<TMovementIntentTargetCoordinate>(FIELD, false),
                    make<TMovementIntentTargetCoordinate>(TWorldMapCoordinate{100, 200, 6}, false), false},
        TIntentCase{"TargetInOtherColumn", make<TMovementIntentTargetCoordinate>(FIELD, false),
                    make<TMovementIntentTargetCoordinate>(TWorldMapCoordinate{101, 200, 7}, false), false},
        TIntentCase{"TargetAgainstNorthStep", make<TMovementIntentTargetCoordinate>(TWorldMapCoordinate{}, false),
                    make<TMovementIntentDirection>(ECreatureMoveDirection::North), false}),
    marok::test::TCaseNameMember());

// Pins the numbers because they are compared as plain values; reordering the types would break
// whoever relies on them.
TEST(MovementIntentTypes, EachClassReportsItsType)
{
    EXPECT_EQ(TMovementIntentTargetCoordinate(FIELD, false).getIntentType(), 0);
    EXPECT_EQ(TMovementIntentDirection(ECreatureMoveDirection::North).getIntentType(), 1);
    EXPECT_EQ(TMovementIntentRotate(0).getIntentType(), 2);
    EXPECT_EQ(TMovementIntentStop().getIntentType(), 3);
}

// Runs with both values of the flag, so an action that ignored it or fixed it to one value would
// fail in one round.
TEST(CreateMoveToCoordinateGameAction, GivesType41HoldingTheTargetAndTheFlag)
{
    for (bool enterUnpassableTarget : {false, true}) {
        const std::shared_ptr<IGameAction> pAction = createMoveToCoordinateGameAction(FIELD, enterUnpassableTarget);
        ASSERT_EQ(pAction->getType(), 41);
        EXPECT_FALSE(pAction->isAllowedWhileKeyboardFocusTaken());
        // The function returns the general action interface, so reaching the target takes two
        // casts: first to the movement action, then from its intent to the target class. Each is
        // asserted before it is used.
        const auto pMovement = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(pAction);
        ASSERT_NE(pMovement, nullptr);
        // The action reports the type of the intent it wraps, so a receiver can choose by type
        // before casting.
        EXPECT_EQ(pMovement->getIntentType(), TargetCoordinate);
        const auto pTarget = std::dynamic_pointer_cast<TMovementIntentTargetCoordinate>(pMovement->getIntent());
        ASSERT_NE(pTarget, nullptr);
        EXPECT_EQ(pTarget->getTarget(), FIELD);
        EXPECT_EQ(pTarget->getEnterUnpassableTarget(), enterUnpassableTarget);
    }
}

}  // namespace
