/*
 * Turns lists of files into a ZIP archive and writes such an archive back to disk. The collect
 * functions pair each path with its directory inside the archive, and TConfigBackupWriter reads
 * those files, packs them in memory and writes the result in a single step. TConfigBackupReader
 * does its checks in the constructor, so a reader that exists holds fully unpacked entries with
 * cleaned names. restore() then filters these entries by directory. Archive and contents are held
 * in memory throughout, which is why unpacking works against a size limit.
 */
#include "config/configbackup.h"

#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace marok::config {

namespace {

// Walks the directory recursively. Only files are listed, so an empty folder leaves no trace in
// the backup, and a folder without files gives an empty list.
std::vector<TConfigBackupFile> collectFilesBelow(const QString& directory, const QDir& namesRelativeTo)
{
    std::vector<TConfigBackupFile> files;
    QDirIterator iterator(directory, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (iterator.hasNext()) {
        const QString path = iterator.next();
        // The directory part of the path relative to the root: with root /u, the file
        // /u/characterdata/7/a.json is paired with "characterdata/7". The file name itself is
        // added later by writeBackup().
        files.emplace_back(path, QFileInfo(namesRelativeTo.relativeFilePath(path)).dir().path());
    }
    return files;
}

// Names a single file by the same rule as collectFilesBelow(), so both kinds of entry share one
// layout in the archive.
TConfigBackupFile namedFile(const QString& path, const QDir& namesRelativeTo)
{
    return {path, QFileInfo(namesRelativeTo.relativeFilePath(path)).dir().path()};
}

// Builds the archive in memory, so a failure throws before the target file is touched. Entries are
// written in the order given.
QByteArray pack(const std::vector<TConfigBackupEntry>& entries)
{
    QByteArray archive;
    QBuffer buffer(&archive);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        throw std::runtime_error("Could not create the backup archive.");
    for (const TConfigBackupEntry& entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.name))
            || file.write(entry.data) != entry.data.size()) {
            throw std::runtime_error("Could not add a file to the backup archive.");
        }
        // Closed by hand because finishing the entry can still fail after every write succeeded;
        // the destructor would close it too, but nobody would see the error.
        file.close();
        if (file.getZipError() != UNZ_OK)
            throw std::runtime_error("Could not add a file to the backup archive.");
    }
    // Closing writes the ZIP directory at the end of the buffer. Without it the bytes in `archive`
    // could not be read back as a ZIP file, so it has to come before the return.
    zip.close();
    if (zip.getZipError() != UNZ_OK)
        throw std::runtime_error("Could not create the backup archive.");
    return archive;
}

// Reads the entry in pieces: one read of the whole allowance would allocate the limit for every
// entry, however small. False when the entry holds more than `allowance` bytes or fails to read.
bool readWithin(QuaZipFile& file, qint64 allowance, QByteArray& data)
{
    constexpr qint64 PIECE = 64 * 1024;
    char piece[PIECE];
    for (;;) {
        // Asks for one byte more than is left, so that an entry that is too large shows itself.
        // With an allowance of 10 and 10 bytes already read, this requests 1 byte: 0 bytes back
        // means the entry fits exactly, 1 byte back makes the size 11 and the check below fails.
        const qint64 read = file.read(piece, std::min(PIECE, allowance - data.size() + 1));
        if (read < 0)
            return false;
        // Zero bytes count as success only at the real end of the entry.
        if (read == 0)
            return file.atEnd();
        data.append(piece, static_cast<int>(read));
        if (data.size() > allowance)
            return false;
    }
}

// Empty when the bytes are no readable ZIP archive or would inflate beyond the limit; the sizes
// are checked from the directory before anything is inflated, and again while inflating, since
// a crafted directory may understate them.
std::optional<std::vector<TConfigBackupEntry>> unpack(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return std::nullopt;
    const QList<QuaZipFileInfo64> infos = zip.getFileInfoList64();
    if (zip.getZipError() != UNZ_OK)
        return std::nullopt;
    // Sums the sizes over the whole archive, not per entry: two entries of 200 MiB each pass alone
    // but exceed the 256 MiB limit together.
    quint64 declared = 0;
    for (const QuaZipFileInfo64& info : infos) {
        declared += info.uncompressedSize;
        if (declared > static_cast<quint64>(TConfigBackupReader::MAX_UNPACKED_SIZE))
            return std::nullopt;
    }
    std::vector<TConfigBackupEntry> entries;
    qint64 total = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        TConfigBackupEntry entry;
        entry.name = zip.getCurrentFileName();
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // The allowance shrinks by what earlier entries took. It cannot become negative, because
        // each entry that passes is no larger than what was left.
        if (!readWithin(file, TConfigBackupReader::MAX_UNPACKED_SIZE - total, entry.data))
            return std::nullopt;
        total += entry.data.size();
        file.close();
        // Checked after closing, since QuaZip reports a checksum mismatch only when a fully read
        // entry is closed.
        if (file.getZipError() != UNZ_OK)
            return std::nullopt;
        entries.push_back(std::move(entry));
    }
    // The loop ends in the same way after the last entry and after a failed step; the error code
    // tells the two apart, so a half-read archive is not returned as complete.
    if (zip.getZipError() != UNZ_OK)
        return std::nullopt;
    return entries;
}

}  // namespace

