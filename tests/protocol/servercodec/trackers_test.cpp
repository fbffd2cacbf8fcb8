// Tracker and analyser messages.
#include "serverpipeline.h"
#include "wirebytes.h"

#include "protocol/gameserver_highscores_trackers.pb.h"
#include "protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protocol/shared_bosstiary.pb.h"
#include "protocol/shared_creatures.pb.h"

#include <gtest/gtest.h>

#include <functional>

using namespace marok::protobuf::protocol;
using marok::test::TServerPipeline;
using marok::test::TWireBytes;

namespace {

struct TTrackerCase
{
    const char* name;
    QByteArray message;
    std::function<void(const GameserverMessage&)> check;
};

class ServerTrackerMessages : public ::testing::TestWithParam<TTrackerCase>
{
};

TEST_P(ServerTrackerMessages, AreReadUpToTheNextOpcode)
{
    TServerPipeline pipeline;
    pipeline.append(QByteArray(GetParam().message).append(char(29)));
    const auto pMessage = pipeline.pTranslator->translate();
    EXPECT_FALSE(pMessage->HasExtension(GameserverMessageUnknown::extension));
    GetParam().check(*pMessage);
    EXPECT_EQ(pipeline.unreadBytes(), 1);
}

const GameserverMessageImpactTracking& impact(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageImpactTracking::extension);
}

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
                         EXPECT_EQ(entry.kills(), 5u);
                     }},
        TTrackerCase{"KillWithoutLoot", TWireBytes().u8(209).text("a wolf").u16(27).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0),
                     [](const GameserverMessage& m) {
                         const auto& kill = m.GetExtension(GameserverMessageKillTracking::extension);
                         EXPECT_EQ(kill.name_and_outfit().name(), "a wolf");
                         EXPECT_EQ(kill.loot_size(), 0);
                     }}),
    [](const ::testing::TestParamInfo<TTrackerCase>& info) { return std::string(info.param.name); });

}  // namespace
