#include "shared/files/filesystemhelper.h"

#include "shared/files/readonlymemoryblob.h"
#include "shared/json/jsonvalidators.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonParseError>
#include <QSaveFile>
#include <QSettings>

namespace shared {

namespace {

const QString LZMA_SUFFIX = QStringLiteral(".lzma");

// Whether the cleaned path `candidate` is `root` itself or lies below it. A plain prefix test
// would let "/data" contain "/database": the prefix must end at a separator.
bool isInsideDirectory(const QString& candidate, const QString& root)
{
    // Cleaning leaves ".." only where it climbs above the file-system root ("/../x").
    if (candidate.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return false;
    if (candidate == root)
        return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return candidate.startsWith(prefix);
}

// The text after the last separator; for a name that ends in separators, the last directory.
QString lastPathComponent(const QString& name)
{
    QString path = QDir::fromNativeSeparators(name);
    QString leaf = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!leaf.isEmpty())
        return leaf;
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void throwOnDeviceError(const QFileDevice& device)
{
    if (device.error() != QFileDevice::NoError)
        throwIOError(device, device.errorString());
}

// Reads an opened file to its end and closes it; every step's device error throws.
QByteArray readToEndAndClose(QFile& file)
{
    throwOnDeviceError(file);
    QByteArray bytes = file.readAll();
    throwOnDeviceError(file);
    file.close();
    throwOnDeviceError(file);
    return bytes;
}

// Writes the text as UTF-8 whatever the locale, so that a log or an export reads the same on
// every machine. The step that fails (open, write, flush, close) throws its I/O error.
void writeUtf8Text(const QString& path, const QString& text, QIODevice::OpenMode mode)
{
    QFile file(path);
    if (!file.open(mode | QIODevice::WriteOnly | QIODevice::Text))
        throwIOError(file, file.errorString());
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush())
        throwIOError(file, file.errorString());
    file.close();
    throwOnDeviceError(file);
}

}  // namespace

TLocalFileInfo::TLocalFileInfo(const QString& path, qint32 size)
    : filePath(path)
    , fileSize(size)
{
}

TLocalFileInfo::~TLocalFileInfo() = default;

bool TLocalFileInfo::operator==(const TLocalFileInfo& other) const
{
    return filePath == other.filePath && fileSize == other.fileSize;
}

TIOError::TIOError(const QString& fileName, const QString& reason)
    : std::runtime_error(makeText(fileName, reason).toStdString())
    , m_fileName(fileName)
    , m_reason(reason)
{
}

QString TIOError::makeText(const QString& fileName, const QString& reason)
{
    return QStringLiteral("I/O error on file '%1': %2").arg(fileName, reason);
}

void throwIOError(const QFileDevice& device, const QString& reason)
{
    throw TIOError(device.fileName(), reason);
}

void throwIOError(const QString& fileName, const QString& reason)
{
    throw TIOError(fileName, reason);
}

TFileSystemHelper::~TFileSystemHelper() = default;

std::shared_ptr<TReadOnlyMemoryBlob> TFileSystemHelper::loadFile(const QString& path) const
{
    if (fileExists(path)) {
        if (path.endsWith(LZMA_SUFFIX, Qt::CaseSensitive))
            return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(path);
        return std::make_shared<TReadOnlyMemoryBlob>(path);
    }
    const QString compressedPath = path + LZMA_SUFFIX;
    if (fileExists(compressedPath))
        return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(compressedPath);
    // Throws the I/O error "File does not exist".
    return std::make_shared<TReadOnlyMemoryBlob>(path);
}

QByteArray TFileSystemHelper::readFile(const QString& path) const
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return readToEndAndClose(file);
}

QByteArray TFileSystemHelper::readFileIfExists(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::OpenError) {
            // Absent is the normal case; a file that is there but cannot be opened (a directory
            // in its place, no permission) is a fault the log must show.
            if (QFileInfo::exists(path))
                qWarning().noquote()
                    << QStringLiteral("Could not read '%1' (%2); taken as empty.").arg(path, file.errorString());
            return {};
        }
        throwOnDeviceError(file);
        return {};
    }
    return readToEndAndClose(file);
}

void TFileSystemHelper::writeFile(const QString& path, const QByteArray& data) const
{
    // QSaveFile writes a temporary file beside the target and renames it over the target on
    // commit, so a failed write never leaves a truncated file where a good one stood.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throwIOError(file, QStringLiteral("Could not open file."));
    throwOnDeviceError(file);
    const qint64 written = file.write(data);
    throwOnDeviceError(file);
    if (written != data.size()) {
        file.cancelWriting();
        throwIOError(file, QStringLiteral("Could not write all data to disk."));
    }
    if (!file.commit()) {
        const QString reason = file.errorString();
        throwIOError(file, reason.isEmpty() ? QStringLiteral("Could not write all data to disk.") : reason);
    }
}

