#include "sessiondump/sessiondumppacketreader.h"

#include "sessiondump/sessiondumpformat.h"
#include "shared/io/iodevicereader.h"

#include <stdexcept>

namespace marok::sessiondump {

TSessiondumpPacketReader::TSessiondumpPacketReader(std::shared_ptr<marok::shared::TIODeviceReader> pDeviceReader)
    : m_pDeviceReader(std::move(pDeviceReader))
{
}

TSessiondumpPacketReader::~TSessiondumpPacketReader() = default;

bool TSessiondumpPacketReader::isHeaderRead() const
{
    return m_info.headerRead;
}

void TSessiondumpPacketReader::readHeader()
{
    if (!m_pDeviceReader->hasBytesAvailable(format::PACKET_HEADER_SIZE))
        return;
    TSessiondumpPacketInfo info;
    info.packetStartPosition = static_cast<quint32>(m_pDeviceReader->pos());
    if (m_pDeviceReader->readUInt8() != format::PACKET_MAGIC)
        throw std::runtime_error(format::BAD_PACKET_MAGIC);
    info.packetLength = m_pDeviceReader->readUInt32();
    if (info.packetLength < format::PACKET_LENGTH_OVERHEAD
        || info.packetLength - format::PACKET_LENGTH_OVERHEAD >= format::PAYLOAD_LIMIT)
        throw std::runtime_error(format::BAD_PACKET_LENGTH);
    info.endPosition = static_cast<quint32>(m_pDeviceReader->pos()) + info.packetLength;
    info.packetType = m_pDeviceReader->readUInt8();
    if (info.packetType != format::PACKET_TYPE_RECORDED && info.packetType != format::PACKET_TYPE_OTHER)
        throw std::runtime_error(format::BAD_PACKET_TYPE);
    info.timestamp = m_pDeviceReader->readUInt32();
    info.payloadStartPosition = static_cast<quint32>(m_pDeviceReader->pos());
    info.payloadLength = info.endPosition - info.payloadStartPosition;
    info.headerRead = true;
    m_info = info;
}

TSessiondumpPacketInfo TSessiondumpPacketReader::getPacketInfo() const
{
    return m_info;
}

void TSessiondumpPacketReader::finishPacket()
{
    m_pDeviceReader->skipTo(m_info.endPosition);
    reset();
}

bool TSessiondumpPacketReader::isAtPacketEnd() const
{
    return m_pDeviceReader->pos() >= qint64(m_info.endPosition);
}

bool TSessiondumpPacketReader::isPayloadAvailable() const
{
    return m_info.headerRead && m_pDeviceReader->pos() == qint64(m_info.payloadStartPosition)
        && m_pDeviceReader->hasBytesAvailable(m_info.payloadLength);
}

void TSessiondumpPacketReader::reset()
{
    m_info = TSessiondumpPacketInfo();
}

}  // namespace marok::sessiondump
