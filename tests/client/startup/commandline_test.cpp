/*
 * Feeds argument lists to parsePackageIsUpToDate() and parseCommandLine() and checks the chosen
 * action, the text to print and the addresses taken from the options. parseCommandLine() is tried
 * in two modes: with Ignore, unknown arguments and a disallowed recording address still lead to a
 * start, while with Refuse the same input ends in an error text. Help and version are answered in
 * both modes. The two tables cover the flag and the actions, and the single tests after them cover
 * the exact version line and the URLs.
 */
#include "client/commandline.h"
#include "client/tutorialcatalogentry.h"
#include "main/casenames.h"
#include "shared/product/clientversion.h"

#include <QDir>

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

// This reader returns just the flag and has no way to report an error, so unknown options around
// it must not hide it.
TEST_P(CommandLineTest, ReadsPackageIsUpToDate)
{
    EXPECT_EQ(parsePackageIsUpToDate(GetParam().arguments), GetParam().expected);
}

// The first list element is the program's path, as in argv[0], and is not taken as an argument.
// Help and error texts name the program by its last part, "marok-client".
const QString PROGRAM = QStringLiteral("/opt/marok/bin/marok-client");

// An unknown option before the known one must not end the parsing, and the bare word without
// dashes is a positional argument that does not set the flag.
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

using EAction = TCommandLine::EAction;

struct TActionCase
{
    const char* name;
    QStringList arguments;
    // Ignore suits the early pass, while Qt's own options are still in the list; Refuse suits the
    // list that Qt has already taken its options from.
    EUnknownArguments unknownArguments;
    EAction action;
    // Compared with contains(), so a case can name the telling part of a long help text without
    // repeating all of it.
    const char* outputPart;  // a text the output holds
};
MAROK_PRINT_CASE_AS(TActionCase, testCase.name)

class CommandLineActionTest : public ::testing::TestWithParam<TActionCase>
{
};

TEST_P(CommandLineActionTest, AnswersHelpVersionAndUnknownArguments)
{
    const TCommandLine commandLine = parseCommandLine(GetParam().arguments, GetParam().unknownArguments);
    EXPECT_EQ(commandLine.action, GetParam().action);
    EXPECT_TRUE(commandLine.output.contains(QString::fromUtf8(GetParam().outputPart)))
        << commandLine.output.toStdString();
    // A start has nothing to print, so its output must be empty. Help, version and refusal texts
    // must bring their own final newline, as a terminal line needs one.
    if (GetParam().action == EAction::Start) {
        EXPECT_TRUE(commandLine.output.isEmpty());
    } else {
        EXPECT_TRUE(commandLine.output.endsWith('\n'));
    }
}

// Built from the product's version function, so the exact comparison below needs no edit when the
// version changes; the table's "Marok 13." cases do depend on the major number.
const QString VERSION_LINE = QStringLiteral("Marok %1\n").arg(marok::shared::fullVersionText());

// The order of precedence shows in "--bogus --help": help wins even under Refuse, so a user with a
// mistyped option still gets the list of options. For --sessiondump, the ftp, data and remote
// plain http addresses are refused, whereas https starts the client. The same ftp address under
// Ignore gives Start, so the address is judged in the strict pass.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineActionTest,
    ::testing::Values(
        TActionCase{"Nothing", {PROGRAM}, EUnknownArguments::Refuse, EAction::Start, ""},
        TActionCase{"KnownOption", {PROGRAM, "--package-is-up-to-date"}, EUnknownArguments::Refuse, EAction::Start, ""},
        TActionCase{
            "Help", {PROGRAM, "--help"}, EUnknownArguments::Refuse, EAction::ShowHelp, "--package-is-up-to-date"},
        TActionCase{"HelpNamesTheProgram",
                    {PROGRAM, "-h"},
                    EUnknownArguments::Ignore,
                    EAction::ShowHelp,
                    "Usage: marok-client [options]"},
        TActionCase{"HelpWinsOverAnUnknownOption",
                    {PROGRAM, "--bogus", "--help"},
                    EUnknownArguments::Refuse,
                    EAction::ShowHelp,
                    "--version"},
        TActionCase{"Version", {PROGRAM, "--version"}, EUnknownArguments::Refuse, EAction::ShowVersion, "Marok 13."},
        TActionCase{"VersionShort", {PROGRAM, "-v"}, EUnknownArguments::Ignore, EAction::ShowVersion, "Marok 13."},
        // Before Qt has taken its options they are neither refused nor mistaken for "-h".
        TActionCase{"QtOptionsBeforeQtTookThem",
                    {PROGRAM, "-stylesheet", "dark.qss", "-reverse"},
                    EUnknownArguments::Ignore,
                    EAction::Start,
                    ""},
        TActionCase{"UnknownOption",
                    {PROGRAM, "--no-such-option"},
                    EUnknownArguments::Refuse,
                    EAction::Refuse,
                    "marok-client: Unknown option 'no-such-option'."},
        TActionCase{"StrayArgument",
                    {PROGRAM, "package-is-up-to-date"},
                    EUnknownArguments::Refuse,
                    EAction::Refuse,
                    "Unexpected argument 'package-is-up-to-date'."},
        TActionCase{
            "UnknownOptionIgnoredEarly", {PROGRAM, "--no-such-option"}, EUnknownArguments::Ignore, EAction::Start, ""},
        // Recordings the client would never fetch: their address is what is wrong, not a link.
        TActionCase{
            "RecordingOverFtp",
            {PROGRAM, "--sessiondump", "ftp://127.0.0.1/a.sdump"},
            EUnknownArguments::Refuse,
            EAction::Refuse,
            "marok-client: The recording's address 'ftp://127.0.0.1/a.sdump' is not allowed: a recording is played"},
        TActionCase{"RecordingAsData",
                    {PROGRAM, "--sessiondump", "data:application/octet-stream,AAAA"},
                    EUnknownArguments::Refuse,
                    EAction::Refuse,
                    "is not allowed: a recording is played"},
        TActionCase{"RecordingOverPlainHttpElsewhere",
                    {PROGRAM, "--sessiondump", "http://dumps.example.invalid/a"},
                    EUnknownArguments::Refuse,
                    EAction::Refuse,
                    "is not allowed"},
        TActionCase{"RecordingOverHttps",
                    {PROGRAM, "--sessiondump", "https://dumps.example.invalid/a.sdump"},
                    EUnknownArguments::Refuse,
                    EAction::Start,
                    ""},
        TActionCase{"RecordingRefusedOnlyOnceQtTookItsOptions",
                    {PROGRAM, "--sessiondump", "ftp://127.0.0.1/a"},
                    EUnknownArguments::Ignore,
                    EAction::Start,
                    ""}),
    marok::test::TCaseNameMember());

