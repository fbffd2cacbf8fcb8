/*
 * Takes messages from the translator, stamps them with meta data and hands them to the queue.
 * Server messages arrive either through readNextMessage, which can drop one and return an empty
 * pointer, or already serialized; both ways go through tag and then deliverMessage. Stamping has
 * to come first, because a queue without delay runs the handlers inside the enqueue call. Client
 * messages take a shorter path and receive only a timestamp.
 */
#include "protocol/protocolservermessageprocessor.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolenumconversions.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/unknowngameserverexception.h"

#include <QLoggingCategory>

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {
Q_LOGGING_CATEGORY(lcServerMessages, "marok.protocol.servermessages")
}

// The queue is kept by address and not owned, so it must outlive this processor.
TProtocolServerMessageProcessor::TProtocolServerMessageProcessor(
    std::shared_ptr<TProtobufServerMessageTranslator> pTranslator, TProtocolMessageQueue& queue,
    bool rejectUnknownMessages)
    : m_pTranslator(std::move(pTranslator))
    , m_pQueue(&queue)
    , m_rejectUnknownMessages(rejectUnknownMessages)
{
}

TProtocolServerMessageProcessor::~TProtocolServerMessageProcessor() = default;

marok::protobuf::TGameserverMessagePointer TProtocolServerMessageProcessor::readNextMessage(
    qint64 timestamp, quint32 sequenceNumber, marok::network::EConnectionType connectionType)
{
    marok::protobuf::TGameserverMessagePointer pMessage = m_pTranslator->translate();
    // Runs before the check below, so with rejection switched on an unknown message throws here
    // rather than being dropped with a warning.
    tag(*pMessage, timestamp, sequenceNumber, connectionType);
    if (const QString& problem = m_pTranslator->valueOutsideEnumeration(); !problem.isEmpty()) {
        QString line = QStringLiteral("Dropping server message %1 of packet %2: %3")
                           .arg(static_cast<int>(pMessage->type()))
                           .arg(sequenceNumber)
                           .arg(problem);
        // The line quotes one problem and only counts the others: two further ones add " (and 2
        // more)".
        if (const int further = m_pTranslator->furtherValuesOutsideEnumeration(); further > 0)
            line += QStringLiteral(" (and %1 more)").arg(further);
        qCWarning(lcServerMessages).noquote() << line;
        // The empty pointer means that this message was dropped, not that the input has ended; a
        // caller may go on with the next one.
        return {};
    }
    return pMessage;
}

void TProtocolServerMessageProcessor::deliverMessage(const marok::protobuf::TGameserverMessagePointer& pMessage)
{
    // Skips the empty result of a dropped message, which lets processNextMessage pass it on
    // unchecked.
    if (pMessage)
        m_pQueue->enqueueGameserverMessage(pMessage);
}

void TProtocolServerMessageProcessor::processNextMessage(qint64 timestamp, quint32 sequenceNumber,
                                                         marok::network::EConnectionType connectionType)
{
    deliverMessage(readNextMessage(timestamp, sequenceNumber, connectionType));
}

void TProtocolServerMessageProcessor::processNextClientMessage(qint64 timestamp)
{
    const marok::protobuf::TGameclientMessagePointer pMessage = m_pTranslator->translateGameclientMessage();
    pMessage->mutable_meta_data()->set_timestamp(timestamp);
    m_pQueue->enqueueGameclientMessage(pMessage);
}

void TProtocolServerMessageProcessor::processSerializedMessage(quint16 byteCount, qint64 timestamp,
                                                               quint32 sequenceNumber,
                                                               marok::network::EConnectionType connectionType)
{
    const marok::protobuf::TGameserverMessagePointer pMessage = m_pTranslator->parseSerializedGameserverMessage(
        byteCount);
    // Applies the same unknown-message rule as the translated path, so a rejected message throws
    // before it reaches the queue.
    tag(*pMessage, timestamp, sequenceNumber, connectionType);
    deliverMessage(pMessage);
}

void TProtocolServerMessageProcessor::tag(GameserverMessage& message, qint64 timestamp, quint32 sequenceNumber,
                                          marok::network::EConnectionType connectionType) const
{
    GameserverMessageMetaData* pMetaData = message.mutable_meta_data();
    pMetaData->set_timestamp(timestamp);
    pMetaData->set_sequence_number(sequenceNumber);
    // Protected is stored as 0 and Unprotected as 1; a connection type without a pair throws
    // std::runtime_error.
    pMetaData->set_connection_type(static_cast<CONNECTION_TYPE>(convertConnectionTypeToProtocol(connectionType)));

    // With rejection off, an unknown message keeps its meta data and is delivered like the others.
    // With it on, the exception carries the opcode, narrowed to eight bits.
    if (m_rejectUnknownMessages && message.HasExtension(GameserverMessageUnknown::extension))
        throw TUnknownGameserverException(
            static_cast<quint8>(message.GetExtension(GameserverMessageUnknown::extension).opcode()));
}

}  // namespace marok::protocol
