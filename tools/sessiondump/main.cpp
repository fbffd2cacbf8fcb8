// marok-sessiondump: prints what a session-dump file holds.
//
//   marok-sessiondump info FILE    the header, one "name value" line per field
//   marok-sessiondump list FILE    every packet and message, see TSessiondumpListing::list
//   marok-sessiondump play URL [--speed X] [--skip-to MS]
//                                  plays it on the real clock, see playSessiondump
//
// A file that cannot be read, or breaks the format, prints the reason alone on standard error
// and exits with 1; wrong arguments exit with 2.
#include "sessiondumplisting.h"
#include "sessiondumpplay.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("play"))
        return marok::tools::playSessiondump(arguments);
    if (arguments.size() != 3
        || (arguments.at(1) != QLatin1String("info") && arguments.at(1) != QLatin1String("list"))) {
        err << "usage: marok-sessiondump info|list FILE | play URL [--speed X] [--skip-to MS]\n";
        return 2;
    }
    QFile file(arguments.at(2));
    if (!file.open(QIODevice::ReadOnly)) {
        err << QStringLiteral("cannot open '%1': %2\n").arg(arguments.at(2), file.errorString());
        return 1;
    }
    try {
        marok::tools::TSessiondumpListing listing(file);
        const QStringList lines = arguments.at(1) == QLatin1String("info") ? listing.info() : listing.list();
        for (const QString& line : lines)
            out << line << '\n';
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return 1;
    }
    return 0;
}
