// Monster cyclopedia messages: the race page ends after the section its unlock state names.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/shared_bestiary.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using TCyclopediaCase = marok::test::TServerMessageCase;

// Decodes the cyclopedia messages, both complete and cut short. The race page is the involved one:
// its head holds an unlock state, and the state decides how many of the sections after it are
// sent. The helpers below mirror this by appending one section at a time, so a case is built from
// the head and as many sections as its state calls for, plus the bonus part where needed.
class ServerCyclopediaMessages : public marok::test::TServerMessageTest
{
};

// The exact end matters most for the race page, where a section read too many would run into the
// next message.
TEST_P(ServerCyclopediaMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

// Optional sections make a cut easy to mistake for a shorter page, so the race cases are worth
// cutting as well. The length follows from the state, never from how many bytes are left.
TEST_P(ServerCyclopediaMessages, LoseOnlyTheirPacketWhenCut)
{
    expectEveryCutToLoseOnlyItsPacket(GetParam());
}

// Accessor for the race page cases, returning a reference into the message. Unset fields answer
// false to their has_ methods, which is how the cases prove where reading ended.
const GameserverMessageMonsterCyclopediaRace& race(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageMonsterCyclopediaRace::extension);
}

// The race page's head with the given unlock state.
TWireBytes raceHead(unsigned unlockState)
{
    // The state stands in the middle of the head, between the classification's name and the kill
    // counters. The reader has to remember it until the counters 3, 4 and 5 are consumed.
    return TWireBytes().u8(215).u16(0x0101).text("Mammals").u8(unlockState).u32(0x00020002).u16(3).u16(4).u16(5);
}

// Section one: difficulty, rarity and two loot entries, the first of object type 0.
TWireBytes sectionOne(TWireBytes bytes)
{
    // Difficulty 2, rarity 1 and a count of 2 come first. The entry for type 0 is only id 0,
    // rarity 1 and event flag 0. The entry for 3031 has rarity 3 and flag 1, then also a name and
    // the drop count 1.
    return bytes.u8(2).u8(1).u8(2).u16(0).u8(1).u8(0).u16(3031).u8(3).u8(1).text("Coin").u8(1);
}

// Section two: the combat values and a fixed-point mitigation of 1.25.
TWireBytes sectionTwo(TWireBytes bytes)
{
    // The mitigation is sent as a number of decimals, 2, and an integer raised by 2147483647 so
    // that negative values fit. Removing the offset leaves 125, and 125 divided by 100 is 1.25.
    // The sum still fits into 32 unsigned bits.
    return bytes.u16(15).u8(1).u8(1).u32(1000).u32(2000).u16(150).u16(20).u8(2).u32(2147483647u + 125u);
}

// Section three: two resistances and one location.
TWireBytes sectionThree(TWireBytes bytes)
{
    // A resistance is a type byte and a signed 16-bit percentage: 0xFFF6 is 65526, which reads as
    // -10. The resistances have a one-byte count, the locations a two-byte count.
    return bytes.u8(2).u8(1).u16(0xFFF6).u8(4).u16(20).u16(1).text("North cave");
}

TWireBytes upToSectionThree(unsigned unlockState)
{
    // The innermost call runs first, so the bytes come out as head, section one, two and three.
    // Whatever a state adds after that is appended by the case itself.
    return sectionThree(sectionTwo(sectionOne(raceHead(unlockState))));
}

// Checks the values written by sectionOne(). A failed assertion leaves only this function, and the
// calling check carries on.
void expectSectionOne(const GameserverMessage& m)
{
    EXPECT_EQ(race(m).difficulty(), 2);
    EXPECT_EQ(race(m).rarity(), 1);
    ASSERT_EQ(race(m).loot_size(), 2);
    EXPECT_EQ(race(m).loot(0).type_id(), 0u);
    EXPECT_EQ(race(m).loot(0).rarity(), 1);
    // The event flag is sent for unknown loot too. Only the name and the drop count depend on a
    // type other than 0.
    EXPECT_FALSE(race(m).loot(0).special_event_only());
    EXPECT_FALSE(race(m).loot(0).has_name());
    EXPECT_FALSE(race(m).loot(0).has_drop_count());
    EXPECT_EQ(race(m).loot(1).name(), "Coin");
    EXPECT_EQ(race(m).loot(1).drop_count(), 1);
    EXPECT_TRUE(race(m).loot(1).special_event_only());
}

