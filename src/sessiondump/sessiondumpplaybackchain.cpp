#include "sessiondump/sessiondumpplaybackchain.h"

#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpmessagedecoder.h"
#include "sessiondump/sessiondumpmessagereader.h"
#include "sessiondump/sessiondumppacketreader.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "sessiondump/sessiondumpreader.h"
#include "shared/io/iodevicereader.h"

namespace marok::sessiondump {

TSessiondumpPlaybackChain::TSessiondumpPlaybackChain(QIODevice& device, marok::protocol::TProtocolMessageQueue& queue,
                                                     const marok::appearances::TAppearanceTypeSets& appearanceTypeSets)
    : m_pDeviceReader(std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, device))
    , m_pProcessor(std::make_shared<TSessiondumpFactory>()->createProcessor(
          m_pDeviceReader, std::make_shared<TSessiondumpMessageDecoder>(queue, appearanceTypeSets)))
{
}

TSessiondumpPlaybackChain::~TSessiondumpPlaybackChain() = default;

TSessiondumpMetadata TSessiondumpPlaybackChain::readMetadata()
{
    const TSessiondumpMetadata metadata = m_pProcessor->readMetadata();
    if (metadata.read && !m_opened) {
        m_pProcessor->open();
        m_opened = true;
    }
    return metadata;
}

void TSessiondumpPlaybackChain::playUntil(qint64 timestamp)
{
    if (!m_opened)
        readMetadata();
    m_pProcessor->processUntil(timestamp);
}

void TSessiondumpPlaybackChain::seekTo(qint64 packetStartPosition)
{
    const std::shared_ptr<TSessiondumpReader> pReader = m_pProcessor->getReader();
    pReader->getPacketReader()->reset();
    pReader->getMessageReader()->reset();
    m_pDeviceReader->seek(packetStartPosition);
}

}  // namespace marok::sessiondump
