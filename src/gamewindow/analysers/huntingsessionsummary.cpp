/*
 * Writes a hunt's figures as plain text for reading and as JSON, and names the file for an export.
 * Both forms take their figures from huntingSummaryFigures, so a figure added there appears in
 * both with the same formatting. Kills and loot differ: the text gets one line per entry, the JSON
 * an array of names and counts. Labels and JSON keys are translated texts, so they change with the
 * language.
 */
#include "gamewindow/analysers/huntingsessionsummary.h"

#include "shared/text/numbertext.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace marok::gamewindow {

namespace {

const QString SUMMARY_DATE_TIME_FORMAT = QStringLiteral("yyyy-MM-dd, HH:mm:ss");
// Has no colons, unlike the format above, because Windows does not allow them in file names.
const QString SUMMARY_FILE_TIME_FORMAT = QStringLiteral("yyyy-MM-dd_HHmmss");
const QString SUMMARY_FALLBACK_FILE_NAME = QStringLiteral("huntingsession_%1.%2");

// Each arg call fills the lowest placeholder still left, so the translated text must give the
// count the lower number. The name goes in after the count, so that a "%2" inside a name is not
// mistaken for a placeholder.
QString huntingEntryLine(const char* entryTextId, const QString& name, quint32 count)
{
    return qtTrId("subentry_prefix").arg(qtTrId(entryTextId).arg(count).arg(name));
}

QStringList huntingEntryLines(const char* entryTextId, const std::vector<std::pair<QString, quint32>>& entries)
{
    QStringList lines;
    lines.reserve(int(entries.size()));
    for (const auto& [name, count] : entries)
        lines.append(huntingEntryLine(entryTextId, name, count));
    return lines;
}

// The English integer of the value's own width and sign.
template <typename TValue>
QString huntingPlain(TValue value)
{
    return shared::formatNumberWithThousandSeparators(value);
}

// A rate over a session of no length can be infinite or not a number, and is then written as 0.
// Other rates are rounded to whole numbers: 1234.6 becomes 1,235.
QString huntingPlainPerHour(double value)
{
    return shared::formatNumberWithThousandSeparators(std::isfinite(value) ? std::round(value) : 0.0, 0);
}

QString huntingDateTimeText(const QDateTime& time)
{
    return time.toString(SUMMARY_DATE_TIME_FORMAT);
}

QString huntingLabelled(const char* labelId, const QString& value)
{
    return QStringLiteral("%1: %2").arg(qtTrId(labelId), value);
}

// The figures as (label id of the text summary, label id of the JSON summary, value), in the
// text summary's order.
struct THuntingSummaryFigure
{
    // The two ids differ for the session length alone; the other figures use one id for both
    // forms.
    const char* textLabelId;
    const char* jsonLabelId;
    QString value;
};

// The two base experience rows appear only if showBaseXp is set, so neither form can count on them
// or on a fixed number of rows.
std::vector<THuntingSummaryFigure> huntingSummaryFigures(const THuntingSessionFigures& figures)
{
    std::vector<THuntingSummaryFigure> rows;
    rows.push_back({"huntinganalyser_sessionlength", "huntinganalyser_session_length", figures.lengthText});
    if (figures.showBaseXp)
        rows.push_back(
            {"huntinganalyser_base_xpgain", "huntinganalyser_base_xpgain", huntingPlain(figures.baseExperience)});
    rows.push_back({"huntinganalyser_xpgain", "huntinganalyser_xpgain", huntingPlain(figures.experience)});
    if (figures.showBaseXp)
        rows.push_back({"huntinganalyser_base_xp_per_hour", "huntinganalyser_base_xp_per_hour",
                        huntingPlainPerHour(figures.baseExperiencePerHour)});
    rows.push_back(
        {"huntinganalyser_xp_per_hour", "huntinganalyser_xp_per_hour", huntingPlainPerHour(figures.experiencePerHour)});
    rows.push_back({"huntinganalyser_gain", "huntinganalyser_gain", huntingPlain(figures.gain)});
    rows.push_back({"huntinganalyser_waste", "huntinganalyser_waste", huntingPlain(figures.waste)});
    // The balance is signed and keeps its sign through huntingPlain: a gain of 300 and a waste of
    // 500 give -200.
    rows.push_back({"huntinganalyser_gain_waste_sum", "huntinganalyser_gain_waste_sum",
                    huntingPlain(huntingSessionBalance(figures.gain, figures.waste))});
    rows.push_back({"damage", "damage", huntingPlain(figures.damage)});
    rows.push_back({"huntinganalyser_dph", "huntinganalyser_dph", huntingPlain(figures.damagePerHour)});
    rows.push_back({"healing", "healing", huntingPlain(figures.healing)});
    rows.push_back({"huntinganalyser_hph", "huntinganalyser_hph", huntingPlain(figures.healingPerHour)});
    return rows;
}

QJsonArray huntingNamedCounts(const std::vector<std::pair<QString, quint32>>& entries)
{
    const QString nameKey = qtTrId("name");
    const QString countKey = qtTrId("Count");
    QJsonArray array;
    // Counts are stored as JSON numbers, while the summary's figures are formatted strings.
    // QJsonValue has no unsigned constructor; qint64 holds the whole 32-bit range, where int would
    // turn counts above 2147483647 negative.
    for (const auto& [name, count] : entries)
        array.append(QJsonObject{{nameKey, name}, {countKey, qint64(count)}});
    return array;
}

}  // namespace

