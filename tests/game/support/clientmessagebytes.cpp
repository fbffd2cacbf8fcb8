/*
 * Gives tests two views of what the client sends: one function runs a single envelope through the
 * real translator into a memory buffer, the other records the envelopes a queue signals while a
 * callback runs. An envelope recorded by the second can be handed to the first to get its bytes.
 */
#include "clientmessagebytes.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/protobufclientmessagetranslator.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolwriter.h"
#include "shared/io/iodevicewriter.h"

#include <QBuffer>

namespace marok::test {

QByteArray translatedClientMessage(const marok::protobuf::TGameclientMessagePointer& pEnvelope,
                                   const marok::appearances::TAppearanceTypeSets& appearanceTypeSets)
{
    // Declared before the translator, so it is destroyed after the writer that refers to it.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    marok::protocol::TProtobufClientMessageTranslator translator(
        std::make_shared<marok::protocol::TProtobufObjectPositionHelper>(), appearanceTypeSets,
        std::make_shared<marok::protocol::TProtocolWriter>(
            std::make_shared<marok::shared::TIODeviceWriter>(QDataStream::LittleEndian, buffer)),
        nullptr);
    translator.translate(pEnvelope);
    return buffer.data();
}

std::vector<marok::protobuf::TGameclientMessagePointer> clientMessagesSentDuring(
    marok::protocol::TProtocolMessageQueue& queue, const std::function<void()>& act)
{
    std::vector<marok::protobuf::TGameclientMessagePointer> envelopes;
    // Its destruction on return cuts the connection, so the lambda cannot run later with a
    // reference to a vector that is gone.
    QObject context;
    QObject::connect(
        &queue, &marok::protocol::TProtocolMessageQueue::clientMessageReadyToProcess, &context,
        [&envelopes](const marok::protobuf::TGameclientMessagePointer& pEnvelope) { envelopes.push_back(pEnvelope); });
    act();
    return envelopes;
}

}  // namespace marok::test
