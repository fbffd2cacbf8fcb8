// Messages about the player's own character: bit sets as lists, vocation bytes, counts.
#include "servercodecfixture.h"
#include "serverpipeline.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"

#include <gtest/gtest.h>

#include <vector>

using namespace marok::protobuf::protocol;
using marok::test::TServerPipeline;
using marok::test::TWireBytes;

namespace {

using TPlayerCase = marok::test::TServerMessageCase;

// Adds nothing to the fixture and only gives the suite its name. Each case in the two
// instantiations below runs through both TEST_P bodies, so a new case needs just one entry: a
// name, the wire bytes starting with the opcode, and a check on the decoded message.
class ServerPlayerMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerPlayerMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

TEST_P(ServerPlayerMessages, LoseOnlyTheirPacketWhenCut)
{
    expectEveryCutToLoseOnlyItsPacket(GetParam());
}

// Copies a repeated field into a vector so that one comparison covers length, order and content
// together. Elements are converted to int, which lets enum lists and id lists share this helper.
template <typename Repeated>
std::vector<int> values(const Repeated& repeated)
{
    return std::vector<int>(repeated.begin(), repeated.end());
}

// The result refers into m, so m has to outlive it. When the extension is not set, protobuf hands
// back its default instance, and the checks then see empty fields instead of a crash.
const GameserverMessageBlessings& blessings(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageBlessings::extension);
}

// The prefix becomes part of each full test name and has to be unique within this suite. Case
// names only have to be unique within one instantiation.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServerPlayerMessages,
    ::testing::Values(
        TPlayerCase{"BlessingsInListOrder", TWireBytes().u8(156).u16(0x0003).u8(1),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(values(blessings(m).blessings()), std::vector<int>({1, 2}));
                    }},
        TPlayerCase{"BlessingsNotInBitOrder", TWireBytes().u8(156).u16(0x0041).u8(1),
                    [](const GameserverMessage& m) {
                        // 0x0041 is 0x40 plus 0x01. The entries are the values of the set bits, 1
                        // and 64, not their positions 0 and 6.
                        EXPECT_EQ(values(blessings(m).blessings()), std::vector<int>({1, 64}));
                    }},
        TPlayerCase{"BlessingsWithoutKnownBits", TWireBytes().u8(156).u16(0xFE00).u8(2),
                    [](const GameserverMessage& m) {
                        // 0xFE00 sets bits 9 to 15 and nothing below. None of them may show up in
                        // the list, yet decoding has to go on to the byte after the mask.
                        EXPECT_TRUE(blessings(m).blessings().empty());
                        EXPECT_TRUE(blessings(m).has_completion());
                    }},
        TPlayerCase{"PlayerStatesIgnoreTheTopBits", TWireBytes().u8(162).u32(0x80000001u),
                    [](const GameserverMessage& m) {
                        // States are listed by bit position, unlike the blessings: bit 0 gives the
                        // entry 0, while bit 31, the other one set in 0x80000001, gives none.
                        EXPECT_EQ(values(m.GetExtension(GameserverMessagePlayerState::extension).states()),
                                  std::vector<int>({0}));
                    }},
        TPlayerCase{"PlayerStateHighest", TWireBytes().u8(162).u32(0x04000000u),
                    [](const GameserverMessage& m) {
                        // 0x04000000 is 1 shifted left by 26, hence the single entry 26.
                        EXPECT_EQ(values(m.GetExtension(GameserverMessagePlayerState::extension).states()),
                                  std::vector<int>({26}));
                    }},
        TPlayerCase{"PromotedVocation", TWireBytes().u8(159).u8(1).u32(0).u8(14).u8(0).u16(2).u16(7).u16(8).u8(0),
                    [](const GameserverMessage& m) {
                        const auto& basic = m.GetExtension(GameserverMessagePlayerDataBasic::extension);
                        // One wire byte carries both facts: 14 comes out as vocation 4 with the
                        // promoted flag set.
                        EXPECT_EQ(basic.vocation(), 4);
                        EXPECT_TRUE(basic.is_promoted());
                        EXPECT_EQ(values(basic.known_spell_ids()), std::vector<int>({7, 8}));
                    }},
        TPlayerCase{"ExperienceChangesAreSigned", TWireBytes().u8(175).u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(5).u32(0),
                    [](const GameserverMessage& m) {
                        const auto& xp = m.GetExtension(GameserverMessageXpChanged::extension);
                        // The four u32 writes form two 64-bit numbers, low half first. The first
                        // pair has all bits set and must read as -1, not as a huge unsigned value;
                        // the second pair, 5 and 0, makes 5.
                        EXPECT_EQ(xp.base_experience_points(), -1);
                        EXPECT_EQ(xp.actual_experience_points(), 5);
                    }}),
    marok::test::TCaseNameMember());

