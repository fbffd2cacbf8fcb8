#pragma once

#include "sessiondump/sessiondumprecords.h"

#include <memory>

namespace marok::sessiondump {

class TSessiondumpMessageProcessor;
class TSessiondumpPacketReader;

// Processes all messages of one packet, once its header has been read ahead and its payload
// is there.
class TSessiondumpPacketProcessor
{
public:
    TSessiondumpPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
                                std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor);
    virtual ~TSessiondumpPacketProcessor();

    // Throws "Packet header has not been read yet" before isNextPacketAvailable found one.
    virtual void processPacket();
    // Reads the next header when its ten bytes are there; true once its payload is there too.
    virtual bool isNextPacketAvailable();
    virtual bool hasUnreadMessages() const;
    // Throws "Next packet header has not been read" when no header is read ahead.
    virtual TSessiondumpPacketInfo getNextPacketInfo() const;
    // The packet processed last; its type is 255 before the first.
    virtual TSessiondumpPacketInfo getCurrentPacketInfo() const;
    virtual void setMessageEncoding(int encoding);

private:
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageProcessor> m_pMessageProcessor;
    TSessiondumpPacketInfo m_currentPacket;
};

}  // namespace marok::sessiondump
