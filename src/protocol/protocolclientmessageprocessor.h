#pragma once

#include "network/gameservernetworkpacket.h"
#include "protobuf/protocolmessagepointers.h"

#include <memory>
#include <optional>

namespace marok::network {
class TUnencryptedRawMessageStream;
}

namespace marok::protocol {

class TProtobufClientMessageTranslator;

// Turns one client envelope into one outgoing packet: the login and the secondary login go
// plain to the link that waits for its login, a connection ping-back ciphered to the link it
// answers for, everything else ciphered to every logged-in link.
class TProtocolClientMessageProcessor
{
public:
    // The stream is the buffer the translator's writer writes; it is the session's and must
    // outlive this processor.
    TProtocolClientMessageProcessor(std::shared_ptr<TProtobufClientMessageTranslator> pTranslator,
                                    marok::network::TUnencryptedRawMessageStream& messageStream);
    virtual ~TProtocolClientMessageProcessor();

    // Nothing (logged) when the message cannot be encoded; nothing of it is then sent.
    virtual std::optional<marok::network::TGameserverNetworkPacket> createPacket(
        const marok::protobuf::TGameclientMessagePointer& pMessage);

private:
    std::shared_ptr<TProtobufClientMessageTranslator> m_pTranslator;
    marok::network::TUnencryptedRawMessageStream* m_pMessageStream;
};

}  // namespace marok::protocol