// Player skills: eight skills with progress 1 to 8, three without, a percent pair, one without,
// a percent pair, two boosts, three percent pairs, then the 32-bit capacity.
TWireBytes playerSkills()
{
    TWireBytes bytes;
    bytes.u8(161);
    // Each round writes level, base level, extra level and progress in hundredths of a percent.
    // Skill 1 gives 1, 11, 21 and 1034, which is 10.34 percent; skill 8 ends with 8034, or 80.34.
    // The numbers of one skill all differ, so swapped fields show.
    for (unsigned skill = 1; skill <= 8; ++skill)
        bytes.u16(skill).u16(skill + 10).u16(skill + 20).u16(skill * 1000 + 34);
    bytes.u16(9).u16(19).u16(10).u16(20).u16(11).u16(21);
    // Percent pairs hold a value and a base value in hundredths: 1 is 0.01 and 10000 is 100.0.
    bytes.u16(1).u16(10000);
    bytes.u16(13).u16(23);
    bytes.u16(250).u16(5);
    // The count comes first, then a type byte and a signed u16 for each boost. 0xFFFF is -1, and
    // 99 names no known damage type.
    bytes.u8(2).u8(1).u16(0xFFFF).u8(99).u16(12);
    bytes.u16(100).u16(200).u16(300).u16(400).u16(500).u16(600);
    // Both numbers need more than 16 bits, so a decoder that read capacity as u16 like the skills
    // above would fail the check.
    bytes.u32(0x00012345).u32(0x00054321);
    return bytes;
}

// A blessings dialog whose two loss bytes are given.
TWireBytes blessingsDialog(unsigned pvpLoss, unsigned pveLoss)
{
    // Two counted blessings come first, each a u16 and two charge bytes. Then follow the promotion
    // flag, four percentages, the two loss bytes, the skull and amulet flags, and a counted
    // history of timestamp, usage and text.
    return TWireBytes()
        .u8(155)
        .u8(2)
        .u16(4)
        .u8(1)
        .u8(2)
        .u16(0x0200)
        .u8(0)
        .u8(0)
        .u8(1)
        .u8(30)
        .u8(10)
        .u8(20)
        .u8(40)
        .u8(pvpLoss)
        .u8(pveLoss)
        .u8(1)
        .u8(0)
        .u8(1)
        .u32(0x60000000)
        .u8(2)
        .text("Lost");
}

const GameserverMessageBlessingsDialog& dialog(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageBlessingsDialog::extension);
}

