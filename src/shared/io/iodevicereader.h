#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>

#include <memory>

class QAbstractSocket;
class QBuffer;

namespace marok::shared {

// Reads typed values from any QIODevice in the byte order chosen at construction.
//
// Every read first checks that the device holds enough bytes and throws std::runtime_error
// otherwise, having consumed nothing; a caller can therefore probe for a complete record on a
// socket and retry on the next readyRead without losing its place.
//
// A QBuffer open for plain reading is read in place from its byte array, moving the buffer's
// own position, so that code sharing the buffer sees the same position as before.
//
//   auto reader = std::make_shared<TIODeviceReader>(QDataStream::LittleEndian, *buffer);
//   const quint16 size = reader->readUInt16();
class TIODeviceReader
{
public:
    // `device` is the caller's and must outlive the reader, whose destructor may close it.
    TIODeviceReader(QDataStream::ByteOrder byteOrder, QIODevice& device);
    virtual ~TIODeviceReader();

    TIODeviceReader(const TIODeviceReader&) = delete;
    TIODeviceReader& operator=(const TIODeviceReader&) = delete;

    virtual bool isOpen() const;
    // Opens the device; the reader then closes it again when it is destroyed.
    virtual bool open(QIODevice::OpenMode mode);
    virtual void close();

    virtual quint8 readUInt8();
    virtual quint8 peekUInt8();
    virtual quint16 readUInt16();
    virtual quint32 readUInt32();
    virtual quint64 readUInt64();
    virtual qint8 readInt8();
    virtual qint16 readInt16();
    virtual qint32 readInt32();
    virtual qint64 readInt64();
    // Latin-1 text behind an 8-bit (readString8) or 16-bit (readString) character count.
    virtual QString readString8();
    virtual QString readString();
    virtual QByteArray readBytes(int count);
    virtual QByteArray peekBytes(int count);
    // Reads `count` bytes into the caller's memory when the device holds them all, with one check
    // instead of one per value; returns false, having consumed nothing, when it does not. Throws
    // as the other reads do on an unconnected socket.
    virtual bool tryReadRawBytes(char* pDestination, uint count);
    // As tryReadRawBytes, for the `count` bytes behind the next `skip` bytes, which are consumed
    // with them: a record whose head was peeked is taken with one move of the position.
    virtual bool tryReadRawBytesAfter(uint skip, char* pDestination, uint count);
    // Copies the next `count` bytes into the caller's memory without consuming them; false when
    // the device holds fewer.
    virtual bool tryPeekRawBytes(char* pDestination, uint count);
    // The unread bytes of an in-memory device where they lie, when there are at least `count`
    // of them (`available` then tells how many); nullptr for any other device or fewer bytes.
    // A record taken from them is consumed with skipInPlace, with one move of the position.
    const char* peekInPlace(uint count, qint64& available) const;
    // Consumes `count` of the bytes peekInPlace showed.
    void skipInPlace(uint count);
    virtual bool readBool();
    // Fixed point: precision p (u8), raw value v (u32); (v - 2147483647) / 10^p in 64 bits.
    virtual double readDouble();

    virtual qint64 bytesAvailable() const;
    virtual bool hasBytesAvailable(uint count) const;
    // True when at most one byte is left (the device position is at or behind size - 1), so a
    // loop over messages must test bytesAvailable() > 0 instead, or it loses a one-byte
    // message at the end.
    virtual bool isAtEnd() const;
    virtual bool seek(qint64 position);
    virtual void skipTo(uint position);
    virtual qint64 pos() const;
    virtual qint64 size() const;
    virtual void ensureAvailable(uint count) const;
    QDataStream::ByteOrder byteOrder() const { return m_byteOrder; }

    // Largest count that hasBytesAvailable checks by peeking; larger ones ask bytesAvailable.
    static constexpr uint SCRATCH_BUFFER_SIZE = 1048576;

private:
    void throwIfUnconnected() const;
    // The unread bytes of a device read in place; `inPlace` is false for any other device.
    struct TInPlaceBytes
    {
        bool inPlace = false;
        const char* pData = nullptr;
        qint64 position = 0;
        qint64 count = 0;
    };

    bool readsInPlace() const;
    // Defined, and used, only in the reader's own source file: it sits on the path of every
    // read of a packet.
    inline TInPlaceBytes unreadBytesInPlace() const;
    // The next `count` bytes of an in-memory device, consumed; nullptr when they must be read
    // through the device (not in memory, or too few left, which the device path reports).
    const char* takeInPlace(uint count);
    template <typename T>
    T readInteger();

    QIODevice* m_pDevice;
    std::shared_ptr<QDataStream> m_pStream;
    QDataStream::ByteOrder m_byteOrder;
    // Decided once: the device's kind cannot change, and a cast per read costs more than a read.
    QBuffer* m_pBuffer;
    const QAbstractSocket* m_pSocket;
    bool m_openedHere = false;
};

}  // namespace marok::shared
