/*
 * Appends each packet's body to a raw message stream shared with the message processor's reader,
 * then decodes and delivers the messages in it one at a time. processPacket does both steps in one
 * call; appendPacket followed by repeated readMessages calls spreads the work out, with m_packet
 * carrying the metadata between them. A decoding failure empties the stream, and m_stopped then
 * keeps further packets out until setStopped(false).
 */
#include "protocol/protocolserverpacketprocessor.h"

#include "network/unencryptedrawmessagestream.h"
#include "protocol/protocolservermessageprocessor.h"

#include <QLoggingCategory>

#include <exception>
#include <limits>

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
    // A packet ignored after the stop is not reported as a new failure.
    if (m_stopped)
        return true;
    appendPacket(packet);
    readMessages(std::numeric_limits<int>::max());
    // Delivery can also lead to setStopped(true), and that ends in false here too.
    return !m_stopped;
}

void TProtocolServerPacketProcessor::appendPacket(const marok::network::TGameserverNetworkPacket& packet)
{
    if (m_stopped)
        return;
    m_pMessageStream->appendData(packet.payload);
    // Messages read from now on are tagged with these values. The start is taken from the read
    // position, so that error offsets count from there.
    m_packet = {packet.timestamp, packet.sequenceNumber, packet.connectionType, int(packet.payload.size()),
                m_pMessageStream->pos()};
}

int TProtocolServerPacketProcessor::readMessages(int maximum)
{
    int read = 0;
    // m_stopped is tested again each round because a handler may stop the processor during
    // delivery.
    while (read < maximum && !m_pMessageStream->atEnd() && !m_stopped) {
        marok::protobuf::TGameserverMessagePointer pMessage;
        if (const QString problem = readNextMessage(pMessage); !problem.isEmpty()) {
            qCCritical(lcPackets).noquote() << "Error while processing network packet" << problem;
            // Seeking to the end first makes the undecodable rest count as consumed, so the
            // discard drops it as well. The flag is set before the signal, so a directly connected
            // slot already sees a stopped processor.
            m_pMessageStream->seek(m_pMessageStream->size());
            m_pMessageStream->discardConsumedData();
            m_stopped = true;
            Q_EMIT streamCorrupted(problem);
            return read;
        }
        ++read;
        m_pMessageProcessor->deliverMessage(pMessage);
    }
    // Bytes are discarded only once all are read; a partial read keeps them, and with them the
    // positions m_packet.start is compared to.
    if (m_pMessageStream->atEnd())
        m_pMessageStream->discardConsumedData();
    return read;
}

bool TProtocolServerPacketProcessor::hasUnreadMessages() const
{
    return !m_stopped && !m_pMessageStream->atEnd();
}

qint64 TProtocolServerPacketProcessor::unreadBytes() const
{
    return m_pMessageStream->size() - m_pMessageStream->pos();
}

// Decoding throws; the failure becomes a value here, before the message goes to the queue, so
// that nothing a handler does is mistaken for a broken stream.
QString TProtocolServerPacketProcessor::readNextMessage(marok::protobuf::TGameserverMessagePointer& pMessage)
{
    // Position and opcode are taken before decoding, which moves the stream on. There must be an
    // unread byte, which the loop in readMessages ensures. The cast makes byte 0xC8 show as 200
    // and not as a negative char.
    const qint64 messageStart = m_pMessageStream->pos();
    const int opcode = static_cast<quint8>(m_pMessageStream->data().at(static_cast<int>(messageStart)));
    try {
        pMessage = m_pMessageProcessor->readNextMessage(m_packet.timestamp, m_packet.sequenceNumber,
                                                        m_packet.connectionType);
        return {};
    } catch (const std::exception& exception) {
        // The fixed text keeps the result non-empty even for an exception without a message, which
        // the caller's isEmpty test relies on. A message at position 12 of a 40-byte body that
        // started at 0 reads "offset 12 of 40 bytes".
        return QStringLiteral("%1 (opcode %2 at offset %3 of %4 bytes, packet %5)")
            .arg(QString::fromUtf8(exception.what()))
            .arg(opcode)
            .arg(messageStart - m_packet.start)
            .arg(m_packet.size)
            .arg(m_packet.sequenceNumber);
    }
}

}  // namespace marok::protocol
