// The information page's tables: the rule texts the configuration gives, and the score and reward
// tables read from the server's JSON, with what a bad text or number leaves of them.
#include "gamewindow/tournament/tournamentinformationtables.h"
#include "uihelpers/texts.h"

#include <gtest/gtest.h>

namespace tournamenttables_test {

using marok::gamewindow::buildTournamentRules;
using marok::gamewindow::parseTournamentRewardTable;
using marok::gamewindow::parseTournamentScoreTable;
using marok::tournament::ETournamentPlaytimeType;

// Multipliers are whole hundredths written with two decimals: 5 gives "0.05x", so a lost padding
// zero would show up as "0.5x". 65535 is the largest value that 16 bits hold.
TEST(TournamentTexts, MultipliersAndClockTimes)
{
    EXPECT_EQ(marok::gamewindow::tournamentMultiplierText(150), "1.50x");
    EXPECT_EQ(marok::gamewindow::tournamentMultiplierText(5), "0.05x");
    EXPECT_EQ(marok::gamewindow::tournamentMultiplierText(65535), "655.35x");
    EXPECT_EQ(marok::uihelpers::hourMinuteSecondClockText(3661), "01:01:01");
    // Hours run on past a day instead of wrapping: 360000 s / 3600 = 100, a third digit that the
    // two-digit padding must not cut off.
    EXPECT_EQ(marok::uihelpers::hourMinuteSecondClockText(360000), "100:00:00");
}

// One row of the playtime cases. The name becomes the suffix of the test's name; daily and entire
// hold either a clock text, compared as it stands, or a translation id, which expected() resolves
// first.
struct TPlaytimeCase
{
    const char* name;
    ETournamentPlaytimeType type;
    const char* daily;
    const char* entire;
};

class TournamentPlaytimeRules : public ::testing::TestWithParam<TPlaytimeCase>
{
protected:
    // A text id reads as whatever the installed translation makes of it.
    static QString expected(const char* text)
    {
        // A text with this prefix goes through qtTrId, which hands back the id itself when no
        // translation is installed, so the comparison holds either way. A clock text such as
        // "02:00:00" passes unchanged.
        return QString::fromLatin1(text).startsWith(QLatin1String("tournament_")) ? qtTrId(text)
                                                                                  : QString::fromLatin1(text);
    }
};

// Limits arrive in minutes: 120 daily and 6000 in all.
TEST_P(TournamentPlaytimeRules, ShowTheLimitsOfTheirType)
{
    // Both limits are filled in for each type, so a "no limit" row shows that PlaytimeType
    // decides, not a limit of zero. 120 minutes become "02:00:00" and 6000 become "100:00:00".
    marok::tournament::TTournamentConfigurationData configuration;
    configuration.PlaytimeType = GetParam().type;
    configuration.DailyPlaytime = 120;
    configuration.EntirePlaytime = 6000;
    configuration.ExperienceMultiplier = 150;
    configuration.RentPercentage = 20;
    const auto rules = buildTournamentRules(configuration);
    // An ASSERT, since the indexes below, up to 9, would read past the end of a shorter list. Rows
    // are addressed by position, so a rule inserted further up shifts them.
    ASSERT_EQ(rules.size(), 12u);
    EXPECT_EQ(rules[1].Setting, expected(GetParam().daily));
    EXPECT_EQ(rules[2].Setting, expected(GetParam().entire));
    EXPECT_EQ(rules[5].Setting, "1.50x");
    EXPECT_EQ(rules[9].Setting, "20%");
    EXPECT_EQ(rules[6].Description, qtTrId("tournament_information_rule_skill_multiplier_description"));
    EXPECT_TRUE(rules[5].Description.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Types, TournamentPlaytimeRules,
                         ::testing::Values(TPlaytimeCase{"DailyOnly", ETournamentPlaytimeType::DailyOnly, "02:00:00",
                                                         "tournament_information_rule_no_limit"},
                                           TPlaytimeCase{"EntireOnly", ETournamentPlaytimeType::EntireOnly,
                                                         "tournament_information_rule_no_limit", "100:00:00"},
                                           TPlaytimeCase{"DailyAndEntire", ETournamentPlaytimeType::DailyAndEntire,
                                                         "02:00:00", "100:00:00"}),
                         [](const ::testing::TestParamInfo<TPlaytimeCase>& info) {
                             // googletest accepts only letters, digits and underscores here, and
                             // each name once, so a new case needs a distinct name without spaces
                             // or hyphens.
                             return std::string(info.param.name);
                         });

// The input lists b, a, B. By character code 'B' (66) comes before 'a' (97) and 'b' (98), which
// gives Upper, First, Second. List entries keep their own order behind their parent, so Sub and
// Odd follow First.
TEST(TournamentScoreTable, KeysInCaseSensitiveOrderEachFollowedByItsList)
{
    const auto rows = parseTournamentScoreTable(QStringLiteral(
        R"({"b":{"title":"Second","score":3},)"
        R"("a":{"title":"First","score":0,"description":"why","list":[{"title":"Sub","score":2},{"title":"Odd","score":1.5}]},)"
        R"("B":{"title":"Upper","score":5,"score_prefix":"up to"}})"));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].Action, "Upper");
    EXPECT_EQ(rows[0].Score, "up to 5");
    EXPECT_FALSE(rows[0].SubEntry);
    EXPECT_EQ(rows[1].Action, "First");
    // A score of 0 shows as an empty text, just like an unusable one, but the row itself stays.
    EXPECT_EQ(rows[1].Score, "");
    EXPECT_EQ(rows[1].Description, "why");
    EXPECT_EQ(rows[2].Action, "Sub");
    EXPECT_EQ(rows[2].Score, "2");
    EXPECT_TRUE(rows[2].SubEntry);
    // A score that is not a whole number reads as none.
    EXPECT_EQ(rows[3].Action, "Odd");
    EXPECT_EQ(rows[3].Score, "");
    EXPECT_EQ(rows[4].Action, "Second");
    EXPECT_EQ(rows[4].Score, "3");
}

