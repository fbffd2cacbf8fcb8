// Bodies of the login and session messages and of talk: every item read, and not one more.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using TBodyCase = marok::test::TServerMessageCase;

// The suite has a class of its own because INSTANTIATE_TEST_SUITE_P binds cases to a fixture class
// by name, and each case then runs through every TEST_P of that class.
class ServerSessionBodies : public marok::test::TServerMessageTest
{
};

TEST_P(ServerSessionBodies, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

const GameserverMessageLoginSuccess& loginSuccess(const GameserverMessage& m)
{
    // GetExtension returns the default instance when the extension is absent, so a message
    // translated to another type fails at the value checks instead of crashing.
    return m.GetExtension(GameserverMessageLoginSuccess::extension);
}

const GameserverMessageTalk& talk(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageTalk::extension);
}

// Fixed-point 1.5 with precision 2: raw value 2147483647 + 150.
TWireBytes& fixedOnePointFive(TWireBytes& bytes)
{
    // The value is (raw - 2147483647) / 10^2, so 150 above the offset gives 150 / 100 = 1.5. The
    // precision byte must come before the raw value.
    return bytes.u8(2).u32(2147483647u + 150u);
}

QByteArray loginSuccessHead()
{
    // Stops just before the tournament flag, so that each login case can append its own flag and
    // ending.
    TWireBytes bytes;
    bytes.u8(23).u32(0x10000001).u16(50);
    // The helper writes into the buffer it is given, so the order of these calls is the order on
    // the wire.
    fixedOnePointFive(bytes);
    fixedOnePointFive(bytes);
    fixedOnePointFive(bytes);
    // The last byte, 2, is the world type, which must come back as HARDCORE_PVP.
    bytes.u8(1).u8(0).u8(1).text("https://images.example/").u16(25).u8(2);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ServerSessionBodies,
    ::testing::Values(
        TBodyCase{"LoginSuccessOnARegularWorld", TWireBytes().raw(loginSuccessHead()).u8(0),
                  [](const GameserverMessage& m) {
                      EXPECT_EQ(loginSuccess(m).player_creature_id(), 0x10000001u);
                      EXPECT_DOUBLE_EQ(loginSuccess(m).speed_formula_c(), 1.5);
                      EXPECT_EQ(loginSuccess(m).store_image_base_url(), "https://images.example/");
                      EXPECT_EQ(loginSuccess(m).world_type(), HARDCORE_PVP);
                      // Flag 0 ends the body, yet the percentage must be present with the value 0.
                      // Only the has_ check tells that from a field that was never set.
                      EXPECT_TRUE(loginSuccess(m).has_tournament_experience_percent());
                      EXPECT_EQ(loginSuccess(m).tournament_experience_percent(), 0);
                      EXPECT_FALSE(loginSuccess(m).has_tournament_cyclopedia_percent());
                  }},
        TBodyCase{"LoginSuccessOnATournamentWorld", TWireBytes().raw(loginSuccessHead()).u8(1).u32(0xFFFFFFFF).u8(50),
                  [](const GameserverMessage& m) {
                      // Flag 1 brings a u32 and one more byte. The u32 is read as signed, so
                      // 0xFFFFFFFF is -1.
                      EXPECT_EQ(loginSuccess(m).tournament_experience_percent(), -1);
                      EXPECT_EQ(loginSuccess(m).tournament_cyclopedia_percent(), 50u);
                  }},
        TBodyCase{"LoginChallenge", TWireBytes().u8(31).u32(0xCAFEBABE).u8(7),
                  [](const GameserverMessage& m) {
                      const auto& c = m.GetExtension(GameserverMessageLoginChallenge::extension);
                      EXPECT_EQ(c.challenge_value(), 0xCAFEBABEu);
                      EXPECT_EQ(c.challenge_byte(), 7u);
                  }},
        TBodyCase{"LoginWait", TWireBytes().u8(22).text("Too many players.").u8(255),
                  [](const GameserverMessage& m) {
                      EXPECT_EQ(m.GetExtension(GameserverMessageLoginWait::extension).seconds_until_next_try(), 255u);
                  }},
        TBodyCase{"EmptyLoginError", TWireBytes().u8(20).text(""),
                  [](const GameserverMessage& m) {
                      // An empty text still sets the field. Comparing the text would not show
                      // this, since an unset string also reads as empty.
                      EXPECT_TRUE(m.GetExtension(GameserverMessageLoginError::extension).has_message());
                  }},
        TBodyCase{"RegularDeathHasAFairFightFactor", TWireBytes().u8(40).u8(0).u8(80).u8(1),
                  [](const GameserverMessage& m) {
                      // Death type 0 is followed by the factor, here 80, and then by one last
                      // byte.
                      EXPECT_EQ(m.GetExtension(GameserverMessageDead::extension).fair_fight_factor(), 80u);
                  }},
        TBodyCase{"OtherDeathsHaveNone", TWireBytes().u8(40).u8(1).u8(0),
                  [](const GameserverMessage& m) {
                      // Death type 1 goes straight to its last byte. Reading a factor here would
                      // take that byte and then the next opcode.
                      EXPECT_FALSE(m.GetExtension(GameserverMessageDead::extension).has_fair_fight_factor());
                  }},
        TBodyCase{"SessionEndOutsideItsEnumerationIsLeftUnset", TWireBytes().u8(24).u8(42),
                  [](const GameserverMessage& m) {
                      // The value 42 is dropped but its byte must still be consumed, or two bytes
                      // would be left unread instead of one.
                      EXPECT_FALSE(m.GetExtension(GameserverMessageSessionEndInformation::extension).has_reason());
                  }},
        TBodyCase{"TalkSaidOnTheMap",
                  TWireBytes().u8(170).u32(0).text("Ann").u16(20).u8(1).coordinate(5, 6, 7).text("hi"),
                  [](const GameserverMessage& m) {
                      EXPECT_EQ(talk(m).position().x(), 5u);
                      // The leading u32 is 0, so no traded byte stands between the name and the
                      // level. Mode 1 then brings a coordinate and no channel.
                      EXPECT_FALSE(talk(m).has_channel_id());
                      EXPECT_FALSE(talk(m).has_recently_traded());
                      EXPECT_EQ(talk(m).text(), "hi");
                  }},
        TBodyCase{"TalkInAChannelWithAStatement",
                  TWireBytes().u8(170).u32(9).text("Bo").u8(1).u16(8).u8(7).u16(1000).text("x"),
                  [](const GameserverMessage& m) {
                      // With the leading u32 at 9, the byte after the name is the traded flag.
                      // Mode 7 then puts a u16 channel id, 1000, before the text.
                      EXPECT_TRUE(talk(m).recently_traded());
                      EXPECT_EQ(talk(m).channel_id(), 1000u);
                      EXPECT_EQ(talk(m).mode(), CHATMESSAGE_MODE_CHANNEL);
                  }},
        TBodyCase{"TalkInAPrivateMode", TWireBytes().u8(170).u32(0).text("Cy").u16(1).u8(4).text("psst"),
                  [](const GameserverMessage& m) {
                      // Mode 4 has neither a coordinate nor a channel, so the text follows the
                      // mode directly.
                      EXPECT_FALSE(talk(m).has_position());
                      EXPECT_EQ(talk(m).text(), "psst");
                  }}),
    marok::test::TCaseNameMember());

}  // namespace
