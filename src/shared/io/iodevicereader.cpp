/*
 * Turns the bytes of a device into typed values along two paths. When the device is a buffer open
 * for plain unbuffered reading, unreadBytesInPlace exposes its array and values are taken from
 * there, with a seek keeping the device position in step. On other devices the typed reads first
 * pass ensureAvailable, then go through the data stream. The stream keeps no position of its own,
 * so both paths continue from the device's one position and can be mixed freely. Typed reads throw
 * when bytes are missing, while the try variants return false.
 */
#include "shared/io/iodevicereader.h"

#include "shared/io/readerrules.h"

#include <QAbstractSocket>
#include <QBuffer>
#include <QtEndian>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace marok::shared {

namespace {

// Peek target of hasBytesAvailable; its contents are never read. One per thread keeps readers
// on different threads independent.
char* scratchBuffer()
{
    thread_local std::vector<char> buffer;
    // The allocation waits for a thread's first probe and is then kept, so a thread that reads
    // only in place never pays for the megabyte.
    if (buffer.empty())
        buffer.resize(TIODeviceReader::SCRATCH_BUFFER_SIZE);
    return buffer.data();
}

}  // namespace

// Both casts yield null for a device of another kind: a null m_pBuffer rules out in-place reads, a
// null m_pSocket turns the connection check off. The stream is built from m_pDevice, which works
// because that member is declared, and so initialised, first.
TIODeviceReader::TIODeviceReader(QDataStream::ByteOrder byteOrder, QIODevice& device)
    : m_pDevice(&device)
    , m_pStream(std::make_shared<QDataStream>(m_pDevice))
    , m_byteOrder(byteOrder)
    , m_pBuffer(qobject_cast<QBuffer*>(&device))
    , m_pSocket(qobject_cast<const QAbstractSocket*>(&device))
{
    m_pStream->setByteOrder(byteOrder);
}

TIODeviceReader::~TIODeviceReader()
{
    // A device the caller opened itself, without going through open(), stays open here.
    if (m_openedHere && m_pDevice && m_pDevice->isOpen())
        m_pDevice->close();
}

bool TIODeviceReader::isOpen() const
{
    return m_pDevice->isOpen();
}

bool TIODeviceReader::open(QIODevice::OpenMode mode)
{
    m_openedHere = true;
    return m_pDevice->open(mode);
}

void TIODeviceReader::close()
{
    m_pDevice->close();
}

quint8 TIODeviceReader::readUInt8()
{
    return readInteger<quint8>();
}

quint8 TIODeviceReader::peekUInt8()
{
    // peekBytes throws when nothing is left, so at(0) has a byte to return.
    return static_cast<quint8>(peekBytes(1).at(0));
}

quint16 TIODeviceReader::readUInt16()
{
    return readInteger<quint16>();
}

quint32 TIODeviceReader::readUInt32()
{
    return readInteger<quint32>();
}

quint64 TIODeviceReader::readUInt64()
{
    return readInteger<quint64>();
}

qint8 TIODeviceReader::readInt8()
{
    return static_cast<qint8>(readUInt8());
}

qint16 TIODeviceReader::readInt16()
{
    return readInteger<qint16>();
}

qint32 TIODeviceReader::readInt32()
{
    return static_cast<qint32>(readUInt32());
}

qint64 TIODeviceReader::readInt64()
{
    return static_cast<qint64>(readUInt64());
}

QString TIODeviceReader::readString8()
{
    const int length = readUInt8();
    return QString::fromLatin1(readBytes(length));
}

QString TIODeviceReader::readString()
{
    const int length = readUInt16();
    return QString::fromLatin1(readBytes(length));
}

QByteArray TIODeviceReader::readBytes(int count)
{
    if (count < 0)
        throw std::invalid_argument("negative byte count");
    // Zero is kept out because an exhausted buffer has no pointer to give. The QByteArray copies
    // the bytes, so the result does not depend on the buffer afterwards.
    if (count > 0)
        if (const char* pBytes = takeInPlace(static_cast<uint>(count)))
            return QByteArray(pBytes, count);
    ensureAvailable(static_cast<uint>(count));
    QByteArray bytes(count, Qt::Uninitialized);
    if (count > 0)
        m_pStream->readRawData(bytes.data(), count);
    return bytes;
}

QByteArray TIODeviceReader::peekBytes(int count)
{
    if (count < 0)
        throw std::invalid_argument("negative byte count");
    ensureAvailable(static_cast<uint>(count));
    return m_pDevice->peek(count);
}