INSTANTIATE_TEST_SUITE_P(
    SkillsAndBlessings, ServerPlayerMessages,
    ::testing::Values(TPlayerCase{"PlayerSkills", playerSkills(),
                                  [](const GameserverMessage& m) {
                                      const auto& skills = m.GetExtension(GameserverMessagePlayerSkills::extension);
                                      EXPECT_EQ(skills.magic_level().level(), 1u);
                                      EXPECT_EQ(skills.magic_level().base_level(), 11u);
                                      EXPECT_EQ(skills.magic_level().extra_level(), 21u);
                                      EXPECT_FLOAT_EQ(skills.magic_level().progress_percent(), 10.34f);
                                      EXPECT_EQ(skills.fishing().level(), 8u);
                                      EXPECT_FLOAT_EQ(skills.fishing().progress_percent(), 80.34f);
                                      // The wire holds only 9 and 19 for this skill. The 19 is
                                      // expected both as base level and as extra level, and a
                                      // progress value is expected to be present.
                                      EXPECT_EQ(skills.critical_hit_chance().base_level(), 19u);
                                      EXPECT_EQ(skills.critical_hit_chance().extra_level(), 19u);
                                      EXPECT_TRUE(skills.critical_hit_chance().has_progress_percent());
                                      EXPECT_EQ(skills.life_leech_chance().level(), 11u);
                                      EXPECT_FLOAT_EQ(skills.life_leech_amount().value(), 0.01f);
                                      EXPECT_FLOAT_EQ(skills.life_leech_amount().base_value(), 100.0f);
                                      EXPECT_EQ(skills.mana_leech_chance().extra_level(), 23u);
                                      EXPECT_FLOAT_EQ(skills.mana_leech_amount().value(), 2.5f);
                                      // A fatal check, since the entries 0 and 1 may only be read
                                      // when both exist.
                                      ASSERT_EQ(skills.magic_boosts_size(), 2);
                                      EXPECT_EQ(skills.magic_boosts(0).damage_type(), 1);
                                      EXPECT_EQ(skills.magic_boosts(0).boost(), -1);
                                      // An unknown type leaves the field unset but keeps the
                                      // entry, so its boost of 12 is not lost.
                                      EXPECT_FALSE(skills.magic_boosts(1).has_damage_type());
                                      EXPECT_EQ(skills.magic_boosts(1).boost(), 12);
                                      EXPECT_FLOAT_EQ(skills.onslaught().value(), 1.0f);
                                      EXPECT_FLOAT_EQ(skills.momentum().base_value(), 6.0f);
                                      EXPECT_EQ(skills.capacity().level(), 0x00012345u);
                                      EXPECT_EQ(skills.capacity().base_level(), 0x00054321u);
                                      // Capacity has just two numbers on the wire, and here the
                                      // other two fields stay unset, unlike for the critical hit
                                      // chance.
                                      EXPECT_FALSE(skills.capacity().has_extra_level());
                                      EXPECT_FALSE(skills.capacity().has_progress_percent());
                                  }},
                      TPlayerCase{"BlessingsDialogWithFullLosses", blessingsDialog(255, 255),
                                  [](const GameserverMessage& m) {
                                      ASSERT_EQ(dialog(m).blessing_counts_size(), 2);
                                      EXPECT_EQ(dialog(m).blessing_counts(0).blessing(), 4);
                                      EXPECT_EQ(dialog(m).blessing_counts(0).charges(), 1u);
                                      EXPECT_EQ(dialog(m).blessing_counts(0).charges_from_store(), 2u);
                                      // The second entry was sent with 0x0200, which matches no
                                      // known blessing. The entry still counts towards the size of
                                      // 2.
                                      EXPECT_FALSE(dialog(m).blessing_counts(1).has_blessing());
                                      EXPECT_TRUE(dialog(m).is_promoted());
                                      EXPECT_EQ(dialog(m).promotion_loss_reduction_percent(), 30u);
                                      EXPECT_EQ(dialog(m).pve_death_penalty_percent(), 40u);
                                      // The byte 255 means a full loss: backpack and item loss
                                      // both become 100, without the division that smaller values
                                      // go through.
                                      EXPECT_EQ(dialog(m).pvp_backpack_loss_percent(), 100u);
                                      EXPECT_EQ(dialog(m).pvp_item_loss_percent(), 100u);
                                      EXPECT_EQ(dialog(m).pve_backpack_loss_percent(), 100u);
                                      EXPECT_EQ(dialog(m).pve_item_loss_percent(), 100u);
                                      EXPECT_TRUE(dialog(m).has_skull());
                                      EXPECT_FALSE(dialog(m).has_amulet_of_loss());
                                      ASSERT_EQ(dialog(m).history_size(), 1);
                                      EXPECT_EQ(dialog(m).history(0).timestamp(), 0x60000000u);
                                      EXPECT_EQ(dialog(m).history(0).usage(), 2);
                                      EXPECT_EQ(dialog(m).history(0).description(), "Lost");
                                  }},
                      TPlayerCase{"BlessingsDialogWithPartLosses", blessingsDialog(57, 9),
                                  [](const GameserverMessage& m) {
                                      EXPECT_EQ(dialog(m).pvp_backpack_loss_percent(), 57u);
                                      // Below the full loss the item percentage is a tenth of the
                                      // byte, rounded down: 57 gives 5, and 9 gives 0.
                                      EXPECT_EQ(dialog(m).pvp_item_loss_percent(), 5u);
                                      EXPECT_EQ(dialog(m).pve_backpack_loss_percent(), 9u);
                                      EXPECT_EQ(dialog(m).pve_item_loss_percent(), 0u);
                                  }}),
    marok::test::TCaseNameMember());

TEST(ServerPlayerData, CurrentDataIsFiftyNineBytes)
{
    TServerPipeline pipeline;
    // The body is 59 bytes of value 1 between the opcode 160 and a trailing byte 29. Any four of
    // them read as a u32 give 0x01010101, so the content check holds for each position; the length
    // is what the unread count decides.
    pipeline.append(QByteArray(1, char(160)) + QByteArray(59, '\1') + QByteArray(1, char(29)));
    const auto pMessage = pipeline.pTranslator->translate();
    EXPECT_EQ(pMessage->GetExtension(GameserverMessagePlayerDataCurrent::extension).max_mana_shield(), 0x01010101u);
    // Of the 61 bytes, the opcode and the body take 60. A decoder reading one byte less would
    // leave 2 here, and one reading more would leave none.
    EXPECT_EQ(pipeline.unreadBytes(), 1);
}

TEST(ServerPlayerData, ASpellCountBeyondTheBodyIsRefusedBeforeAnythingIsReserved)
{
    TServerPipeline pipeline;
    // The count claims 65535 spell ids, which would take 131070 bytes, but only one id of two
    // bytes follows. The packet has to be refused and no message may be delivered.
    EXPECT_FALSE(pipeline.feed(TWireBytes().u8(159).u8(1).u32(0).u8(4).u8(0).u16(0xFFFF).u16(1)));
    EXPECT_TRUE(pipeline.received.empty());
}

}  // namespace
