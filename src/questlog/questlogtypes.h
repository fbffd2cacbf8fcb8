#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::questlog {

// One quest flag of a quest line.
struct TQuestLinePart
{
    quint16 QuestflagId = 0;
    QString Name;
    QString Description;

    bool operator==(const TQuestLinePart& other) const
    {
        return QuestflagId == other.QuestflagId && Name == other.Name && Description == other.Description;
    }
};

struct TQuestLine
{
    int QuestLineId = 0;
    QString Name;
    bool IsCompleted = false;
    // Empty until the quest line's details arrive.
    std::vector<TQuestLinePart> Parts;
};

// A quest flag in the quest tracker.
struct TTrackedQuestFlag
{
    quint16 QuestflagId = 0;
    QString QuestLineName;
    QString Name;
    QString Description;
    // Milliseconds of the session clock of the server's last change; 0 for an entry of a full
    // list or of the character's file.
    qint64 UpdateTime = 0;
};

}  // namespace marok::questlog

Q_DECLARE_METATYPE(marok::questlog::TQuestLine)
