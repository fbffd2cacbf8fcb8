/*
 * Cuts a captured byte stream into packets and records each one's header values, cipher state and
 * decoded body. decode() reads frames from a buffer, passes each to the receive road and collects
 * what the road signals back within the same loop step. Reader, cipher and road are built anew for
 * each call; the object keeps only its options and the number of bytes left by the latest decode.
 */
#include "streamdecoder.h"

#include "network/gameservernetworkpacketreader.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolserverpacketprocessor.h"
#include "shared/crypto/xteahelper.h"
#include "shared/io/iodevicereader.h"

#include <exception>

namespace marok::tools {

using namespace marok::network;

TStreamDecoder::TStreamDecoder(TOptions options)
    : m_options(std::move(options))
{
}

QString TStreamDecoder::compressionName(ECompression compression)
{
    switch (compression) {
    case ECompression::None:
        return QStringLiteral("none");
    case ECompression::Packet:
        return QStringLiteral("packet");
    case ECompression::Stream:
        return QStringLiteral("stream");
    }
    // Reached only by a value outside the three enumerators.
    return QStringLiteral("unknown");
}

std::vector<TStreamDecoder::TDecodedPacket> TStreamDecoder::decode(const QByteArray& stream) const
{
    QByteArray bytes = stream;
    if (m_options.skipNameLine) {
        // The line break goes with the name: for "Alba\n" it is found at 4 and the packets start
        // at 5. Without a line break the whole stream counts as the name line and no packet is
        // left.
        const int lineEnd = bytes.indexOf('\n');
        bytes = lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);
    }
    // The reader works on this buffer, so it is declared first and outlives the reader.
    auto pBuffer = std::make_unique<TUnencryptedRawMessageStream>();
    pBuffer->appendData(bytes);
    TGameserverNetworkPacketReader reader(
        std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, *pBuffer));

    auto pXtea = std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian);
    const bool decipher = !m_options.key.isEmpty();
    if (decipher)
        pXtea->setKey(m_options.key);
    // The client's own receive road deciphers and inflates; the decoder shows the bodies, so
    // the road's packet processor stays stopped and reads no message.
    marok::protocol::TProtocolMessageQueue queue;
    marok::protocol::TGameserverReceiveRoad road(queue, pXtea);
    road.packetProcessor().setStopped(true);

    std::vector<TDecodedPacket> packets;
    // One record shared by the loop and both handlers. This relies on the road emitting its
    // signals during handleNetworkPacket(): the loop resets the record before each packet and
    // looks at it right after the call.
    TDecodedPacket decoded;
    bool released = false;
    QObject::connect(&road, &marok::protocol::TGameserverReceiveRoad::packetDecoded,
                     [&decoded, &released](const TGameserverNetworkPacket& packet) {
                         decoded.body = packet.payload;
                         released = true;
                     });
    QObject::connect(&road, &marok::protocol::TGameserverReceiveRoad::protocolError,
                     [&decoded](const QString& error) { decoded.error = error; });
    for (int index = 0;; ++index) {
        decoded = TDecodedPacket{};
        decoded.index = index;
        released = false;
        try {
            reader.readHeader();
            // No further whole frame is at hand: the normal end of the loop, which adds no entry.
            if (!reader.isPacketReady())
                break;
            TGameserverNetworkPacket packet = reader.readPacket();
            decoded.sequenceNumber = packet.sequenceNumber;
            decoded.compression = packet.compression;
            // Taken before the road deciphers and inflates, so it can differ from the size of the
            // body.
            decoded.payloadLength = packet.payload.size();
            // With a plain count of 2 the packets 0 and 1 stay plain and index 2 is the first
            // ciphered one. Without a key none is marked.
            decoded.ciphered = decipher && index >= m_options.plainPacketCount;
            packet.cipherMode = decoded.ciphered ? ECipherMode::Ciphered : ECipherMode::Undecided;
            road.handleNetworkPacket(packet);
            // The road releases ciphered packets in sequence order only.
            if (!released && decoded.error.isEmpty())
                decoded.error = QStringLiteral("Packet %1 waits for an earlier packet the capture lacks")
                                    .arg(decoded.sequenceNumber);
        } catch (const std::exception& e) {
            // An exception becomes the packet's error, just like one signalled by the road. Fields
            // set before the throw are kept; if the header itself fails, the sequence number stays
            // 0.
            decoded.error = QString::fromStdString(e.what());
        }
        // Stored before the error check, so that the failed packet reaches the caller as the last
        // entry.
        packets.push_back(decoded);
        if (!decoded.error.isEmpty())
            break;
    }
    // The reader takes the device's bytes a read at a time: what it holds counts as well.
    m_trailingBytes = static_cast<int>(pBuffer->size() - pBuffer->pos()) + reader.bufferedBytes();
    return packets;
}

int TStreamDecoder::trailingBytes() const
{
    return m_trailingBytes;
}

}  // namespace marok::tools
