#pragma once

#include <QByteArray>
#include <QString>

namespace shared {

// An immutable handle on a file's bytes, or on bytes already in memory. Nothing
// is cached: every getData reads the file again. Safe to read from several threads at once.
class TReadOnlyMemoryBlob
{
public:
    // On a file: throws the I/O error with the reason "File does not exist" when it is missing.
    explicit TReadOnlyMemoryBlob(const QString& fileName);
    // On bytes in memory (images that arrive over the network); the file name is empty.
    explicit TReadOnlyMemoryBlob(const QByteArray& data);
    virtual ~TReadOnlyMemoryBlob();

    // The bytes in memory when there are any; otherwise the whole file. Throws the I/O error
    // ("Could not open file." or the device's error string).
    virtual QByteArray getData() const;
    virtual QString getFileName() const;

protected:
    // The stored bytes, exactly as the plain blob's getData returns them.
    QByteArray readStoredBytes() const;

private:
    QString fileName;
    QByteArray data;
};

// A blob whose stored bytes are a packed container (the ".lzma" asset files); getData unpacks
// them each time. Bytes that are no container, or a container that fails to unpack, throw the
// I/O error with the reason: damaged game data never reaches its decoder.
class TLZMACompressedReadOnlyMemoryBlob : public TReadOnlyMemoryBlob
{
public:
    using TReadOnlyMemoryBlob::TReadOnlyMemoryBlob;

    QByteArray getData() const override;
};

}  // namespace shared
