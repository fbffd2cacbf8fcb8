#pragma once

#include "appearances/appearancetypesets.h"
#include "protobuf/protocolmessagepointers.h"

#include <QByteArray>

#include <memory>

namespace shared {
class TXteaHelper;
}
namespace marok::network {
class TGameserverDualConnection;
class TGameserverNetworkPacketRawDataProcessor;
class TUnencryptedRawMessageStream;
}  // namespace marok::network

namespace marok::protocol {

class TProtobufClientMessageTranslator;
class TProtocolClientMessageProcessor;

// The road a session's client messages take, assembled in one place: each message is written
// into a packet, framed and ciphered with the session key, numbered and routed by the dual
// connection and sent on its links. A message that cannot be written or framed is logged and
// dropped; nothing of it leaves.
class TGameserverSendRoad
{
public:
    // pXteaHelper holds the session key the login handler sets. The RSA modulus (most
    // significant byte first) protects the login blocks; without one they cannot be written.
    TGameserverSendRoad(std::shared_ptr<::shared::TXteaHelper> pXteaHelper, const QByteArray& rsaModulus,
                        const marok::appearances::TAppearanceTypeSets& appearanceTypeSets = {});
    ~TGameserverSendRoad();

    // The connection must outlive the road.
    void attach(marok::network::TGameserverDualConnection& connection);
    // Dropped without a word while no link is in use or no connection is attached.
    void send(const marok::protobuf::TGameclientMessagePointer& pMessage);

    TProtocolClientMessageProcessor& clientMessageProcessor() const;
    TProtobufClientMessageTranslator& translator() const;
    marok::network::TUnencryptedRawMessageStream& messageStream() const;

private:
    // Declared before the stages that write into it, so that it outlives them.
    std::unique_ptr<marok::network::TUnencryptedRawMessageStream> m_pMessageStream;
    std::shared_ptr<TProtobufClientMessageTranslator> m_pTranslator;
    std::shared_ptr<TProtocolClientMessageProcessor> m_pClientMessageProcessor;
    std::unique_ptr<marok::network::TGameserverNetworkPacketRawDataProcessor> m_pPayloadStage;
    marok::network::TGameserverDualConnection* m_pConnection = nullptr;
};

}  // namespace marok::protocol
