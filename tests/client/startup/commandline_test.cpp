#include "client/commandline.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

namespace marok::client {
namespace {

struct TCommandLineCase
{
    const char* name;
    QStringList arguments;
    bool expected;
};
MAROK_PRINT_CASE_AS(TCommandLineCase, testCase.name)

class CommandLineTest : public ::testing::TestWithParam<TCommandLineCase>
{
};

TEST_P(CommandLineTest, ReadsPackageIsUpToDate)
{
    EXPECT_EQ(parsePackageIsUpToDate(GetParam().arguments), GetParam().expected);
}

const QString PROGRAM = QStringLiteral("marok-client");

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTest,
    ::testing::Values(
        TCommandLineCase{"NoArguments", {PROGRAM}, false},
        TCommandLineCase{"LongOption", {PROGRAM, QStringLiteral("--package-is-up-to-date")}, true},
        TCommandLineCase{"UnknownOptionBefore",
                         {PROGRAM, QStringLiteral("--unknown"), QStringLiteral("--package-is-up-to-date")},
                         true},
        TCommandLineCase{"UnknownOptionOnly", {PROGRAM, QStringLiteral("--unknown")}, false},
        TCommandLineCase{"PositionalArgument", {PROGRAM, QStringLiteral("package-is-up-to-date")}, false}),
    marok::test::TCaseNameMember());

}  // namespace
}  // namespace marok::client
