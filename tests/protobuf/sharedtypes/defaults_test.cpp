/*
 * Checks three things on shared message types: what an unset field reads, that a field set to its
 * own default is still written, and which bytes negative numbers take. Tables pair a label with a
 * callback, so fields of unrelated classes go through one loop. The byte checks set a single field
 * per message, which makes the expected text one tag followed by one varint.
 */
#include "schematable.h"

#include "protobuf/protocol/shared_bestiary.pb.h"
#include "protobuf/protocol/shared_character_info.pb.h"
#include "protobuf/protocol/shared_highscores.pb.h"
#include "protobuf/protocol/shared_market.pb.h"
#include "protobuf/protocol/shared_rewards.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"
#include "protobuf/protocol/shared_store_transactions.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace marok::test;
namespace mpp = marok::protobuf::protocol;

struct TDefaultCase
{
    const char* name;
    // Widens the getter's result to 64 bits, so enumerations of different types and negative
    // defaults compare the same way. The lambdas build a new message per call, so nothing has been
    // set on it; free_reward() on such a message reads through the default instance of the
    // submessage.
    std::function<int64_t()> read;
    int64_t expected;
};

// Fields whose default is not zero read that value while unset.
TEST(SharedDefaults, UnsetFieldsReadTheirDeclaredDefault)
{
    const std::vector<TDefaultCase> cases = {
        {"LootContainerInfo.category", [] { return int64_t(mpp::LootContainerInfo().category()); }, 1},
        {"HighscoreVocationFilterInfo.vocation_filter",
         [] { return int64_t(mpp::HighscoreVocationFilterInfo().vocation_filter()); }, -1},
        {"CharacterInfoSkill.skill_type", [] { return int64_t(mpp::CharacterInfoSkill().skill_type()); }, -1},
        {"DailyReward.type", [] { return int64_t(mpp::DailyReward().type()); }, 1},
        {"MarketOffer.state", [] { return int64_t(mpp::MarketOffer().state()); }, 1},
        {"BothGenderOutfits.gender_to_show", [] { return int64_t(mpp::BothGenderOutfits().gender_to_show()); }, 1},
        {"DailyRewardSet.free_reward.type", [] { return int64_t(mpp::DailyRewardSet().free_reward().type()); }, 1},
        {"WorldTransferTargetWorld.pvp_type", [] { return int64_t(mpp::WorldTransferTargetWorld().pvp_type()); }, 0},
    };
    for (const TDefaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(), c.expected);
    }
}

// A value equal to the default is still present and written: presence is not the value.
TEST(SharedDefaults, ExplicitDefaultIsPresentAndWrittenInTenBytes)
{
    mpp::HighscoreVocationFilterInfo filter;
    EXPECT_FALSE(filter.has_vocation_filter());
    EXPECT_TRUE(filter.SerializeAsString().empty());
    filter.set_vocation_filter(mpp::VOCATION_FILTER_ANY);
    EXPECT_TRUE(filter.has_vocation_filter());
    // Tag 08 is field 1 as a varint. The -1 is widened to 64 bits first: nine ff bytes carry 63
    // one bits and the final 01 carries the last, hence ten bytes after the tag.
    EXPECT_EQ(toHex(filter.SerializeAsString()), "08 ff ff ff ff ff ff ff ff ff 01");
}

struct TSignedCase
{
    const char* name;
    // Returns the serialized message and not a value, so the test compares the wire form itself.
    std::function<std::string()> build;
    const char* golden;
};

// Signed fields keep their sign; on the storage wire a negative value is sign-extended.
TEST(SharedDefaults, NegativeValuesKeepTheirSign)
{
    // To check a golden by hand, take -250: its low seven bits are 6, written as 86 with the
    // continuation bit; shifted right by seven it is -2, written as fe; from there on all bits are
    // ones, up to the closing 01.
    const std::vector<TSignedCase> cases = {
        {"CreatureResistance.percent -20",
         [] {
             mpp::CreatureResistance r;
             r.set_percent(-20);
             return r.SerializeAsString();
         },
         "10 ec ff ff ff ff ff ff ff ff 01"},
        {"SingleTransactionDetails.coin_balance_change -250",
         [] {
             mpp::SingleTransactionDetails d;
             d.set_coin_balance_change(-250);
             return d.SerializeAsString();
         },
         "20 86 fe ff ff ff ff ff ff ff 01"},
        {"SingleTransactionDetails.gold_balance_change -2^40",
         [] {
             mpp::SingleTransactionDetails d;
             // The one is widened before the shift, because shifting a 32-bit int by 40 is
             // undefined. In the golden, five 80 bytes cover the 35 lowest zero bits, and e0 holds
             // what remains of -2^40, which is -32.
             d.set_gold_balance_change(-(int64_t(1) << 40));
             return d.SerializeAsString();
         },
         "30 80 80 80 80 80 e0 ff ff ff 01"},
        {"StoreTransactionHistory.amount -250",
         [] {
             mpp::StoreTransactionHistory h;
             h.set_amount(-250);
             return h.SerializeAsString();
         },
         "20 86 fe ff ff ff ff ff ff ff 01"},
        {"CharacterInfoGeneralStatistics.tournament_xp_factor -10",
         [] {
             mpp::CharacterInfoGeneralStatistics s;
             s.set_tournament_xp_factor(-10);
             return s.SerializeAsString();
         },
         "28 f6 ff ff ff ff ff ff ff ff 01"},
        {"CharacterInfoSkill.skill_type NONE",
         [] {
             mpp::CharacterInfoSkill s;
             s.set_skill_type(mpp::CHARACTERINFO_SKILLTYPE_NONE);
             return s.SerializeAsString();
         },
         "08 ff ff ff ff ff ff ff ff ff 01"},
    };
    for (const TSignedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toHex(c.build()), c.golden);
    }
    // The opposite direction: the cases above only write, while this one parses a negative field 4
    // and must read back the same -250.
    mpp::ChildTransactionDetails child;
    ASSERT_TRUE(child.ParseFromString(signedField(4, -250)));
    EXPECT_EQ(child.balance_change(), -250);
}

}  // namespace
