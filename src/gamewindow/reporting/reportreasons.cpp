/*
 * Builds the list of rules a report can name, from two fixed tables and a single entry for bot
 * reports. ruleViolationReasonsForReportType picks the source by report kind and translates each
 * row through translatedReportReason. The list is built anew on each call but in table order, so a
 * row index taken from one result fits another result for the same kind.
 */
#include "gamewindow/reporting/reportreasons.h"

namespace marok::gamewindow {

namespace {

// A row of the statement table: the text report leaves out what only a spoken statement can do.
struct TStatementReasonRow
{
    // The stem of the translation ids, not a text to show.
    const char* topic;
    int reason;
    bool statementOnly;
};

struct TNameReasonRow
{
    const char* topic;
    int reason;
};

// Several topics share one code: the first six rows all carry 0. A code therefore does not
// identify a row, and code 1 has no row at all, so codes cannot be derived from positions.
const TNameReasonRow NAME_REPORT_REASON_ROWS[] = {
    {"insulting", 0},
    {"racist", 0},
    {"sexually_related", 0},
    {"drug_related", 0},
    {"harassing", 0},
    {"generally_objectionable", 0},
    {"advertising_brand", 2},
    {"advertising_rl", 2},
    {"advertising_money", 2},
    {"religious_political", 3},
    {"supporting_rule_violation", 4},
};

const TStatementReasonRow STATEMENT_REPORT_REASON_ROWS[] = {
    {"insulting", 5, false},
    {"racist", 5, false},
    {"sexually_related", 5, false},
    {"drug_related", 5, false},
    {"harassing", 5, false},
    {"generally_objectionable", 5, false},
    {"duplicated_statement", 6, true},
    {"badly_formatted_nonsensical", 6, true},
    {"advertising_brand", 7, false},
    {"advertising_rl", 7, false},
    {"advertising_money", 7, false},
    {"religious_political", 8, false},
    {"off_topic", 8, true},
    {"violating_language_restriction", 9, true},
    {"disclosing_personal_data", 10, false},
    {"supporting_rule_violation", 11, false},
    {"bug_abuse", 12, false},
    {"using_unofficial_software_to_play", 13, false},
    {"pretending_to_be_brantel", 14, false},
    {"wrong_information_about_brantel", 15, false},
    {"boycott_brantel", 15, false},
    {"false_information_to_brantel", 16, true},
    {"account_theft", 18, false},
    {"attacking_brantel", 19, false},
    {"applicable_law", 20, false},
    {"marok_service_agreement", 20, false},
    {"right_third_party", 20, false},
};

TReportReason translatedReportReason(const char* topic, const char* exampleKind, int reason)
{
    // The topic "insulting" with the kind "name" gives the ids "insulting_reason_caption" and
    // "insulting_name_example". A new row needs both translations.
    const QByteArray caption = QByteArray(topic) + "_reason_caption";
    const QByteArray example = QByteArray(topic) + '_' + exampleKind + "_example";
    return {qtTrId(caption.constData()), qtTrId(example.constData()), reason};
}

}  // namespace

std::vector<TReportReason> ruleViolationReasonsForReportType(int reportKind)
{
    std::vector<TReportReason> reasons;
    switch (reportKind) {
    case 0:
    case 3:
        for (const TNameReasonRow& row : NAME_REPORT_REASON_ROWS)
            reasons.push_back(translatedReportReason(row.topic, "name", row.reason));
        break;
    case 1:
    case 4:
        for (const TStatementReasonRow& row : STATEMENT_REPORT_REASON_ROWS) {
            // Kind 1 takes all 27 rows; kind 4 skips the five marked statementOnly and gets 22.
            if (reportKind == 1 || !row.statementOnly)
                reasons.push_back(translatedReportReason(row.topic, "statement", row.reason));
        }
        break;
    case 2:
        // Same topic and code as in the statement table, but with the "bot" example text.
        reasons.push_back(translatedReportReason("using_unofficial_software_to_play", "bot", 13));
        break;
    default:
        break;
    }
    return reasons;
}

TReportTarget reportTargetForCharacterName(const QString& characterName)
{
    TReportTarget target;
    target.characterName = characterName;
    return target;
}

}  // namespace marok::gamewindow
