#include "sessiondump/sessiondumpmetadatareader.h"

#include "sessiondump/sessiondumpformat.h"
#include "shared/io/bytecursor.h"
#include "shared/io/iodevicereader.h"

#include <QString>

#include <cstring>
#include <stdexcept>

namespace marok::sessiondump {

TSessiondumpMetadataReader::TSessiondumpMetadataReader(std::shared_ptr<marok::shared::TIODeviceReader> pDeviceReader)
    : m_pDeviceReader(std::move(pDeviceReader))
{
}

TSessiondumpMetadataReader::~TSessiondumpMetadataReader() = default;

bool TSessiondumpMetadataReader::isMetadataRead() const
{
    return m_metadata.read;
}

void TSessiondumpMetadataReader::readMetadata()
{
    if (!m_pDeviceReader->isOpen())
        throw std::runtime_error(format::NOT_OPEN);
    if (m_metadata.read)
        return;
    if (m_headerSize == 0)
        readPrefix();
    if (m_headerSize != 0 && m_pDeviceReader->hasBytesAvailable(m_metadata.headerLength))
        readFields();
}

TSessiondumpMetadata TSessiondumpMetadataReader::getMetadata() const
{
    return m_metadata;
}

qint64 TSessiondumpMetadataReader::getHeaderSize() const
{
    return m_headerSize;
}

void TSessiondumpMetadataReader::readPrefix()
{
    if (!m_pDeviceReader->hasBytesAvailable(format::PREFIX_SIZE))
        return;
    const QByteArray magic = m_pDeviceReader->readBytes(sizeof(format::MAGIC));
    if (std::memcmp(magic.constData(), format::MAGIC, sizeof(format::MAGIC)) != 0)
        throw std::runtime_error(format::BAD_MAGIC);
    const quint16 headerLength = m_pDeviceReader->readUInt16();
    // Nothing could follow an empty header: the next bytes would pass for another prefix.
    if (headerLength == 0)
        throw std::runtime_error(format::BAD_HEADER_LENGTH);
    m_metadata.headerLength = headerLength;
    m_headerSize = qint64(headerLength) + format::PREFIX_SIZE;
}

void TSessiondumpMetadataReader::readFields()
{
    // The fields are read from the header's own bytes, so that a record longer than H is
    // refused instead of running into the first packet.
    const QByteArray bytes = m_pDeviceReader->readBytes(m_metadata.headerLength);
    marok::shared::TByteCursor cursor(bytes.constData(), bytes.size());
    TSessiondumpMetadata metadata = m_metadata;
    try {
        metadata.version = cursor.readUInt16();
        metadata.protocolVersion = cursor.readUInt32();
        if (metadata.version >= format::VERSION_WITH_ENCODING)
            metadata.messageEncoding = cursor.readUInt8();
        metadata.contentVersion = cursor.readUInt32();
        metadata.startTime = QDateTime::fromSecsSinceEpoch(cursor.readUInt32());
        metadata.worldName = cursor.readString8();
        metadata.playerId = cursor.readUInt32();
        metadata.characterName = cursor.readString8();
        if (metadata.version >= format::VERSION_WITH_RESERVED_FIELDS) {
            metadata.reservedByte = cursor.readUInt8();
            metadata.reservedText = cursor.readString8();
            metadata.reservedWord1 = cursor.readUInt16();
            metadata.reservedWord2 = cursor.readUInt16();
        }
    } catch (const std::runtime_error&) {
        throw std::runtime_error(format::BAD_HEADER_LENGTH);
    }
    // A later version may change what the fields mean, so its packets are not guessed at.
    if (metadata.version > format::WRITTEN_VERSION)
        throw std::runtime_error(
            QStringLiteral("Format version %1 of sessiondump is unknown: versions up to %2 are read")
                .arg(metadata.version)
                .arg(format::WRITTEN_VERSION)
                .toStdString());
    metadata.read = true;
    m_metadata = metadata;
}

}  // namespace marok::sessiondump
