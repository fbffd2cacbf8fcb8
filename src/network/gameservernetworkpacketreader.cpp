#include "network/gameservernetworkpacketreader.h"

#include "network/protocolerror.h"

#include <QtEndian>

namespace marok::network {

namespace {
constexpr quint32 SequenceNumberMask = 0x3FFFFFFF;
constexpr quint32 StreamCompressionBit = 1u << 30;
constexpr quint32 PacketCompressionBit = 1u << 31;
}  // namespace

TGameserverNetworkPacketReader::TGameserverNetworkPacketReader(std::shared_ptr<marok::shared::TIODeviceReader> pReader)
    : m_pReader(std::move(pReader))
{
}

TGameserverNetworkPacketReader::~TGameserverNetworkPacketReader() = default;

bool TGameserverNetworkPacketReader::isHeaderRead() const
{
    return m_header.headerRead;
}

void TGameserverNetworkPacketReader::readHeader()
{
    // The whole header in one read: one check of the device, not one per field.
    char header[HEADER_LENGTH];
    if (!m_pReader->tryReadRawBytes(header, HEADER_LENGTH))
        return;
    const bool littleEndian = m_pReader->byteOrder() == QDataStream::LittleEndian;
    const quint16 size = littleEndian ? qFromLittleEndian<quint16>(header) : qFromBigEndian<quint16>(header);
    const quint32 word = littleEndian ? qFromLittleEndian<quint32>(header + 2) : qFromBigEndian<quint32>(header + 2);
    const TPacketSequenceNumber sequenceNumber = word & SequenceNumberMask;
    if (size < HeaderWordLength)
        throw TProtocolError(
            QStringLiteral("Packet %1 has a size of %2, below its header").arg(sequenceNumber).arg(size));
    m_header.headerRead = true;
    m_header.size = size;
    m_header.payloadLength = static_cast<quint16>(size - HeaderWordLength);
    m_header.sequenceNumber = sequenceNumber;
    m_header.streamCompressed = (word & StreamCompressionBit) != 0;
    m_header.packetCompressed = (word & PacketCompressionBit) != 0;
}

TGameserverNetworkPacketReader::THeaderState TGameserverNetworkPacketReader::headerState() const
{
    return m_header;
}

bool TGameserverNetworkPacketReader::isPacketReady() const
{
    return m_header.headerRead && m_pReader->hasBytesAvailable(m_header.payloadLength);
}

TGameserverNetworkPacket TGameserverNetworkPacketReader::readPacket()
{
    TGameserverNetworkPacket packet;
    if (!readPacketIfReady(packet))
        throw std::runtime_error("Packet is not ready");
    return packet;
}

bool TGameserverNetworkPacketReader::readPacketIfReady(TGameserverNetworkPacket& packet)
{
    if (!m_header.headerRead)
        return false;
    QByteArray payload(m_header.payloadLength, Qt::Uninitialized);
    if (!m_pReader->tryReadRawBytes(payload.data(), m_header.payloadLength))
        return false;
    packet = {};
    packet.origin = EPacketOrigin::Server;
    packet.payload = std::move(payload);
    packet.sequenceNumber = m_header.sequenceNumber;
    packet.compression = m_header.streamCompressed ? ECompression::Stream
        : m_header.packetCompressed                ? ECompression::Packet
                                                   : ECompression::None;
    m_header = {};
    return true;
}

void TGameserverNetworkPacketReader::reset()
{
    m_header = {};
}

}  // namespace marok::network
