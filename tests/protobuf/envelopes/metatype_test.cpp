/*
 * Checks that envelopes survive storage in a QVariant, by value and by shared pointer, once their
 * meta types are registered.
 */
#include "protobuf/protocolmetatypes.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <memory>

using namespace marok::protobuf;

// Envelopes travel through queued connections and QVariants as values and as pointers.
TEST(ProtocolMetaTypes, EnvelopesTravelInVariants)
{
    registerProtocolMetaTypes();
    // Registering twice must be harmless.
    registerProtocolMetaTypes();
    // QMetaType::type returns 0 for a name that is not registered.
    EXPECT_NE(QMetaType::type("marok::protobuf::TGameserverMessagePointer"), 0);
    EXPECT_NE(QMetaType::type("marok::protobuf::protocol::GameclientMessage"), 0);

    protocol::GameclientMessage message;
    message.set_type(protocol::GAMECLIENT_MESSAGE_TYPE_PING);
    message.mutable_meta_data()->set_timestamp(77);
    const QVariant value = QVariant::fromValue(message);
    EXPECT_EQ(value.value<protocol::GameclientMessage>().SerializeAsString(), message.SerializeAsString());

    auto pointer = std::make_shared<protocol::GameserverMessage>();
    const QVariant pointerValue = QVariant::fromValue(TGameserverMessagePointer(pointer));
    // Equal addresses show that the variant shares the message instead of copying it.
    EXPECT_EQ(pointerValue.value<TGameserverMessagePointer>().get(), pointer.get());
}
