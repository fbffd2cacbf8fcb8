// Creature messages: the id prefix, single-property updates and the update kinds.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_creature_updates.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using TCreatureCase = marok::test::TServerMessageCase;

// Decodes messages that begin with a four-byte creature id and change one or more properties of
// that creature. The result is a partly filled CreatureData, so the cases check which fields stay
// unset as well as the values. The update message, opcode 139, adds a kind byte that selects what
// follows the id.
class ServerCreatureMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerCreatureMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

// Accessor for the creature inside an opcode 139 message. If nothing was decoded, protobuf's
// default instance is returned.
const CreatureData& updated(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageCreatureUpdate::extension).creature();
}

// Kinds sent with opcode 139 are 13 for the vocation, where 23 is expected to give 3, 14 for
// icons, and 0 for a state chosen by a two-byte marker. An unknown kind such as 200 ends after its
// byte, with the id kept.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServerCreatureMessages,
    ::testing::Values(
        TCreatureCase{"Health", TWireBytes().u8(140).u32(0x10000001).u8(50),
                      [](const GameserverMessage& m) {
                          const auto& c = m.GetExtension(GameserverMessageCreatureHealth::extension).creature();
                          EXPECT_EQ(c.creature_id(), 0x10000001u);
                          // A message about a single property names one creature, so its id goes
                          // into both id fields.
                          EXPECT_EQ(c.replaced_creature_id(), 0x10000001u);
                          EXPECT_EQ(c.health_percent(), 50u);
                          // Properties that were not sent stay unset, so whoever applies the
                          // message can leave the known speed alone.
                          EXPECT_FALSE(c.has_speed());
                      }},
        TCreatureCase{"SpeedKeepsTheFirstValueInTheMessage", TWireBytes().u8(143).u32(5).u16(110).u16(220),
                      [](const GameserverMessage& m) {
                          // Two speeds arrive in a row. The first, 110, is stored in the message
                          // and the second, 220, in the creature, so mixing them up shows.
                          const auto& s = m.GetExtension(GameserverMessageCreatureSpeed::extension);
                          EXPECT_EQ(s.base_speed(), 110u);
                          EXPECT_EQ(s.creature().speed(), 220u);
                      }},
        TCreatureCase{"UpdateOfTheVocation", TWireBytes().u8(139).u32(5).u8(13).u8(23),
                      [](const GameserverMessage& m) { EXPECT_EQ(updated(m).vocation(), 3); }},
        TCreatureCase{"UpdateWithoutIcons", TWireBytes().u8(139).u32(5).u8(14).u8(0),
                      [](const GameserverMessage& m) {
                          // The list was sent but is empty. This flag tells that apart from an
                          // update that says nothing about icons.
                          EXPECT_TRUE(updated(m).other_icons_included());
                          EXPECT_EQ(updated(m).other_icons_size(), 0);
                      }},
        TCreatureCase{"UpdateWithTheDirectionOnlyState", TWireBytes().u8(139).u32(5).u8(0).u16(99).u32(6).u8(1).u8(0),
                      [](const GameserverMessage& m) {
                          // The id in front is 5, but the state behind marker 99 carries its own
                          // id, 6, and that one wins. Both id fields follow it.
                          EXPECT_EQ(updated(m).creature_id(), 6u);
                          EXPECT_EQ(updated(m).replaced_creature_id(), 6u);
                          EXPECT_EQ(updated(m).direction(), 1);
                      }},
        TCreatureCase{"UpdateWithAnUnknownMarker", TWireBytes().u8(139).u32(5).u8(0).u16(500),
                      [](const GameserverMessage& m) { EXPECT_FALSE(updated(m).has_replaced_creature_id()); }},
        TCreatureCase{"UpdateOfAnUnknownKind", TWireBytes().u8(139).u32(5).u8(200),
                      [](const GameserverMessage& m) { EXPECT_EQ(updated(m).creature_id(), 5u); }},
        TCreatureCase{"TypeOfASummonNamesItsSummoner", TWireBytes().u8(149).u32(5).u8(3).u32(9),
                      [](const GameserverMessage& m) {
                          // Type 3 is the one here with four more bytes, the summoner's id.
                          EXPECT_EQ(m.GetExtension(GameserverMessageCreatureType::extension).summoner_id(), 9u);
                      }},
        TCreatureCase{"TypeOfAMonster", TWireBytes().u8(149).u32(5).u8(1),
                      [](const GameserverMessage& m) {
                          // Type 1 ends the message. Reading a summoner anyway would consume the
                          // opcode that follows.
                          EXPECT_FALSE(m.GetExtension(GameserverMessageCreatureType::extension).has_summoner_id());
                      }},
        TCreatureCase{"Outfit", TWireBytes().u8(142).u32(5).u16(128).u8(1).u8(2).u8(3).u8(4).u8(3).u16(0),
                      [](const GameserverMessage& m) {
                          const auto& c = m.GetExtension(GameserverMessageCreatureOutfit::extension).creature();
                          // The colours are sent as 1, 2, 3, 4 and the addons as 3, so detail is
                          // the fourth byte and lies directly before the addons.
                          EXPECT_EQ(c.outfit().colors().detail(), 4u);
                          EXPECT_EQ(c.outfit().addons(), 3u);
                          // A mount id of 0 means no mount: the field stays unset and no colours
                          // follow.
                          EXPECT_FALSE(c.mount_outfit().has_outfit_id());
                      }},
        // Distinct bytes per item, so that reading the flag before the id shows.
        TCreatureCase{"SkullAfterTheId", TWireBytes().u8(144).u32(0x10000002).u8(4),
                      [](const GameserverMessage& m) {
                          // The bytes are 02 00 00 10 04. Taking the flag first would give flag 2
                          // and id 0x04100000.
                          const auto& c = m.GetExtension(GameserverMessageCreatureSkull::extension).creature();
                          EXPECT_EQ(c.creature_id(), 0x10000002u);
                          EXPECT_EQ(c.player_killer_flag(), PLAYER_KILLER_FLAG_PLAYERKILLER);
                      }},
        TCreatureCase{"PartyAfterTheId", TWireBytes().u8(145).u32(0x10000003).u8(5),
                      [](const GameserverMessage& m) {
                          // Same order as the skull: 03 00 00 10 is the id and 05 the flag. Read
                          // the other way round, the flag would be 3.
                          const auto& c = m.GetExtension(GameserverMessageCreatureParty::extension).creature();
                          EXPECT_EQ(c.creature_id(), 0x10000003u);
                          EXPECT_EQ(c.party_flag(), PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE);
                      }}),
    marok::test::TCaseNameMember());

}  // namespace
