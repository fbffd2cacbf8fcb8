// Bosstiary, skill wheel and spell data messages.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_partyhunt_bosstiary.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "protobuf/protocol/shared_bosstiary.pb.h"
#include "protobuf/protocol/shared_spell_imbuement_updates.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using TBosstiaryCase = marok::test::TServerMessageCase;

// Pins down the byte layout of the boss, skill grid, spell modification and passive ability
// messages. A case pairs hand-written bytes, opcode first, with a function that checks the fields
// of the message read from them. Both parameterized tests hand every case of the list at the end
// to the inherited fixture, so a new case needs one entry there and has to hold in both. Small
// accessors fetch a body from its extension, and two builders hold the longer byte sequences.
class ServerBosstiaryMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerBosstiaryMessages, AreReadUpToTheNextOpcode)
{
    // No type sets are passed, because none of these bodies carries an object whose layout depends
    // on its appearance type.
    expectReadUpToTheNextOpcode(GetParam());
}

TEST_P(ServerBosstiaryMessages, LoseOnlyTheirPacketWhenCut)
{
    expectEveryCutToLoseOnlyItsPacket(GetParam());
}

// The reference points into m and must not outlive it. For a message without this extension
// protobuf returns the default instance, so a check of a non-default value is what shows that the
// body was read.
const GameserverMessageBossSlots& bossSlots(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageBossSlots::extension);
}

const GameserverMessageSkillGrid& grid(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageSkillGrid::extension);
}

const GameserverMessagePassiveAbilityData& passive(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessagePassiveAbilityData::extension);
}

// The four boss-slot numbers and three slots: a locked one, an empty unlocked one and a boss.
TWireBytes bossSlotsHead()
{
    // The body is left open on purpose: the next byte says whether the detail list follows, so a
    // caller has to append 0, or 1 with a count and the entries. A slot starts with its unlocked
    // flag. The locked one then has only the points that unlock it (1500), the empty one only race
    // id 0, and the boss slot its race id with all the details behind it.
    return TWireBytes()
        .u8(98)
        .u32(0x00030003)
        .u32(0x00040004)
        .u16(0x0505)
        .u16(0x0606)
        .u8(0)
        .u32(1500)
        .u8(1)
        .u32(0)
        .u8(1)
        .u32(0x0777)
        .u8(2)
        .u32(40)
        .u16(25)
        .u8(3)
        .u8(1)
        .u32(100000)
        .u8(1);
}

// A skill grid that is open: edit mode, a vocation, the points and the 36 tiles 1 to 36.
TWireBytes openSkillGrid()
{
    TWireBytes bytes;
    // The first 1 after the character id opens the grid and the second is the mode. Then come
    // vocation 2 and 80 points as a u16. With 0 in place of the first 1 the body would end there.
    bytes.u8(95).u32(0x10000001).u8(1).u8(1).u8(2).u16(80);
    for (unsigned tile = 1; tile <= 36; ++tile)
        bytes.u16(tile);
    return bytes;
}

