#pragma once

#include <QStringList>

namespace marok::client {

// Whether the long option "package-is-up-to-date" is among the arguments (the first is the
// program). Unknown options and other parse errors are ignored.
bool parsePackageIsUpToDate(const QStringList& arguments);

}  // namespace marok::client
