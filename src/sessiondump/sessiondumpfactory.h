#pragma once

#include "sessiondump/lightweightsessiondumpmessageprocessor.h"

#include <memory>

namespace marok::shared {
class TIODeviceReader;
}

namespace marok::sessiondump {

class TSessiondumpMessageDecoder;
class TSessiondumpMessageProcessor;
class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketProcessor;
class TSessiondumpPacketReader;
class TSessiondumpProcessor;
class TSessiondumpReader;

// Makes the readers and processors of a session dump, each over the one device reader given.
// It hands itself to the readers it makes, so it must be owned by a std::shared_ptr
// (createReader throws std::bad_weak_ptr otherwise).
class TSessiondumpFactory : public std::enable_shared_from_this<TSessiondumpFactory>
{
public:
    using TDeviceReaderPointer = std::shared_ptr<marok::shared::TIODeviceReader>;

    TSessiondumpFactory();
    virtual ~TSessiondumpFactory();

    virtual std::shared_ptr<TSessiondumpMetadataReader> createMetadataReader(const TDeviceReaderPointer& pDeviceReader);
    virtual std::shared_ptr<TSessiondumpPacketReader> createPacketReader(const TDeviceReaderPointer& pDeviceReader);
    virtual std::shared_ptr<TSessiondumpMessageReader> createMessageReader(const TDeviceReaderPointer& pDeviceReader);
    virtual std::shared_ptr<TSessiondumpReader> createReader(const TDeviceReaderPointer& pDeviceReader);
    virtual std::shared_ptr<TSessiondumpMessageProcessor> createMessageProcessor(
        std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
        std::shared_ptr<TSessiondumpMessageDecoder> pDecoder);
    virtual std::shared_ptr<TSessiondumpPacketProcessor> createPacketProcessor(
        std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
        std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor);
    // The whole chain over the device: a reader with its three readers, a message processor
    // over the decoder, a packet processor, and the processor over them.
    virtual std::shared_ptr<TSessiondumpProcessor> createProcessor(
        const TDeviceReaderPointer& pDeviceReader, std::shared_ptr<TSessiondumpMessageDecoder> pDecoder);
    // The same chain with a message processor that decodes nothing and reports every message
    // to the callback instead (see TLightweightSessiondumpMessageProcessor).
    virtual std::shared_ptr<TSessiondumpProcessor> createLightweightProcessor(
        const TDeviceReaderPointer& pDeviceReader, TLightweightSessiondumpMessageProcessor::TMessageCallback callback);

private:
    std::shared_ptr<TSessiondumpProcessor> createProcessorOver(
        const std::shared_ptr<TSessiondumpReader>& pReader,
        const std::shared_ptr<TSessiondumpMessageProcessor>& pMessageProcessor);
};

}  // namespace marok::sessiondump
