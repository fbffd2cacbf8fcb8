/*
 * Keeps recent server messages in memory as encoded packets and joins them into a session dump on
 * request. startPacket opens a packet, appendServerMessage adds records to it, and
 * flushCurrentPacket moves it to the held packets. trimToWindow drops old packets and sets the
 * zero point for the times in the dump. The final times are therefore written only by
 * createSessiondump, into its copy.
 */
#include "sessiondump/clientpartialsessiondump.h"

#include "sessiondump/sessiondumpformat.h"
#include "shared/io/iodevicewriter.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>

namespace marok::sessiondump {

namespace {
// Behind the magic byte, the four length bytes and the type byte: 1 + 4 + 1 = 6.
constexpr int TIME_FIELD_OFFSET = 6;
}

TClientPartialSessiondump::TClientPartialSessiondump()
    : m_header(makeHeader(m_metadata))
{
}

TClientPartialSessiondump::~TClientPartialSessiondump() = default;

void TClientPartialSessiondump::startPacket(quint32 packetId, qint64 timestamp)
{
    // Must come first: the open packet is stored with the id and time that the next lines
    // overwrite.
    flushCurrentPacket();
    m_currentPacketId = packetId;
    m_currentPacketTimestamp = timestamp;
}

// The caller fills bodySize bytes at the returned address, which holds only until the packet's
// buffer next changes. The length field has 16 bits, so bodySize may be at most 65535.
char* TClientPartialSessiondump::appendServerMessage(int bodySize)
{
    // The first message also reserves the packet header, whose contents are written at the flush
    // or in the dump.
    if (m_currentPacket.isEmpty())
        m_currentPacket.resize(format::PACKET_HEADER_SIZE);
    const int start = m_currentPacket.size();
    m_currentPacket.resize(start + format::MESSAGE_HEADER_SIZE + bodySize);
    char* pRecord = m_currentPacket.data() + start;
    pRecord[0] = static_cast<char>(format::MESSAGE_FROM_SERVER);
    qToLittleEndian<quint16>(static_cast<quint16>(bodySize), pRecord + 1);
    return pRecord + format::MESSAGE_HEADER_SIZE;
}

bool TClientPartialSessiondump::hasRoomFor(int bodySize) const
{
    // The record's own header counts too, the packet header does not. Landing exactly on the limit
    // still fits.
    return payloadSize() + format::MESSAGE_HEADER_SIZE + bodySize <= PAYLOAD_LIMIT;
}

void TClientPartialSessiondump::flushCurrentPacket()
{
    if (payloadSize() > 0) {
        // The time is 0 for now, because the window start can still move before a dump is made.
        writePacketHeader(m_currentPacket.data(), payloadSize(), 0);
        // Counted before the move below takes the bytes away.
        m_heldPacketBytes += m_currentPacket.size();
        m_packets.push_back({m_currentPacketId, m_currentPacketTimestamp, std::move(m_currentPacket)});
    }
    m_currentPacketId = 0;
    m_currentPacketTimestamp = 0;
    m_currentPacket = QByteArray();
}

void TClientPartialSessiondump::trimToWindow(const TSessiondumpMetadata& metadata, qint64 cutoff)
{
    m_metadata = metadata;
    m_header = makeHeader(m_metadata);
    m_windowStart = cutoff;
    // Relies on packets being held in time order, as it stops at the first one recent enough. With
    // a cutoff of 5000, a packet of 4999 goes and one of 5000 stays.
    while (!m_packets.empty() && m_packets.front().timestamp < cutoff) {
        m_heldPacketBytes -= m_packets.front().bytes.size();
        m_packets.pop_front();
    }
}

void TClientPartialSessiondump::setPlayerId(quint32 playerId)
{
    m_metadata.playerId = playerId;
    // The header is held in encoded form, so changed metadata reaches the dump only by encoding it
    // again.
    m_header = makeHeader(m_metadata);
}

QByteArray TClientPartialSessiondump::createSessiondump() const
{
    qint64 size = m_header.size() + m_heldPacketBytes + m_currentPacket.size();
    QByteArray dump;
    dump.reserve(static_cast<int>(size));
    dump.append(m_header);
    for (const TPacket& packet : m_packets) {
        const int start = dump.size();
        dump.append(packet.bytes);
        // Patches the copy alone: with a window start of 10000, a packet of 12500 gets 2500.
        qToLittleEndian<quint32>(relativeTime(packet.timestamp), dump.data() + start + TIME_FIELD_OFFSET);
    }
    // The open packet is included without being flushed, so recording can continue in it.
    if (payloadSize() > 0) {
        const int start = dump.size();
        dump.append(m_currentPacket);
        writePacketHeader(dump.data() + start, payloadSize(), relativeTime(m_currentPacketTimestamp));
    }
    return dump;
}

void TClientPartialSessiondump::writePacketHeader(char* pPacket, int payloadSize, quint32 time)
{
    pPacket[0] = static_cast<char>(format::PACKET_MAGIC);
    qToLittleEndian<quint32>(static_cast<quint32>(payloadSize) + format::PACKET_LENGTH_OVERHEAD, pPacket + 1);
    pPacket[5] = static_cast<char>(format::PACKET_TYPE_RECORDED);
    qToLittleEndian<quint32>(time, pPacket + TIME_FIELD_OFFSET);
}

int TClientPartialSessiondump::payloadSize() const
{
    // A packet without messages has size 0, and subtracting the header would go negative.
    return std::max(0, m_currentPacket.size() - format::PACKET_HEADER_SIZE);
}

QByteArray TClientPartialSessiondump::makeHeader(const TSessiondumpMetadata& metadata)
{
    QByteArray fields;
    {
        // The fields are encoded on their own first, because their total length stands before them
        // in the header.
        QBuffer buffer(&fields);
        marok::shared::TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
        writer.open(QIODevice::WriteOnly);
        writer.writeUInt16(metadata.version);
        writer.writeUInt32(metadata.protocolVersion);
        writer.writeUInt8(static_cast<quint8>(metadata.messageEncoding));
        writer.writeUInt32(metadata.contentVersion);
        writer.writeUInt32(metadata.startTime.isValid() ? static_cast<quint32>(metadata.startTime.toSecsSinceEpoch())
                                                        : 0u);
        writer.writeString8(metadata.worldName);
        writer.writeUInt32(metadata.playerId);
        writer.writeString8(metadata.characterName);
        writer.writeUInt8(metadata.reservedByte);
        writer.writeString8(metadata.reservedText);
        writer.writeUInt16(metadata.reservedWord1);
        writer.writeUInt16(metadata.reservedWord2);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    marok::shared::TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
    writer.open(QIODevice::WriteOnly);
    writer.writeBytes(QByteArray::fromRawData(format::MAGIC, sizeof(format::MAGIC)));
    writer.writeUInt16(static_cast<quint16>(fields.size()));
    writer.writeBytes(fields);
    writer.close();
    return bytes;
}

quint32 TClientPartialSessiondump::relativeTime(qint64 timestamp) const
{
    // The open packet is not trimmed and may predate the window; its time becomes 0 instead of
    // wrapping to a huge unsigned number.
    return static_cast<quint32>(std::max<qint64>(0, timestamp - m_windowStart));
}

}  // namespace marok::sessiondump
