/*
 * Keeps a character's quest lines and tracked quest flags in memory and signals the views when
 * either changes. Only the tracked flags are saved, and only as ids, so a restored flag has no
 * name, description or time until updateTrackedQuestFlag or setTrackedQuestFlags supplies them.
 * Changes to tracking pass through announceTrackedQuestFlags, which also asks for a save; fromJson
 * bypasses it, so a load doesn't trigger a save. Quest line parts repeat the texts of flags, which
 * is why a flag update is carried over into them.
 */
#include "questlog/questlogstorage.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace marok::questlog {

namespace {

const QString QUEST_TRACKING_SECTION_KEY = QStringLiteral("questtracking");
const QString TRACKED_QUESTS_KEY = QStringLiteral("trackedQuests");

// A quest flag id from the file: a whole number in 1..65535. An id of 0 names no quest flag and
// would reach the server with the next tracking change.
bool isStoredQuestflagId(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    // Testing the double before any cast keeps 5.5 from being cut to 5 and 65537 from wrapping to
    // 1 in quint16.
    const double number = value.toDouble();
    return std::floor(number) == number && number >= 1 && number <= 0xFFFF;
}

}  // namespace

TQuestLogStorage::TQuestLogStorage(QObject* pParent)
    : ICharacterConfigurationBase(pParent)
{
    // Qt needs the type registered at run time to copy a TQuestLine into a queued
    // questLinePartsChanged.
    qRegisterMetaType<TQuestLine>();
}

TQuestLogStorage::~TQuestLogStorage() = default;

QString TQuestLogStorage::getKey() const
{
    return QUEST_TRACKING_SECTION_KEY;
}

QJsonObject TQuestLogStorage::toJson() const
{
    QJsonArray ids;
    for (const TTrackedQuestFlag& flag : m_trackedQuestFlags)
        ids.append(flag.QuestflagId);
    return QJsonObject{{TRACKED_QUESTS_KEY, ids}};
}

void TQuestLogStorage::fromJson(const QJsonObject& section)
{
    // A section without the key yields an empty array, so the old character's flags go even when
    // nothing replaces them.
    m_trackedQuestFlags.clear();
    for (const QJsonValue& value : section.value(TRACKED_QUESTS_KEY).toArray()) {
        if (!isStoredQuestflagId(value))
            continue;
        TTrackedQuestFlag flag;
        flag.QuestflagId = static_cast<quint16>(value.toInt());
        m_trackedQuestFlags.push_back(flag);
    }
}

void TQuestLogStorage::clearQuestLines()
{
    m_questLines.clear();
    Q_EMIT questLinesChanged();
}

void TQuestLogStorage::setQuestLines(std::vector<TQuestLine> questLines)
{
    m_questLines = std::move(questLines);
    Q_EMIT questLinesChanged();
}

TQuestLine TQuestLogStorage::getQuestLine(int questLineId) const
{
    const auto found = std::find_if(m_questLines.begin(), m_questLines.end(),
                                    [questLineId](const TQuestLine& line) { return line.QuestLineId == questLineId; });
    return found == m_questLines.end() ? TQuestLine() : *found;
}

void TQuestLogStorage::setQuestLineParts(int questLineId, std::vector<TQuestLinePart> parts)
{
    // The parts are dropped if the line isn't in the list yet, so setQuestLines has to come first.
    const auto found = std::find_if(m_questLines.begin(), m_questLines.end(),
                                    [questLineId](const TQuestLine& line) { return line.QuestLineId == questLineId; });
    if (found == m_questLines.end())
        return;
    found->Parts = std::move(parts);
    Q_EMIT questLinePartsChanged(*found);
}

void TQuestLogStorage::setTrackedQuestFlags(std::vector<TTrackedQuestFlag> flags)
{
    m_trackedQuestFlags = std::move(flags);
    announceTrackedQuestFlags();
}

void TQuestLogStorage::setCanTrackAdditionalQuestflags(int allowance)
{
    m_canTrackAdditionalQuestflags = allowance;
}

bool TQuestLogStorage::canTrackAdditionalQuestflags() const
{
    // 256 has a zero low byte and gives false; 257 gives true.
    return (m_canTrackAdditionalQuestflags & 0xFF) != 0;
}

void TQuestLogStorage::updateTrackedQuestFlag(const TTrackedQuestFlag& flag)
{
    const auto found = std::find_if(
        m_trackedQuestFlags.begin(), m_trackedQuestFlags.end(),
        [&flag](const TTrackedQuestFlag& tracked) { return tracked.QuestflagId == flag.QuestflagId; });
    if (found == m_trackedQuestFlags.end()) {
        m_trackedQuestFlags.push_back(flag);
    } else {
        // QuestLineName is left alone, so the name known from an earlier full list survives the
        // update.
        found->Name = flag.Name;
        found->Description = flag.Description;
        found->UpdateTime = flag.UpdateTime;
    }
    announceTrackedQuestFlags();
    updateQuestFlagTexts(flag.QuestflagId, flag.Name, flag.Description);
}

void TQuestLogStorage::updateQuestFlagTexts(quint16 questflagId, const QString& name, const QString& description)
{
    // Several quest lines may share a flag, so the search goes on after a hit, but within one line
    // only the first matching part is changed. Receivers called directly must not replace
    // m_questLines, because the loop still holds references into it.
    for (TQuestLine& line : m_questLines) {
        const auto part = std::find_if(line.Parts.begin(), line.Parts.end(),
                                       [questflagId](const TQuestLinePart& p) { return p.QuestflagId == questflagId; });
        if (part == line.Parts.end())
            continue;
        part->Name = name;
        part->Description = description;
        Q_EMIT questLinePartsChanged(line);
    }
}

void TQuestLogStorage::announceTrackedQuestFlags()
{
    Q_EMIT trackedQuestFlagsChanged();
    // The configuration framework saves the tracked ids.
    Q_EMIT configurationChangedFromUserInput();
}

}  // namespace marok::questlog
