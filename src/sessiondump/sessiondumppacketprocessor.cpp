#include "sessiondump/sessiondumppacketprocessor.h"

#include "sessiondump/sessiondumpformat.h"
#include "sessiondump/sessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumppacketreader.h"

#include <stdexcept>

namespace marok::sessiondump {

TSessiondumpPacketProcessor::TSessiondumpPacketProcessor(
    std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
    std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor)
    : m_pPacketReader(std::move(pPacketReader))
    , m_pMessageProcessor(std::move(pMessageProcessor))
{
}

TSessiondumpPacketProcessor::~TSessiondumpPacketProcessor() = default;

void TSessiondumpPacketProcessor::processPacket()
{
    if (!m_pPacketReader->isHeaderRead())
        throw std::runtime_error(format::NO_PACKET_HEADER);
    m_currentPacket = m_pPacketReader->getPacketInfo();
    while (!m_pPacketReader->isAtPacketEnd())
        m_pMessageProcessor->processMessage(m_currentPacket);
    m_pPacketReader->finishPacket();
}

bool TSessiondumpPacketProcessor::isNextPacketAvailable()
{
    if (m_pPacketReader->isPayloadAvailable())
        return true;
    if (!m_pPacketReader->isHeaderRead())
        m_pPacketReader->readHeader();
    return m_pPacketReader->isHeaderRead() && m_pPacketReader->isPayloadAvailable();
}

bool TSessiondumpPacketProcessor::hasUnreadMessages() const
{
    return !m_pPacketReader->isAtPacketEnd();
}

TSessiondumpPacketInfo TSessiondumpPacketProcessor::getNextPacketInfo() const
{
    if (!m_pPacketReader->isHeaderRead())
        throw std::runtime_error(format::NO_NEXT_PACKET_HEADER);
    return m_pPacketReader->getPacketInfo();
}

TSessiondumpPacketInfo TSessiondumpPacketProcessor::getCurrentPacketInfo() const
{
    return m_currentPacket;
}

void TSessiondumpPacketProcessor::setMessageEncoding(int encoding)
{
    m_pMessageProcessor->setMessageEncoding(encoding);
}

}  // namespace marok::sessiondump
