#include "sessiondump/sessiondumpmessagedecoder.h"

#include "network/connectiontypes.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolservermessageprocessor.h"

namespace marok::sessiondump {

namespace {
constexpr quint32 REPLAYED_SEQUENCE_NUMBER = 0;
constexpr auto REPLAYED_CONNECTION = marok::network::EConnectionType::Unprotected;
}  // namespace

TSessiondumpMessageDecoder::TSessiondumpMessageDecoder(
    marok::protocol::TProtocolMessageQueue& queue, const marok::appearances::TAppearanceTypeSets& appearanceTypeSets)
    : m_pTranslator(
        std::make_shared<marok::protocol::TProtobufServerMessageTranslator>(appearanceTypeSets, m_messageBuffer))
    , m_pServerMessageProcessor(std::make_shared<marok::protocol::TProtocolServerMessageProcessor>(
          m_pTranslator, queue, /*rejectUnknownMessages=*/false))
{
    m_messageBuffer.open(QIODevice::ReadWrite);
}

TSessiondumpMessageDecoder::~TSessiondumpMessageDecoder() = default;

int TSessiondumpMessageDecoder::processBinaryServerMessage(const QByteArray& body, qint64 timestamp)
{
    load(body);
    m_pServerMessageProcessor->processNextMessage(timestamp, REPLAYED_SEQUENCE_NUMBER, REPLAYED_CONNECTION);
    return static_cast<int>(m_messageBuffer.pos());
}

int TSessiondumpMessageDecoder::processSerializedServerMessage(const QByteArray& body, qint64 timestamp)
{
    load(body);
    m_pServerMessageProcessor->processSerializedMessage(static_cast<quint16>(body.size()), timestamp,
                                                        REPLAYED_SEQUENCE_NUMBER, REPLAYED_CONNECTION);
    return static_cast<int>(m_messageBuffer.pos());
}

int TSessiondumpMessageDecoder::processBinaryClientMessage(const QByteArray& body, qint64 timestamp)
{
    load(body);
    m_pServerMessageProcessor->processNextClientMessage(timestamp);
    return static_cast<int>(m_messageBuffer.pos());
}

void TSessiondumpMessageDecoder::load(const QByteArray& body)
{
    m_messageBuffer.buffer() = body;
    m_messageBuffer.seek(0);
}

}  // namespace marok::sessiondump
