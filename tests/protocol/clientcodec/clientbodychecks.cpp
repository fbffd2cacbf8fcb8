/*
 * Encodes a client message through a pipeline built for that call and compares the payload with
 * hex text. A refusal travels as an empty optional from createPacket through encodeClientMessage
 * to expectPayload. The refusal check instead sends two messages through one pipeline, since it is
 * about what the first leaves behind for the second.
 */
#include "clientbodychecks.h"

#include "clientpipeline.h"

#include "protocol/clientbodywriter.h"

namespace marok::test {

void PrintTo(const TClientBodyCase& bodyCase, std::ostream* pStream)
{
    *pStream << bodyCase.name;
}

void PrintTo(const TRefusedClientMessageCase& refusedCase, std::ostream* pStream)
{
    *pStream << refusedCase.name;
}

std::optional<QByteArray> encodeClientMessage(const marok::protobuf::TGameclientMessagePointer& pMessage,
                                              const marok::appearances::TAppearanceTypeSets& sets)
{
    TClientPipeline pipeline({}, sets);
    const auto packet = pipeline.pProcessor->createPacket(pMessage);
    if (!packet)
        return std::nullopt;
    return packet->payload;
}

void expectPayload(const std::optional<QByteArray>& payload, const char* hex)
{
    ASSERT_TRUE(payload.has_value());
    // toHex writes lower-case digits, so the expected text must be in lower case too.
    EXPECT_EQ(payload->toHex().toStdString(), QByteArray(hex).replace(' ', "").toStdString());
}

void expectRefusedLeavingTheBufferClean(const marok::protobuf::TGameclientMessagePointer& pMessage,
                                        const marok::protobuf::TGameclientMessagePointer& pNext, const char* nextHex)
{
    TClientPipeline pipeline;
    EXPECT_FALSE(pipeline.pProcessor->createPacket(pMessage).has_value());
    EXPECT_EQ(pipeline.pStream->size(), 0);
    const auto next = pipeline.pProcessor->createPacket(pNext);
    ASSERT_TRUE(next.has_value());
    // Unlike in expectPayload, blanks are not removed here, so nextHex must not contain any.
    EXPECT_EQ(next->payload.toHex(), QByteArray(nextHex));
}

void expectWrittenOrOpcodeOnly(const std::vector<int>& types)
{
    for (const int type : types) {
        const bool hasWriter = marok::protocol::clientBodyWriter(type) != nullptr;
        const bool opcodeOnly = marok::protocol::isOpcodeOnlyClientMessage(type);
        EXPECT_TRUE(hasWriter || opcodeOnly) << "client message type " << type;
        EXPECT_FALSE(hasWriter && opcodeOnly) << "client message type " << type;
    }
}

}  // namespace marok::test
