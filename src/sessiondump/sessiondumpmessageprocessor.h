#pragma once

#include "sessiondump/sessiondumprecords.h"

#include <memory>

namespace marok::sessiondump {

class TSessiondumpMessageDecoder;
class TSessiondumpMessageReader;

// Processes the message at the device position: reads its header and hands its body, with
// the enclosing packet's time, to the decoder as the dump's encoding says. A decoded server
// message must have used its whole body, or only its opcode (an opcode the client has no
// reader for); anything else is a format error. Client messages are decoded only in the
// binary encoding and skipped otherwise. Afterwards the device stands at the body's end.
class TSessiondumpMessageProcessor
{
public:
    TSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
                                 std::shared_ptr<TSessiondumpMessageDecoder> pDecoder);
    virtual ~TSessiondumpMessageProcessor();

    virtual void processMessage(const TSessiondumpPacketInfo& packet);
    virtual void setMessageEncoding(int encoding);

protected:
    // Reads the message header unless it is read already, and returns it with the packet's time.
    TSessiondumpMessageInfo readHeader(const TSessiondumpPacketInfo& packet);
    const std::shared_ptr<TSessiondumpMessageReader>& messageReader() const { return m_pMessageReader; }

private:
    void processServerMessage(const TSessiondumpMessageInfo& message);

    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    std::shared_ptr<TSessiondumpMessageDecoder> m_pDecoder;
    int m_encoding = 0;
};

}  // namespace marok::sessiondump
