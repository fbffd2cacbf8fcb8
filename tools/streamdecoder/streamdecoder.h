#pragma once

#include "network/gameservernetworkpacket.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace marok::tools {

// Decodes a captured server-to-client byte stream of one link into packets, the way the
// client's packet layer does: frames, deciphering (when a key is given), inner length and
// inflation. Decoding stops at the first packet that cannot be decoded.
class TStreamDecoder
{
public:
    struct TOptions
    {
        QByteArray key;             // 16 bytes; empty: nothing is deciphered
        int plainPacketCount = 0;   // leading packets sent before the login, never ciphered
        bool skipNameLine = false;  // the capture begins with the world-name line
    };

    struct TDecodedPacket
    {
        int index = 0;
        marok::network::TPacketSequenceNumber sequenceNumber = 0;
        marok::network::ECompression compression = marok::network::ECompression::None;
        bool ciphered = false;
        int payloadLength = 0;
        QByteArray body;
        QString error;  // set on the packet where decoding stopped
    };

    explicit TStreamDecoder(TOptions options);

    std::vector<TDecodedPacket> decode(const QByteArray& stream) const;
    // Bytes left after the last complete frame.
    int trailingBytes() const;

    static QString compressionName(marok::network::ECompression compression);

private:
    TOptions m_options;
    mutable int m_trailingBytes = 0;
};

}  // namespace marok::tools
