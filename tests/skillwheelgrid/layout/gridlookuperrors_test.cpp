// Every way a lookup of the wheel fails, with the exception type and text callers see.
#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/gridtiles.h"
#include "skillwheelgrid/tileconfigurations.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridlookuperrors_test {

using namespace skillwheel;

// Runs a table of lookups that must throw, compares the type and text of each exception, and then
// checks values just inside the limits. Each row holds its call as a lambda, which
// expectLookupFailure() runs and judges. In these rows a bad tile index gives a runtime_error that
// names the number, while a bad vocation or quadrant gives an out_of_range with one fixed text.
enum class TFailureKind { Runtime, OutOfRange };

// The call is stored and not made while the table is built, so its exception is raised inside the
// try block of expectLookupFailure().
struct TLookupFailureCase
{
    std::string name;
    std::function<void()> lookup;
    TFailureKind kind;
    std::string message;
};

// The text of what `lookup` throws, and whether it is the expected type.
void expectLookupFailure(const TLookupFailureCase& testCase)
{
    SCOPED_TRACE(testCase.name);
    try {
        testCase.lookup();
        // Reached only when the lookup returns normally. An exception of a type not caught below
        // leaves the function, and the test framework reports it as a failure.
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(testCase.kind, TFailureKind::OutOfRange);
        EXPECT_EQ(std::string(error.what()), testCase.message);
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(testCase.kind, TFailureKind::Runtime);
        EXPECT_EQ(std::string(error.what()), testCase.message);
    }
}

TEST(GridLookupErrors, EachLookupFailsWithItsOwnTypeAndText)
{
    const TGridConfiguration& configuration = defaultGridConfiguration;
    const std::string invalidKey = "invalid map<K, T> key";
    const std::vector<TLookupFailureCase> cases = {
        {"name of 36", [] { getTileName(36); }, TFailureKind::Runtime, "Invalid grid Tile 36"},
        {"name of -1", [] { getTileName(-1); }, TFailureKind::Runtime, "Invalid grid Tile -1"},
        {"index 36", [] { checkTileIndex(36); }, TFailureKind::Runtime, "Tile index 36 is out of bounds!"},
        {"index -7", [] { checkTileIndex(-7); }, TFailureKind::Runtime, "Tile index -7 is out of bounds!"},
        {"configuration of -1", [] { getTileConfiguration(-1); }, TFailureKind::Runtime, "Invalid grid Tile -1"},
        {"maximum of 36", [&] { configuration.getMaximumPoints(36); }, TFailureKind::Runtime, "Invalid grid Tile 36"},
        {"stat kind of vocation 4", [&] { configuration.getStatKind(0, 4); }, TFailureKind::OutOfRange, invalidKey},
        {"perk of vocation -1", [&] { configuration.getPerk(35, -1); }, TFailureKind::OutOfRange, invalidKey},
        {"large perk of quadrant 4", [&] { configuration.getLargePerk(4, 0); }, TFailureKind::OutOfRange, invalidKey},
        {"large perk of vocation 4", [&] { configuration.getLargePerk(0, 4); }, TFailureKind::OutOfRange, invalidKey},
    };
    for (const TLookupFailureCase& testCase : cases)
        expectLookupFailure(testCase);
}

TEST(GridLookupErrors, TheEdgesOfTheRangeAreAccepted)
{
    EXPECT_EQ(checkTileIndex(0), 0);
    EXPECT_EQ(checkTileIndex(35), 35);
    // Tile 35 and vocation 3 are the last valid values, one below the 36 and 4 that fail above.
    // The expected 35 is a perk number that happens to equal the tile index.
    EXPECT_EQ(defaultGridConfiguration.getPerk(35, 3), 35);
    EXPECT_EQ(defaultGridConfiguration.getLargePerk(3, 3), 12);
}

}  // namespace gridlookuperrors_test
