#pragma once

#include "sessiondump/sessiondumpmessageprocessor.h"

#include <QByteArray>

#include <functional>

namespace marok::sessiondump {

// A pass over a dump that decodes nothing: it reports each message's packet and message
// headers to a callback, with a function that returns the message's raw body. The function
// works only while the callback runs; afterwards it returns an empty array.
class TLightweightSessiondumpMessageProcessor : public TSessiondumpMessageProcessor
{
public:
    using TMessageRawBytesReaderFunction = std::function<QByteArray()>;
    using TMessageCallback = std::function<void(const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo&,
                                                const TMessageRawBytesReaderFunction&)>;

    // An empty callback makes processMessage throw std::bad_function_call.
    TLightweightSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
                                            TMessageCallback callback);
    ~TLightweightSessiondumpMessageProcessor() override;

    void processMessage(const TSessiondumpPacketInfo& packet) override;

private:
    TMessageCallback m_callback;
};

}  // namespace marok::sessiondump

Q_DECLARE_METATYPE(marok::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction)
