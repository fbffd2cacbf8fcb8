#pragma once

#include <QString>

namespace marok::shared {

extern const QString CLIENT_VERSION;
extern const QString BUILD_NUMBER;

// "13.10.12892", or the client version alone when there is no build number.
QString fullVersionText();

}  // namespace marok::shared
