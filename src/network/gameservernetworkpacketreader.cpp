#include "network/gameservernetworkpacketreader.h"

#include "network/protocolerror.h"
#include "shared/io/reusablebuffer.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace marok::network {

namespace {
constexpr quint32 SequenceNumberMask = 0x3FFFFFFF;
constexpr quint32 StreamCompressionBit = 1u << 30;
constexpr quint32 PacketCompressionBit = 1u << 31;

// Out of line and cold, so that the header's own path stays small enough to inline.
[[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void throwSizeBelowHeader(quint32 word, quint16 size)
{
    throw TProtocolError(
        QStringLiteral("Packet %1 has a size of %2, below its header").arg(word & SequenceNumberMask).arg(size));
}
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

// Inline: it is on the way of every frame.
inline bool TGameserverNetworkPacketReader::takeHeader()
{
    if (unreadCount() < HEADER_LENGTH && !receiveAtLeast(HEADER_LENGTH))
        return false;
    const char* const pHeader = unreadBytes();
    m_receivedOffset += HEADER_LENGTH;
    const bool littleEndian = m_pReader->byteOrder() == QDataStream::LittleEndian;
    const quint16 size = littleEndian ? qFromLittleEndian<quint16>(pHeader) : qFromBigEndian<quint16>(pHeader);
    const quint32 word = littleEndian ? qFromLittleEndian<quint32>(pHeader + 2) : qFromBigEndian<quint32>(pHeader + 2);
    if (Q_UNLIKELY(size < HeaderWordLength))
        throwSizeBelowHeader(word, size);
    m_header.headerRead = true;
    m_header.size = size;
    m_header.payloadLength = static_cast<quint16>(size - HeaderWordLength);
    m_header.sequenceNumber = word & SequenceNumberMask;
    m_header.streamCompressed = (word & StreamCompressionBit) != 0;
    m_header.packetCompressed = (word & PacketCompressionBit) != 0;
    return true;
}

void TGameserverNetworkPacketReader::readHeader()
{
    takeHeader();
}

bool TGameserverNetworkPacketReader::receiveAtLeast(int count)
{
    const int unread = unreadCount();
    if (unread >= count)
        return true;
    const qint64 available = m_pReader->bytesAvailable();
    if (available < count - unread)
        return false;
    // The unread rest of the last read, at most a frame, moves to the front, so that the buffer
    // holds one read's bytes and the frame they finish.
    if (m_receivedOffset > 0) {
        if (unread > 0)
            std::memmove(m_received.data(), unreadBytes(), static_cast<std::size_t>(unread));
        m_receivedOffset = 0;
    }
    const int wanted = static_cast<int>(std::min<qint64>(available, std::max(count - unread, RECEIVE_CHUNK)));
    m_received.resize(unread + wanted);
    if (!m_pReader->tryReadRawBytes(m_received.data() + unread, static_cast<uint>(wanted))) {
        // A device that counted the bytes and then withholds them: nothing was taken.
        m_received.resize(unread);
        return false;
    }
    return true;
}

TGameserverNetworkPacketReader::THeaderState TGameserverNetworkPacketReader::headerState() const
{
    return m_header;
}

bool TGameserverNetworkPacketReader::isPacketReady() const
{
    if (!m_header.headerRead)
        return false;
    const int missing = m_header.payloadLength - unreadCount();
    return missing <= 0 || m_pReader->bytesAvailable() >= missing;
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
    if (!m_header.headerRead && !takeHeader())
        return false;
    const int length = m_header.payloadLength;
    if (unreadCount() < length && !receiveAtLeast(length))
        return false;
    marok::shared::resizeForReuse(m_payload, length);
    if (length > 0)
        std::memcpy(m_payload.data(), unreadBytes(), static_cast<std::size_t>(length));
    m_receivedOffset += length;
    // The packet's previous payload is kept for the next frame, whose bytes go there when that
    // packet's receivers have let go of it.
    packet.payload.swap(m_payload);
    // Every other field is set anew, as a packet made new has it.
    packet.origin = EPacketOrigin::Server;
    packet.timestamp = 0;
    packet.cipherMode = ECipherMode::Undecided;
    packet.connectionType = EConnectionType::Protected;
    packet.targetConnections = ETargetConnections::Undecided;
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
    m_received.clear();
    m_receivedOffset = 0;
}

}  // namespace marok::network
