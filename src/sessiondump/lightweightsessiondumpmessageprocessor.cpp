#include "sessiondump/lightweightsessiondumpmessageprocessor.h"

#include "sessiondump/sessiondumpmessagereader.h"

namespace marok::sessiondump {

TLightweightSessiondumpMessageProcessor::TLightweightSessiondumpMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> pMessageReader, TMessageCallback callback)
    : TSessiondumpMessageProcessor(std::move(pMessageReader), nullptr)
    , m_callback(std::move(callback))
{
}

TLightweightSessiondumpMessageProcessor::~TLightweightSessiondumpMessageProcessor() = default;

void TLightweightSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo& packet)
{
    const TSessiondumpMessageInfo message = readHeader(packet);
    // Bound to the reader, which forgets the header in finishMessage: a copy of the function
    // kept beyond the callback then yields an empty array.
    const TMessageRawBytesReaderFunction readRawBytes = [pReader = messageReader()] { return pReader->readRawBody(); };
    m_callback(packet, message, readRawBytes);
    messageReader()->finishMessage();
}

}  // namespace marok::sessiondump