void TFileSystemHelper::writeTextFile(const QString& path, const QString& text) const
{
    try {
        writeUtf8Text(path, text, QIODevice::Truncate);
    } catch (const TIOError& error) {
        // Its callers (the system survey, plain text saves) go on without the file.
        qWarning().noquote() << error.what();
    }
}

void TFileSystemHelper::appendTextFile(const QString& path, const QString& text) const
{
    writeUtf8Text(path, text, QIODevice::Append);
}

bool TFileSystemHelper::removeFile(const QString& path) const
{
    if (!QFile::remove(path))
        throw std::runtime_error((QStringLiteral("Failed to delete file ") + path).toStdString());
    return true;
}

QDir TFileSystemHelper::createDirectory(const QString& path) const
{
    QDir directory(path);
    if (!directory.exists() && !QDir().mkpath(path)) {
        throw std::runtime_error(
            QStringLiteral("Failed to create folder: '%1'.").arg(QDir::toNativeSeparators(path)).toStdString());
    }
    return directory;
}

QString TFileSystemHelper::absoluteFilePath(const QDir& base, const QString& name) const
{
    const QString root = QDir::cleanPath(base.absolutePath());
    const QString candidate = QDir::cleanPath(joinPath({root, name}));
    if (isInsideDirectory(candidate, root))
        return candidate;
    // The name climbs out of the root: keep only its last component inside the root.
    const QString leaf = lastPathComponent(name);
    const QString confined = QDir::cleanPath(joinPath({root, leaf}));
    // A last component of ".." would still climb out: the root itself is the answer then.
    return isInsideDirectory(confined, root) ? confined : root;
}

void TFileSystemHelper::forEachFileInDirectory(const QString& path,
                                               const std::function<void(const TLocalFileInfo&)>& function) const
{
    for (const TLocalFileInfo& info : listFiles(path))
        function(info);
}

std::vector<TLocalFileInfo> TFileSystemHelper::listFiles(const QString& path) const
{
    std::vector<TLocalFileInfo> files;
    const QDir directory(path);
    if (!directory.exists())
        return files;
    // QDir::Files without QDir::Hidden and QDir::System: visible regular files only.
    const QFileInfoList entries = directory.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    files.reserve(static_cast<size_t>(entries.size()));
    for (const QFileInfo& entry : entries) {
        const auto lowBits = static_cast<quint32>(static_cast<quint64>(entry.size()) & 0xFFFFFFFFu);
        files.emplace_back(entry.absoluteFilePath(), static_cast<qint32>(lowBits));
    }
    return files;
}

bool TFileSystemHelper::fileExists(const QString& path) const
{
    return QFileInfo::exists(path);
}

bool TFileSystemHelper::directoryExists(const QString& path) const
{
    return QDir(path).exists();
}

QString TFileSystemHelper::joinPath(const QStringList& parts) const
{
    QString result;
    for (const QString& part : parts) {
        result += QLatin1Char('/');
        result += part;
    }
    if (!result.isEmpty())
        result.remove(0, 1);
    return QDir::toNativeSeparators(result);
}

QDir TFileSystemHelper::getOrCreateSubdirectory(const QString& path, const QString& name) const
{
    if (!directoryExists(path))
        throw std::runtime_error("Directory doesn't exist");
    QDir directory(path);
    if (directory.cd(name))
        return directory;
    if (!directory.mkdir(name) || !directory.cd(name))
        throw std::runtime_error("Failed to create subdirectory.");
    return directory;
}

std::unique_ptr<QSettings> TFileSystemHelper::createSettings(const QString& path) const
{
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QJsonDocument TFileSystemHelper::readJsonFileAsQJsonDocument(const QString& path, bool& parseFailed) const
{
    const QByteArray bytes = readFileIfExists(path);
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!bytes.isEmpty() && error.error != QJsonParseError::NoError) {
        qCWarning(jsonReadingLog) << "Json parse error in file" << path << ":" << error.errorString() << "at offset"
                                  << error.offset;
        parseFailed = true;
        return QJsonDocument();
    }
    parseFailed = false;
    return bytes.isEmpty() ? QJsonDocument() : document;
}

std::shared_ptr<QImage> TFileSystemHelper::loadImage(const QString& path, const char* format) const
{
    const QByteArray bytes = readFileIfExists(path);
    if (bytes.isEmpty())
        return {};
    QImage image;
    image.loadFromData(bytes, format);
    if (image.isNull())
        return {};
    return std::make_shared<QImage>(std::move(image));
}

void TFileSystemHelper::saveImage(const QImage& image, const QString& path, const char* format) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty file written over a good one would lose it: a failed encoding writes nothing.
    if (!image.save(&buffer, format))
        throwIOError(path, QStringLiteral("Could not encode the image."));
    buffer.close();
    writeFile(path, bytes);
}

}  // namespace shared
