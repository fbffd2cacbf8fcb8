#pragma once

#include "network/gameservernetworkpacket.h"
#include "shared/io/iodevicereader.h"

#include <memory>

namespace marok::network {

// Cuts one link's byte stream into frames: u16 size, u32 header word, size - 4 payload bytes
// (little-endian). The bytes the device holds are taken into the reader's own buffer a read at a
// time, and frames are cut out of it there: a socket read that brings many small frames costs
// one read of the device, not two looks at it per frame.
class TGameserverNetworkPacketReader
{
public:
    static constexpr int HEADER_LENGTH = 6;
    static constexpr quint16 HeaderWordLength = 4;
    // Most bytes taken from the device at once beyond those the frame being cut still needs.
    static constexpr int RECEIVE_CHUNK = 64 * 1024;

    struct THeaderState
    {
        bool headerRead = false;
        quint16 size = 0;
        quint16 payloadLength = 0;
        TPacketSequenceNumber sequenceNumber = 0;
        bool packetCompressed = false;
        bool streamCompressed = false;
    };

    explicit TGameserverNetworkPacketReader(std::shared_ptr<marok::shared::TIODeviceReader> pReader);
    virtual ~TGameserverNetworkPacketReader();

    virtual bool isHeaderRead() const;
    // Reads the header once all six bytes are there. A size below the header word's four bytes
    // throws TProtocolError.
    virtual void readHeader();
    virtual THeaderState headerState() const;
    virtual bool isPacketReady() const;
    // Throws std::runtime_error "Packet is not ready" unless isPacketReady.
    virtual TGameserverNetworkPacket readPacket();
    // Reads the packet into `packet` when its whole payload is there, its header first unless
    // that is read already; false, leaving `packet` as it was, when it is not. Throws as
    // readHeader does.
    virtual bool readPacketIfReady(TGameserverNetworkPacket& packet);
    // Bytes taken from the device and not yet read as a header or a payload: those of a frame
    // that is not all there.
    int bufferedBytes() const { return unreadCount(); }
    // Forgets a half-read frame and the bytes taken behind it, for a link that starts over on a
    // new connection.
    virtual void reset();

private:
    // readHeader; false when the header is not all there.
    bool takeHeader();
    // Takes bytes from the device until at least `count` are unread; false when it holds too few.
    bool receiveAtLeast(int count);
    const char* unreadBytes() const { return m_received.constData() + m_receivedOffset; }
    int unreadCount() const { return m_received.size() - m_receivedOffset; }

    std::shared_ptr<marok::shared::TIODeviceReader> m_pReader;
    THeaderState m_header;
    // Bytes taken from the device; those before the offset are cut into frames already.
    QByteArray m_received;
    int m_receivedOffset = 0;
    // Between frames, the memory of the packet read before, reused for the next payload when the
    // packet's receivers have let go of it.
    QByteArray m_payload;
};

}  // namespace marok::network
