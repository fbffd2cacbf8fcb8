// The rules a report offers for each kind: counts, codes in order and the texts of caption and
// example by their ids (the program's other cases may have loaded the English texts).
#include "gamewindow/reporting/reportreasons.h"
#include "main/casenames.h"
#include "main/qtprinters.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <string>
#include <vector>

namespace reportreasons_test {

using marok::gamewindow::ruleViolationReasonsForReportType;
using marok::gamewindow::TReportReason;

// Reduces the rows to their codes and keeps order and repeats, so one comparison covers the number
// of rows as well as their sequence.
std::vector<int> reportReasonCodes(const std::vector<TReportReason>& reasons)
{
    std::vector<int> codes;
    for (const TReportReason& reason : reasons)
        codes.push_back(reason.reason);
    return codes;
}

struct TReasonsCase
{
    // Labels the case in the test output; the other two fields are the input and the expected
    // codes.
    std::string name;
    int kind;
    std::vector<int> codes;
};
MAROK_PRINT_CASE_AS(TReasonsCase, testCase.name)

class ReportReasons : public ::testing::TestWithParam<TReasonsCase>
{
};

TEST_P(ReportReasons, OfferTheCodesOfTheKindInOrder)
{
    EXPECT_EQ(reportReasonCodes(ruleViolationReasonsForReportType(GetParam().kind)), GetParam().codes);
}

// Codes repeat because several rows, each with its own example, can share one reason: these 11
// rows use only four codes, and 1 is not among them. Kinds 0 and 3 both expect this list.
const std::vector<int> NAME_CODES{0, 0, 0, 0, 0, 0, 2, 2, 2, 3, 4};
// 27 rows, with 17 missing from the sequence. The order matters, since the text report is
// described further down by row numbers in this list.
const std::vector<int> STATEMENT_CODES{5,  5,  5,  5,  5,  5,  6,  6,  7,  7,  7,  8,  8, 9,
                                       10, 11, 12, 13, 14, 15, 15, 16, 18, 19, 20, 20, 20};

// Known kinds run from 0 to 4; -1 and 5 sit just outside and give an empty list. The 22 codes of
// kind 4 are the 27 statement codes without both 6s, the second 8, the 9 and the 16.
INSTANTIATE_TEST_SUITE_P(Kinds, ReportReasons,
                         ::testing::Values(TReasonsCase{"UnknownBelow", -1, {}}, TReasonsCase{"Name", 0, NAME_CODES},
                                           TReasonsCase{"Statement", 1, STATEMENT_CODES}, TReasonsCase{"Bot", 2, {13}},
                                           TReasonsCase{"HirelingName", 3, NAME_CODES},
                                           TReasonsCase{"Text", 4, {5,  5,  5,  5,  5,  5,  7,  7,  7,  8,  10,
                                                                    11, 12, 13, 14, 15, 15, 18, 19, 20, 20, 20}},
                                           TReasonsCase{"UnknownAbove", 5, {}}),
                         marok::test::TCaseNameMember());

TEST(ReportReasonTexts, CaptionsAndExamplesFollowTheKind)
{
    const auto names = ruleViolationReasonsForReportType(0);
    // Stops the test before front() and back() could touch an empty list.
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names.front().name, qtTrId("insulting_reason_caption"));
    EXPECT_EQ(names.front().description, qtTrId("insulting_name_example"));
    EXPECT_EQ(names.back().description, qtTrId("supporting_rule_violation_name_example"));

    const auto hirelings = ruleViolationReasonsForReportType(3);
    // Equal sizes keep the shared row index below valid for both lists.
    ASSERT_EQ(hirelings.size(), names.size());
    for (std::size_t row = 0; row < names.size(); ++row) {
        EXPECT_EQ(hirelings[row].name, names[row].name);
        EXPECT_EQ(hirelings[row].description, names[row].description);
    }

    const auto bot = ruleViolationReasonsForReportType(2);
    ASSERT_EQ(bot.size(), 1u);
    EXPECT_EQ(bot.front().name, qtTrId("using_unofficial_software_to_play_reason_caption"));
    EXPECT_EQ(bot.front().description, qtTrId("using_unofficial_software_to_play_bot_example"));

    // The text report is the statement report without rows 7, 8, 13, 14 and 22.
    const auto statements = ruleViolationReasonsForReportType(1);
    const auto texts = ruleViolationReasonsForReportType(4);
    std::vector<QString> expected;
    for (std::size_t row = 0; row < statements.size(); ++row) {
        // The excluded numbers count from one while the vector counts from zero: row 6 is number
        // 7, the first one left out.
        const std::size_t number = row + 1;
        if (number != 7 && number != 8 && number != 13 && number != 14 && number != 22)
            expected.push_back(statements[row].description);
    }
    std::vector<QString> actual;
    for (const TReportReason& reason : texts)
        actual.push_back(reason.description);
    // Compares descriptions because codes repeat: dropping the wrong one of the two 8s would leave
    // the codes unchanged but not the texts.
    EXPECT_EQ(actual, expected);
    // Ties the numbering to a known text: index 6 is number 7, a row that the text report omits.
    EXPECT_EQ(statements[6].description, qtTrId("duplicated_statement_statement_example"));
    EXPECT_EQ(statements.back().name, qtTrId("right_third_party_reason_caption"));
}

TEST(ReportReasonTexts, ACharacterNameTargetCarriesNoStatement)
{
    // Only the name is filled in; an empty statement and zero ids and references mark the rest as
    // not given.
    const auto target = marok::gamewindow::reportTargetForCharacterName(QStringLiteral("Bad Name"));
    EXPECT_EQ(target.characterName, QStringLiteral("Bad Name"));
    EXPECT_TRUE(target.statement.isEmpty());
    EXPECT_EQ(target.statementId, 0);
    EXPECT_EQ(target.hirelingReference, 0);
    EXPECT_EQ(target.textReference, 0);
}

}  // namespace reportreasons_test
