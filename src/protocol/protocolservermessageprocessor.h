#pragma once

#include "network/connectiontypes.h"
#include "protobuf/protocolmessagepointers.h"

#include <QtGlobal>

#include <memory>

namespace marok::protocol {

class TProtobufServerMessageTranslator;
class TProtocolMessageQueue;

// Decodes server messages one at a time, tags each with the packet's metadata (time stamp,
// sequence number, route) and hands it to the message queue.
//
// Decoding errors leave readNextMessage (and the process calls, which read first) as
// exceptions: the caller must stop reading the stream. On a live session a message without
// reader is such an error too (TUnknownGameserverException), since the rest of the packet
// cannot be found without its body. Handing a message to the queue throws nothing: the queue's
// dispatch is the boundary for its handlers, so a failing handler ends only that message.
class TProtocolServerMessageProcessor
{
public:
    // The queue is the session's and must outlive this processor.
    TProtocolServerMessageProcessor(std::shared_ptr<TProtobufServerMessageTranslator> pTranslator,
                                    TProtocolMessageQueue& queue, bool rejectUnknownMessages = true);
    virtual ~TProtocolServerMessageProcessor();

    // Decodes the next server message and tags it with the packet's metadata. A message read
    // whole but holding a value outside its enumeration is logged and dropped: the result is
    // then empty, and the stream goes on after it.
    virtual marok::protobuf::TGameserverMessagePointer readNextMessage(qint64 timestamp, quint32 sequenceNumber,
                                                                       marok::network::EConnectionType connectionType);
    // An empty message (a dropped one) is not delivered.
    virtual void deliverMessage(const marok::protobuf::TGameserverMessagePointer& pMessage);
    virtual void processNextMessage(qint64 timestamp, quint32 sequenceNumber,
                                    marok::network::EConnectionType connectionType);
    // A recorded client message in its wire form (session playback).
    virtual void processNextClientMessage(qint64 timestamp);
    // A server message recorded as serialised protobuf, byteCount bytes long.
    virtual void processSerializedMessage(quint16 byteCount, qint64 timestamp, quint32 sequenceNumber,
                                          marok::network::EConnectionType connectionType);

private:
    void tag(marok::protobuf::protocol::GameserverMessage& message, qint64 timestamp, quint32 sequenceNumber,
             marok::network::EConnectionType connectionType) const;

    std::shared_ptr<TProtobufServerMessageTranslator> m_pTranslator;
    TProtocolMessageQueue* m_pQueue;
    bool m_rejectUnknownMessages;
};

}  // namespace marok::protocol
