#pragma once

#include "shared/files/filesystemhelper.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QString>
#include <QStringList>

namespace marok::fuzz {

// Files held in memory, so that a reader gets the fuzzer's bytes through the file gateway it
// uses in the client, and nothing a target writes reaches the disk. Directories "exist" without
// being made. Reading a missing file is the gateway's I/O error, as on disk.
class TFuzzMemoryFiles : public ::shared::TFileSystemHelper
{
public:
    void setFile(const QString& path, const QByteArray& bytes) { m_files.insert(QDir::cleanPath(path), bytes); }
    void clear() { m_files.clear(); }
    QStringList paths() const { return m_files.keys(); }

    QByteArray readFile(const QString& path) const override
    {
        const auto found = m_files.constFind(QDir::cleanPath(path));
        if (found == m_files.constEnd())
            ::shared::throwIOError(path, QStringLiteral("no such file"));
        return *found;
    }
    QByteArray readFileIfExists(const QString& path) const override { return m_files.value(QDir::cleanPath(path)); }
    void writeFile(const QString& path, const QByteArray& data) const override
    {
        m_files.insert(QDir::cleanPath(path), data);
    }
    bool fileExists(const QString& path) const override { return m_files.contains(QDir::cleanPath(path)); }
    QDir createDirectory(const QString& path) const override { return QDir(path); }

private:
    mutable QHash<QString, QByteArray> m_files;
};

}  // namespace marok::fuzz
