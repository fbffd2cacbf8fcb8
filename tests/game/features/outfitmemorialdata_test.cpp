/*
 * Checks that the conversion of an outfit memorial message puts each cost, token amount and owner
 * list into the matching member. Two helpers flatten the result into plain vectors, so a single
 * comparison covers nine numbers and another six lists. The numbers are the same in both cases,
 * which shows that they do not depend on owners being present.
 */
#include "game/outfitmemorialdata.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using marok::game::TOutfitMemorialData;
using marok::protobuf::protocol::GameserverMessageOutfitMemorial;

// Costs come first, then silver and gold tokens in pairs for base, one addon and full. The
// expected vector in the test relies on this order.
std::vector<quint32> numbersOf(const TOutfitMemorialData& data)
{
    return {data.baseGoldenOutfitCost,          data.oneAddonGoldenOutfitCost,    data.fullGoldenOutfitCost,
            data.baseTokenOutfitSilverTokens,   data.baseTokenOutfitGoldTokens,   data.oneAddonTokenOutfitSilverTokens,
            data.oneAddonTokenOutfitGoldTokens, data.fullTokenOutfitSilverTokens, data.fullTokenOutfitGoldTokens};
}

// Golden outfits before token outfits, each as base, one addon, full; expectedLists is written in
// the same order.
std::vector<QStringList> listsOf(const TOutfitMemorialData& data)
{
    return {data.baseGoldenOutfitOwners, data.oneAddonGoldenOutfitOwners, data.fullGoldenOutfitOwners,
            data.baseTokenOutfitOwners,  data.oneAddonTokenOutfitOwners,  data.fullTokenOutfitOwners};
}

// All nine values differ, so two swapped members cannot cancel out. 4000000000 fits into an
// unsigned 32-bit number but not into a signed one.
GameserverMessageOutfitMemorial memorialWithNumbers()
{
    GameserverMessageOutfitMemorial message;
    message.set_base_golden_outfit_cost(1);
    message.set_one_addon_golden_outfit_cost(2);
    message.set_full_golden_outfit_cost(4000000000u);
    message.set_base_token_outfit_silver_tokens(7);
    message.set_base_token_outfit_gold_tokens(8);
    message.set_one_addon_token_outfit_silver_tokens(9);
    message.set_one_addon_token_outfit_gold_tokens(10);
    message.set_full_token_outfit_silver_tokens(11);
    message.set_full_token_outfit_gold_tokens(12);
    return message;
}

TEST(OutfitMemorialData, TakesTheNumbersInTheirOrderWithOrWithoutOwners)
{
    struct TCase
    {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*addOwners)(GameserverMessageOutfitMemorial&);
        std::vector<QStringList> expectedLists;
    };
    const TCase cases[] = {
        {"no owner anywhere", [](GameserverMessageOutfitMemorial&) {}, {{}, {}, {}, {}, {}, {}}},
        {"owners in the fields 4, 5, 6, 13, 14, 15",
         [](GameserverMessageOutfitMemorial& message) {
             message.add_base_golden_outfit_owners("a");
             message.add_one_addon_golden_outfit_owners("b");
             message.add_full_golden_outfit_owners("c");
             // An empty name is an entry like the others: the expected list is "c" followed by an
             // empty string, two elements and not one.
             message.add_full_golden_outfit_owners("");
             message.add_base_token_outfit_owners("d");
             message.add_one_addon_token_outfit_owners("e");
             // These two bytes are the UTF-8 form of one letter, so the result must be a single
             // character, U+00E4; reading them as Latin-1 would give two.
             message.add_full_token_outfit_owners("\xC3\xA4");
         },
         {{"a"}, {"b"}, {"c", ""}, {"d"}, {"e"}, {QStringLiteral("\u00E4")}}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Built anew for each case, since the add calls append and owners would otherwise carry
        // over.
        GameserverMessageOutfitMemorial message = memorialWithNumbers();
        testCase.addOwners(message);
        const TOutfitMemorialData data = marok::game::outfitMemorialDataFromMessage(message);
        EXPECT_EQ(numbersOf(data), (std::vector<quint32>{1, 2, 4000000000u, 7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(listsOf(data), testCase.expectedLists);
    }
}

}  // namespace
