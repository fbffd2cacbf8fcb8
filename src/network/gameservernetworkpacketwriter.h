#pragma once

#include "network/gameservernetworkpacket.h"
#include "shared/io/iodevicewriter.h"

#include <memory>

namespace marok::network {

// Writes one frame per packet: u16 size (payload + 4), u32 header word (the sequence number),
// then the payload.
class TGameserverNetworkPacketWriter
{
public:
    // The largest payload whose size still fits the 16-bit size field.
    static constexpr int MAXIMUM_PAYLOAD_LENGTH = 0xFFFF - 4;

    explicit TGameserverNetworkPacketWriter(std::shared_ptr<marok::shared::TIODeviceWriter> pWriter);
    virtual ~TGameserverNetworkPacketWriter();

    // A payload too large for the size field is not written (a cut size would desynchronise the
    // link); returns whether the frame was written.
    virtual bool writePacket(const TGameserverNetworkPacket& packet);

private:
    std::shared_ptr<marok::shared::TIODeviceWriter> m_pWriter;
};

}  // namespace marok::network
