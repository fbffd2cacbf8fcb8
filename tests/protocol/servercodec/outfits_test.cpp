// Outfit selection and boss podium messages: the dialog mode decides the tail.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_bosstiary.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/world_coordinates.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using TOutfitCase = marok::test::TServerMessageCase;

// Checks how outfit dialogs and the boss podium message are decoded, using byte sequences written
// by hand. Each row of the suite at the end pairs the bytes of one message with a lambda that
// inspects the decoded result, and both parameterised tests run over the same rows. Dialog rows
// share one prefix ending in the mode and the mounted flag, then append the tail that their mode
// calls for. The show-off block is built and checked by one pair of helpers, because the dialog
// and the podium both end in it.
class ServerOutfitMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerOutfitMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

TEST_P(ServerOutfitMessages, LoseOnlyTheirPacketWhenCut)
{
    expectEveryCutToLoseOnlyItsPacket(GetParam());
}

// The reference points into the message, so it must not outlive it. Protobuf returns a default
// instance when the extension is absent, so an expectation of zero, false or an empty list says
// nothing about its presence; the nonzero values do.
const GameserverMessageOutfit& outfit(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageOutfit::extension);
}

// The outfit dialog up to its mode: the current outfit, a mount of look type 0 with colours,
// a store-sold outfit, a plain mount and one other look.
TWireBytes outfitDialog(unsigned mode)
{
    // Counts are 16 bits wide and precede their lists. The "Mage" entry has type 1 and is followed
    // by a 32-bit store offer id, while "Horse" has type 0 and goes straight on to the next count.
    // The builder is returned by value, so each row appends its tail to its own copy.
    return TWireBytes()
        .u8(200)
        .u16(128)
        .u8(1)
        .u8(2)
        .u8(3)
        .u8(4)
        .u8(3)
        .u16(0)
        .u8(5)
        .u8(6)
        .u8(7)
        .u8(8)
        .u16(0x0909)
        .u16(1)
        .u16(130)
        .text("Mage")
        .u8(2)
        .u8(1)
        .u32(0x0A0A0A0A)
        .u16(1)
        .u16(368)
        .text("Horse")
        .u8(0)
        .u16(1)
        .u16(500)
        .text("Spirit")
        .u8(3)
        .u8(mode)
        .u8(1);
}

// A show-off configuration: position, type id before stack position, two flags, direction.
TWireBytes showOff(TWireBytes bytes)
{
    return bytes.coordinate(100, 200, 7).u16(0x0B0B).u8(2).u8(1).u8(0).u8(3);
}

// The expected values mirror those written by showOff(), so the two must be changed together.
void expectShowOff(const ShowOffSocketConfiguration& configuration)
{
    EXPECT_EQ(configuration.target().coordinate().x(), 100u);
    EXPECT_EQ(configuration.target().coordinate().y(), 200u);
    EXPECT_EQ(configuration.target().coordinate().z(), 7u);
    // Type id and stack position have different values, so reading them in the wrong order fails
    // here.
    EXPECT_EQ(configuration.target().type_id(), 0x0B0Bu);
    EXPECT_EQ(configuration.target().stack_position(), 2u);
    // The two flags are written as 1 and 0, so swapping them would fail both checks.
    EXPECT_TRUE(configuration.show_socket());
    EXPECT_FALSE(configuration.show_outfit());
    EXPECT_EQ(configuration.direction(), 3);
}

