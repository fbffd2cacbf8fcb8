#pragma once

#include "sessiondump/sessiondumprecords.h"

#include <QByteArray>

#include <memory>

namespace marok::shared {
class TIODeviceReader;
}

namespace marok::sessiondump {

// Reads one message header at a time inside a packet whose payload is known to be there, and
// hands out the message's raw body.
class TSessiondumpMessageReader
{
public:
    explicit TSessiondumpMessageReader(std::shared_ptr<marok::shared::TIODeviceReader> pDeviceReader);
    virtual ~TSessiondumpMessageReader();

    virtual bool isHeaderRead() const;
    // Reads the header at the device position. The header and the body must end at or before
    // packetEndPosition, the end of the enclosing packet. The first body byte is peeked, unless
    // the body is empty.
    virtual void readHeader(quint32 packetEndPosition);
    virtual TSessiondumpMessageInfo getMessageInfo() const;
    // Moves the device to the body's end and forgets the header.
    virtual void finishMessage();
    virtual bool isAtBodyStart() const;
    virtual bool isAtBodyEnd() const;
    virtual bool isAfterOpcode() const;
    virtual void reset();
    // The body, peeked: the device does not move. Empty while no header is read.
    virtual QByteArray readRawBody() const;
    // The body, read: the device moves to its end. Empty while no header is read.
    virtual QByteArray readBody();

private:
    std::shared_ptr<marok::shared::TIODeviceReader> m_pDeviceReader;
    TSessiondumpMessageInfo m_info;
};

}  // namespace marok::sessiondump
