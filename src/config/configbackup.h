#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace shared {
class TFileSystemHelper;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::config {

// A file to back up: its absolute path and the directory its entry is named under.
using TConfigBackupFile = std::pair<QString, QString>;

// The user's options file first, then every per-character file. Entry directories are relative
// to the user-data directory (conf/..., characterdata/...), where the restore writes them.
std::vector<TConfigBackupFile> collectConfigurationBackupFiles(const marok::shared::TMarokFileSystemHelper& helper);
// Every file of the minimap folder, named minimap/... relative to the folder's root.
std::vector<TConfigBackupFile> collectMinimapBackupFiles(const marok::shared::TMarokFileSystemHelper& helper);

struct TConfigBackupEntry
{
    QString name;
    QByteArray data;
};

// Packs the collected files into one ZIP archive.
class TConfigBackupWriter
{
public:
    TConfigBackupWriter(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper,
                        std::vector<TConfigBackupFile> files);

    // A file that cannot be read aborts the export with the helper's std::runtime_error before
    // anything is written.
    void writeBackup(const QString& targetPath) const;
    // The archive takes `data` for the file at `path` instead of what is on disk (the options as
    // exported may differ from the file the client keeps).
    void replaceFileData(const QString& path, QByteArray data);

private:
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
    std::vector<TConfigBackupFile> m_files;
    std::vector<std::pair<QString, QByteArray>> m_replacedData;
};

// Reads and checks a backup archive, and writes its entries of the allowed directories back.
class TConfigBackupReader
{
public:
    class TConfigBackupException : public std::runtime_error
    {
    public:
        explicit TConfigBackupException(const QString& text);
    };

    // Throws TConfigBackupException when the file cannot be read, is no ZIP archive, would
    // inflate to more than MAX_UNPACKED_SIZE bytes or holds a directory entry.
    TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper, const QString& backupPath,
                        QStringList allowedDirectories);

    // Entries outside the allowed directories are skipped; every written file stays inside the
    // target. Entries written before a failure stay written.
    void restore(const QDir& target) const;
    // The same for the entries of `directories` only (allowed ones), for folders that live under
    // different roots.
    void restore(const QDir& target, const QStringList& directories) const;
    bool containsConfiguration() const;
    const std::vector<TConfigBackupEntry>& getEntries() const { return m_entries; }

    static constexpr qint64 MAX_UNPACKED_SIZE = 256LL * 1024 * 1024;

private:
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
    std::vector<TConfigBackupEntry> m_entries;
    QStringList m_allowedDirectories;
};

}  // namespace marok::config
