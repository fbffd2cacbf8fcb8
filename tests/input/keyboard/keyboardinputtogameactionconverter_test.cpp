// Movement intents from the interpreter's answers: which answer wins, and that only changes
// are reported.
#include "keyboardtestsupport.h"

#include "input/keyboardinputtogameactionconverter.h"
#include "input/playermovementinputinterpreter.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace marok::input {
namespace {

using test::describeIntent;

// Answers true for exactly the queries named in `held`.
class TScriptedInterpreter : public TPlayerMovementInputInterpreter
{
public:
    // The base class gets no collaborators. That works because the queries used here are
    // overridden and answer from the set below, without reaching for the null pointers.
    TScriptedInterpreter()
        : TPlayerMovementInputInterpreter(nullptr, nullptr, nullptr)
    {
    }

    // Read anew at each query, so a test can change it after the converter has been built. A
    // misspelt name raises no error: it matches no query and the result looks like "Stop".
    std::set<std::string> held;

    bool isAnyWalkKeyHeld() const override { return is("AnyWalk"); }
    bool isGoNorthHeld() const override { return is("GoNorth"); }
    bool isGoEastHeld() const override { return is("GoEast"); }
    bool isGoSouthHeld() const override { return is("GoSouth"); }
    bool isGoWestHeld() const override { return is("GoWest"); }
    bool isGoNorthEastHeld() const override { return is("GoNorthEast"); }
    bool isGoSouthEastHeld() const override { return is("GoSouthEast"); }
    bool isGoSouthWestHeld() const override { return is("GoSouthWest"); }
    bool isGoNorthWestHeld() const override { return is("GoNorthWest"); }
    bool isRotateNorthHeld() const override { return is("RotateNorth"); }
    bool isRotateEastHeld() const override { return is("RotateEast"); }
    bool isRotateSouthHeld() const override { return is("RotateSouth"); }
    bool isRotateWestHeld() const override { return is("RotateWest"); }

private:
    bool is(const char* name) const { return held.count(name) != 0; }
};

// The expected text is what describeIntent gives. Directions count clockwise in eighths from
// north, so east is 2, south 4 and north-west 7. Turns count in quarters, so east is 1, south 2
// and west 3.
struct TComputeCase
{
    std::string name;
    std::set<std::string> held;
    std::string expected;
};

class KeyboardInputToGameActionConverterCompute : public ::testing::TestWithParam<TComputeCase>
{
};

// With several answers true at once, the converter settles on one and does not combine them: north
// and east held separately do not become north-east.
TEST_P(KeyboardInputToGameActionConverterCompute, TheFirstAnswerInTheFixedOrderWins)
{
    const auto pInterpreter = std::make_shared<TScriptedInterpreter>();
    pInterpreter->held = GetParam().held;
    TKeyboardInputToGameActionConverter converter(pInterpreter);

    const auto pIntent = converter.computeIntent();

    EXPECT_EQ(describeIntent(pIntent), GetParam().expected);
    // computeIntent also stores its result as the last intent, so a later takeChangedIntent
    // compares against it.
    EXPECT_EQ(converter.getLastIntent(), pIntent);
}

// Each pair of neighbours in the order has a case, and together they fix the whole chain: north,
// south, west, east, north-west, north-east, south-west, south-east, then turns north, east, west,
// south. The order is not that of the numbers: west (6) beats east (2). A new query needs a case
// against both of its neighbours. "AnyWalk" alone gives "Stop", so that query plays no part.
INSTANTIATE_TEST_SUITE_P(
    Answers, KeyboardInputToGameActionConverterCompute,
    ::testing::Values(TComputeCase{"Nothing", {}, "Stop"}, TComputeCase{"AnyWalkIsNotAsked", {"AnyWalk"}, "Stop"},
                      TComputeCase{"NorthBeforeSouth", {"GoNorth", "GoSouth", "RotateEast"}, "Direction 0"},
                      TComputeCase{"SouthBeforeWest", {"GoSouth", "GoWest"}, "Direction 4"},
                      TComputeCase{"WestBeforeEast", {"GoWest", "GoEast"}, "Direction 6"},
                      TComputeCase{"EastBeforeNorthWest", {"GoEast", "GoNorthWest"}, "Direction 2"},
                      TComputeCase{"NorthWestBeforeNorthEast", {"GoNorthWest", "GoNorthEast"}, "Direction 7"},
                      TComputeCase{"NorthEastBeforeSouthWest", {"GoNorthEast", "GoSouthWest"}, "Direction 1"},
                      TComputeCase{"SouthWestBeforeSouthEast", {"GoSouthWest", "GoSouthEast"}, "Direction 5"},
                      TComputeCase{"StepsBeforeTurns", {"GoSouthEast", "RotateNorth"}, "Direction 3"},
                      TComputeCase{"TurnNorthBeforeEast", {"RotateNorth", "RotateEast"}, "Rotate 0"},
                      TComputeCase{"TurnEastBeforeWest", {"RotateEast", "RotateWest"}, "Rotate 1"},
                      TComputeCase{"TurnWestBeforeSouth", {"RotateWest", "RotateSouth"}, "Rotate 3"},
                      TComputeCase{"TurnSouth", {"RotateSouth"}, "Rotate 2"}),
    marok::test::TCaseNameMember());

TEST(KeyboardInputToGameActionConverter, ReportsEachChangeOnceAndAStopOnlyAfterSomethingElse)
{
    const auto pInterpreter = std::make_shared<TScriptedInterpreter>();
    TKeyboardInputToGameActionConverter converter(pInterpreter);
    // A new converter starts from "Stop". That is why the first, empty step below reports "none"
    // and not a stop.
    EXPECT_EQ(describeIntent(converter.getLastIntent()), "Stop");

    // Covers a repeated step, a change of direction, a change from step to turn and back, and two
    // idle steps at the end.
    const std::vector<std::set<std::string>> heldInTurn = {
        {}, {"GoNorth"}, {"GoNorth"}, {"GoWest"}, {"RotateWest"}, {"RotateWest"}, {"RotateNorth"}, {"GoNorth"}, {}, {},
    };
    std::vector<std::string> reported;
    for (const auto& held : heldInTurn) {
        pInterpreter->held = held;
        // Each call computes the intent for the keys held now, compares it with the last one and
        // stores it. "none" stands for no change.
        reported.push_back(describeIntent(converter.takeChangedIntent()));
    }

    // The kind of intent counts as well as its number: going from "Rotate 0" to "Direction 0" is
    // reported although both mean north. Of the two idle steps at the end, the first gives "Stop"
    // and the second "none".
    EXPECT_EQ(reported,
              std::vector<std::string>({"none", "Direction 0", "none", "Direction 6", "Rotate 3", "none", "Rotate 0",
                                        "Direction 0", "Stop", "none"}));
}

TEST(KeyboardInputToGameActionConverter, TheLastIntentIsReadWithoutAskingAgain)
{
    const auto pInterpreter = std::make_shared<TScriptedInterpreter>();
    TKeyboardInputToGameActionConverter converter(pInterpreter);
    pInterpreter->held = {"GoEast"};
    const auto pEast = converter.takeChangedIntent();
    // From here on a fresh query would give "Stop". Still getting the eastward intent below shows
    // that getLastIntent returns the stored value.
    pInterpreter->held = {};

    EXPECT_EQ(converter.getLastIntent(), pEast);
    EXPECT_EQ(describeIntent(converter.getLastIntent()), "Direction 2");
}

}  // namespace
}  // namespace marok::input
