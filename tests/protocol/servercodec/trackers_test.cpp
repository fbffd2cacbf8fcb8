// Tracker and analyser messages.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_bosstiary.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using TTrackerCase = marok::test::TServerMessageCase;

// Passes messages with their leading opcode byte to the fixture's expectReadUpToTheNextOpcode,
// together with a check on the resulting GameserverMessage. The checks reach the tracker data
// through protobuf extensions. The cases vary the bytes that decide which fields follow.
class ServerTrackerMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerTrackerMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

// The reference points into m and must not outlive it. For a message without this extension
// protobuf returns the default instance, in which no field is set.
const GameserverMessageImpactTracking& impact(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageImpactTracking::extension);
}

// After opcode 204, kind 0 carries only the 32-bit amount, kind 1 adds a damage type byte, and
// kind 2 adds that byte and a source text.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServerTrackerMessages,
    ::testing::Values(
        TTrackerCase{"Healing", TWireBytes().u8(204).u8(0).u32(50),
                     [](const GameserverMessage& m) { EXPECT_FALSE(impact(m).has_damage_type()); }},
        TTrackerCase{"DamageDone", TWireBytes().u8(204).u8(1).u32(50).u8(2),
                     [](const GameserverMessage& m) {
                         EXPECT_TRUE(impact(m).has_damage_type());
                         EXPECT_FALSE(impact(m).has_source_name());
                     }},
        TTrackerCase{"DamageTaken", TWireBytes().u8(204).u8(2).u32(50).u8(0).text("a rat"),
                     [](const GameserverMessage& m) { EXPECT_EQ(impact(m).source_name(), "a rat"); }},
        TTrackerCase{"BossKillsKeepTheLowHalf", TWireBytes().u8(189).u16(1).u32(7).u32(5).u32(1),
                     [](const GameserverMessage& m) {
                         const auto& entry = m.GetExtension(GameserverMessageBossTracking::extension).entries(0);
                         EXPECT_EQ(entry.race_id(), 7u);
                         // The race id is followed by eight bytes, 5 and then 1 as 32-bit halves,
                         // which make 0x100000005. Only the low half, 5, is kept, but the upper
                         // one must still be consumed.
                         EXPECT_EQ(entry.kills(), 5u);
                     }},
        TTrackerCase{"KillWithoutLoot", TWireBytes().u8(209).text("a wolf").u16(27).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0),
                     [](const GameserverMessage& m) {
                         const auto& kill = m.GetExtension(GameserverMessageKillTracking::extension);
                         EXPECT_EQ(kill.name_and_outfit().name(), "a wolf");
                         EXPECT_EQ(kill.loot_size(), 0);
                     }}),
    marok::test::TCaseNameMember());

}  // namespace
