#pragma once

#include "sessiondump/sessiondumprecords.h"

#include <QByteArray>

#include <deque>

namespace marok::sessiondump {

// The recorded packets of a live session's last seconds and the header to write them under.
// Messages are appended in their file form as they come; createSessiondump only concatenates
// what is held, because the crash handler calls it in a dying process.
class TClientPartialSessiondump
{
public:
    // A payload is closed before it would reach this size.
    static constexpr int PAYLOAD_LIMIT = 65535;
    // The largest message body that fits into an empty payload.
    static constexpr int MAXIMUM_BODY_SIZE = PAYLOAD_LIMIT - 3;

    TClientPartialSessiondump();
    virtual ~TClientPartialSessiondump();

    // Starts the packet being filled: its id and recording time. The packet before it is
    // flushed first.
    void startPacket(quint32 packetId, qint64 timestamp);
    // Appends a server message record with a body of `bodySize` bytes to the packet being
    // filled and returns where the caller writes the body, valid until the next change. The
    // body must be at most MAXIMUM_BODY_SIZE bytes; callers start a new packet when hasRoomFor
    // says no.
    char* appendServerMessage(int bodySize);
    bool hasRoomFor(int bodySize) const;
    bool isCurrentPacketEmpty() const { return payloadSize() == 0; }
    quint32 getCurrentPacketId() const { return m_currentPacketId; }
    qint64 getCurrentPacketTimestamp() const { return m_currentPacketTimestamp; }

    // Frames the packet being filled, keeps it and starts an empty one with id and time 0.
    void flushCurrentPacket();
    // Keeps `metadata` for the header and drops the packets stamped before `cutoff`, the
    // recording time the header's start time stands for.
    void trimToWindow(const TSessiondumpMetadata& metadata, qint64 cutoff);
    // Sets the player id of the header without a window roll.
    void setPlayerId(quint32 playerId);
    // The header, every kept packet and the packet being filled (left as it is, so that
    // recording goes on), with times counted from the header's start time.
    QByteArray createSessiondump() const;

    qint64 getWindowStart() const { return m_windowStart; }
    // The bytes of the kept packets and of the packet being filled.
    qint64 getHeldBytes() const { return m_heldPacketBytes + m_currentPacket.size(); }
    std::size_t getPacketCount() const { return m_packets.size(); }

private:
    struct TPacket
    {
        quint32 packetId = 0;
        qint64 timestamp = 0;
        // The whole packet in file form; its time is written into a dump's copy.
        QByteArray bytes;
    };

    // Writes the packet header in front of a packet's payload.
    static void writePacketHeader(char* pPacket, int payloadSize, quint32 time);
    static QByteArray makeHeader(const TSessiondumpMetadata& metadata);
    int payloadSize() const;
    quint32 relativeTime(qint64 timestamp) const;

    quint32 m_currentPacketId = 0;
    qint64 m_currentPacketTimestamp = 0;
    // The packet being filled: room for its header, then its payload.
    QByteArray m_currentPacket;
    TSessiondumpMetadata m_metadata;
    // The file header of m_metadata, made whenever it changes.
    QByteArray m_header;
    qint64 m_windowStart = 0;
    std::deque<TPacket> m_packets;
    qint64 m_heldPacketBytes = 0;
};

}  // namespace marok::sessiondump
