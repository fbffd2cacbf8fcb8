#pragma once

#include <QLoggingCategory>

namespace marok::config {

// What reading and saving the user's options reports. A category of its own, so that a reader
// whose warnings are switched off does not format them either: a damaged document warns at
// every line it drops.
Q_DECLARE_LOGGING_CATEGORY(clientOptionsLog)

}  // namespace marok::config
