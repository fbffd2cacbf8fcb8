#pragma once

#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolserverpacketprocessor.h"

#include <memory>
#include <vector>

namespace marok::test {

// The receive road of a session over a queue with zero delays; every dispatched envelope is
// recorded. Bodies are fed as plain packets, as a link delivers them before the login.
struct TServerPipeline
{
    explicit TServerPipeline(const marok::appearances::TAppearanceTypeSets& sets = {},
                             bool rejectUnknownMessages = true)
        : road(*pQueue, nullptr, sets, rejectUnknownMessages)
    {
        QObject::connect(
            pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMessage,
            [this](const marok::protobuf::TGameserverMessagePointer& pMessage) { received.push_back(pMessage); });
        QObject::connect(&road, &marok::protocol::TGameserverReceiveRoad::protocolError, [this] { ++errors; });
    }

    // False when this packet broke the stream.
    bool feed(const QByteArray& body, quint32 sequenceNumber = 7,
              marok::network::EConnectionType route = marok::network::EConnectionType::Unprotected)
    {
        marok::network::TGameserverNetworkPacket packet;
        packet.payload =
            marok::network::TGameserverNetworkPacketRawDataProcessor(nullptr, nullptr).addInnerLength(body);
        packet.sequenceNumber = sequenceNumber;
        packet.connectionType = route;
        const int errorsBefore = errors;
        road.handleNetworkPacket(packet);
        return errors == errorsBefore;
    }

    // Puts bytes into the buffer for direct translator calls.
    void append(const QByteArray& bytes) { pStream->appendData(bytes); }
    qint64 unreadBytes() const { return pStream->size() - pStream->pos(); }

    // Declared before the road, which uses it, so that it outlives the road.
    std::unique_ptr<marok::protocol::TProtocolMessageQueue> pQueue =
        std::make_unique<marok::protocol::TProtocolMessageQueue>();
    marok::protocol::TGameserverReceiveRoad road;
    marok::network::TUnencryptedRawMessageStream* const pStream = &road.messageStream();
    marok::protocol::TProtobufServerMessageTranslator* const pTranslator = &road.translator();
    marok::protocol::TProtocolServerPacketProcessor* const pPacketProcessor = &road.packetProcessor();
    std::vector<marok::protobuf::TGameserverMessagePointer> received;
    int errors = 0;
};

}  // namespace marok::test