// Compares the whole output, where the table looks for a part of it, so extra text around the
// version line would fail here.
TEST(CommandLine, TheVersionIsTheProductsFullVersion)
{
    EXPECT_EQ(parseCommandLine({PROGRAM, "--version"}, EUnknownArguments::Refuse).output, VERSION_LINE);
}

TEST(CommandLine, TakesTheSessiondumpAsAFileFromTheWorkingDirectoryOrAsAnAddress)
{
    // Parses under Refuse and returns the URL alone, so a refused value would show up as a wrong
    // URL in the comparisons.
    const auto sessiondumpOf = [](const QString& value) {
        return parseCommandLine({PROGRAM, "--sessiondump", value}, EUnknownArguments::Refuse).sessiondumpUrl;
    };
    // A relative path is made absolute against the current directory, so "dumps/sample.sdump"
    // becomes a file URL below the directory the test runs in; an absolute path is kept as it is.
    EXPECT_EQ(sessiondumpOf("dumps/sample.sdump"), QUrl::fromLocalFile(QDir::current().filePath("dumps/sample.sdump")));
    EXPECT_EQ(sessiondumpOf("/tmp/a.sdump"), QUrl::fromLocalFile("/tmp/a.sdump"));
    EXPECT_EQ(sessiondumpOf("https://dumps.example.invalid/a.sdump"), QUrl("https://dumps.example.invalid/a.sdump"));
    // Without the option the URL stays empty, which lets a caller tell that no recording was asked
    // for.
    EXPECT_TRUE(parseCommandLine({PROGRAM}, EUnknownArguments::Refuse).sessiondumpUrl.isEmpty());
    // The option needs a value, so leaving it out is an error and does not count as an empty
    // address.
    EXPECT_EQ(parseCommandLine({PROGRAM, "--sessiondump"}, EUnknownArguments::Refuse).action,
              TCommandLine::EAction::Refuse);
}

TEST(CommandLine, TakesTheTutorialsCatalogueOrTheBundledOne)
{
    // Puts the program name in front, so the calls below list just the arguments under test.
    const auto tutorialOf = [](const QStringList& arguments) {
        return parseCommandLine(QStringList{PROGRAM} + arguments, EUnknownArguments::Refuse);
    };
    // --tutorial takes no value of its own: alone it selects the bundled catalogue, and a path
    // after it is a positional argument that replaces the bundled one.
    EXPECT_EQ(tutorialOf({"--tutorial"}).tutorialCatalogUrl, QUrl(QString::fromLatin1(BUNDLED_TUTORIAL_CATALOG_URL)));
    EXPECT_EQ(tutorialOf({"--tutorial", "my/catalog.json"}).tutorialCatalogUrl,
              QUrl::fromLocalFile(QDir::current().filePath("my/catalog.json")));
    EXPECT_EQ(tutorialOf({"--tutorial"}).action, TCommandLine::EAction::Start);
    // One catalogue at most: the second path is refused, not ignored.
    EXPECT_EQ(tutorialOf({"--tutorial", "a.json", "b.json"}).action, TCommandLine::EAction::Refuse);
    EXPECT_EQ(tutorialOf({"a.json"}).action, TCommandLine::EAction::Refuse) << "a catalogue only with --tutorial";
    // An empty URL means no tutorial was asked for, as opposed to the bundled address that a bare
    // --tutorial gives.
    EXPECT_TRUE(tutorialOf({}).tutorialCatalogUrl.isEmpty());
}

}  // namespace
}  // namespace marok::client
