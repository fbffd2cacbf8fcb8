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
    std::shared_ptr<marok::network::TUnencryptedRawMessageStream> pMessageStream,
    std::shared_ptr<TProtocolServerMessageProcessor> pMessageProcessor, QObject* pParent)
    : QObject(pParent)
    , m_pMessageStream(std::move(pMessageStream))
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
        const qint64 messageStart = m_pMessageStream->pos();
        const int opcode = static_cast<quint8>(m_pMessageStream->data().at(static_cast<int>(messageStart)));
        try {
            m_pMessageProcessor->processNextMessage(packet.timestamp, packet.sequenceNumber, packet.connectionType);
        } catch (const std::exception& exception) {
            const QString reason = QStringLiteral("%1 (opcode %2 at offset %3 of %4 bytes, packet %5)")
                                       .arg(QString::fromUtf8(exception.what()))
                                       .arg(opcode)
                                       .arg(messageStart - packetStart)
                                       .arg(packet.payload.size())
                                       .arg(packet.sequenceNumber);
            qCCritical(lcPackets).noquote() << "Error while processing network packet" << reason;
            m_pMessageStream->seek(m_pMessageStream->size());
            m_pMessageStream->discardConsumedData();
            m_stopped = true;
            Q_EMIT streamCorrupted(reason);
            return false;
        }
    }
    m_pMessageStream->discardConsumedData();
    return true;
}

}  // namespace marok::protocol
