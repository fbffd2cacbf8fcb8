#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace marok::client {

// "<name>_resources.rcc" in `directory` (the executable's directory when omitted).
QString resourceFilePath(const QString& name, const QDir& directory);
QString resourceFilePath(const QString& name);

// Registers each named resource file under ":/" in list order. The first one that is missing
// or not a resource file ends the registration: its message is logged as critical and thrown
// as std::runtime_error, and no later name is tried.
void registerResourceFiles(const QStringList& names, const QDir& directory);
void registerResourceFiles(const QStringList& names);

}  // namespace marok::client
