/*
 * Encodes values onto a device through one data stream, which applies the byte order to the
 * integers. Strings and booleans are built from the integer and raw byte writers, so everything
 * lands at the device's current position in call order.
 */
#include "shared/io/iodevicewriter.h"

#include <algorithm>
#include <limits>

namespace marok::shared {

TIODeviceWriter::TIODeviceWriter(QDataStream::ByteOrder byteOrder, QIODevice& device)
    : m_pDevice(&device)
    , m_pStream(std::make_shared<QDataStream>(m_pDevice))
{
    m_pStream->setByteOrder(byteOrder);
}

TIODeviceWriter::~TIODeviceWriter()
{
    // Closes only what was opened through open(); a device the caller opened itself is left open.
    if (m_openedHere && m_pDevice && m_pDevice->isOpen())
        m_pDevice->close();
}

bool TIODeviceWriter::isOpen() const
{
    return m_pDevice->isOpen();
}

bool TIODeviceWriter::open(QIODevice::OpenMode mode)
{
    m_openedHere = true;
    return m_pDevice->open(mode);
}

void TIODeviceWriter::close()
{
    m_pDevice->close();
}

void TIODeviceWriter::writeUInt8(quint8 value)
{
    *m_pStream << value;
}

void TIODeviceWriter::writeUInt16(quint16 value)
{
    *m_pStream << value;
}

void TIODeviceWriter::writeUInt32(quint32 value)
{
    *m_pStream << value;
}

void TIODeviceWriter::writeUInt64(quint64 value)
{
    *m_pStream << value;
}

void TIODeviceWriter::writeString8(const QString& text)
{
    writeLatin1(text, std::numeric_limits<quint8>::max(), false);
}

void TIODeviceWriter::writeString(const QString& text)
{
    writeLatin1(text, std::numeric_limits<quint16>::max(), true);
}

// `wideCount` must fit `maximumLength`, or the cast of the count would lose bits. A 300-character
// text passed to writeString8 goes out as the count 255 and its first 255 characters.
void TIODeviceWriter::writeLatin1(const QString& text, int maximumLength, bool wideCount)
{
    const int length = std::min(text.size(), maximumLength);
    if (wideCount)
        writeUInt16(static_cast<quint16>(length));
    else
        writeUInt8(static_cast<quint8>(length));
    // toLatin1 gives one byte per UTF-16 unit, which is why a length taken from the QString can
    // serve as the byte count.
    writeBytes(text.left(length).toLatin1());
}

int TIODeviceWriter::writeBytes(const QByteArray& bytes)
{
    // Raw bytes only: no count goes in front and the byte order has no effect.
    return m_pStream->writeRawData(bytes.constData(), bytes.size());
}

void TIODeviceWriter::writeBool(bool value)
{
    writeUInt8(value ? 1 : 0);
}

qint64 TIODeviceWriter::pos() const
{
    return m_pDevice->pos();
}

qint64 TIODeviceWriter::size() const
{
    return m_pDevice->size();
}

}  // namespace marok::shared
