#include "sessiondump/clientpartialsessiondump.h"

#include "sessiondump/sessiondumpformat.h"
#include "shared/io/iodevicewriter.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>

namespace marok::sessiondump {

namespace {
constexpr int TIME_FIELD_OFFSET = 6;
}

TClientPartialSessiondump::TClientPartialSessiondump()
    : m_header(makeHeader(m_metadata))
{
}

TClientPartialSessiondump::~TClientPartialSessiondump() = default;

void TClientPartialSessiondump::startPacket(quint32 packetId, qint64 timestamp)
{
    flushCurrentPacket();
    m_currentPacketId = packetId;
    m_currentPacketTimestamp = timestamp;
}

void TClientPartialSessiondump::appendServerMessage(const char* pBody, int size)
{
    const char header[format::MESSAGE_HEADER_SIZE] = {static_cast<char>(format::MESSAGE_FROM_SERVER),
                                                      static_cast<char>(size & 0xFF),
                                                      static_cast<char>((size >> 8) & 0xFF)};
    m_currentPayload.append(header, sizeof(header));
    m_currentPayload.append(pBody, size);
}

bool TClientPartialSessiondump::hasRoomFor(int bodySize) const
{
    return m_currentPayload.size() + format::MESSAGE_HEADER_SIZE + bodySize <= PAYLOAD_LIMIT;
}

void TClientPartialSessiondump::flushCurrentPacket()
{
    if (!m_currentPayload.isEmpty())
        m_packets.push_back({m_currentPacketId, m_currentPacketTimestamp, frame(m_currentPayload)});
    m_currentPacketId = 0;
    m_currentPacketTimestamp = 0;
    m_currentPayload.clear();
}

void TClientPartialSessiondump::trimToWindow(const TSessiondumpMetadata& metadata, qint64 cutoff)
{
    m_metadata = metadata;
    m_header = makeHeader(m_metadata);
    m_windowStart = cutoff;
    while (!m_packets.empty() && m_packets.front().timestamp < cutoff)
        m_packets.pop_front();
}

void TClientPartialSessiondump::setPlayerId(quint32 playerId)
{
    m_metadata.playerId = playerId;
    m_header = makeHeader(m_metadata);
}

QByteArray TClientPartialSessiondump::createSessiondump() const
{
    int size = m_header.size() + format::PACKET_HEADER_SIZE + m_currentPayload.size();
    for (const TPacket& packet : m_packets)
        size += packet.bytes.size();

    QByteArray dump;
    dump.reserve(size);
    dump.append(m_header);
    for (const TPacket& packet : m_packets) {
        const int start = dump.size();
        dump.append(packet.bytes);
        qToLittleEndian<quint32>(relativeTime(packet.timestamp), dump.data() + start + TIME_FIELD_OFFSET);
    }
    if (!m_currentPayload.isEmpty()) {
        char packetHeader[format::PACKET_HEADER_SIZE];
        writePacketHeader(packetHeader, m_currentPayload.size(), relativeTime(m_currentPacketTimestamp));
        dump.append(packetHeader, sizeof(packetHeader));
        dump.append(m_currentPayload);
    }
    return dump;
}

void TClientPartialSessiondump::writePacketHeader(char* pHeader, int payloadSize, quint32 time)
{
    pHeader[0] = static_cast<char>(format::PACKET_MAGIC);
    qToLittleEndian<quint32>(static_cast<quint32>(payloadSize) + format::PACKET_LENGTH_OVERHEAD, pHeader + 1);
    pHeader[5] = static_cast<char>(format::PACKET_TYPE_RECORDED);
    qToLittleEndian<quint32>(time, pHeader + TIME_FIELD_OFFSET);
}

QByteArray TClientPartialSessiondump::frame(const QByteArray& payload)
{
    QByteArray bytes(format::PACKET_HEADER_SIZE + payload.size(), Qt::Uninitialized);
    writePacketHeader(bytes.data(), payload.size(), 0);
    std::copy(payload.cbegin(), payload.cend(), bytes.begin() + format::PACKET_HEADER_SIZE);
    return bytes;
}

QByteArray TClientPartialSessiondump::makeHeader(const TSessiondumpMetadata& metadata)
{
    QByteArray fields;
    {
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
    return static_cast<quint32>(std::max<qint64>(0, timestamp - m_windowStart));
}

}  // namespace marok::sessiondump
