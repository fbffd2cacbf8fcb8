#pragma once

#include "appearances/appearancetypesets.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>

namespace marok::protocol {
class TProtobufServerMessageTranslator;
class TProtocolMessageQueue;
class TProtocolServerMessageProcessor;
}  // namespace marok::protocol

namespace marok::sessiondump {

// Turns the bodies of recorded messages into protocol messages through the client's own
// translator and server-message processor, and hands them to a message queue, as the live
// road does. Replayed server messages carry the packet's time, sequence number 0 and the
// unprotected route; an opcode without a reader is not an error here.
//
// Each body is decoded from a copy in memory: the translator never reads beyond the body,
// and a body cut short throws the translator's own short-read error.
class TSessiondumpMessageDecoder
{
public:
    // The queue must outlive the decoder.
    TSessiondumpMessageDecoder(marok::protocol::TProtocolMessageQueue& queue,
                               const marok::appearances::TAppearanceTypeSets& appearanceTypeSets = {});
    virtual ~TSessiondumpMessageDecoder();

    TSessiondumpMessageDecoder(const TSessiondumpMessageDecoder&) = delete;
    TSessiondumpMessageDecoder& operator=(const TSessiondumpMessageDecoder&) = delete;

    // Each returns how many bytes of the body the translator consumed.
    virtual int processBinaryServerMessage(const QByteArray& body, qint64 timestamp);
    virtual int processSerializedServerMessage(const QByteArray& body, qint64 timestamp);
    virtual int processBinaryClientMessage(const QByteArray& body, qint64 timestamp);

private:
    void load(const QByteArray& body);

    QBuffer m_messageBuffer;
    std::shared_ptr<marok::protocol::TProtobufServerMessageTranslator> m_pTranslator;
    std::shared_ptr<marok::protocol::TProtocolServerMessageProcessor> m_pServerMessageProcessor;
};

}  // namespace marok::sessiondump