bool TIODeviceReader::tryReadRawBytes(char* pDestination, uint count)
{
    if (const TInPlaceBytes unread = unreadBytesInPlace(); unread.inPlace) {
        // No connection check is needed on this branch, since a buffer is not a socket.
        if (unread.count < static_cast<qint64>(count))
            return false;
        if (count > 0) {
            std::memcpy(pDestination, unread.pData, count);
            m_pBuffer->seek(unread.position + count);
        }
        return true;
    }
    // A device is peeked straight into the destination, which the read then overwrites with the
    // same bytes: one copy more, where a scratch peek and a checked read per value cost several.
    if (count > 0 && m_pDevice->peek(pDestination, static_cast<qint64>(count)) != static_cast<qint64>(count))
        return false;
    throwIfUnconnected();
    // The peek has already shown `count` bytes, so a shorter read means the device failed in
    // between, which is thrown instead of returned as false.
    if (count > 0 && m_pDevice->read(pDestination, static_cast<qint64>(count)) != static_cast<qint64>(count))
        throw shortReadError(count, pos());
    return true;
}

bool TIODeviceReader::tryReadRawBytesAfter(uint skip, char* pDestination, uint count)
{
    if (skip == 0)
        return tryReadRawBytes(pDestination, count);
    // Added in 64 bits, because two large uint values would wrap: 4294967295 + 1 must give
    // 4294967296, not 0.
    const quint64 total = static_cast<quint64>(skip) + count;
    if (const TInPlaceBytes unread = unreadBytesInPlace(); unread.inPlace) {
        if (unread.count < static_cast<qint64>(total))
            return false;
        if (count > 0)
            std::memcpy(pDestination, unread.pData + skip, count);
        // With skip 2 and count 6, eight unread bytes are required, the copy starts at the third,
        // and the position moves by 8 in one step.
        m_pBuffer->seek(unread.position + static_cast<qint64>(total));
        return true;
    }
    // The device's own count, not a peek: peeking would copy the whole record once more.
    if (m_pDevice->bytesAvailable() < static_cast<qint64>(total))
        return false;
    throwIfUnconnected();
    if (m_pDevice->skip(skip) != static_cast<qint64>(skip))
        throw shortReadError(total, pos());
    if (count > 0 && m_pDevice->read(pDestination, static_cast<qint64>(count)) != static_cast<qint64>(count))
        throw shortReadError(count, pos());
    return true;
}

bool TIODeviceReader::tryPeekRawBytes(char* pDestination, uint count)
{
    if (count == 0)
        return true;
    if (const TInPlaceBytes unread = unreadBytesInPlace(); unread.inPlace) {
        if (unread.count < static_cast<qint64>(count))
            return false;
        std::memcpy(pDestination, unread.pData, count);
        return true;
    }
    return m_pDevice->peek(pDestination, static_cast<qint64>(count)) == static_cast<qint64>(count);
}

const char* TIODeviceReader::peekInPlace(uint count, qint64& available) const
{
    const TInPlaceBytes unread = unreadBytesInPlace();
    // The test for zero unread bytes matters when `count` is 0: an exhausted buffer then also
    // answers nullptr, and `available` is left untouched.
    if (!unread.inPlace || unread.count < static_cast<qint64>(count) || unread.count == 0)
        return nullptr;
    available = unread.count;
    return unread.pData;
}

void TIODeviceReader::skipInPlace(uint count)
{
    // Valid only after peekInPlace returned a pointer, since m_pBuffer is null for other devices.
    // The range is not checked again here.
    m_pBuffer->seek(m_pBuffer->pos() + count);
}

bool TIODeviceReader::readBool()
{
    return readUInt8() != 0;
}

double TIODeviceReader::readDouble()
{
    // Two separate statements fix the order, precision byte first; as arguments of one call the
    // reads could run in either order. Precision 2 with raw value 2147483797 gives 150 / 100 =
    // 1.5.
    const int precision = readUInt8();
    const quint32 raw = readUInt32();
    return fixedPointValue(precision, raw);
}

qint64 TIODeviceReader::bytesAvailable() const
{
    return m_pDevice->bytesAvailable();
}

