#include "streamdecoder.h"

#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/unencryptedrawmessagestream.h"
#include "shared/io/iodevicereader.h"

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
    return QStringLiteral("unknown");
}

std::vector<TStreamDecoder::TDecodedPacket> TStreamDecoder::decode(const QByteArray& stream) const
{
    QByteArray bytes = stream;
    if (m_options.skipNameLine) {
        const int lineEnd = bytes.indexOf('\n');
        bytes = lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);
    }
    auto pBuffer = std::make_unique<TUnencryptedRawMessageStream>();
    pBuffer->appendData(bytes);
    TGameserverNetworkPacketReader reader(
        std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, *pBuffer));

    auto pXtea = std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian);
    const bool decipher = !m_options.key.isEmpty();
    if (decipher)
        pXtea->setKey(m_options.key);
    TGameserverNetworkPacketRawDataProcessor rawData(pXtea, std::make_shared<::shared::TCompressionHelper>());

    std::vector<TDecodedPacket> packets;
    for (int index = 0;; ++index) {
        TDecodedPacket decoded;
        decoded.index = index;
        try {
            reader.readHeader();
            if (!reader.isPacketReady())
                break;
            TGameserverNetworkPacket packet = reader.readPacket();
            decoded.sequenceNumber = packet.sequenceNumber;
            decoded.compression = packet.compression;
            decoded.payloadLength = packet.payload.size();
            decoded.ciphered = decipher && index >= m_options.plainPacketCount;
            packet.cipherMode = decoded.ciphered ? ECipherMode::Ciphered : ECipherMode::Undecided;
            rawData.processIncomingPacket(packet);
            decoded.body = packet.payload;
            packets.push_back(decoded);
        } catch (const std::exception& e) {
            decoded.error = QString::fromStdString(e.what());
            packets.push_back(decoded);
            break;
        }
    }
    m_trailingBytes = static_cast<int>(pBuffer->size() - pBuffer->pos());
    return packets;
}

int TStreamDecoder::trailingBytes() const
{
    return m_trailingBytes;
}

}  // namespace marok::tools
