/*
 * Writes one client envelope as an opcode byte followed by its body, through the device writer
 * that the protocol writer hands out. The body is looked up and its writer chosen before the first
 * byte goes out, so both refusals raised here leave the buffer untouched. A failure inside a body
 * writer comes later, when the opcode has already been written.
 */
#include "protocol/protobufclientmessagetranslator.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolmessagequeuevocabulary.h"
#include "protocol/protocolwriter.h"
#include "shared/crypto/rsahelper.h"
#include "shared/io/iodevicewriter.h"

#include <QString>

namespace marok::protocol {

// The device writer is fetched through the member because the parameter has been moved from by
// then, which relies on m_pProtocolWriter being declared before m_pWriter. The protocol writer
// must not be null; a null position helper is replaced by a default one.
TProtobufClientMessageTranslator::TProtobufClientMessageTranslator(
    const std::shared_ptr<TProtobufObjectPositionHelper>& pPositionHelper,
    const marok::appearances::TAppearanceTypeSets& appearanceTypeSets, std::shared_ptr<TProtocolWriter> pProtocolWriter,
    std::shared_ptr<::shared::TRsaHelper> pRsaHelper)
    : m_pProtocolWriter(std::move(pProtocolWriter))
    , m_pWriter(m_pProtocolWriter->getIODeviceWriter())
    , m_pRsaHelper(std::move(pRsaHelper))
    , m_pPositionHelper(pPositionHelper ? pPositionHelper : std::make_shared<TProtobufObjectPositionHelper>())
    , m_appearanceTypeSets(appearanceTypeSets)
{
}

TProtobufClientMessageTranslator::~TProtobufClientMessageTranslator() = default;

void TProtobufClientMessageTranslator::translate(const marok::protobuf::TGameclientMessagePointer& pMessage)
{
    const int type = static_cast<int>(pMessage->type());
    const google::protobuf::MessageLite* pBody = findGameclientMessageBody(*pMessage);
    if (!pBody) {
        throw TClientMessageEncodingError(
            QStringLiteral("Client message of type %1 does not carry the body of its type").arg(type).toStdString());
    }
    // A null writer is an error only for types that have a body.
    const bool opcodeOnly = isOpcodeOnlyClientMessage(type);
    const TClientBodyWriterFunction writeBody = opcodeOnly ? nullptr : clientBodyWriter(type);
    if (!opcodeOnly && !writeBody) {
        throw TClientMessageEncodingError(
            QStringLiteral("No writer for the body of client message type %1").arg(type).toStdString());
    }
    m_pWriter->writeUInt8(static_cast<quint8>(type));
    if (writeBody) {
        TClientBodyWriter body(*m_pWriter, *m_pProtocolWriter, *m_pPositionHelper, m_pRsaHelper.get(),
                               m_appearanceTypeSets);
        writeBody(body, *pBody);
    }
}

}  // namespace marok::protocol
