/*
 * Hands out bytes that are either held in memory or read from disk during the call. Both getData
 * versions fetch them through readStoredBytes; the compressed one then unpacks them and turns a
 * failure into an I/O error.
 */
#include "shared/files/readonlymemoryblob.h"

#include "shared/compression/containerunpacker.h"
#include "shared/files/filesystemhelper.h"

#include <QFile>
#include <QFileInfo>

namespace shared {

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QString& name)
    : fileName(name)
{
    // Catches a missing file early. The file can still vanish before the first read, which then
    // fails at open.
    if (!QFileInfo::exists(fileName))
        throwIOError(fileName, QStringLiteral("File does not exist"));
}

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QByteArray& bytes)
    : data(bytes)
{
}

TReadOnlyMemoryBlob::~TReadOnlyMemoryBlob() = default;

QByteArray TReadOnlyMemoryBlob::getData() const
{
    return readStoredBytes();
}

QString TReadOnlyMemoryBlob::getFileName() const
{
    return fileName;
}

QByteArray TReadOnlyMemoryBlob::readStoredBytes() const
{
    if (!data.isEmpty())
        return data;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throwIOError(file, QStringLiteral("Could not open file."));
    if (file.error() != QFileDevice::NoError)
        throwIOError(file, file.errorString());
    QByteArray bytes = file.readAll();
    // readAll cannot report a failure: it just returns what it got, possibly nothing, so the error
    // state must be checked before the bytes are used.
    if (file.error() != QFileDevice::NoError)
        throwIOError(file, file.errorString());
    return bytes;
}

QByteArray TLZMACompressedReadOnlyMemoryBlob::getData() const
{
    QByteArray unpacked;
    QString reason;
    if (!unpackContainer(unpacked, readStoredBytes(), reason))
        throwIOError(getFileName(), reason);
    return unpacked;
}

}  // namespace shared
