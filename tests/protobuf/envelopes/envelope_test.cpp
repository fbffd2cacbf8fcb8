/*
 * Pins how game server and game client envelopes turn into bytes and back. Messages are built
 * through generated setters or parsed from hex, then encoded and in many checks compared as hex
 * text, so that a mismatch prints readable bytes. An envelope carries a required type in field 1,
 * a body attached as an extension, and metadata in field 1000. The tests share one builder
 * function and no state, so they can run in any order. The raw decoding test also needs a protoc
 * that can be started, because decodeRaw runs it as a process.
 */
#include "protobuf/common/wirebytes.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

using namespace marok::protobuf::protocol;
using marok::test::decodeRaw;
using marok::test::toHex;
using marok::test::wireBytes;

namespace {

// The type and the body are independent: whatever type is passed, the body goes under field 300,
// whose tag is 300 << 3 | 2 = 2402, encoded as E2 12.
GameserverMessage unknownServerMessage(GAMESERVER_MESSAGE_TYPE type, uint32_t opcode)
{
    GameserverMessage message;
    message.set_type(type);
    // MutableExtension creates the body when it is absent; setting the type alone would not.
    message.MutableExtension(GameserverMessageUnknown::extension)->set_opcode(opcode);
    return message;
}

}  // namespace

// Envelopes built in code must encode to these exact bytes (the stored form of session
// dumps), and the bytes must parse back into the same encoding.
TEST(ProtobufEnvelope, ServerEnvelopesEncodeToGoldenBytes)
{
    struct Case
    {
        const char* name;
        // Built lazily inside the loop, so a failure while building falls under the SCOPED_TRACE
        // of its case.
        std::function<GameserverMessage()> build;
        const char* hex;
    };
    const Case cases[] = {
        {"opcode without body type", [] { return unknownServerMessage(GAMESERVER_MESSAGE_TYPE_UNKNOWN, 5); },
         "08 00 E2 12 02 08 05"},
        {"largest unknown opcode", [] { return unknownServerMessage(GAMESERVER_MESSAGE_TYPE_UNKNOWN, 255); },
         "08 00 E2 12 03 08 FF 01"},
        {"key frame begin", [] { return unknownServerMessage(GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN, 1); },
         "08 01 E2 12 02 08 01"},
        {"type, body, metadata",
         [] {
             GameserverMessage message;
             message.set_type(GAMESERVER_MESSAGE_TYPE_MAROKTIME);
             // The result is dropped on purpose: the call alone makes the empty body present,
             // which gives FA 0E 00 (field 239, length 0).
             message.MutableExtension(GameserverMessageMarokTime::extension);
             GameserverMessageMetaData* metaData = message.mutable_meta_data();
             metaData->set_timestamp(1234);
             // 1234 needs two varint bytes: the low seven bits 0x52 with the continuation bit give
             // D2, and 1234 >> 7 = 9 gives 09.
             metaData->set_sequence_number(7);
             metaData->set_connection_type(CONNECTION_TYPE_UNPROTECTED);
             return message;
         },
         "08 EF 01 FA 0E 00 C2 3E 07 08 D2 09 10 07 18 01"},
        {"negative time stamp takes ten bytes",
         [] {
             GameserverMessage message;
             message.set_type(GAMESERVER_MESSAGE_TYPE_PING);
             // A negative varint is sign-extended to 64 bits, and 64 bits in groups of seven take
             // ten bytes. With its tag the metadata is eleven bytes long, hence the length 0B.
             message.mutable_meta_data()->set_timestamp(-1);
             return message;
         },
         "08 1D C2 3E 0B 08 FF FF FF FF FF FF FF FF FF 01"},
        {"largest time stamp",
         [] {
             GameserverMessage message;
             message.set_type(GAMESERVER_MESSAGE_TYPE_PING);
             // The 63 value bits fit exactly into nine groups of seven, one byte fewer than -1
             // needs, so the metadata length is 0A.
             message.mutable_meta_data()->set_timestamp(std::numeric_limits<int64_t>::max());
             return message;
         },
         "08 1D C2 3E 0A 08 FF FF FF FF FF FF FF FF 7F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected = wireBytes(c.hex);
        const GameserverMessage built = c.build();
        EXPECT_EQ(toHex(built.SerializeAsString()), toHex(expected));

        // Parsing starts from the golden bytes and not from the built message, so an encoder error
        // cannot hide a decoder error.
        GameserverMessage parsed;
        ASSERT_TRUE(parsed.ParseFromString(expected));
        EXPECT_EQ(toHex(parsed.SerializeAsString()), toHex(expected));
        // Re-encoding alone would not prove that a body was recognised, because unknown bytes are
        // written back as well. Only an empty unknown set shows that the parser placed everything.
        EXPECT_TRUE(parsed.unknown_fields().empty());
    }
}

TEST(ProtobufEnvelope, ClientEnvelopesEncodeToGoldenBytes)
{
    GameclientMessage goNorth;
    goNorth.set_type(GAMECLIENT_MESSAGE_TYPE_GONORTH);
    goNorth.MutableExtension(GameclientMessageGoNorth::extension);
    EXPECT_EQ(toHex(goNorth.SerializeAsString()), "08 65 AA 06 00");

    GameclientMessage unknown;
    unknown.set_type(GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
    // Fields are written in number order, so body 300 (E2 12) precedes metadata 1000 (C2 3E).
    unknown.MutableExtension(GameclientMessageUnknown::extension)->set_opcode(7);
    unknown.mutable_meta_data()->set_timestamp(3);
    EXPECT_EQ(toHex(unknown.SerializeAsString()), "08 00 E2 12 02 08 07 C2 3E 02 08 03");

    GameclientMessage parsed;
    // Type 255 takes two bytes, FF 01, and body 255 has the tag 255 << 3 | 2 = 2042, encoded as FA
    // 0F.
    ASSERT_TRUE(parsed.ParseFromString(wireBytes("08 FF 01 FA 0F 00")));
    EXPECT_EQ(parsed.type(), GAMECLIENT_MESSAGE_TYPE_GATHER_ALL);
    EXPECT_TRUE(parsed.HasExtension(GameclientMessageGatherAll::extension));
}

// Bytes the schema cannot place are kept and written back after all known fields.
TEST(ProtobufEnvelope, ParsingKeepsWhatItCannotPlace)
{
    struct Case
    {
        const char* name;
        const char* input;
        // False wherever the required type ends up unset, since ParseFromString fails on an
        // uninitialized message. The fields read up to then stay in the message, so the remaining
        // checks still apply.
        bool parses;
        bool hasType;
        bool hasMetaData;
        const char* output;
    };
    const Case cases[] = {
        {"body number without registered body", "08 00 2A 02 08 07 C2 3E 02 10 09", true, true, true,
         "08 00 C2 3E 02 10 09 2A 02 08 07"},
        {"type outside the enumeration", "08 05", false, false, false, "08 05"},
        {"type outside the enumeration after a body", "FA 0E 00 08 05", false, false, false, "FA 0E 00 08 05"},
        {"body without type", "FA 0E 00", false, false, false, "FA 0E 00"},
        {"metadata with the wrong wire type", "08 00 C0 3E 05", true, true, false, "08 00 C0 3E 05"},
        {"connection type outside the enumeration", "08 00 C2 3E 02 18 02", true, true, true, "08 00 C2 3E 02 18 02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameserverMessage message;
        EXPECT_EQ(message.ParseFromString(wireBytes(c.input)), c.parses);
        EXPECT_EQ(message.has_type(), c.hasType);
        EXPECT_EQ(message.has_meta_data(), c.hasMetaData);
        EXPECT_FALSE(message.HasExtension(GameserverMessageUnknown::extension));
        // Holds for absent metadata too, because meta_data() then returns the default instance. In
        // the last case the value 2 is no enumerator, so the bytes 18 02 stay as unknown data
        // inside the metadata.
        EXPECT_FALSE(message.meta_data().has_connection_type());
        // The partial form is needed because some cases have no type, and SerializeAsString
        // expects required fields to be set.
        EXPECT_EQ(toHex(message.SerializePartialAsString()), toHex(wireBytes(c.output)));
    }
}

TEST(ProtobufEnvelope, OnlyTheRequiredTypeDecidesInitialization)
{
    GameserverMessage message;
    message.MutableExtension(GameserverMessageMarokTime::extension);
    message.mutable_meta_data()->set_sequence_number(1);
    EXPECT_FALSE(message.IsInitialized());

    GameserverStream stream;
    EXPECT_EQ(stream.SerializeAsString(), "");
    *stream.add_messages() = message;
    // The stream checks its elements recursively, so one envelope without a type makes the whole
    // stream uninitialized.
    EXPECT_FALSE(stream.IsInitialized());

    // The stream holds its own copy of the envelope, so the type has to be set on both.
    stream.mutable_messages(0)->set_type(GAMESERVER_MESSAGE_TYPE_MAROKTIME);
    message.set_type(GAMESERVER_MESSAGE_TYPE_MAROKTIME);
    EXPECT_TRUE(message.IsInitialized());
    EXPECT_TRUE(stream.IsInitialized());

    GameclientMessage clientMessage;
    clientMessage.MutableExtension(GameclientMessageGoNorth::extension);
    EXPECT_FALSE(clientMessage.IsInitialized());
}

TEST(ProtobufEnvelope, MissingBodyReadsAsDefaultInstance)
{
    GameserverMessage message;
    message.set_type(GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    EXPECT_FALSE(message.HasExtension(GameserverMessageLoginSuccess::extension));
    const GameserverMessageLoginSuccess& body = message.GetExtension(GameserverMessageLoginSuccess::extension);
    // Comparing addresses shows that GetExtension returns the shared default object and allocates
    // nothing. The encoding below confirms it: only type 23 (0x17) is written, with no empty body
    // added by the read.
    EXPECT_EQ(&body, &GameserverMessageLoginSuccess::default_instance());
    EXPECT_FALSE(body.has_player_creature_id());
    EXPECT_EQ(message.SerializeAsString(), wireBytes("08 17"));
}

TEST(ProtobufEnvelope, CopiesAreIndependent)
{
    GameserverMessage source;
    // Field 5 (2A, length 1) has no registered body, so the source also carries unknown bytes that
    // the copy has to take over.
    ASSERT_TRUE(source.ParseFromString(wireBytes("08 17 2A 01 00")));
    source.MutableExtension(GameserverMessageLoginSuccess::extension)->set_player_creature_id(9);
    const std::string before = source.SerializeAsString();

    GameserverMessage copy(source);
    EXPECT_EQ(copy.SerializeAsString(), before);
    // Clearing the copy must leave the source's extension and unknown bytes alone, which a shared
    // body or buffer would not.
    copy.Clear();
    EXPECT_EQ(copy.SerializePartialAsString(), "");
    EXPECT_EQ(source.SerializeAsString(), before);
    EXPECT_EQ(source.GetExtension(GameserverMessageLoginSuccess::extension).player_creature_id(), 9u);
    EXPECT_EQ(toHex(source.unknown_fields()), "2A 01 00");
}

// An independent decoder must find the numbers where the schema puts them.
TEST(ProtobufEnvelope, EncodingDecodesRawToTheNumberedFields)
{
    GameserverMessage message;
    message.set_type(GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    GameserverMessageLoginSuccess* body = message.MutableExtension(GameserverMessageLoginSuccess::extension);
    body->set_player_creature_id(42);
    body->set_store_image_base_url("https://images.example/");
    GameserverMessageMetaData* metaData = message.mutable_meta_data();
    metaData->set_timestamp(5);
    metaData->set_sequence_number(3);
    // PROTECTED has the value 0 but is still written because it was set explicitly, hence the line
    // "3: 0" in the expected text.
    metaData->set_connection_type(CONNECTION_TYPE_PROTECTED);

    // If protoc cannot run, decodeRaw returns its error text, so the comparison fails and shows
    // the reason.
    EXPECT_EQ(decodeRaw(message.SerializeAsString()),
              QStringLiteral("1: 23\n"
                             "23 {\n"
                             "  1: 42\n"
                             "  9: \"https://images.example/\"\n"
                             "}\n"
                             "1000 {\n"
                             "  1: 5\n"
                             "  2: 3\n"
                             "  3: 0\n"
                             "}\n"));
}
