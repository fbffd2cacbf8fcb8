#include "protocol/protobufclientmessagetranslator.h"

#include "protocol/gameclient_login.pb.h"
#include "protocol/gameclient_movement.pb.h"
#include "protocol/protocolmessagequeuevocabulary.h"
#include "protocol/protocolwriter.h"
#include "shared/iodevicewriter.h"
#include "shared/rsahelper.h"

#include <QBuffer>

#include <QString>

#include <algorithm>
#include <array>

namespace marok::protocol {

namespace {

// Client messages whose opcode is the whole message. Two of them have fields, which steer the
// choice of connection or the dialog and are not sent.
constexpr std::array<quint8, 41> OpcodeOnlyTypes = {15,  20,  28,  29,  30,  101, 102, 103, 104, 105, 106,
                                                    107, 108, 109, 111, 112, 113, 114, 124, 127, 128, 146,
                                                    147, 151, 155, 158, 167, 170, 174, 175, 190, 196, 207,
                                                    209, 215, 216, 217, 225, 240, 244, 250};

using namespace marok::protobuf::protocol;
using TWriter = void (*)(TProtobufClientMessageTranslator&, const google::protobuf::MessageLite&);

template <typename Body, void (TProtobufClientMessageTranslator::*Write)(const Body&)>
void writeBody(TProtobufClientMessageTranslator& translator, const google::protobuf::MessageLite& body)
{
    (translator.*Write)(static_cast<const Body&>(body));
}

TWriter writerOf(int clientMessageType)
{
    using T = TProtobufClientMessageTranslator;
    switch (clientMessageType) {
    case GameclientMessageLogin::kExtensionFieldNumber:
        return &writeBody<GameclientMessageLogin, &T::writeLogin>;
    case GameclientMessageSecondaryLogin::kExtensionFieldNumber:
        return &writeBody<GameclientMessageSecondaryLogin, &T::writeSecondaryLogin>;
    case GameclientMessageGoPath::kExtensionFieldNumber:
        return &writeBody<GameclientMessageGoPath, &T::writeGoPath>;
    default:
        return nullptr;
    }
}

constexpr int XteaKeyLength = 16;

// A little-endian scratch writer for the secret blocks, which are encrypted before sending.
class TBlockWriter
{
public:
    TBlockWriter()
    {
        m_pBuffer->open(QIODevice::WriteOnly);
    }
    marok::shared::TIODeviceWriter& writer() { return m_writer; }
    QByteArray bytes() const { return m_pBuffer->data(); }

private:
    std::shared_ptr<QBuffer> m_pBuffer = std::make_shared<QBuffer>();
    marok::shared::TIODeviceWriter m_writer{QDataStream::LittleEndian, m_pBuffer};
};

}  // namespace

TProtobufClientMessageTranslator::TProtobufClientMessageTranslator(
    const std::shared_ptr<TProtobufObjectPositionHelper>& pPositionHelper,
    const marok::appearances::TAppearanceTypeSets& appearanceTypeSets,
    std::shared_ptr<TProtocolWriter> pProtocolWriter, std::shared_ptr<::shared::TRsaHelper> pRsaHelper)
    : m_pProtocolWriter(std::move(pProtocolWriter))
    , m_pWriter(m_pProtocolWriter->getIODeviceWriter())
    , m_pRsaHelper(std::move(pRsaHelper))
    , m_pPositionHelper(pPositionHelper)
    , m_appearanceTypeSets(appearanceTypeSets)
{
}

TProtobufClientMessageTranslator::~TProtobufClientMessageTranslator() = default;

bool TProtobufClientMessageTranslator::isOpcodeOnly(int clientMessageType)
{
    return std::find(OpcodeOnlyTypes.begin(), OpcodeOnlyTypes.end(), clientMessageType) != OpcodeOnlyTypes.end();
}

void TProtobufClientMessageTranslator::translate(const marok::protobuf::TGameclientMessagePointer& pMessage)
{
    const int type = static_cast<int>(pMessage->type());
    if (!findGameclientMessageBody(*pMessage)) {
        throw TClientMessageEncodingError(
            QStringLiteral("Client message of type %1 does not carry the body of its type").arg(type).toStdString());
    }
    const TWriter writer = isOpcodeOnly(type) ? nullptr : writerOf(type);
    if (!isOpcodeOnly(type) && !writer) {
        throw TClientMessageEncodingError(
            QStringLiteral("No writer for the body of client message type %1").arg(type).toStdString());
    }
    m_pWriter->writeUInt8(static_cast<quint8>(type));
    if (writer)
        writer(*this, *findGameclientMessageBody(*pMessage));
}

void TProtobufClientMessageTranslator::writeText(marok::shared::TIODeviceWriter& writer, const std::string& utf8)
{
    const QString text = QString::fromStdString(utf8);
    if (text.size() > 0xFFFF)
        throw TClientMessageEncodingError("Text too long for its 16-bit count");
    writer.writeString(text);
}

void TProtobufClientMessageTranslator::writeCount8(marok::shared::TIODeviceWriter& writer, int count)
{
    if (count < 0 || count > 0xFF)
        throw TClientMessageEncodingError("List too long for its 8-bit count");
    writer.writeUInt8(static_cast<quint8>(count));
}

void TProtobufClientMessageTranslator::writeEncryptedBlock(const QByteArray& plainBlock)
{
    if (!m_pRsaHelper)
        throw TClientMessageEncodingError("No key to encrypt the login block");
    m_pWriter->writeBytes(m_pRsaHelper->encrypt(plainBlock));
}

void TProtobufClientMessageTranslator::writeLogin(const GameclientMessageLogin& message)
{
    const LoginRSAEncryptedBlock& secret = message.encrypted_block();
    if (secret.xtea_key().size() != XteaKeyLength)
        throw TClientMessageEncodingError("The login needs a 16-byte session cipher key");
    TBlockWriter block;
    block.writer().writeUInt8(0);
    block.writer().writeBytes(QByteArray::fromStdString(secret.xtea_key()));
    block.writer().writeUInt8(0);
    writeText(block.writer(), secret.session_key());
    writeText(block.writer(), secret.character_name());
    block.writer().writeUInt32(secret.challenge_value_1());
    block.writer().writeUInt8(static_cast<quint8>(secret.challenge_value_2()));

    m_pWriter->writeUInt16(static_cast<quint16>(message.client_type()));
    m_pWriter->writeUInt16(static_cast<quint16>(message.protocol_version()));
    m_pWriter->writeUInt32(message.client_version());
    writeText(*m_pWriter, message.client_version_text());
    m_pWriter->writeUInt16(static_cast<quint16>(message.assets_version()));
    m_pWriter->writeUInt8(static_cast<quint8>(message.connection_type()));
    writeEncryptedBlock(block.bytes());
}

void TProtobufClientMessageTranslator::writeSecondaryLogin(const GameclientMessageSecondaryLogin& message)
{
    TBlockWriter block;
    block.writer().writeUInt8(0);
    writeText(block.writer(), message.encrypted_block().session_key_hash());
    writeText(block.writer(), message.encrypted_block().secondary_token());

    m_pWriter->writeUInt8(static_cast<quint8>(message.connection_type()));
    writeEncryptedBlock(block.bytes());
}

void TProtobufClientMessageTranslator::writeGoPath(const GameclientMessageGoPath& message)
{
    writeCount8(*m_pWriter, message.directions_size());
    for (const int direction : message.directions())
        m_pWriter->writeUInt8(static_cast<quint8>(direction));
}

}  // namespace marok::protocol
