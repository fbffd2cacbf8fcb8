#pragma once

#include "sessiondump/sessiondumprecords.h"

#include <memory>

namespace marok::shared {
class TIODeviceReader;
}

namespace marok::sessiondump {

// Reads the file header of a session dump as far as the device holds it: first the five-byte
// prefix, then, once all of them can be read, the H metadata bytes. Afterwards the device
// stands at 5 + H, whatever fields a later version may have added.
//
// Format errors throw std::runtime_error with the texts of sessiondumpformat.h.
class TSessiondumpMetadataReader
{
public:
    explicit TSessiondumpMetadataReader(std::shared_ptr<marok::shared::TIODeviceReader> pDeviceReader);
    virtual ~TSessiondumpMetadataReader();

    virtual bool isMetadataRead() const;
    // Advances as far as the available bytes allow; the prefix is never read twice.
    virtual void readMetadata();
    virtual TSessiondumpMetadata getMetadata() const;
    // H + 5, or 0 before the prefix is read.
    virtual qint64 getHeaderSize() const;

private:
    void readPrefix();
    void readFields();

    std::shared_ptr<marok::shared::TIODeviceReader> m_pDeviceReader;
    TSessiondumpMetadata m_metadata;
    qint64 m_headerSize = 0;
};

}  // namespace marok::sessiondump
