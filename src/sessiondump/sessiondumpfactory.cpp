#include "sessiondump/sessiondumpfactory.h"

#include "sessiondump/sessiondumpmessagereader.h"
#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketprocessor.h"
#include "sessiondump/sessiondumppacketreader.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "sessiondump/sessiondumpreader.h"

namespace marok::sessiondump {

TSessiondumpFactory::TSessiondumpFactory()
{
    registerSessiondumpMetaTypes();
}

TSessiondumpFactory::~TSessiondumpFactory() = default;

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpFactory::createMetadataReader(
    const TDeviceReaderPointer& pDeviceReader)
{
    return std::make_shared<TSessiondumpMetadataReader>(pDeviceReader);
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpFactory::createPacketReader(
    const TDeviceReaderPointer& pDeviceReader)
{
    return std::make_shared<TSessiondumpPacketReader>(pDeviceReader);
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpFactory::createMessageReader(
    const TDeviceReaderPointer& pDeviceReader)
{
    return std::make_shared<TSessiondumpMessageReader>(pDeviceReader);
}

std::shared_ptr<TSessiondumpReader> TSessiondumpFactory::createReader(const TDeviceReaderPointer& pDeviceReader)
{
    return std::make_shared<TSessiondumpReader>(pDeviceReader, shared_from_this());
}

std::shared_ptr<TSessiondumpMessageProcessor> TSessiondumpFactory::createMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> pMessageReader, std::shared_ptr<TSessiondumpMessageDecoder> pDecoder)
{
    return std::make_shared<TSessiondumpMessageProcessor>(std::move(pMessageReader), std::move(pDecoder));
}

std::shared_ptr<TSessiondumpPacketProcessor> TSessiondumpFactory::createPacketProcessor(
    std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
    std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor)
{
    return std::make_shared<TSessiondumpPacketProcessor>(std::move(pPacketReader), std::move(pMessageProcessor));
}

std::shared_ptr<TSessiondumpProcessor> TSessiondumpFactory::createProcessor(
    const TDeviceReaderPointer& pDeviceReader, std::shared_ptr<TSessiondumpMessageDecoder> pDecoder)
{
    const std::shared_ptr<TSessiondumpReader> pReader = createReader(pDeviceReader);
    return createProcessorOver(pReader, createMessageProcessor(pReader->getMessageReader(), std::move(pDecoder)));
}

std::shared_ptr<TSessiondumpProcessor> TSessiondumpFactory::createLightweightProcessor(
    const TDeviceReaderPointer& pDeviceReader, TLightweightSessiondumpMessageProcessor::TMessageCallback callback)
{
    const std::shared_ptr<TSessiondumpReader> pReader = createReader(pDeviceReader);
    return createProcessorOver(
        pReader,
        std::make_shared<TLightweightSessiondumpMessageProcessor>(pReader->getMessageReader(), std::move(callback)));
}

std::shared_ptr<TSessiondumpProcessor> TSessiondumpFactory::createProcessorOver(
    const std::shared_ptr<TSessiondumpReader>& pReader,
    const std::shared_ptr<TSessiondumpMessageProcessor>& pMessageProcessor)
{
    return std::make_shared<TSessiondumpProcessor>(
        pReader, createPacketProcessor(pReader->getPacketReader(), pMessageProcessor));
}

}  // namespace marok::sessiondump
