#pragma once

#include "network/gameservernetworkpacket.h"
#include "shared/io/iodevicereader.h"

#include <memory>

namespace marok::network {

// Cuts one link's byte stream into frames: u16 size, u32 header word, size - 4 payload bytes
// (little-endian). Nothing is consumed until the whole header, then the whole payload, is there;
// a frame the device already holds whole is consumed with its header, in one read.
class TGameserverNetworkPacketReader
{
public:
    static constexpr int HEADER_LENGTH = 6;
    static constexpr quint16 HeaderWordLength = 4;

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
    // Reads the header if all six bytes are there, and the payload with it when that is there
    // too. A size below the header word's four bytes throws TProtocolError.
    virtual void readHeader();
    virtual THeaderState headerState() const;
    virtual bool isPacketReady() const;
    // Throws std::runtime_error "Packet is not ready" unless isPacketReady.
    virtual TGameserverNetworkPacket readPacket();
    // Reads the packet into `packet` when its whole payload is there, with one check of the
    // device; false, leaving `packet` and the device as they were, when it is not.
    virtual bool readPacketIfReady(TGameserverNetworkPacket& packet);
    // Forgets a half-read frame, for a link that starts over on a new connection.
    virtual void reset();

private:
    void readHeaderInPlace(const char* pFrame, qint64 available);
    THeaderState parseHeader(const char* pHeader) const;
    [[noreturn]] static void throwBelowHeaderWord(const THeaderState& frame);
    void consumePeekedHeader(char* pHeader);

    std::shared_ptr<marok::shared::TIODeviceReader> m_pReader;
    THeaderState m_header;
    // The payload of the frame being read, once it is taken from the device; between frames,
    // the memory of the packet read before, reused when its receivers have let go of it.
    QByteArray m_payload;
    bool m_payloadRead = false;
};

}  // namespace marok::network
