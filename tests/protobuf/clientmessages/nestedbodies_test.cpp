#include "clientmessagesheaders.h"

#include "protobuf/common/wirebytes.h"

#include <gtest/gtest.h>

#include <string>

using namespace marok::protobuf::protocol;
using marok::test::toHex;
using marok::test::wireBytes;

namespace {

GameclientMessageLogin fullLogin()
{
    GameclientMessageLogin login;
    login.set_client_type(CLIENT_TYPE_WINDOWS);
    login.set_protocol_version(1311);
    login.set_client_version(1332);
    login.set_client_version_text("13.32");
    login.set_assets_version(7);
    login.set_connection_type(CONNECTION_TYPE_UNPROTECTED);
    LoginRSAEncryptedBlock* block = login.mutable_encrypted_block();
    block->set_character_name("A");
    block->set_session_key("k");
    block->set_challenge_value_1(300);
    block->set_challenge_value_2(255);
    std::string key;
    for (char byte = 0; byte < 16; ++byte)
        key.push_back(byte);
    block->set_xtea_key(key);
    return login;
}

GameclientMessageSetOutfit showOffSocketOutfit()
{
    GameclientMessageSetOutfit outfit;
    outfit.set_outfit_target(SETOUTFIT_SHOW_OFF_SOCKET);
    outfit.mutable_outfit()->set_outfit_id(128);
    outfit.mutable_outfit()->mutable_colors()->set_head(1);
    outfit.mutable_outfit()->set_addons(3);
    ShowOffSocketData* socket = outfit.mutable_show_off_socket_data();
    socket->mutable_target()->mutable_coordinate()->set_x(1);
    socket->mutable_target()->mutable_coordinate()->set_y(2);
    socket->mutable_target()->mutable_coordinate()->set_z(7);
    socket->mutable_target()->set_stack_position(1);
    socket->mutable_target()->set_type_id(100);
    socket->set_mount_id(5);
    socket->set_direction(CREATURE_DIRECTION_WEST);
    socket->set_show_socket(true);
    return outfit;
}

}  // namespace

// Bodies that embed other messages: the nested field numbers are a stored format too,
// and a parse of the bytes restores an equal message.
TEST(ProtobufClientMessageBodies, NestedBodiesGoldenBytes)
{
    struct Case
    {
        const char* name;
        std::string serialized;
        const char* bytes;
        std::string (*reserialize)(const std::string&);
    };
    const auto reserializeLogin = [](const std::string& bytes) {
        GameclientMessageLogin login;
        EXPECT_TRUE(login.ParseFromString(bytes));
        return login.SerializeAsString();
    };
    const auto reserializeOutfit = [](const std::string& bytes) {
        GameclientMessageSetOutfit outfit;
        EXPECT_TRUE(outfit.ParseFromString(bytes));
        EXPECT_EQ(outfit.additional_data_case(), GameclientMessageSetOutfit::kShowOffSocketData);
        return outfit.SerializeAsString();
    };
    const Case cases[] = {
        {"login with its secret block", fullLogin().SerializeAsString(),
         "08 05 10 9F 0A 18 B4 0A 22 05 31 33 2E 33 32 28 07 30 01"
         " 3A 1E 0A 01 41 12 01 6B 18 AC 02 20 FF 01"
         " 2A 10 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F",
         reserializeLogin},
        {"outfit of a show-off socket", showOffSocketOutfit().SerializeAsString(),
         "08 02 12 09 08 80 01 12 02 08 01 18 03"
         " 2A 14 0A 0C 0A 06 08 01 10 02 18 07 10 01 18 64 10 05 20 03 28 01",
         reserializeOutfit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toHex(c.serialized), toHex(wireBytes(c.bytes))) << c.name;
        EXPECT_EQ(toHex(c.reserialize(wireBytes(c.bytes))), toHex(wireBytes(c.bytes))) << c.name;
    }
}

// A login without a secret block carries none in this encoding; the block reads as the
// empty default instance, which is what the body's writer encrypts then.
TEST(ProtobufClientMessageBodies, LoginWithoutSecretBlockReadsTheEmptyBlock)
{
    GameclientMessageLogin login;
    login.set_protocol_version(1311);
    EXPECT_EQ(toHex(login.SerializeAsString()), toHex(wireBytes("10 9F 0A")));
    EXPECT_FALSE(login.has_encrypted_block());
    EXPECT_EQ(&login.encrypted_block(), &LoginRSAEncryptedBlock::default_instance());
    EXPECT_TRUE(login.encrypted_block().xtea_key().empty());
    EXPECT_EQ(login.encrypted_block().challenge_value_1(), 0u);
}
