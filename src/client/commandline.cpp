#include "client/commandline.h"

#include <QCommandLineParser>

namespace marok::client {

bool parsePackageIsUpToDate(const QStringList& arguments)
{
    const QCommandLineOption packageIsUpToDate(QStringLiteral("package-is-up-to-date"));
    QCommandLineParser parser;
    parser.addOption(packageIsUpToDate);
    parser.parse(arguments);
    return parser.isSet(packageIsUpToDate);
}

}  // namespace marok::client
