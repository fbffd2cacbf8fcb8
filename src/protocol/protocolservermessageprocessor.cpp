#include "protocol/protocolservermessageprocessor.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolenumconversions.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/unknowngameserverexception.h"

#include <QLoggingCategory>

#include <exception>

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {
Q_LOGGING_CATEGORY(lcServerMessages, "marok.protocol.servermessages")
}

TProtocolServerMessageProcessor::TProtocolServerMessageProcessor(
    std::shared_ptr<TProtobufServerMessageTranslator> pTranslator, std::shared_ptr<TProtocolMessageQueue> pQueue,
    bool rejectUnknownMessages)
    : m_pTranslator(std::move(pTranslator))
    , m_pQueue(std::move(pQueue))
    , m_rejectUnknownMessages(rejectUnknownMessages)
{
}

TProtocolServerMessageProcessor::~TProtocolServerMessageProcessor() = default;

void TProtocolServerMessageProcessor::processNextMessage(qint64 timestamp, quint32 sequenceNumber,
                                                         marok::network::EConnectionType connectionType)
{
    tagAndEnqueue(m_pTranslator->translate(), timestamp, sequenceNumber, connectionType);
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
    tagAndEnqueue(m_pTranslator->parseSerializedGameserverMessage(byteCount), timestamp, sequenceNumber,
                  connectionType);
}

void TProtocolServerMessageProcessor::tagAndEnqueue(const marok::protobuf::TGameserverMessagePointer& pMessage,
                                                    qint64 timestamp, quint32 sequenceNumber,
                                                    marok::network::EConnectionType connectionType)
{
    GameserverMessageMetaData* pMetaData = pMessage->mutable_meta_data();
    pMetaData->set_timestamp(timestamp);
    pMetaData->set_sequence_number(sequenceNumber);
    pMetaData->set_connection_type(static_cast<CONNECTION_TYPE>(convertConnectionTypeToProtocol(connectionType)));

    if (m_rejectUnknownMessages && pMessage->HasExtension(GameserverMessageUnknown::extension))
        throw TUnknownGameserverException(
            static_cast<quint8>(pMessage->GetExtension(GameserverMessageUnknown::extension).opcode()));

    try {
        m_pQueue->enqueueGameserverMessage(pMessage);
    } catch (const std::exception& exception) {
        // The message was read completely, so the stream is still in step: only this
        // message's handling is lost.
        qCCritical(lcServerMessages).noquote()
            << "Handler of server message" << static_cast<int>(pMessage->type())
            << "failed:" << exception.what();
    }
}

}  // namespace marok::protocol