// A new message needs only a new row to go through both tests. GoogleTest requires the generated
// case names to be unique within the suite and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServerOutfitMessages,
    ::testing::Values(TOutfitCase{"DefaultModeReadsTheMountFlag", outfitDialog(0).u8(1),
                                  [](const GameserverMessage& m) {
                                      EXPECT_EQ(outfit(m).current_outfit().outfit_id(), 128u);
                                      EXPECT_EQ(outfit(m).current_outfit().addons(), 3u);
                                      EXPECT_EQ(outfit(m).current_mount().outfit_id(), 0u);
                                      // The mount's four colour bytes are 5, 6, 7 and 8. Getting 8
                                      // here shows that they are read even though the look type is
                                      // 0; skipping them would shift every later field.
                                      EXPECT_EQ(outfit(m).current_mount().colors().detail(), 8u);
                                      EXPECT_EQ(outfit(m).current_summon_id(), 0x0909u);
                                      // The assertion leaves the lambda before an element of an
                                      // empty list can be accessed.
                                      ASSERT_EQ(outfit(m).outfits_size(), 1);
                                      EXPECT_EQ(outfit(m).outfits(0).name(), "Mage");
                                      EXPECT_EQ(outfit(m).outfits(0).addons(), 2u);
                                      EXPECT_EQ(outfit(m).outfits(0).outfit_type(), 1);
                                      EXPECT_EQ(outfit(m).outfits(0).store_offer_id(), 0x0A0A0A0Au);
                                      ASSERT_EQ(outfit(m).mounts_size(), 1);
                                      // A mount entry has no addons byte, so the field stays unset
                                      // instead of being set to zero.
                                      EXPECT_FALSE(outfit(m).mounts(0).has_addons());
                                      EXPECT_FALSE(outfit(m).mounts(0).has_store_offer_id());
                                      EXPECT_EQ(outfit(m).summons(0).outfit_type(), 3);
                                      EXPECT_EQ(outfit(m).dialog_mode(), 0);
                                      EXPECT_TRUE(outfit(m).is_mounted());
                                      // This is the one byte the row appends after the shared
                                      // dialog.
                                      EXPECT_TRUE(outfit(m).randomize_mount());
                                  }},
                      TOutfitCase{"HirelingModeReadsTheHireling", outfitDialog(3).u32(0x0C0C0C0C),
                                  [](const GameserverMessage& m) {
                                      EXPECT_EQ(outfit(m).hireling_id(), 0x0C0C0C0Cu);
                                      // The four bytes after the mounted flag belong to the
                                      // hireling id, and no mount flag follows them.
                                      EXPECT_FALSE(outfit(m).has_randomize_mount());
                                  }},
                      TOutfitCase{"BothGendersModeReadsThePairs", outfitDialog(4).u16(1).u16(136).u16(137),
                                  [](const GameserverMessage& m) {
                                      ASSERT_EQ(outfit(m).outfits_for_both_genders_size(), 1);
                                      EXPECT_EQ(outfit(m).outfits_for_both_genders(0).first_type_id(), 136u);
                                      EXPECT_EQ(outfit(m).outfits_for_both_genders(0).second_type_id(), 137u);
                                      // One pair, 136 and 137, follows the count of 1, and the
                                      // message ends there.
                                      EXPECT_FALSE(outfit(m).has_show_off_socket_configuration());
                                  }},
                      TOutfitCase{"ShowOffModeReadsTheConfigurationAfterNoPairs", showOff(outfitDialog(5).u16(0)),
                                  [](const GameserverMessage& m) {
                                      // The zero count still takes two bytes on the wire. Without
                                      // reading it, the position in the configuration would start
                                      // two bytes early.
                                      EXPECT_EQ(outfit(m).outfits_for_both_genders_size(), 0);
                                      expectShowOff(outfit(m).show_off_socket_configuration());
                                  }},
                      TOutfitCase{"UnknownModeEndsAfterTheMountedFlag", outfitDialog(9),
                                  [](const GameserverMessage& m) {
                                      // Mode 9 leaves the field unset, yet the mounted flag behind
                                      // it is still read.
                                      EXPECT_FALSE(outfit(m).has_dialog_mode());
                                      EXPECT_TRUE(outfit(m).is_mounted());
                                  }},
                      TOutfitCase{"BossPodium",
                                  showOff(TWireBytes()
                                              .u8(194)
                                              .u16(0)
                                              .u16(3031)
                                              .u16(0x0D0D)
                                              .u16(1)
                                              .text("Dragon")
                                              .u32(0x0E0E0E0E)
                                              .u16(34)
                                              .u32(0)
                                              .u8(0)),
                                  [](const GameserverMessage& m) {
                                      const auto& podium = m.GetExtension(
                                          GameserverMessageConfigureBossPodium::extension);
                                      // Look type 0 is followed here by an object type id, 3031,
                                      // and not by colours as for the current mount in the dialog.
                                      EXPECT_EQ(podium.outfit().object_type_id(), 3031u);
                                      EXPECT_EQ(podium.boss_race_id(), 0x0D0Du);
                                      ASSERT_EQ(podium.boss_podium_skins_size(), 1);
                                      EXPECT_EQ(podium.boss_podium_skins(0).name(), "Dragon");
                                      // A skin's race id takes 32 bits, whereas the selected
                                      // boss's race id above takes 16.
                                      EXPECT_EQ(podium.boss_podium_skins(0).race_id(), 0x0E0E0E0Eu);
                                      // Look type 34 is nonzero, so four colour bytes and an
                                      // addons byte follow it, all written as zero, before the
                                      // show-off block begins.
                                      EXPECT_EQ(podium.boss_podium_skins(0).outfit().outfit_id(), 34u);
                                      expectShowOff(podium.show_off_socket_configuration());
                                  }}),
    marok::test::TCaseNameMember());

}  // namespace