// GoogleTest builds the test names from the last argument, so the case names have to be unique and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServerBosstiaryMessages,
    ::testing::Values(
        TBosstiaryCase{"StaticDataInGroupsOfThree",
                       [] {
                           TWireBytes bytes;
                           bytes.u8(97);
                           // Writes 10, 20, up to 180, so that a field's value tells its place on
                           // the wire: 140 is the fourteenth number. The loop is the reason for
                           // the lambda that is called on the spot.
                           for (unsigned value = 1; value <= 18; ++value)
                               bytes.u16(value * 10);
                           return QByteArray(bytes);
                       }(),
                       [](const GameserverMessage& m) {
                           const auto& data = m.GetExtension(GameserverMessageBosstiaryStaticData::extension);
                           EXPECT_EQ(data.bane_unlock_kills().prowess_kills(), 10u);
                           // Three numbers make a group, and the kills of all three ranks come
                           // before the points. Bane kills are 10 to 30, archfoe 40 to 60 and
                           // nemesis 70 to 90; the points start again with bane at 100.
                           EXPECT_EQ(data.bane_unlock_kills().mastery_kills(), 30u);
                           EXPECT_EQ(data.archfoe_unlock_kills().prowess_kills(), 40u);
                           EXPECT_EQ(data.nemesis_unlock_kills().mastery_kills(), 90u);
                           EXPECT_EQ(data.bane_points_granted().prowess_points(), 100u);
                           EXPECT_EQ(data.archfoe_points_granted().expertise_points(), 140u);
                           EXPECT_EQ(data.nemesis_points_granted().mastery_points(), 180u);
                       }},
        TBosstiaryCase{"BossSlotsWithoutTheDetailList", bossSlotsHead().u8(0),
                       [](const GameserverMessage& m) {
                           EXPECT_EQ(bossSlots(m).current_boss_points(), 0x00030003u);
                           EXPECT_EQ(bossSlots(m).maximum_boss_points(), 0x00040004u);
                           EXPECT_EQ(bossSlots(m).current_loot_bonus(), 0x0505u);
                           EXPECT_EQ(bossSlots(m).next_loot_bonus(), 0x0606u);
                           EXPECT_FALSE(bossSlots(m).first_slot().unlocked());
                           EXPECT_EQ(bossSlots(m).first_slot().unlock_boss_points(), 1500u);
                           EXPECT_TRUE(bossSlots(m).second_slot().unlocked());
                           // Race id 0 means that no boss is chosen, so the kills and the other
                           // details are not on the wire and the field stays unset instead of
                           // being 0.
                           EXPECT_FALSE(bossSlots(m).second_slot().has_kills());
                           EXPECT_EQ(bossSlots(m).boosted_slot().boss().race_id(), 0x0777u);
                           EXPECT_TRUE(bossSlots(m).boosted_slot().is_boosted());
                           EXPECT_EQ(bossSlots(m).selectable_bosses_size(), 0);
                       }},
        TBosstiaryCase{"BossSlotsWithTheDetailList", bossSlotsHead().u8(1).u16(2).u32(0x0888).u8(1).u32(0x0999).u8(7),
                       [](const GameserverMessage& m) {
                           // ASSERT leaves the function at once when the size is wrong, which
                           // keeps the indexed reads below within the list.
                           ASSERT_EQ(bossSlots(m).selectable_bosses_size(), 2);
                           EXPECT_EQ(bossSlots(m).selectable_bosses(0).race_id(), 0x0888u);
                           EXPECT_EQ(bossSlots(m).selectable_bosses(0).rarity(), 1);
                           // The second boss was sent with rarity 7, which is not taken over. Its
                           // byte is still consumed and the entry stays in the list, just without
                           // the field.
                           EXPECT_FALSE(bossSlots(m).selectable_bosses(1).has_rarity());
                       }},
        TBosstiaryCase{"Bosstiary", TWireBytes().u8(115).u16(1).u32(0x0AAA).u8(2).u32(0x00010000).u8(3),
                       [](const GameserverMessage& m) {
                           const auto& bosstiary = m.GetExtension(GameserverMessageBosstiary::extension);
                           ASSERT_EQ(bosstiary.entries_size(), 1);
                           EXPECT_EQ(bosstiary.entries(0).boss().race_id(), 0x0AAAu);
                           EXPECT_EQ(bosstiary.entries(0).boss().rarity(), 2);
                           EXPECT_EQ(bosstiary.entries(0).kills(), 0x00010000u);
                           EXPECT_EQ(bosstiary.entries(0).unlock_grade(), 3);
                       }},
        TBosstiaryCase{"SpellModificationValuesAreSigned",
                       TWireBytes().u8(96).u16(2).u16(0x0101).u8(1).u32(0xFFFFFFFF).u16(0x0202).u8(0).u32(50),
                       [](const GameserverMessage& m) {
                           const auto& data = m.GetExtension(GameserverMessageSpellDataModification::extension);
                           ASSERT_EQ(data.modifications_size(), 2);
                           EXPECT_EQ(data.modifications(0).spell_id(), 0x0101u);
                           EXPECT_EQ(data.modifications(0).kind(), SPELL_MODIFICATION_COOLDOWN_MILLISECONDS);
                           // The value travels as a u32 and is read as two's complement:
                           // 0xFFFFFFFF becomes -1, while 50 stays 50.
                           EXPECT_EQ(data.modifications(0).value(), -1);
                           EXPECT_EQ(data.modifications(1).value(), 50);
                       }},
        TBosstiaryCase{"ClosedSkillGridIsFiveBytes", TWireBytes().u8(95).u32(0x10000001).u8(0),
                       [](const GameserverMessage& m) {
                           EXPECT_EQ(grid(m).character_id(), 0x10000001u);
                           // A closed grid stops after its flag: four bytes of character id and
                           // one zero, counted without the opcode. Mode, vocation, points and
                           // tiles are all absent.
                           EXPECT_FALSE(grid(m).has_open_mode());
                           EXPECT_EQ(grid(m).tile_points_size(), 0);
                       }},
        TBosstiaryCase{"OpenSkillGridHasItsThirtySixTiles", openSkillGrid(),
                       [](const GameserverMessage& m) {
                           EXPECT_EQ(grid(m).open_mode(), 1);
                           EXPECT_EQ(grid(m).vocation(), 2);
                           EXPECT_EQ(grid(m).total_skill_points(), 80u);
                           ASSERT_EQ(grid(m).tile_points_size(), 36);
                           EXPECT_EQ(grid(m).tile_points(0), 1u);
                           // The tiles have no count on the wire; the number is fixed at 36. Tile
                           // n was sent with value n, so index 35 holding 36 shows that none was
                           // skipped.
                           EXPECT_EQ(grid(m).tile_points(35), 36u);
                       }},
        TBosstiaryCase{"PassiveAbilityCooldowns", TWireBytes().u8(94).u8(1).u8(0).u32(30).u32(60).u8(1),
                       [](const GameserverMessage& m) {
                           EXPECT_EQ(passive(m).passive_ability(), 1);
                           EXPECT_EQ(passive(m).data_type(), 0);
                           // Data type 0 selects two u32 cooldowns and a flag, data type 1 two
                           // single-byte counters, so the second byte of the body decides how long
                           // the rest is.
                           EXPECT_EQ(passive(m).first_cooldown_seconds(), 30u);
                           EXPECT_EQ(passive(m).second_cooldown_seconds(), 60u);
                           EXPECT_TRUE(passive(m).cooldown_flag());
                       }},
        TBosstiaryCase{"PassiveAbilityCounters", TWireBytes().u8(94).u8(0).u8(1).u8(4).u8(5),
                       [](const GameserverMessage& m) {
                           EXPECT_EQ(passive(m).first_counter_value(), 4u);
                           EXPECT_EQ(passive(m).second_counter_value(), 5u);
                           EXPECT_FALSE(passive(m).has_first_cooldown_seconds());
                       }},
        TBosstiaryCase{"PassiveAbilityOfAnUnknownKindIsTwoBytes", TWireBytes().u8(94).u8(0).u8(2),
                       [](const GameserverMessage& m) {
                           // Nothing is read after a data type of 2, and the type itself stays
                           // unset too, so a consumer has to ask has_data_type() before it relies
                           // on the value.
                           EXPECT_FALSE(passive(m).has_data_type());
                           EXPECT_FALSE(passive(m).has_first_counter_value());
                       }}),
    marok::test::TCaseNameMember());

}  // namespace
