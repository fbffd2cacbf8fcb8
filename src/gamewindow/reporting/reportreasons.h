#pragma once

#include <QString>

#include <vector>

namespace marok::gamewindow {

// One rule a report can name: its caption, an example of what it covers, and the reason code the
// report carries.
struct TReportReason
{
    QString name;
    QString description;
    int reason = 0;
};

// Who and what is reported. A name or bot report names the character only.
struct TReportTarget
{
    QString characterName;
    QString statement;
    int statementId = 0;
    int hirelingReference = 0;
    int textReference = 0;
};

// The rules offered for a report kind (0 name, 1 statement, 2 bot, 3 hireling name, 4 text), in
// the order shown, translated now; none for another kind.
std::vector<TReportReason> ruleViolationReasonsForReportType(int reportKind);

TReportTarget reportTargetForCharacterName(const QString& characterName);

}  // namespace marok::gamewindow
