/*
 * Turns a packet into one length-prefixed frame for the device writer; the size is checked before
 * the first write, so a refused packet leaves no partial frame.
 */
#include "network/gameservernetworkpacketwriter.h"

#include <QtDebug>

namespace marok::network {

TGameserverNetworkPacketWriter::TGameserverNetworkPacketWriter(std::shared_ptr<marok::shared::TIODeviceWriter> pWriter)
    : m_pWriter(std::move(pWriter))
{
}

TGameserverNetworkPacketWriter::~TGameserverNetworkPacketWriter() = default;

bool TGameserverNetworkPacketWriter::writePacket(const TGameserverNetworkPacket& packet)
{
    if (packet.payload.size() > MAXIMUM_PAYLOAD_LENGTH) {
        qWarning() << "Outgoing packet" << packet.sequenceNumber << "of" << packet.payload.size()
                   << "bytes does not fit a frame and was dropped";
        return false;
    }
    // The size counts the header word but not itself: 10 payload bytes give 14.
    m_pWriter->writeUInt16(static_cast<quint16>(packet.payload.size() + 4));
    m_pWriter->writeUInt32(packet.sequenceNumber);
    m_pWriter->writeBytes(packet.payload);
    return true;
}

}  // namespace marok::network