std::vector<TConfigBackupFile> collectConfigurationBackupFiles(const marok::shared::TMarokFileSystemHelper& helper)
{
    const QDir userData(helper.getRootPath(marok::shared::CHARACTERDATA));
    std::vector<TConfigBackupFile> files{
        namedFile(helper.getConfigFilePath(marok::shared::CLIENT_OPTIONS_FILE_NAME), userData)};
    // The per-character files are named relative to the same root as the options file, so one
    // restore() call with one target can write both back.
    for (TConfigBackupFile& file : collectFilesBelow(helper.getDirectoryPath(marok::shared::CHARACTERDATA), userData))
        files.push_back(std::move(file));
    return files;
}

std::vector<TConfigBackupFile> collectMinimapBackupFiles(const marok::shared::TMarokFileSystemHelper& helper)
{
    return collectFilesBelow(helper.getDirectoryPath(marok::shared::MINIMAP),
                             QDir(helper.getRootPath(marok::shared::MINIMAP)));
}

TConfigBackupWriter::TConfigBackupWriter(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper,
                                         std::vector<TConfigBackupFile> files)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_files(std::move(files))
{
}

// Reads everything first, packs it, and only then writes. m_replacedData is consulted for each
// file, so replaceFileData() has to be called before this.
void TConfigBackupWriter::writeBackup(const QString& targetPath) const
{
    std::vector<TConfigBackupEntry> entries;
    for (const TConfigBackupFile& file : m_files) {
        // A named variable, not a structured binding: clang 14 cannot capture those in a lambda.
        const QString& path = file.first;
        const QString& directory = file.second;
        // A file with replaced data is not read from disk at all, so it need not exist there.
        const auto replaced = std::find_if(m_replacedData.begin(), m_replacedData.end(),
                                           [&path](const auto& replacement) { return replacement.first == path; });
        entries.push_back({directory + QLatin1Char('/') + QFileInfo(path).fileName(),
                           replaced != m_replacedData.end() ? replaced->second : m_pFileSystemHelper->readFile(path)});
    }
    m_pFileSystemHelper->writeFile(targetPath, pack(entries));
}

// The path must be spelled exactly as in the collected files, because it is compared as text. Data
// for a path that is not among them is kept but never packed.
void TConfigBackupWriter::replaceFileData(const QString& path, QByteArray data)
{
    m_replacedData.emplace_back(path, std::move(data));
}

TConfigBackupReader::TConfigBackupException::TConfigBackupException(const QString& text)
    : std::runtime_error(text.toStdString())
{
}

TConfigBackupReader::TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper,
                                         const QString& backupPath, QStringList allowedDirectories)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_allowedDirectories(std::move(allowedDirectories))
{
    QByteArray bytes;
    // The helper's error is turned into this class's own exception with a translated text, so
    // callers have one type to catch for a failed read or unpack.
    try {
        bytes = m_pFileSystemHelper->readFile(backupPath);
    } catch (const std::runtime_error& error) {
        throw TConfigBackupException(
            qtTrId("configbackup_read_backup_failed").arg(QString::fromStdString(error.what())));
    }
    std::optional<std::vector<TConfigBackupEntry>> entries = unpack(std::move(bytes));
    if (!entries)
        throw TConfigBackupException(qtTrId("configbackup_unpack_failed"));
    for (TConfigBackupEntry& entry : *entries) {
        // Must run before cleanPath(), which removes a trailing slash and would make a directory
        // entry look like a file. One such entry rejects the whole archive.
        if (entry.name.endsWith(QLatin1Char('/')) || entry.name.endsWith(QLatin1Char('\\')))
            throw TConfigBackupException(qtTrId("configbackup_unsupported_format"));
        // Resolves "." and ".." inside the name before restore() compares its beginning:
        // "conf/../other/x" becomes "other/x" and no longer counts as an entry of "conf".
        entry.name = QDir::cleanPath(entry.name);
    }
    m_entries = std::move(*entries);
}

void TConfigBackupReader::restore(const QDir& target) const
{
    restore(target, m_allowedDirectories);
}

void TConfigBackupReader::restore(const QDir& target, const QStringList& directories) const
{
    for (const TConfigBackupEntry& entry : m_entries) {
        const bool allowed = std::any_of(
            directories.begin(), directories.end(), [this, &entry](const QString& directory) {
                // A directory must be both requested and allowed at construction. The added slash
                // makes it match whole folder names: "conf" accepts "conf/a.json" but not
                // "config/a.json".
                return m_allowedDirectories.contains(directory) && entry.name.startsWith(directory + QLatin1Char('/'));
            });
        if (!allowed)
            continue;
        const QString path = m_pFileSystemHelper->absoluteFilePath(target, entry.name);
        try {
            // The archive holds no directory entries, so the folders are derived from each file's
            // path and created before the write.
            m_pFileSystemHelper->createDirectory(QFileInfo(path).path());
        } catch (const std::runtime_error& error) {
            throw TConfigBackupException(
                qtTrId("configbackup_create_directory_failed").arg(QString::fromStdString(error.what())));
        }
        try {
            m_pFileSystemHelper->writeFile(path, entry.data);
        } catch (const std::runtime_error& error) {
            throw TConfigBackupException(
                qtTrId("configbackup_write_file_failed").arg(entry.name, QString::fromStdString(error.what())));
        }
    }
}

// Looks at all entries, including those restore() would skip, and finds the words anywhere in the
// name, not just at its start.
bool TConfigBackupReader::containsConfiguration() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const TConfigBackupEntry& entry) {
        return entry.name.contains(QLatin1String("conf")) || entry.name.contains(QLatin1String("characterdata"));
    });
}

}  // namespace marok::config
