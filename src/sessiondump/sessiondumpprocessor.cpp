#include "sessiondump/sessiondumpprocessor.h"

#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketprocessor.h"
#include "sessiondump/sessiondumpreader.h"

namespace marok::sessiondump {

TSessiondumpProcessor::TSessiondumpProcessor(std::shared_ptr<TSessiondumpReader> pReader,
                                             std::shared_ptr<TSessiondumpPacketProcessor> pPacketProcessor)
    : m_pReader(std::move(pReader))
    , m_pMetadataReader(m_pReader->getMetadataReader())
    , m_pPacketProcessor(std::move(pPacketProcessor))
{
}

TSessiondumpProcessor::~TSessiondumpProcessor() = default;

void TSessiondumpProcessor::open()
{
    m_pReader->open();
    m_metadata = m_pReader->readMetadata();
    m_pPacketProcessor->setMessageEncoding(static_cast<int>(m_metadata.messageEncoding));
}

bool TSessiondumpProcessor::isAtEnd() const
{
    return m_pReader->isAtEnd();
}

void TSessiondumpProcessor::processUntil(qint64 timestamp)
{
    while (hasNextPacket()) {
        if (getNextPacketInfo().timestamp > timestamp)
            return;
        processPacket();
    }
}

void TSessiondumpProcessor::processPacket()
{
    m_pPacketProcessor->processPacket();
}

bool TSessiondumpProcessor::hasNextPacket()
{
    // A packet whose header and payload can be read does not stand at the device's end, so the
    // end test, which asks the file system for the file's size, is left out.
    return m_pReader && m_pMetadataReader && m_pMetadataReader->isMetadataRead()
        && m_pPacketProcessor->isNextPacketAvailable();
}

TSessiondumpPacketInfo TSessiondumpProcessor::getNextPacketInfo() const
{
    return m_pPacketProcessor->getNextPacketInfo();
}

TSessiondumpPacketInfo TSessiondumpProcessor::getCurrentPacketInfo() const
{
    return m_pPacketProcessor->getCurrentPacketInfo();
}

TSessiondumpMetadata TSessiondumpProcessor::readMetadata()
{
    return m_pReader->readMetadata();
}

std::shared_ptr<TSessiondumpReader> TSessiondumpProcessor::getReader() const
{
    return m_pReader;
}

}  // namespace marok::sessiondump
