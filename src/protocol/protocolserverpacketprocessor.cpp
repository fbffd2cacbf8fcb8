#include "protocol/protocolserverpacketprocessor.h"

#include "network/unencryptedrawmessagestream.h"
#include "protocol/protocolservermessageprocessor.h"

#include <QLoggingCategory>

#include <exception>

namespace marok::protocol {

namespace {
Q_LOGGING_CATEGORY(lcPackets, "marok.protocol.packets")
}

TProtocolServerPacketProcessor::TProtocolServerPacketProcessor(
    marok::network::TUnencryptedRawMessageStream& messageStream,
    std::shared_ptr<TProtocolServerMessageProcessor> pMessageProcessor, QObject* pParent)
    : QObject(pParent)
    , m_pMessageStream(&messageStream)
    , m_pMessageProcessor(std::move(pMessageProcessor))
{
}

TProtocolServerPacketProcessor::~TProtocolServerPacketProcessor() = default;

bool TProtocolServerPacketProcessor::processPacket(const marok::network::TGameserverNetworkPacket& packet)
{
    if (m_stopped)
        return true;
    m_pMessageStream->appendData(packet.payload);
    const qint64 packetStart = m_pMessageStream->pos();
    while (!m_pMessageStream->atEnd() && !m_stopped) {
        marok::protobuf::TGameserverMessagePointer pMessage;
        if (const QString problem = readNextMessage(packet, packetStart, pMessage); !problem.isEmpty()) {
            qCCritical(lcPackets).noquote() << "Error while processing network packet" << problem;
            m_pMessageStream->seek(m_pMessageStream->size());
            m_pMessageStream->discardConsumedData();
            m_stopped = true;
            Q_EMIT streamCorrupted(problem);
            return false;
        }
        m_pMessageProcessor->deliverMessage(pMessage);
    }
    m_pMessageStream->discardConsumedData();
    return true;
}

// Decoding throws; the failure becomes a value here, before the message goes to the queue, so
// that nothing a handler does is mistaken for a broken stream.
QString TProtocolServerPacketProcessor::readNextMessage(const marok::network::TGameserverNetworkPacket& packet,
                                                        qint64 packetStart,
                                                        marok::protobuf::TGameserverMessagePointer& pMessage)
{
    const qint64 messageStart = m_pMessageStream->pos();
    const int opcode = static_cast<quint8>(m_pMessageStream->data().at(static_cast<int>(messageStart)));
    try {
        pMessage = m_pMessageProcessor->readNextMessage(packet.timestamp, packet.sequenceNumber, packet.connectionType);
        return {};
    } catch (const std::exception& exception) {
        return QStringLiteral("%1 (opcode %2 at offset %3 of %4 bytes, packet %5)")
            .arg(QString::fromUtf8(exception.what()))
            .arg(opcode)
            .arg(messageStart - packetStart)
            .arg(packet.payload.size())
            .arg(packet.sequenceNumber);
    }
}

}  // namespace marok::protocol
