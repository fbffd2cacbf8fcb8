#pragma once

#include "questlog/questlogtypes.h"

#include <QObject>
#include <QString>

namespace marok::questlog {

// A quest line as the quest log's views read it.
class TQmlQuestLine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int questLineID READ questLineID CONSTANT)
    Q_PROPERTY(QString questLineName READ questLineName CONSTANT)
    Q_PROPERTY(QString displayText READ displayText CONSTANT)

public:
    explicit TQmlQuestLine(const TQuestLine& questLine, QObject* pParent = nullptr);

    int questLineID() const { return m_questLineId; }
    QString questLineName() const { return m_name; }
    // The name, or for a completed line the translated "quest_line_completed" with the name.
    QString displayText() const;

private:
    int m_questLineId;
    QString m_name;
    bool m_isCompleted;
};

// One quest flag of a quest line, as the views read it.
class TQmlQuestLinePart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(int questflagID READ questflagID CONSTANT)

public:
    explicit TQmlQuestLinePart(const TQuestLinePart& part, QObject* pParent = nullptr);

    QString name() const { return m_part.Name; }
    QString description() const { return m_part.Description; }
    int questflagID() const { return m_part.QuestflagId; }

private:
    TQuestLinePart m_part;
};

}  // namespace marok::questlog
