#pragma once

#include "appearances/appearancetypesets.h"
#include "protobuf/protocolmessagepointers.h"

#include <QByteArray>

#include <memory>
#include <string>
#include <stdexcept>

namespace shared {
class TRsaHelper;
}

namespace marok::shared {
class TIODeviceWriter;
}

namespace marok::protobuf::protocol {
class GameclientMessageGoPath;
class GameclientMessageLogin;
class GameclientMessageSecondaryLogin;
}  // namespace marok::protobuf::protocol

namespace marok::protocol {

class TProtobufObjectPositionHelper;
class TProtocolWriter;

// A client message that cannot be put on the wire as it is. Nothing of it may be sent: a
// partial or mislabelled body would be read by the server as further commands.
class TClientMessageEncodingError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes one client envelope into the outgoing message buffer: the opcode byte (the
// envelope's type) and the body of the message of that type. It neither frames nor ciphers.
//
// The envelope must carry the body of its own type; an envelope that does not, and a type
// whose body this client cannot write yet, throw TClientMessageEncodingError after which the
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

    // True when the whole message on the wire is its opcode byte.
    static bool isOpcodeOnly(int clientMessageType);

    virtual void writeLogin(const marok::protobuf::protocol::GameclientMessageLogin& message);
    virtual void writeSecondaryLogin(const marok::protobuf::protocol::GameclientMessageSecondaryLogin& message);
    virtual void writeGoPath(const marok::protobuf::protocol::GameclientMessageGoPath& message);

protected:
    // Text behind a u16 character count; longer text cannot be sent.
    static void writeText(marok::shared::TIODeviceWriter& writer, const std::string& utf8);
    // A u8 element count; more elements cannot be sent.
    static void writeCount8(marok::shared::TIODeviceWriter& writer, int count);
    // The RSA encryption of a secret block, written without a count.
    void writeEncryptedBlock(const QByteArray& plainBlock);

private:
    std::shared_ptr<TProtocolWriter> m_pProtocolWriter;
    std::shared_ptr<marok::shared::TIODeviceWriter> m_pWriter;
    std::shared_ptr<::shared::TRsaHelper> m_pRsaHelper;
    std::shared_ptr<TProtobufObjectPositionHelper> m_pPositionHelper;
    marok::appearances::TAppearanceTypeSets m_appearanceTypeSets;
};

}  // namespace marok::protocol
