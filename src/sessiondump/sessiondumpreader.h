#pragma once

#include "sessiondump/sessiondumprecords.h"

#include <memory>

namespace marok::shared {
class TIODeviceReader;
}

namespace marok::sessiondump {

class TSessiondumpFactory;
class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketReader;

// One session dump over one device: its metadata, packet and message readers, made by the
// factory over the same device reader, and whether the dump is closed, open or has its
// metadata. A closed reader is not opened again.
class TSessiondumpReader
{
public:
    enum EState {
        Closed = 0,
        Open = 1,
        MetadataRead = 2,
    };

    TSessiondumpReader(std::shared_ptr<marok::shared::TIODeviceReader> pDeviceReader,
                       std::shared_ptr<TSessiondumpFactory> pFactory);
    virtual ~TSessiondumpReader();

    // Opens the device read-only unless it is open already.
    virtual void open();
    virtual void close();
    virtual bool isAtEnd() const;
    virtual int getState() const;
    // Opens when closed, reads as much of the metadata as there is and returns it, complete
    // or not.
    virtual TSessiondumpMetadata readMetadata();
    virtual std::shared_ptr<TSessiondumpMetadataReader> getMetadataReader() const;
    virtual std::shared_ptr<TSessiondumpPacketReader> getPacketReader() const;
    virtual std::shared_ptr<TSessiondumpMessageReader> getMessageReader() const;

private:
    std::shared_ptr<marok::shared::TIODeviceReader> m_pDeviceReader;
    std::shared_ptr<TSessiondumpFactory> m_pFactory;
    std::shared_ptr<TSessiondumpMetadataReader> m_pMetadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    int m_state = Closed;
};

}  // namespace marok::sessiondump
