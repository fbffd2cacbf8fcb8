#pragma once

#include "appearances/appearancetypesets.h"

#include <QByteArray>

#include <memory>
#include <stdexcept>
#include <string>

namespace google::protobuf {
class MessageLite;
}

namespace shared {
class TRsaHelper;
}

namespace marok::shared {
class TIODeviceWriter;
}

namespace marok::protobuf::protocol {
class ObjectIdentifier;
class ObjectPosition;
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

// The items of client bodies, little-endian. Counts and texts that do not fit their width
// throw TClientMessageEncodingError instead of being cut.
class TClientBodyWriter
{
public:
    TClientBodyWriter(marok::shared::TIODeviceWriter& writer, TProtocolWriter& protocolWriter,
                      const TProtobufObjectPositionHelper& positionHelper, ::shared::TRsaHelper* pRsaHelper,
                      const marok::appearances::TAppearanceTypeSets& appearanceTypeSets);

    void u8(quint32 value);
    void u16(quint32 value);
    void u32(quint32 value);
    void u64(quint64 value);
    void boolean(bool value);
    void text(const std::string& utf8);
    void count8(int count);
    void count16(int count);
    void raw(const QByteArray& bytes);
    // x u16, y u16, z u8 of an object's place.
    void positionTriple(const marok::protobuf::protocol::ObjectPosition& position);
    // The place, the object's u16 type id and the u8 stack-position byte.
    void objectLocation(const marok::protobuf::protocol::ObjectPosition& position,
                        const marok::protobuf::protocol::ObjectIdentifier& object);
    // The RSA encryption of a secret block, without a count.
    void encrypted(const QByteArray& plainBlock);

    const marok::appearances::TAppearanceTypeSets& appearanceTypeSets() const { return m_appearanceTypeSets; }

private:
    marok::shared::TIODeviceWriter& m_writer;
    TProtocolWriter& m_protocolWriter;
    const TProtobufObjectPositionHelper& m_positionHelper;
    ::shared::TRsaHelper* m_pRsaHelper;
    const marok::appearances::TAppearanceTypeSets& m_appearanceTypeSets;
};

using TClientBodyWriterFunction = void (*)(TClientBodyWriter&, const google::protobuf::MessageLite&);

// The writer of a client message type's body; null for types this client cannot write.
TClientBodyWriterFunction clientBodyWriter(int clientMessageType);
// True when the whole message on the wire is its opcode byte.
bool isOpcodeOnlyClientMessage(int clientMessageType);

}  // namespace marok::protocol
