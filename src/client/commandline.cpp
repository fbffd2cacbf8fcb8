/*
 * Turns the program's arguments into a TCommandLine by way of QCommandLineParser; it neither
 * prints nor exits, and leaves any text for the user in "output". parseCommandLine reads the
 * option values first and then settles on one action, trying help, version and refusal in that
 * order. Under EUnknownArguments::Ignore refusal is skipped, so parsePackageIsUpToDate can run the
 * same parse on a list that still holds Qt's own options.
 */
#include "client/commandline.h"

#include "client/tutorialcatalogentry.h"

#include "sessiondump/sessiondumpasyncloader.h"
#include "shared/product/clientversion.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace marok::client {

namespace {

const QString PRODUCT_NAME = QStringLiteral("Marok");
const QString DESCRIPTION = QStringLiteral("The Marok game client.");

// An empty URL means no recording was asked for; it has to pass, or a plain start would be
// refused.
bool isPlayableRecording(const QUrl& url)
{
    return url.isEmpty() || sessiondump::TSessiondumpAsyncLoader::isAllowedUrl(url);
}

QString programName(const QStringList& arguments)
{
    // Directories are dropped, so "/opt/games/marok" gives "marok"; an empty list or a path ending
    // in a slash falls back to the fixed name.
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("marok-client") : name;
}

QString optionNames(const QCommandLineOption& option)
{
    // The name's length decides the dashes: "h" and "help" become "-h, --help".
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    return names.join(QStringLiteral(", "));
}

// Qt's own help text needs an application object, which a machine without a display never gets.
QString helpText(const QString& program, const QList<QCommandLineOption>& options)
{
    QString text = QStringLiteral("Usage: %1 [options]\n%2\n\nOptions:\n").arg(program, DESCRIPTION);
    // leftJustified pads but does not cut: "-h, --help" gets 16 spaces, while names longer than 26
    // characters would push their description to the right.
    for (const QCommandLineOption& option : options)
        text += QStringLiteral("  %1  %2\n").arg(optionNames(option).leftJustified(26), option.description());
    return text;
}

}  // namespace

TCommandLine parseCommandLine(const QStringList& arguments, EUnknownArguments unknownArguments)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words ("-stylesheet"): never read as "-h" and others.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Prints these options and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Prints the version and exits."));
    const QCommandLineOption packageIsUpToDate(
        QStringLiteral("package-is-up-to-date"),
        QStringLiteral("The launcher found the game files up to date: do not hand over to it for patching."));
    const QCommandLineOption sessiondump(
        QStringLiteral("sessiondump"),
        QStringLiteral("Plays a recorded session (a file or an address) without a server."),
        QStringLiteral("PATH-or-URL"));
    const QCommandLineOption tutorial(
        QStringLiteral("tutorial"),
        QStringLiteral("Plays the tutorial without a server: the autoplay entry, else the first, of CATALOGUE (a file; "
                       "the bundled tutorial when none is given)."));
    // The parser and the help text share this list, so an option added here is both accepted and
    // listed, in this order.
    const QList<QCommandLineOption> options{help, version, packageIsUpToDate, sessiondump, tutorial};
    parser.addOptions(options);
    // parse() reports errors through its result, where process() would print them and end the
    // program. Known options stay set even when another argument is unknown, so they are read
    // below in either case.
    const bool parsed = parser.parse(arguments);

    const QString program = programName(arguments);
    TCommandLine commandLine;
    commandLine.packageIsUpToDate = parser.isSet(packageIsUpToDate);
    // With AssumeLocalFile a name without a scheme becomes a file under the working directory even
    // if none exists there, not a guessed web address.
    if (parser.isSet(sessiondump))
        commandLine.sessiondumpUrl = QUrl::fromUserInput(parser.value(sessiondump), QDir::currentPath(),
                                                         QUrl::AssumeLocalFile);
    // The tutorial's catalogue is its one optional argument.
    QStringList positional = parser.positionalArguments();
    // To the parser this option is a plain flag, so its catalogue arrives as a positional
    // argument. It is taken off the list because what remains counts as stray: "--tutorial a.json
    // b.json" uses the first and refuses the start over "b.json".
    if (parser.isSet(tutorial)) {
        commandLine.tutorialCatalogUrl = positional.isEmpty()
            ? QUrl(QString::fromLatin1(BUNDLED_TUTORIAL_CATALOG_URL))
            : QUrl::fromUserInput(positional.takeFirst(), QDir::currentPath(), QUrl::AssumeLocalFile);
    }
    if (parser.isSet(help)) {
        commandLine.action = TCommandLine::EAction::ShowHelp;
        commandLine.output = helpText(program, options);
    } else if (parser.isSet(version)) {
        commandLine.action = TCommandLine::EAction::ShowVersion;
        commandLine.output = QStringLiteral("%1 %2\n").arg(PRODUCT_NAME, marok::shared::fullVersionText());
    } else if (unknownArguments == EUnknownArguments::Refuse
               && (!parsed || !positional.isEmpty() || !isPlayableRecording(commandLine.sessiondumpUrl))) {
        // A recording the client would not fetch is refused here rather than reported as a
        // connection to the game world that could not be made.
        const QString reason = !parsed ? parser.errorText()
            : !positional.isEmpty()    ? QStringLiteral("Unexpected argument '%1'.").arg(positional.first())
                                    : sessiondump::TSessiondumpAsyncLoader::refusedUrlText(commandLine.sessiondumpUrl);
        // The reason follows the order of the condition, so a parse error hides a stray argument,
        // and that hides a refused recording.
        commandLine.action = TCommandLine::EAction::Refuse;
        commandLine.output = QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(program, reason);
    }
    return commandLine;
}

bool parsePackageIsUpToDate(const QStringList& arguments)
{
    return parseCommandLine(arguments, EUnknownArguments::Ignore).packageIsUpToDate;
}

}  // namespace marok::client
