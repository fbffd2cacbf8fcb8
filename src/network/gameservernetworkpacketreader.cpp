#include "network/gameservernetworkpacketreader.h"

#include "network/protocolerror.h"
#include "shared/io/reusablebuffer.h"

#include <QtEndian>

#include <cstring>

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
    qint64 available = 0;
    if (const char* pFrame = m_pReader->peekInPlace(HEADER_LENGTH, available)) {
        readHeaderInPlace(pFrame, available);
        return;
    }
    // The whole header in one look at the device, not one per field; it is consumed below,
    // together with the payload when the device holds that too.
    char header[HEADER_LENGTH];
    if (!m_pReader->tryPeekRawBytes(header, HEADER_LENGTH))
        return;
    const THeaderState frame = parseHeader(header);
    if (frame.size < HeaderWordLength) {
        consumePeekedHeader(header);
        throwBelowHeaderWord(frame);
    }
    marok::shared::resizeForReuse(m_payload, frame.payloadLength);
    m_payloadRead = m_pReader->tryReadRawBytesAfter(HEADER_LENGTH, m_payload.data(), frame.payloadLength);
    if (!m_payloadRead)
        consumePeekedHeader(header);
    m_header = frame;
}

// An in-memory device shows the frame where it lies: the header and, when it is all there, the
// payload are taken with one move of the position instead of a look and a read.
void TGameserverNetworkPacketReader::readHeaderInPlace(const char* pFrame, qint64 available)
{
    const THeaderState frame = parseHeader(pFrame);
    if (frame.size < HeaderWordLength) {
        m_pReader->skipInPlace(HEADER_LENGTH);
        throwBelowHeaderWord(frame);
    }
    m_payloadRead = available - HEADER_LENGTH >= frame.payloadLength;
    if (m_payloadRead) {
        marok::shared::resizeForReuse(m_payload, frame.payloadLength);
        std::memcpy(m_payload.data(), pFrame + HEADER_LENGTH, frame.payloadLength);
    }
    m_pReader->skipInPlace(m_payloadRead ? HEADER_LENGTH + frame.payloadLength : HEADER_LENGTH);
    m_header = frame;
}

TGameserverNetworkPacketReader::THeaderState TGameserverNetworkPacketReader::parseHeader(const char* pHeader) const
{
    const bool littleEndian = m_pReader->byteOrder() == QDataStream::LittleEndian;
    const quint16 size = littleEndian ? qFromLittleEndian<quint16>(pHeader) : qFromBigEndian<quint16>(pHeader);
    const quint32 word = littleEndian ? qFromLittleEndian<quint32>(pHeader + 2) : qFromBigEndian<quint32>(pHeader + 2);
    THeaderState header;
    header.headerRead = true;
    header.size = size;
    header.payloadLength = size < HeaderWordLength ? 0 : static_cast<quint16>(size - HeaderWordLength);
    header.sequenceNumber = word & SequenceNumberMask;
    header.streamCompressed = (word & StreamCompressionBit) != 0;
    header.packetCompressed = (word & PacketCompressionBit) != 0;
    return header;
}

void TGameserverNetworkPacketReader::throwBelowHeaderWord(const THeaderState& frame)
{
    throw TProtocolError(
        QStringLiteral("Packet %1 has a size of %2, below its header").arg(frame.sequenceNumber).arg(frame.size));
}

void TGameserverNetworkPacketReader::consumePeekedHeader(char* pHeader)
{
    // A device that showed the bytes and then refuses them would leave the header counted as
    // read while it is still there: every later frame would be cut in the wrong place.
    if (!m_pReader->tryReadRawBytes(pHeader, HEADER_LENGTH))
        throw TProtocolError(QStringLiteral("the device withheld a packet header it had shown"));
}

TGameserverNetworkPacketReader::THeaderState TGameserverNetworkPacketReader::headerState() const
{
    return m_header;
}

bool TGameserverNetworkPacketReader::isPacketReady() const
{
    return m_header.headerRead && (m_payloadRead || m_pReader->hasBytesAvailable(m_header.payloadLength));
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
    if (!m_payloadRead) {
        marok::shared::resizeForReuse(m_payload, m_header.payloadLength);
        if (!m_pReader->tryReadRawBytes(m_payload.data(), m_header.payloadLength))
            return false;
    }
    // The packet's previous payload is kept for the next frame, whose bytes go there when that
    // packet's receivers have let go of it.
    QByteArray previousPayload = std::move(packet.payload);
    packet = {};
    packet.payload.swap(m_payload);
    m_payload.swap(previousPayload);
    packet.origin = EPacketOrigin::Server;
    packet.sequenceNumber = m_header.sequenceNumber;
    packet.compression = m_header.streamCompressed ? ECompression::Stream
        : m_header.packetCompressed                ? ECompression::Packet
                                                   : ECompression::None;
    m_header = {};
    m_payloadRead = false;
    return true;
}

void TGameserverNetworkPacketReader::reset()
{
    m_header = {};
    m_payloadRead = false;
}

}  // namespace marok::network
