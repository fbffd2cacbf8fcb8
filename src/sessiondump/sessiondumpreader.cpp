#include "sessiondump/sessiondumpreader.h"

#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpmessagereader.h"
#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketreader.h"
#include "shared/io/iodevicereader.h"

namespace marok::sessiondump {

TSessiondumpReader::TSessiondumpReader(std::shared_ptr<marok::shared::TIODeviceReader> pDeviceReader,
                                       std::shared_ptr<TSessiondumpFactory> pFactory)
    : m_pDeviceReader(std::move(pDeviceReader))
    , m_pFactory(std::move(pFactory))
    , m_pMetadataReader(m_pFactory->createMetadataReader(m_pDeviceReader))
    , m_pPacketReader(m_pFactory->createPacketReader(m_pDeviceReader))
    , m_pMessageReader(m_pFactory->createMessageReader(m_pDeviceReader))
{
}

TSessiondumpReader::~TSessiondumpReader() = default;

void TSessiondumpReader::open()
{
    if (m_state != Closed || !m_pMetadataReader)
        return;
    if (!m_pDeviceReader->isOpen())
        m_pDeviceReader->open(QIODevice::ReadOnly);
    m_state = Open;
}

void TSessiondumpReader::close()
{
    m_pDeviceReader->close();
    m_state = Closed;
    m_pMetadataReader.reset();
}

bool TSessiondumpReader::isAtEnd() const
{
    return m_pDeviceReader->isAtEnd();
}

int TSessiondumpReader::getState() const
{
    return m_state;
}

TSessiondumpMetadata TSessiondumpReader::readMetadata()
{
    if (m_state == Closed)
        open();
    if (!m_pMetadataReader)
        return {};
    if (!m_pMetadataReader->isMetadataRead()) {
        m_pMetadataReader->readMetadata();
        if (m_pMetadataReader->isMetadataRead())
            m_state = MetadataRead;
    }
    return m_pMetadataReader->getMetadata();
}

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpReader::getMetadataReader() const
{
    return m_pMetadataReader;
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpReader::getPacketReader() const
{
    return m_pPacketReader;
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpReader::getMessageReader() const
{
    return m_pMessageReader;
}

}  // namespace marok::sessiondump