// Covers values of section two as well, because section three is never sent without it.
void expectSectionThree(const GameserverMessage& m)
{
    EXPECT_EQ(race(m).bonus_points_on_unlock(), 15u);
    EXPECT_EQ(race(m).hitpoints(), 1000u);
    // Compares with a small tolerance, as the value results from a floating-point calculation.
    EXPECT_DOUBLE_EQ(race(m).mitigation(), 1.25);
    ASSERT_EQ(race(m).sensitivities_size(), 2);
    // Expects the sign to survive: an unsigned reading of the same two bytes would give 65526.
    EXPECT_EQ(race(m).sensitivities(0).percent(), -10);
    EXPECT_EQ(race(m).sensitivities(1).damage_type(), 4);
    EXPECT_EQ(race(m).locations(0), "North cave");
}

// Accessor for the two cases with opcode 216, and like race() a view into the message.
const GameserverMessageMonsterCyclopediaBonusEffects& bonus(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageMonsterCyclopediaBonusEffects::extension);
}

// The race cases go through the states in order: 0 to 4, each ending one part later, then 9 as a
// state the reader does not know.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServerCyclopediaMessages,
    ::testing::Values(
        TCyclopediaCase{"Classifications", TWireBytes().u8(213).u16(1).text("Birds").u16(40).u16(12),
                        [](const GameserverMessage& m) {
                            const auto& list = m.GetExtension(GameserverMessageMonsterCyclopedia::extension);
                            ASSERT_EQ(list.classifications_size(), 1);
                            EXPECT_EQ(list.classifications(0).name(), "Birds");
                            // The total comes before the known number, 40 and then 12.
                            EXPECT_EQ(list.classifications(0).total_monsters(), 40u);
                            EXPECT_EQ(list.classifications(0).known_monsters(), 12u);
                        }},
        TCyclopediaCase{"MonstersOfAClassificationSkipTheRarityOfLockedOnes",
                        TWireBytes().u8(214).text("Birds").u16(2).u16(0x0102).u8(0).u16(0x0304).u8(3).u8(2),
                        [](const GameserverMessage& m) {
                            const auto& monsters = m.GetExtension(
                                GameserverMessageMonsterCyclopediaMonsters::extension);
                            ASSERT_EQ(monsters.monsters_size(), 2);
                            EXPECT_EQ(monsters.monsters(0).unlock_state(), 0);
                            // A monster in state 0 has no rarity byte. Reading one would take 04,
                            // the low byte of the next id 0x0304, and displace the rest of the
                            // list.
                            EXPECT_FALSE(monsters.monsters(0).has_rarity());
                            EXPECT_EQ(monsters.monsters(1).race_id(), 0x0304u);
                            EXPECT_EQ(monsters.monsters(1).rarity(), 2);
                        }},
        TCyclopediaCase{"RaceLockedHasOnlyItsHead", raceHead(0),
                        [](const GameserverMessage& m) {
                            EXPECT_EQ(race(m).race_id(), 0x0101u);
                            EXPECT_EQ(race(m).total_kills(), 0x00020002u);
                            // The last item of the head, so the counters before it were read at
                            // their proper widths.
                            EXPECT_EQ(race(m).details3_kills(), 5u);
                            EXPECT_FALSE(race(m).has_difficulty());
                        }},
        TCyclopediaCase{"RaceOfStateOneEndsAfterTheLoot", sectionOne(raceHead(1)),
                        [](const GameserverMessage& m) {
                            expectSectionOne(m);
                            // The bonus points open section two, which makes them the first field
                            // to appear if reading went too far.
                            EXPECT_FALSE(race(m).has_bonus_points_on_unlock());
                        }},
        TCyclopediaCase{"RaceOfStateTwoEndsAfterTheCombatValues", sectionTwo(sectionOne(raceHead(2))),
                        [](const GameserverMessage& m) {
                            EXPECT_EQ(race(m).attack_range(), 1);
                            EXPECT_TRUE(race(m).is_spellcaster());
                            EXPECT_EQ(race(m).experience(), 2000u);
                            EXPECT_EQ(race(m).speed(), 150u);
                            EXPECT_EQ(race(m).armor(), 20u);
                            EXPECT_DOUBLE_EQ(race(m).mitigation(), 1.25);
                            // The resistances open section three and must not have been touched.
                            EXPECT_EQ(race(m).sensitivities_size(), 0);
                        }},
        TCyclopediaCase{"RaceOfStateThreeEndsAfterTheLocations", upToSectionThree(3),
                        [](const GameserverMessage& m) {
                            expectSectionThree(m);
                            // State 3 ends after the locations. Neither form of the bonus part, an
                            // assigned effect or the selection flag, may be read.
                            EXPECT_FALSE(race(m).has_bonus_effect());
                            EXPECT_FALSE(race(m).has_bonus_effect_selection_enabled());
                        }},
        TCyclopediaCase{"RaceCompleteWithAnAssignedBonus", upToSectionThree(4).u8(1).u8(7).u32(0x0F0F0F0F),
                        [](const GameserverMessage& m) {
                            expectSectionOne(m);
                            expectSectionThree(m);
                            // The byte 1 after section three says that a bonus is assigned. Its id
                            // 7 and the four-byte removal price follow.
                            EXPECT_EQ(race(m).bonus_effect().bonus_effect_id(), 7u);
                            EXPECT_EQ(race(m).bonus_effect().assignment().removal_price(), 0x0F0F0F0Fu);
                            // The page already belongs to one race, so the assignment is sent
                            // without a race id, unlike in the bonus effects message.
                            EXPECT_FALSE(race(m).bonus_effect().assignment().has_race_id());
                            // This flag takes the place of the effect when none is assigned, so
                            // the two never appear together.
                            EXPECT_FALSE(race(m).has_bonus_effect_selection_enabled());
                        }},
        TCyclopediaCase{"RaceOfAnUnknownStateReadsEverySection", upToSectionThree(9).u8(0).u8(1),
                        [](const GameserverMessage& m) {
                            // State 9 is left unset in the result but handled like a complete
                            // page, so every section and the bonus part are consumed.
                            EXPECT_FALSE(race(m).has_unlock_state());
                            expectSectionThree(m);
                            EXPECT_FALSE(race(m).has_bonus_effect());
                            // The bonus part is 0 and 1 here: no effect assigned, then the flag
                            // that allows choosing one.
                            EXPECT_TRUE(race(m).bonus_effect_selection_enabled());
                        }},
        TCyclopediaCase{"BonusEffectsWithoutARemainingCount",
                        TWireBytes()
                            .u8(216)
                            .u32(0xFFFFFFFE)
                            .u8(2)
                            .u8(1)
                            .text("Strike")
                            .text("More damage")
                            .u8(0)
                            .u16(100)
                            .u8(1)
                            .u8(1)
                            .u16(0x0202)
                            .u32(500)
                            .u8(2)
                            .text("Guard")
                            .text("")
                            .u8(1)
                            .u16(50)
                            .u8(0)
                            .u8(0)
                            .u8(255)
                            .u16(1)
                            .u16(0x0303),
                        [](const GameserverMessage& m) {
                            // The points are signed, so 0xFFFFFFFE reads as -2.
                            EXPECT_EQ(bonus(m).bonus_points(), -2);
                            ASSERT_EQ(bonus(m).bonus_effects_size(), 2);
                            const auto& strike = bonus(m).bonus_effects(0);
                            EXPECT_EQ(strike.name(), "Strike");
                            EXPECT_EQ(strike.description(), "More damage");
                            EXPECT_EQ(strike.unlock_price(), 100u);
                            EXPECT_TRUE(strike.unlocked());
                            // The effect's second flag, 1, announces an assignment made of a
                            // two-byte race id and a four-byte price.
                            EXPECT_EQ(strike.assignment().race_id(), 0x0202u);
                            EXPECT_EQ(strike.assignment().removal_price(), 500u);
                            // For the second effect that flag is 0 and the entry ends there. It
                            // also has an empty description, which must not disturb the fields
                            // behind it.
                            EXPECT_FALSE(bonus(m).bonus_effects(1).has_assignment());
                            // A count byte of 255 means that no number is given, so the field
                            // stays unset. The next case sends 254, the highest value that is
                            // still a real count.
                            EXPECT_FALSE(bonus(m).has_remaining_assignable_bonus_effects());
                            EXPECT_EQ(bonus(m).fully_unlocked_race_ids(0), 0x0303u);
                        }},
        TCyclopediaCase{
            "BonusEffectsWithARemainingCount", TWireBytes().u8(216).u32(3).u8(0).u8(254).u16(0),
            [](const GameserverMessage& m) { EXPECT_EQ(bonus(m).remaining_assignable_bonus_effects(), 254u); }},
        TCyclopediaCase{"NewDetails", TWireBytes().u8(217).u16(0x0404),
                        [](const GameserverMessage& m) {
                            // The whole payload is a two-byte race id.
                            EXPECT_EQ(m.GetExtension(GameserverMessageMonsterCyclopediaNewDetails::extension).race_id(),
                                      0x0404u);
                        }}),
    marok::test::TCaseNameMember());

}  // namespace
