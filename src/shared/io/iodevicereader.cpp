#include "shared/io/iodevicereader.h"

#include <QAbstractSocket>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace marok::shared {

namespace {

// Peek target of hasBytesAvailable; its contents are never read. One per thread keeps readers
// on different threads independent.
char* scratchBuffer()
{
    thread_local std::vector<char> buffer;
    if (buffer.empty())
        buffer.resize(TIODeviceReader::SCRATCH_BUFFER_SIZE);
    return buffer.data();
}

}  // namespace

TIODeviceReader::TIODeviceReader(QDataStream::ByteOrder byteOrder, QIODevice& device)
    : m_pDevice(&device)
    , m_pStream(std::make_shared<QDataStream>(m_pDevice))
{
    m_pStream->setByteOrder(byteOrder);
}

TIODeviceReader::~TIODeviceReader()
{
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
    ensureAvailable(1);
    quint8 value = 0;
    *m_pStream >> value;
    return value;
}

quint8 TIODeviceReader::peekUInt8()
{
    return static_cast<quint8>(peekBytes(1).at(0));
}

quint16 TIODeviceReader::readUInt16()
{
    ensureAvailable(2);
    quint16 value = 0;
    *m_pStream >> value;
    return value;
}

quint32 TIODeviceReader::readUInt32()
{
    ensureAvailable(4);
    quint32 value = 0;
    *m_pStream >> value;
    return value;
}

quint64 TIODeviceReader::readUInt64()
{
    ensureAvailable(8);
    quint64 value = 0;
    *m_pStream >> value;
    return value;
}

qint8 TIODeviceReader::readInt8()
{
    return static_cast<qint8>(readUInt8());
}

qint16 TIODeviceReader::readInt16()
{
    ensureAvailable(2);
    qint16 value = 0;
    *m_pStream >> value;
    return value;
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

bool TIODeviceReader::readBool()
{
    return readUInt8() != 0;
}

double TIODeviceReader::readDouble()
{
    const int precision = readUInt8();
    const quint32 raw = readUInt32();
    const qint64 value = static_cast<qint64>(raw) - 2147483647;
    return static_cast<double>(value) / std::pow(10.0, precision);
}

qint64 TIODeviceReader::bytesAvailable() const
{
    return m_pDevice->bytesAvailable();
}

bool TIODeviceReader::hasBytesAvailable(uint count) const
{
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

void TIODeviceReader::ensureAvailable(uint count) const
{
    if (const auto* socket = qobject_cast<const QAbstractSocket*>(m_pDevice);
        socket && socket->state() == QAbstractSocket::UnconnectedState)
        throw std::runtime_error("attempting to read from unconnected socket");
    if (hasBytesAvailable(count))
        return;
    throw std::runtime_error(
        QStringLiteral("not enough bytes (%1) available at position %2").arg(count).arg(pos()).toStdString());
}

}  // namespace marok::shared
