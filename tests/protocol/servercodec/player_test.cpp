// Messages about the player's own character: bit sets as lists, vocation bytes, counts.
#include "servercodecfixture.h"
#include "serverpipeline.h"
#include "wirebytes.h"

#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <vector>

using namespace marok::protobuf::protocol;
using marok::test::TServerPipeline;
using marok::test::TWireBytes;

namespace {

using TPlayerCase = marok::test::TServerMessageCase;

class ServerPlayerMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerPlayerMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

template <typename Repeated>
std::vector<int> values(const Repeated& repeated)
{
    return std::vector<int>(repeated.begin(), repeated.end());
}

const GameserverMessageBlessings& blessings(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageBlessings::extension);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ServerPlayerMessages,
    ::testing::Values(
        TPlayerCase{"BlessingsInListOrder", TWireBytes().u8(156).u16(0x0003).u8(1),
                    [](const GameserverMessage& m) { EXPECT_EQ(values(blessings(m).blessings()), std::vector<int>({1, 2})); }},
        TPlayerCase{"BlessingsNotInBitOrder", TWireBytes().u8(156).u16(0x0041).u8(1),
                    [](const GameserverMessage& m) { EXPECT_EQ(values(blessings(m).blessings()), std::vector<int>({1, 64})); }},
        TPlayerCase{"BlessingsWithoutKnownBits", TWireBytes().u8(156).u16(0xFE00).u8(2),
                    [](const GameserverMessage& m) {
                        EXPECT_TRUE(blessings(m).blessings().empty());
                        EXPECT_TRUE(blessings(m).has_completion());
                    }},
        TPlayerCase{"PlayerStatesIgnoreTheTopBits", TWireBytes().u8(162).u32(0x80000001u),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(values(m.GetExtension(GameserverMessagePlayerState::extension).states()),
                                  std::vector<int>({0}));
                    }},
        TPlayerCase{"PlayerStateHighest", TWireBytes().u8(162).u32(0x04000000u),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(values(m.GetExtension(GameserverMessagePlayerState::extension).states()),
                                  std::vector<int>({26}));
                    }},
        TPlayerCase{"PromotedVocation", TWireBytes().u8(159).u8(1).u32(0).u8(14).u8(0).u16(2).u16(7).u16(8).u8(0),
                    [](const GameserverMessage& m) {
                        const auto& basic = m.GetExtension(GameserverMessagePlayerDataBasic::extension);
                        EXPECT_EQ(basic.vocation(), 4);
                        EXPECT_TRUE(basic.is_promoted());
                        EXPECT_EQ(values(basic.known_spell_ids()), std::vector<int>({7, 8}));
                    }},
        TPlayerCase{"ExperienceChangesAreSigned", TWireBytes().u8(175).u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(5).u32(0),
                    [](const GameserverMessage& m) {
                        const auto& xp = m.GetExtension(GameserverMessageXpChanged::extension);
                        EXPECT_EQ(xp.base_experience_points(), -1);
                        EXPECT_EQ(xp.actual_experience_points(), 5);
                    }}),
    marok::test::TCaseNameMember());

TEST(ServerPlayerData, CurrentDataIsFiftyNineBytes)
{
    TServerPipeline pipeline;
    pipeline.append(QByteArray(1, char(160)) + QByteArray(59, '\1') + QByteArray(1, char(29)));
    const auto pMessage = pipeline.pTranslator->translate();
    EXPECT_EQ(pMessage->GetExtension(GameserverMessagePlayerDataCurrent::extension).max_mana_shield(), 0x01010101u);
    EXPECT_EQ(pipeline.unreadBytes(), 1);
}

TEST(ServerPlayerData, ASpellCountBeyondTheBodyIsRefusedBeforeAnythingIsReserved)
{
    TServerPipeline pipeline;
    EXPECT_FALSE(pipeline.feed(TWireBytes().u8(159).u8(1).u32(0).u8(4).u8(0).u16(0xFFFF).u16(1)));
    EXPECT_TRUE(pipeline.received.empty());
}

}  // namespace
