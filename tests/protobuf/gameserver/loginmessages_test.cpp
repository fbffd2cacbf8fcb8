/*
 * Checks the encoding of the login, session end and death bodies and of bodies without fields.
 * Expected bytes are written as hex, turned into raw bytes by wireBytes where input is parsed, and
 * compared through toHex. Together the cases show that explicitly set zero and false values are
 * written, that enumeration values outside their list survive as unknown bytes, and that presence
 * is kept apart from content.
 */
#include "protobuf/common/wirebytes.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <gtest/gtest.h>

#include <string>

using namespace marok::protobuf::protocol;
using marok::test::toHex;
using marok::test::wireBytes;

TEST(ProtobufLoginMessages, LoginSuccessWithAllFieldsRoundTrips)
{
    GameserverMessageLoginSuccess success;
    success.set_player_creature_id(5);
    success.set_beat_duration(50);
    success.set_speed_formula_a(261.29);
    success.set_speed_formula_b(-0.5);
    success.set_speed_formula_c(1.0);
    success.set_can_report_bugs(true);
    // False and, further down, zero are set on purpose: a field that was set is written even when
    // its value equals the type's zero, here as 38 00 and 58 00.
    success.set_can_change_pvp_frame_setting(false);
    success.set_export_mode_button_enabled(true);
    success.set_store_image_base_url("u");
    success.set_credit_packet_size(250);
    success.set_news_value(0);
    success.set_world_type(RETRO_HARDCORE_PVP);
    success.set_world_tournament_type(TOURNAMENT_RESTRICTED_STORE);
    success.set_tournament_experience_percent(-1);
    success.set_tournament_cyclopedia_percent(100);

    // Doubles use wire type 1 (tags 19, 21, 29) with their exact bits; -1 takes ten bytes.
    const std::string expected = wireBytes("08 05 10 32"
                                           " 19 71 3D 0A D7 A3 54 70 40"
                                           " 21 00 00 00 00 00 00 E0 BF"
                                           " 29 00 00 00 00 00 00 F0 3F"
                                           " 30 01 38 00 40 01 4A 01 75 50 FA 01 58 00 60 04 68 02"
                                           " 70 FF FF FF FF FF FF FF FF FF 01 78 64");
    EXPECT_EQ(toHex(success.SerializeAsString()), toHex(expected));

    GameserverMessageLoginSuccess parsed;
    ASSERT_TRUE(parsed.ParseFromString(expected));
    // Exact comparison of doubles is right here, because the 64 bits travel unchanged and no
    // rounding takes place.
    EXPECT_EQ(parsed.speed_formula_a(), 261.29);
    EXPECT_EQ(parsed.tournament_experience_percent(), -1);
    EXPECT_TRUE(parsed.has_news_value());
    EXPECT_EQ(toHex(parsed.SerializeAsString()), toHex(expected));
}

TEST(ProtobufLoginMessages, EnumFieldsKeepOutOfRangeValuesAsUnknown)
{
    struct Case
    {
        const char* name;
        const char* input;
        // One flag covers two checks: a value is either stored in the field or kept among the
        // unknown bytes. The listed 0x64 (100) and 0x63 (99) are stored, 5 is not.
        bool stored;
    };
    const Case cases[] = {
        {"session end: reject quit", "08 64", true},
        {"session end: other", "08 63", true},
        {"session end: 5", "08 05", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameserverMessageSessionEndInformation end;
        ASSERT_TRUE(end.ParseFromString(wireBytes(c.input)));
        EXPECT_EQ(end.has_reason(), c.stored);
        EXPECT_EQ(end.unknown_fields().empty(), c.stored);
        EXPECT_EQ(toHex(end.SerializeAsString()), toHex(wireBytes(c.input)));
    }

    GameserverMessageLoginSuccess success;
    // Parsing succeeds although neither value fits its enumeration, since an unknown enumerator is
    // no parse error.
    ASSERT_TRUE(success.ParseFromString(wireBytes("60 05 68 03")));
    EXPECT_FALSE(success.has_world_type());
    EXPECT_FALSE(success.has_world_tournament_type());
    EXPECT_EQ(toHex(success.SerializeAsString()), "60 05 68 03");

    GameserverMessageDead dead;
    ASSERT_TRUE(dead.ParseFromString(wireBytes("08 03 18 01")));
    EXPECT_FALSE(dead.has_death_type());
    // The order changes: the rejected death type 08 03 came first in the input but is written
    // after the known field 3 (18 01), as unknown bytes follow known ones.
    EXPECT_EQ(toHex(dead.SerializeAsString()), "18 01 08 03");
}

TEST(ProtobufLoginMessages, DeathWithoutFairFightFactor)
{
    GameserverMessageDead dead;
    dead.set_death_type(PVP_WITH_BLESSING);
    dead.set_applicable_for_subsequent_blessing(false);
    // The unset factor leaves no trace, while the explicit false is written as 18 00 and so can be
    // told apart from an absent field after parsing.
    EXPECT_EQ(toHex(dead.SerializeAsString()), "08 01 18 00");

    GameserverMessageDead parsed;
    ASSERT_TRUE(parsed.ParseFromString(dead.SerializeAsString()));
    EXPECT_FALSE(parsed.has_fair_fight_factor());
    EXPECT_TRUE(parsed.has_applicable_for_subsequent_blessing());
}

// Bodies without fields encode to nothing, yet count as present in their envelope.
TEST(ProtobufLoginMessages, EmptyBodiesArePresentExtensions)
{
    struct Case
    {
        const char* name;
        const char* hex;
        // A function per case is needed because every extension identifier has its own type and
        // cannot be stored in a common table column. The lambdas capture nothing, so they convert
        // to plain pointers.
        bool (*present)(const GameserverMessage&);
    };
    const Case cases[] = {
        {"pending state entered", "08 0A 52 00",
         [](const GameserverMessage& m) { return m.HasExtension(GameserverMessagePendingStateEntered::extension); }},
        {"world entered", "08 0F 7A 00",
         [](const GameserverMessage& m) { return m.HasExtension(GameserverMessageWorldEntered::extension); }},
        {"ping", "08 1D EA 01 00",
         [](const GameserverMessage& m) { return m.HasExtension(GameserverMessagePing::extension); }},
        {"ping back", "08 1E F2 01 00",
         [](const GameserverMessage& m) { return m.HasExtension(GameserverMessagePingBack::extension); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameserverMessage envelope;
        ASSERT_TRUE(envelope.ParseFromString(wireBytes(c.hex)));
        EXPECT_TRUE(c.present(envelope));
        // Compared with the literal directly, so the hex in the table must match toHex's format:
        // upper case, one space between bytes. For ping, 1D is type 29, EA 01 the tag of field 29
        // and 00 the length.
        EXPECT_EQ(toHex(envelope.SerializeAsString()), c.hex);
    }
    EXPECT_EQ(GameserverMessagePing().SerializeAsString(), "");
}