bool TIODeviceReader::hasBytesAvailable(uint count) const
{
    if (const TInPlaceBytes unread = unreadBytesInPlace(); unread.inPlace)
        return unread.count >= static_cast<qint64>(count);
    // A count up to 1048576 is proved by actually peeking that many bytes; 1048577 would overrun
    // the scratch buffer and relies on the device's own figure.
    if (count > SCRATCH_BUFFER_SIZE)
        return bytesAvailable() >= static_cast<qint64>(count);
    if (count == 0)
        return true;
    return m_pDevice->peek(scratchBuffer(), count) == static_cast<qint64>(count);
}

bool TIODeviceReader::isAtEnd() const
{
    return static_cast<quint32>(pos()) >= static_cast<quint32>(size()) - 1u;
}

bool TIODeviceReader::seek(qint64 position)
{
    return m_pDevice->seek(position);
}

void TIODeviceReader::skipTo(uint position)
{
    const qint64 current = pos();
    if (current > static_cast<qint64>(position))
        throw std::runtime_error("can't skip. pos is already bigger than skip position.");
    // Checked as an unsigned count first: a distance beyond the int range of readBytes must
    // fail as a short read, not wrap into a negative count.
    const auto distance = static_cast<uint>(static_cast<qint64>(position) - current);
    ensureAvailable(distance);
    // The bytes are read and dropped instead of seeking: going from position 4 to 10 discards 6.
    // Equal positions give a distance of 0 and move nothing.
    readBytes(static_cast<int>(distance));
}

qint64 TIODeviceReader::pos() const
{
    return m_pDevice->pos();
}

qint64 TIODeviceReader::size() const
{
    return m_pDevice->size();
}

void TIODeviceReader::throwIfUnconnected() const
{
    if (m_pSocket && m_pSocket->state() == QAbstractSocket::UnconnectedState)
        throw std::runtime_error("attempting to read from unconnected socket");
}

void TIODeviceReader::ensureAvailable(uint count) const
{
    // Comes before the count, so a disconnected socket is reported as such even if it still holds
    // unread bytes.
    throwIfUnconnected();
    if (hasBytesAvailable(count))
        return;
    throw shortReadError(count, pos());
}

// Only a buffer open for reading, without text conversion and without the device's own read
// buffer, holds at its position exactly the bytes a read through the device would return.
bool TIODeviceReader::readsInPlace() const
{
    if (!m_pBuffer)
        return false;
    // Asked on each call because the mode, unlike the device's kind, changes when the buffer is
    // closed and reopened.
    const QIODevice::OpenMode mode = m_pBuffer->openMode();
    return mode.testFlag(QIODevice::ReadOnly) && mode.testFlag(QIODevice::Unbuffered)
        && !mode.testFlag(QIODevice::Text);
}

Q_ALWAYS_INLINE TIODeviceReader::TInPlaceBytes TIODeviceReader::unreadBytesInPlace() const
{
    if (!readsInPlace())
        return {};
    // One look at the buffer's position and bytes serves the check and the copy.
    const qint64 position = m_pBuffer->pos();
    const QByteArray& bytes = m_pBuffer->data();
    const qint64 count = static_cast<qint64>(bytes.size()) - position;
    // At the end the result still says in place, with no pointer and a count of 0, so callers must
    // test the count before using pData. A 10-byte buffer at position 4 gives a count of 6.
    if (count <= 0)
        return {true, nullptr, position, 0};
    return {true, bytes.constData() + position, position, count};
}

const char* TIODeviceReader::takeInPlace(uint count)
{
    const TInPlaceBytes unread = unreadBytesInPlace();
    if (!unread.inPlace || unread.count < static_cast<qint64>(count))
        return nullptr;
    // Seeking moves only the position, so the pointer taken before it still shows the consumed
    // bytes. It holds until the buffer's array is changed.
    m_pBuffer->seek(unread.position + count);
    return unread.pData;
}

template <typename T>
T TIODeviceReader::readInteger()
{
    // This path bypasses the stream and must apply the byte order itself, matching what the
    // constructor set there: bytes 2A 00 are 42 in little-endian and 10752 in big-endian order.
    if (const char* pBytes = takeInPlace(sizeof(T)))
        return m_byteOrder == QDataStream::LittleEndian ? qFromLittleEndian<T>(pBytes) : qFromBigEndian<T>(pBytes);
    // Also reached by a buffer with too few bytes left, which throws here with its position
    // unmoved.
    ensureAvailable(sizeof(T));
    T value = 0;
    *m_pStream >> value;
    return value;
}

}  // namespace marok::shared
