#pragma once

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QFileDevice;
class QImage;

namespace shared {

class TReadOnlyMemoryBlob;

// One entry of a directory listing.
struct TLocalFileInfo
{
    TLocalFileInfo() = default;
    TLocalFileInfo(const QString& filePath, qint32 fileSize);
    TLocalFileInfo(const TLocalFileInfo&) = default;
    TLocalFileInfo& operator=(const TLocalFileInfo&) = default;
    virtual ~TLocalFileInfo();

    bool operator==(const TLocalFileInfo& other) const;

    QString filePath;     // absolute, with "/" separators
    qint32 fileSize = 0;  // low 32 bits of the size
};

// The error of every failed file operation: "I/O error on file '%1': %2".
class TIOError : public std::runtime_error
{
public:
    TIOError(const QString& fileName, const QString& reason);

    const QString& fileName() const { return m_fileName; }
    const QString& reason() const { return m_reason; }

    static QString makeText(const QString& fileName, const QString& reason);

private:
    QString m_fileName;
    QString m_reason;
};

// Throws the I/O error for the file the device was opened with; never returns.
[[noreturn]] void throwIOError(const QFileDevice& device, const QString& reason);
[[noreturn]] void throwIOError(const QString& fileName, const QString& reason);

// The one gateway to the local file system. Stateless; every operation is a
// virtual const member, and composite operations call the primitives through the virtual slots.
class TFileSystemHelper
{
public:
    virtual ~TFileSystemHelper();

    // 1. A blob on the path, or on path + ".lzma" when only that exists; a plain file wins, and
    // the ".lzma" suffix test is case-sensitive.
    virtual std::shared_ptr<TReadOnlyMemoryBlob> loadFile(const QString& path) const;
    // 2. All bytes; any open, read or close error throws the I/O error.
    virtual QByteArray readFile(const QString& path) const;
    // 3. As readFile, but a file that cannot be opened gives an empty array; one that exists
    // but cannot be opened is logged as a warning.
    virtual QByteArray readFileIfExists(const QString& path) const;
    // 4. Writes atomically (QSaveFile): a failed write leaves the old file in place.
    virtual void writeFile(const QString& path, const QByteArray& data) const;
    // 5, 6. Text writes in UTF-8. writeTextFile reports no error (it logs a warning);
    // appendTextFile throws the I/O error when the file cannot be opened or written.
    virtual void writeTextFile(const QString& path, const QString& text) const;
    virtual void appendTextFile(const QString& path, const QString& text) const;
    // 7. Always true; throws "Failed to delete file <path>" when removal fails.
    virtual bool removeFile(const QString& path) const;
    // 8. A QDir on the path, created with its parents when missing.
    virtual QDir createDirectory(const QString& path) const;
    // 9. The path of name inside base, never outside it.
    virtual QString absoluteFilePath(const QDir& base, const QString& name) const;
    // 10. Calls function once per entry of listFiles.
    virtual void forEachFileInDirectory(const QString& path,
                                        const std::function<void(const TLocalFileInfo&)>& function) const;
    // 11. The visible regular files directly in the directory, unsorted.
    virtual std::vector<TLocalFileInfo> listFiles(const QString& path) const;
    // 12, 13.
    virtual bool fileExists(const QString& path) const;
    virtual bool directoryExists(const QString& path) const;
    // 14. "/" + part for every part, first character dropped, native separators.
    virtual QString joinPath(const QStringList& parts) const;
    // 15. path/name, created when missing.
    virtual QDir getOrCreateSubdirectory(const QString& path, const QString& name) const;
    // 16. INI settings on the path.
    virtual std::unique_ptr<QSettings> createSettings(const QString& path) const;
    // 17. Null document for a missing or empty file (parseFailed false) or malformed JSON
    // (parseFailed true, one warning logged).
    virtual QJsonDocument readJsonFileAsQJsonDocument(const QString& path, bool& parseFailed) const;
    // 18. Empty pointer for a missing, empty or undecodable file.
    virtual std::shared_ptr<QImage> loadImage(const QString& path, const char* format = nullptr) const;
    // 19. Encodes and writes through writeFile.
    virtual void saveImage(const QImage& image, const QString& path, const char* format = nullptr) const;
};

}  // namespace shared
