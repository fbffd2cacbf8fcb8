#include "protocol/protobufclientmessagetranslator.h"

#include "protocol/protocolmessagequeuevocabulary.h"
#include "protocol/protocolwriter.h"
#include "shared/iodevicewriter.h"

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
    if (!isOpcodeOnly(type)) {
        throw TClientMessageEncodingError(
            QStringLiteral("No writer for the body of client message type %1").arg(type).toStdString());
    }
    m_pWriter->writeUInt8(static_cast<quint8>(type));
}

}  // namespace marok::protocol