// Three of the six elements stay, those starting at ranks 1, 4 and 11. The one at 2 lacks its
// voucher, the one at 21 has a trophy of 70000, above the 65535 that 16 bits hold, and the one at
// 31 has negative coins. A dropped element takes neither its neighbours nor the win probability
// with it.
TEST(TournamentRewardTable, SortedByFirstRankWithoutIncompleteOrOversizedElements)
{
    const auto table = parseTournamentRewardTable(QStringLiteral(
        R"({"reward_set":[)"
        R"({"level_range_start":11,"level_range_end":20,"marok_coins":1,"tournament_coins":10,"voucher":0},)"
        R"({"level_range_start":1,"level_range_end":1,"marok_coins":100,"tournament_coins":900,"voucher":2,"trophy":130,"deed":7},)"
        R"({"level_range_start":2,"level_range_end":3,"marok_coins":50,"tournament_coins":500},)"
        R"({"level_range_start":4,"level_range_end":10,"marok_coins":20,"tournament_coins":200,"voucher":1,"rewarditem":134},)"
        R"({"level_range_start":21,"level_range_end":30,"marok_coins":1,"tournament_coins":1,"voucher":1,"trophy":70000},)"
        R"({"level_range_start":31,"level_range_end":40,"marok_coins":-1,"tournament_coins":1,"voucher":1}],)"
        R"("voucherwinprobability":15})"));
    ASSERT_EQ(table.Rewards.size(), 3u);
    EXPECT_EQ(table.Rewards[0].RankRangeStart, 1);
    EXPECT_EQ(table.Rewards[0].Trophy, 130);
    EXPECT_EQ(table.Rewards[0].Deed, 7);
    // A missing trophy, deed or rewarditem reads as 0. A missing voucher drops the element, while
    // a written 0 does not: the element at rank 11 has one and stays.
    EXPECT_EQ(table.Rewards[0].RewardItem, 0);
    EXPECT_EQ(table.Rewards[1].RankRangeStart, 4);
    EXPECT_EQ(table.Rewards[1].RewardItem, 134);
    EXPECT_EQ(table.Rewards[2].RankRangeStart, 11);
    EXPECT_EQ(table.VoucherWinProbability, 15);
}

TEST(TournamentTables, TextsThatAreNoJsonObjectLeaveTheirTableEmpty)
{
    for (const char* text : {"", "{not json", "[1,2]", "42"}) {
        // Puts the text into a failure message, as the checks below are the same for each pass of
        // the loop.
        SCOPED_TRACE(text);
        EXPECT_TRUE(parseTournamentScoreTable(QString::fromLatin1(text)).empty());
        const auto rewards = parseTournamentRewardTable(QString::fromLatin1(text));
        EXPECT_TRUE(rewards.Rewards.empty());
        EXPECT_EQ(rewards.VoucherWinProbability, 0);
    }
}

}  // namespace tournamenttables_test
