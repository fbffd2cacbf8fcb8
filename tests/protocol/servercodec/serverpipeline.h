#pragma once

#include "network/unencryptedrawmessagestream.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolservermessageprocessor.h"
#include "protocol/protocolserverpacketprocessor.h"
#include "shared/io/iodevicereader.h"

#include <memory>
#include <vector>

namespace marok::test {

// The receive side of a session: message buffer, reader, translator, message processor and
// packet processor over a queue with zero delays; every dispatched envelope is recorded.
struct TServerPipeline
{
    explicit TServerPipeline(const marok::appearances::TAppearanceTypeSets& sets = {},
                             bool rejectUnknownMessages = true)
    {
        pTranslator = std::make_shared<marok::protocol::TProtobufServerMessageTranslator>(sets, pProtocolReader);
        pMessageProcessor = std::make_shared<marok::protocol::TProtocolServerMessageProcessor>(
            pTranslator, pQueue, rejectUnknownMessages);
        pPacketProcessor = std::make_shared<marok::protocol::TProtocolServerPacketProcessor>(pStream,
                                                                                              pMessageProcessor);
        QObject::connect(pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const marok::protobuf::TGameserverMessagePointer& pMessage) {
                             received.push_back(pMessage);
                         });
    }

    bool feed(const QByteArray& body, quint32 sequenceNumber = 7,
              marok::network::EConnectionType route = marok::network::EConnectionType::Unprotected)
    {
        marok::network::TGameserverNetworkPacket packet;
        packet.payload = body;
        packet.sequenceNumber = sequenceNumber;
        packet.connectionType = route;
        return pPacketProcessor->processPacket(packet);
    }

    // Puts bytes into the buffer for direct translator calls.
    void append(const QByteArray& bytes) { pStream->appendData(bytes); }
    qint64 unreadBytes() const { return pStream->size() - pStream->pos(); }

    std::shared_ptr<marok::network::TUnencryptedRawMessageStream> pStream =
        std::make_shared<marok::network::TUnencryptedRawMessageStream>();
    std::shared_ptr<marok::protocol::TProtocolReader> pProtocolReader =
        std::make_shared<marok::protocol::TProtocolReader>(
            std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, pStream));
    std::shared_ptr<marok::protocol::TProtocolMessageQueue> pQueue =
        std::make_shared<marok::protocol::TProtocolMessageQueue>();
    std::shared_ptr<marok::protocol::TProtobufServerMessageTranslator> pTranslator;
    std::shared_ptr<marok::protocol::TProtocolServerMessageProcessor> pMessageProcessor;
    std::shared_ptr<marok::protocol::TProtocolServerPacketProcessor> pPacketProcessor;
    std::vector<marok::protobuf::TGameserverMessagePointer> received;
};

}  // namespace marok::test
