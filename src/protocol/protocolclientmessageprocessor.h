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
    TProtocolClientMessageProcessor(std::shared_ptr<TProtobufClientMessageTranslator> pTranslator,
                                    std::shared_ptr<marok::network::TUnencryptedRawMessageStream> pMessageStream);
    virtual ~TProtocolClientMessageProcessor();

    // Nothing (logged) when the message cannot be encoded; nothing of it is then sent.
    virtual std::optional<marok::network::TGameserverNetworkPacket> createPacket(
        const marok::protobuf::TGameclientMessagePointer& pMessage);

private:
    std::shared_ptr<TProtobufClientMessageTranslator> m_pTranslator;
    std::shared_ptr<marok::network::TUnencryptedRawMessageStream> m_pMessageStream;
};

}  // namespace marok::protocol
