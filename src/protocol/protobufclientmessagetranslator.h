#pragma once

#include "appearances/appearancetypesets.h"
#include "protobuf/protocolmessagepointers.h"
#include "protocol/clientbodywriter.h"

#include <memory>

namespace shared {
class TRsaHelper;
}

namespace marok::shared {
class TIODeviceWriter;
}

namespace marok::protocol {

class TProtobufObjectPositionHelper;
class TProtocolWriter;

// Writes one client envelope into the outgoing message buffer: the opcode byte (the
// envelope's type) and the body of the message of that type. It neither frames nor ciphers.
//
// The envelope must carry the body of its own type; an envelope that does not, and a type
// whose body this client cannot write yet, throw TClientMessageEncodingError, after which the
// caller discards whatever reached the buffer.
class TProtobufClientMessageTranslator
{
public:
    TProtobufClientMessageTranslator(const std::shared_ptr<TProtobufObjectPositionHelper>& pPositionHelper,
                                     const marok::appearances::TAppearanceTypeSets& appearanceTypeSets,
                                     std::shared_ptr<TProtocolWriter> pProtocolWriter,
                                     std::shared_ptr<::shared::TRsaHelper> pRsaHelper);
    virtual ~TProtobufClientMessageTranslator();

    TProtobufClientMessageTranslator(const TProtobufClientMessageTranslator&) = delete;
    TProtobufClientMessageTranslator& operator=(const TProtobufClientMessageTranslator&) = delete;

    virtual void translate(const marok::protobuf::TGameclientMessagePointer& pMessage);

private:
    std::shared_ptr<TProtocolWriter> m_pProtocolWriter;
    std::shared_ptr<marok::shared::TIODeviceWriter> m_pWriter;
    std::shared_ptr<::shared::TRsaHelper> m_pRsaHelper;
    std::shared_ptr<TProtobufObjectPositionHelper> m_pPositionHelper;
    marok::appearances::TAppearanceTypeSets m_appearanceTypeSets;
};

}  // namespace marok::protocol