// huntingSessionLineText calls this and the item version too, so the rows on screen and the
// summary's lines read alike.
QString huntingSessionMonsterLine(const QString& name, quint32 count)
{
    return huntingEntryLine("huntinganalyser_monster", name, count);
}

QString huntingSessionItemLine(const QString& name, quint32 count)
{
    return huntingEntryLine("huntinganalyser_item", name, count);
}

QStringList huntingSessionMonsterLines(const std::vector<std::pair<QString, quint32>>& monsters)
{
    return huntingEntryLines("huntinganalyser_monster", monsters);
}

QStringList huntingSessionItemLines(const std::vector<std::pair<QString, quint32>>& items)
{
    return huntingEntryLines("huntinganalyser_item", items);
}

// An empty list yields one line with the text of `noneTextId`, indented like an entry, so the
// heading above it does not stand alone.
QStringList huntingSessionListLines(const QStringList& lines, const char* noneTextId)
{
    return lines.isEmpty() ? QStringList{qtTrId("subentry_prefix").arg(qtTrId(noneTextId))} : lines;
}

qint64 huntingSessionBalance(quint64 gain, quint64 waste)
{
    // Both are sums of 32-bit counts times prices; as signed values their difference is the
    // balance the player expects, negative when the hunt used more than it brought.
    return qint64(gain) - qint64(waste);
}

QString huntingSessionSummaryText(const THuntingSessionFigures& figures)
{
    QStringList lines;
    lines.append(qtTrId("huntinganalyser_session_time")
                     .arg(huntingDateTimeText(figures.start), huntingDateTimeText(figures.end)));
    for (const THuntingSummaryFigure& figure : huntingSummaryFigures(figures))
        lines.append(huntingLabelled(figure.textLabelId, figure.value));
    lines.append(qtTrId("huntinganalyser_killed_monsters") + QLatin1Char(':'));
    lines.append(
        huntingSessionListLines(huntingSessionMonsterLines(figures.killedMonsters), "huntinganalyser_no_kills"));
    lines.append(qtTrId("huntinganalyser_looted_items") + QLatin1Char(':'));
    lines.append(huntingSessionListLines(huntingSessionItemLines(figures.lootedItems), "huntinganalyser_no_loot"));
    return lines.join(QLatin1Char('\n'));
}

// QJsonObject orders its members by key, so the order of the figures is lost here. Inserting an
// existing key replaces its value, so the translated labels must differ from one another. Empty
// kill or loot lists become empty arrays, without the line of text the other form shows.
QJsonDocument huntingSessionSummaryJson(const THuntingSessionFigures& figures)
{
    QJsonObject summary;
    summary.insert(qtTrId("huntinganalyser_session_start"), huntingDateTimeText(figures.start));
    summary.insert(qtTrId("huntinganalyser_session_end"), huntingDateTimeText(figures.end));
    for (const THuntingSummaryFigure& figure : huntingSummaryFigures(figures))
        summary.insert(qtTrId(figure.jsonLabelId), figure.value);
    summary.insert(qtTrId("huntinganalyser_killed_monsters"), huntingNamedCounts(figures.killedMonsters));
    summary.insert(qtTrId("huntinganalyser_looted_items"), huntingNamedCounts(figures.lootedItems));
    return QJsonDocument(summary);
}

QString huntingSessionExportFileName(const QDateTime& now, const QString& extension)
{
    QString pattern = qtTrId("huntinganalyser_session_export_file_name");
    // The pattern is a translated text and must yield a plain file name: separators or ".." would
    // turn it into a path to another directory.
    const bool confined = !pattern.contains(QLatin1Char('/')) && !pattern.contains(QLatin1Char('\\'))
        && !pattern.contains(QLatin1String(".."));
    // Both placeholders are needed, one for the time and one for the extension; a missing
    // translation lacks them and also ends in the fallback. At 14:05:09 with "json", the fallback
    // gives a name ending in "_140509.json".
    if (!confined || !pattern.contains(QLatin1String("%1")) || !pattern.contains(QLatin1String("%2")))
        pattern = SUMMARY_FALLBACK_FILE_NAME;
    return pattern.arg(now.toString(SUMMARY_FILE_TIME_FORMAT), extension);
}

}  // namespace marok::gamewindow
