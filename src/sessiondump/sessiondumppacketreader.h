#pragma once

#include "sessiondump/sessiondumprecords.h"

#include <memory>

namespace marok::shared {
class TIODeviceReader;
}

namespace marok::sessiondump {

// Reads one packet header at a time, only once all ten of its bytes can be read, so that a
// file that is still growing is read as far as it goes. Refuses a packet whose length cannot
// hold its own type and time stamp, or whose payload would reach 64 KiB.
class TSessiondumpPacketReader
{
public:
    explicit TSessiondumpPacketReader(std::shared_ptr<marok::shared::TIODeviceReader> pDeviceReader);
    virtual ~TSessiondumpPacketReader();

    virtual bool isHeaderRead() const;
    // Does nothing while fewer than ten bytes can be read.
    virtual void readHeader();
    virtual TSessiondumpPacketInfo getPacketInfo() const;
    // Moves the device to the packet's end and forgets the header.
    virtual void finishPacket();
    // The device stands at the packet's end (or, which the message reader never lets happen,
    // beyond it): the packet has no messages left.
    virtual bool isAtPacketEnd() const;
    // The header is read, the device stands at the payload, and all of it can be read.
    virtual bool isPayloadAvailable() const;
    virtual void reset();

private:
    std::shared_ptr<marok::shared::TIODeviceReader> m_pDeviceReader;
    TSessiondumpPacketInfo m_info;
};

}  // namespace marok::sessiondump
