/*
 * Finds resource files by name and registers them with Qt, stopping at the first failure. The
 * overloads without a directory use the executable's, which Qt knows only once the application
 * object exists.
 */
#include "client/resourcefiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QResource>
#include <QtDebug>

#include <stdexcept>

namespace marok::client {

namespace {

[[noreturn]] void failWith(const QString& message)
{
    qCritical().noquote() << message;
    throw std::runtime_error(message.toStdString());
}

}  // namespace

QString resourceFilePath(const QString& name, const QDir& directory)
{
    // For example, the name "sounds" gives "sounds_resources.rcc" inside the directory.
    return directory.filePath(QStringLiteral("%1_resources.rcc").arg(name));
}

QString resourceFilePath(const QString& name)
{
    return resourceFilePath(name, QDir(QCoreApplication::applicationDirPath()));
}

void registerResourceFiles(const QStringList& names, const QDir& directory)
{
    for (const QString& name : names) {
        const QString path = resourceFilePath(name, directory);
        // Checked separately so that the message can tell a missing file from one Qt rejects.
        // Files registered earlier in the loop stay registered when this throws.
        if (!QFileInfo::exists(path))
            failWith(QStringLiteral("Could not register resource '%1'. File '%2' not found").arg(name, path));
        if (!QResource::registerResource(path, QString()))
            failWith(QStringLiteral("Could not register resource '%1' in File '%2'. Error while registering")
                         .arg(name, path));
    }
}

void registerResourceFiles(const QStringList& names)
{
    registerResourceFiles(names, QDir(QCoreApplication::applicationDirPath()));
}

}  // namespace marok::client
