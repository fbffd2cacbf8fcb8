/*
 * Turns the values of client messages into bytes, each item written as soon as it is given, so the
 * order of calls is the order on the wire. The composite items build on the small ones: a location
 * is a position triple, a type id and a stack byte. A refusal is an exception that may come after
 * earlier items were written, so the caller must discard what the stream holds by then.
 */
#include "protocol/clientbodywriter.h"

#include "protobuf/protocol/shared_objects.pb.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolwriter.h"
#include "shared/crypto/rsahelper.h"
#include "shared/io/iodevicewriter.h"

#include <QString>

#include <limits>

namespace marok::protocol {

// Keeps references, so what they refer to must outlive this object. Both writers must feed the
// same stream, or the triples would land apart from the other items.
TClientBodyWriter::TClientBodyWriter(marok::shared::TIODeviceWriter& writer, TProtocolWriter& protocolWriter,
                                     const TProtobufObjectPositionHelper& positionHelper,
                                     ::shared::TRsaHelper* pRsaHelper,
                                     const marok::appearances::TAppearanceTypeSets& appearanceTypeSets)
    : m_writer(writer)
    , m_protocolWriter(protocolWriter)
    , m_positionHelper(positionHelper)
    , m_pRsaHelper(pRsaHelper)
    , m_appearanceTypeSets(appearanceTypeSets)
{
}

// Keeps the low byte: 300 goes out as 44.
void TClientBodyWriter::u8(quint32 value)
{
    m_writer.writeUInt8(static_cast<quint8>(value));
}

void TClientBodyWriter::u16(quint32 value)
{
    m_writer.writeUInt16(static_cast<quint16>(value));
}

void TClientBodyWriter::u32(quint32 value)
{
    m_writer.writeUInt32(value);
}

void TClientBodyWriter::u64(quint64 value)
{
    m_writer.writeUInt64(value);
}

void TClientBodyWriter::boolean(bool value)
{
    m_writer.writeBool(value);
}

void TClientBodyWriter::text(const std::string& utf8)
{
    // The limit counts UTF-16 units after the conversion: 65535 pass, 65536 throw.
    const QString text = QString::fromStdString(utf8);
    if (text.size() > std::numeric_limits<quint16>::max())
        throw TClientMessageEncodingError("Text too long for its 16-bit count");
    m_writer.writeString(text);
}

void TClientBodyWriter::count8(int count)
{
    if (count < 0 || count > std::numeric_limits<quint8>::max())
        throw TClientMessageEncodingError("List too long for its 8-bit count");
    u8(static_cast<quint32>(count));
}

void TClientBodyWriter::count16(int count)
{
    if (count < 0 || count > std::numeric_limits<quint16>::max())
        throw TClientMessageEncodingError("List too long for its 16-bit count");
    u16(static_cast<quint32>(count));
}

void TClientBodyWriter::raw(const QByteArray& bytes)
{
    m_writer.writeBytes(bytes);
}

void TClientBodyWriter::positionTriple(const marok::protobuf::protocol::ObjectPosition& position)
{
    m_protocolWriter.writeCoordinate(m_positionHelper.toWorldMapCoordinate(position));
}

void TClientBodyWriter::objectLocation(const marok::protobuf::protocol::ObjectPosition& position,
                                       const marok::protobuf::protocol::ObjectIdentifier& object)
{
    positionTriple(position);
    u16(object.type_id());
    u8(protocolStackPosition(position, object));
}

void TClientBodyWriter::encrypted(const QByteArray& plainBlock)
{
    // The helper may be null as long as no block has to be encrypted; the other items never use
    // it.
    if (!m_pRsaHelper)
        throw TClientMessageEncodingError("No key to encrypt the login block");
    raw(m_pRsaHelper->encrypt(plainBlock));
}

}  // namespace marok::protocol
