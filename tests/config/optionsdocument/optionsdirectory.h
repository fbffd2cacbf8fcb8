/*
 * Lets the tests put an options document on disk, load it through TClientOptions and look at the
 * file again, with paths that come from the same helper the store uses.
 */
#pragma once

#include "config/clientoptions.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <memory>

namespace marok::config::test {

// A throw-away installation whose configuration directory holds the options document.
class TOptionsDirectory
{
public:
    TOptionsDirectory()
        : m_pHelper(std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_directory.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
    }

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> helper() const { return m_pHelper; }
    QString documentPath() const { return m_pHelper->getConfigFilePath(marok::shared::CLIENT_OPTIONS_FILE_NAME); }
    QDir configDirectory() const { return QFileInfo(documentPath()).dir(); }

    void writeDocument(const QByteArray& bytes) const
    {
        // Creates missing parent folders too, and does no harm when the directory is already
        // there.
        QDir().mkpath(configDirectory().path());
        QFile file(documentPath());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }

    QByteArray readDocument() const
    {
        QFile file(documentPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QJsonObject readDocumentObject() const { return QJsonDocument::fromJson(readDocument()).object(); }

    // Builds a new store on each call, so a second call after a save shows what really reached the
    // disk.
    std::unique_ptr<TClientOptions> loadStore() const { return std::make_unique<TClientOptions>(m_pHelper); }

private:
    // Must stay declared before m_pHelper: members are initialised in this order, and the helper
    // is built from this directory's path.
    QTemporaryDir m_directory;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pHelper;
};

}  // namespace marok::config::test
