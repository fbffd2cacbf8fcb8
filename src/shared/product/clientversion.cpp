/*
 * Holds the client version and build number and joins them with a dot for display.
 */
#include "shared/product/clientversion.h"

namespace marok::shared {

const QString CLIENT_VERSION = QStringLiteral("13.10");
const QString BUILD_NUMBER = QStringLiteral("12892");

QString fullVersionText()
{
    if (BUILD_NUMBER.isEmpty())
        return CLIENT_VERSION;
    return CLIENT_VERSION + QLatin1Char('.') + BUILD_NUMBER;
}

}  // namespace marok::shared
