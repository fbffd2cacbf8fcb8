#pragma once

#include <QDateTime>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace marok::gamewindow {

// The figures of one hunting session at one moment, as the summaries write them.
struct THuntingSessionFigures
{
    QDateTime start;
    QDateTime end;
    QString lengthText;
    bool showBaseXp = false;
    qint64 experience = 0;
    qint64 baseExperience = 0;
    double experiencePerHour = 0.0;
    double baseExperiencePerHour = 0.0;
    quint64 gain = 0;
    quint64 waste = 0;
    quint32 damage = 0;
    quint32 damagePerHour = 0;
    quint32 healing = 0;
    quint32 healingPerHour = 0;
    // (name, count) in the order the widget lists them.
    std::vector<std::pair<QString, quint32>> killedMonsters;
    std::vector<std::pair<QString, quint32>> lootedItems;
};

// The lines of the widget's kill and loot lists: the entry text put into the sub-entry prefix.
QString huntingSessionMonsterLine(const QString& name, quint32 count);
QString huntingSessionItemLine(const QString& name, quint32 count);
QStringList huntingSessionMonsterLines(const std::vector<std::pair<QString, quint32>>& monsters);
QStringList huntingSessionItemLines(const std::vector<std::pair<QString, quint32>>& items);
qint64 huntingSessionBalance(quint64 gain, quint64 waste);
// The lines, or the sub-entry of the none text for no line.
QStringList huntingSessionListLines(const QStringList& lines, const char* noneTextId);

// The summary as lines of text, one "label: value" per figure, then the kills and the loot.
QString huntingSessionSummaryText(const THuntingSessionFigures& figures);
// The summary as one JSON object whose keys are the translated labels.
QJsonDocument huntingSessionSummaryJson(const THuntingSessionFigures& figures);
// The file's name from the translated pattern, the time and the extension; a pattern that lacks
// its two places or would leave the directory gives way to "huntingsession_%1.%2".
QString huntingSessionExportFileName(const QDateTime& now, const QString& extension);

}  // namespace marok::gamewindow
