#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <stdexcept>

namespace marok::client {

// What the command line asks of the client.
struct TCommandLine
{
    enum class EAction {
        Start,        // start the client
        ShowHelp,     // print `output` (the options) on standard output and exit 0
        ShowVersion,  // print `output` (the version) on standard output and exit 0
        Refuse,       // print `output` (what is wrong) on standard error and exit with USAGE_EXIT_CODE
    };
    static constexpr int USAGE_EXIT_CODE = 2;

    EAction action = EAction::Start;
    bool packageIsUpToDate = false;
    // "--sessiondump PATH-or-URL": a recorded session to play once the assets are there; a
    // relative path is taken from the working directory.
    QUrl sessiondumpUrl;
    // "--tutorial [CATALOGUE]": the catalogue whose tutorial to play; the bundled one without
    // an argument.
    QUrl tutorialCatalogUrl;
    QString output;
};

// How arguments the client does not know are met.
enum class EUnknownArguments {
    Ignore,  // before Qt has taken its own options (such as "-platform") from the list
    Refuse,  // once it has: an unknown option or a stray argument refuses the start
};

// Thrown by the application's constructor when the command line refuses the start; what() is
// the text for standard error.
class TCommandLineRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments (the first is the program): "--help"/"-h", "--version"/"-v",
// "--package-is-up-to-date", "--sessiondump" and "--tutorial [CATALOGUE]". Help and version win over an unknown argument.
TCommandLine parseCommandLine(const QStringList& arguments, EUnknownArguments unknownArguments);

// Whether the long option "package-is-up-to-date" is among the arguments (the first is the
// program). Unknown options and other parse errors are ignored.
bool parsePackageIsUpToDate(const QStringList& arguments);

}  // namespace marok::client
