#pragma once

#include "sessiondump/sessiondumprecords.h"

#include <memory>

namespace marok::sessiondump {

class TSessiondumpMetadataReader;
class TSessiondumpPacketProcessor;
class TSessiondumpReader;

// Walks a session dump packet by packet for its owner: is there a next packet, when is it
// due, process it. The message encoding is taken from the metadata when the processor is
// opened, so open only after the metadata is complete.
class TSessiondumpProcessor
{
public:
    TSessiondumpProcessor(std::shared_ptr<TSessiondumpReader> pReader,
                          std::shared_ptr<TSessiondumpPacketProcessor> pPacketProcessor);
    virtual ~TSessiondumpProcessor();

    virtual void open();
    virtual bool isAtEnd() const;
    // Processes every packet stamped at or before the time stamp, as far as the file goes.
    virtual void processUntil(qint64 timestamp);
    virtual void processPacket();
    // The metadata is complete and the next packet's header and payload can be read.
    virtual bool hasNextPacket();
    virtual TSessiondumpPacketInfo getNextPacketInfo() const;
    virtual TSessiondumpPacketInfo getCurrentPacketInfo() const;
    virtual TSessiondumpMetadata readMetadata();
    virtual std::shared_ptr<TSessiondumpReader> getReader() const;

private:
    std::shared_ptr<TSessiondumpReader> m_pReader;
    std::shared_ptr<TSessiondumpMetadataReader> m_pMetadataReader;
    std::shared_ptr<TSessiondumpPacketProcessor> m_pPacketProcessor;
    TSessiondumpMetadata m_metadata;
};

}  // namespace marok::sessiondump
