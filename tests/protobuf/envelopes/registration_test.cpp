#include "protobuf/protocol/envelopes.pb.h"

#include <gtest/gtest.h>

#include <string>

using marok::protobuf::protocol::GameserverMessage;

namespace {

std::string bytes(std::initializer_list<unsigned char> values)
{
    return std::string(values.begin(), values.end());
}

}  // namespace

// The body classes of these envelopes live in files this test never includes: only the
// static registration in the linked objects can make the parser recognise them.
TEST(ProtobufExtensionRegistration, BodiesOfUnreferencedFilesAreParsedAsExtensions)
{
    struct Case
    {
        const char* name;
        std::string wire;
    };
    const Case cases[] = {
        // type 239, body 239 holding field 1 = 1
        {"server body", bytes({0x08, 0xEF, 0x01, 0xFA, 0x0E, 0x02, 0x08, 0x01})},
        // type 3, body 3, empty
        {"creature data", bytes({0x08, 0x03, 0x1A, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameserverMessage message;
        ASSERT_TRUE(message.ParseFromString(c.wire));
        EXPECT_TRUE(message.unknown_fields().empty());
        EXPECT_EQ(message.SerializeAsString(), c.wire);
    }
}
