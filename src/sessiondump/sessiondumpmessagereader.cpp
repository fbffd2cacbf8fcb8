#include "sessiondump/sessiondumpmessagereader.h"

#include "sessiondump/sessiondumpformat.h"
#include "shared/io/iodevicereader.h"

#include <stdexcept>

namespace marok::sessiondump {

TSessiondumpMessageReader::TSessiondumpMessageReader(std::shared_ptr<marok::shared::TIODeviceReader> pDeviceReader)
    : m_pDeviceReader(std::move(pDeviceReader))
{
}

TSessiondumpMessageReader::~TSessiondumpMessageReader() = default;

bool TSessiondumpMessageReader::isHeaderRead() const
{
    return m_info.headerRead;
}

void TSessiondumpMessageReader::readHeader(quint32 packetEndPosition)
{
    const qint64 headerStart = m_pDeviceReader->pos();
    if (headerStart + format::MESSAGE_HEADER_SIZE > qint64(packetEndPosition))
        throw std::runtime_error(format::BAD_MESSAGE_LENGTH);
    TSessiondumpMessageInfo info;
    info.kind = m_pDeviceReader->readUInt8();
    if (info.kind != format::MESSAGE_FROM_SERVER && info.kind != format::MESSAGE_FROM_CLIENT)
        throw std::runtime_error(format::BAD_MESSAGE_KIND);
    info.bodyLength = m_pDeviceReader->readUInt16();
    info.bodyStartPosition = static_cast<quint32>(m_pDeviceReader->pos());
    info.bodyEndPosition = info.bodyStartPosition + info.bodyLength;
    if (info.bodyEndPosition > packetEndPosition)
        throw std::runtime_error(format::BAD_MESSAGE_LENGTH);
    if (info.bodyLength > 0)
        info.firstBodyByte = m_pDeviceReader->peekUInt8();
    info.headerRead = true;
    m_info = info;
}

TSessiondumpMessageInfo TSessiondumpMessageReader::getMessageInfo() const
{
    return m_info;
}

void TSessiondumpMessageReader::finishMessage()
{
    m_pDeviceReader->skipTo(m_info.bodyEndPosition);
    reset();
}

bool TSessiondumpMessageReader::isAtBodyStart() const
{
    return m_pDeviceReader->pos() == qint64(m_info.bodyStartPosition);
}

bool TSessiondumpMessageReader::isAtBodyEnd() const
{
    return m_pDeviceReader->pos() == qint64(m_info.bodyEndPosition);
}

bool TSessiondumpMessageReader::isAfterOpcode() const
{
    return m_pDeviceReader->pos() == qint64(m_info.bodyStartPosition) + 1;
}

void TSessiondumpMessageReader::reset()
{
    m_info = TSessiondumpMessageInfo();
}

QByteArray TSessiondumpMessageReader::readRawBody() const
{
    if (!m_info.headerRead)
        return {};
    return m_pDeviceReader->peekBytes(m_info.bodyLength);
}

QByteArray TSessiondumpMessageReader::readBody()
{
    if (!m_info.headerRead)
        return {};
    return m_pDeviceReader->readBytes(m_info.bodyLength);
}

}  // namespace marok::sessiondump
