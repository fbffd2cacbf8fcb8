#include "sessiondump/sessiondumpmessageprocessor.h"

#include "sessiondump/sessiondumpformat.h"
#include "sessiondump/sessiondumpmessagedecoder.h"
#include "sessiondump/sessiondumpmessagereader.h"

#include <stdexcept>

namespace marok::sessiondump {

TSessiondumpMessageProcessor::TSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
                                                           std::shared_ptr<TSessiondumpMessageDecoder> pDecoder)
    : m_pMessageReader(std::move(pMessageReader))
    , m_pDecoder(std::move(pDecoder))
{
}

TSessiondumpMessageProcessor::~TSessiondumpMessageProcessor() = default;

void TSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo& packet)
{
    const TSessiondumpMessageInfo message = readHeader(packet);
    // An empty body has nothing to decode, not even an opcode.
    if (message.bodyLength > 0) {
        if (message.kind == format::MESSAGE_FROM_SERVER)
            processServerMessage(message);
        else if (m_encoding == format::BinaryProtocol)
            m_pDecoder->processBinaryClientMessage(m_pMessageReader->readBody(), message.packetTimestamp);
    }
    m_pMessageReader->finishMessage();
}

void TSessiondumpMessageProcessor::setMessageEncoding(int encoding)
{
    m_encoding = encoding;
}

TSessiondumpMessageInfo TSessiondumpMessageProcessor::readHeader(const TSessiondumpPacketInfo& packet)
{
    if (!m_pMessageReader->isHeaderRead())
        m_pMessageReader->readHeader(packet.endPosition);
    TSessiondumpMessageInfo message = m_pMessageReader->getMessageInfo();
    message.packetTimestamp = packet.timestamp;
    return message;
}

void TSessiondumpMessageProcessor::processServerMessage(const TSessiondumpMessageInfo& message)
{
    // The body is read once; what the decoder consumed of it stands for the device position the
    // decoder would have left.
    int consumed = 0;
    if (m_encoding == format::BinaryProtocol)
        consumed = m_pDecoder->processBinaryServerMessage(m_pMessageReader->readBody(), message.packetTimestamp);
    else if (m_encoding == format::SerializedEnvelopes)
        consumed = m_pDecoder->processSerializedServerMessage(m_pMessageReader->readBody(), message.packetTimestamp);
    // Only an unknown opcode may leave the rest of its body unread.
    if (consumed != message.bodyLength && consumed != 1)
        throw std::runtime_error(format::NOT_CONSUMED);
}

}  // namespace marok::sessiondump
