/*
 * Copies quest data into objects for the views, which keep their values when the source changes
 * later.
 */
#include "questlog/qmlquestline.h"

#include <QCoreApplication>

namespace marok::questlog {

TQmlQuestLine::TQmlQuestLine(const TQuestLine& questLine, QObject* pParent)
    : QObject(pParent)
    , m_questLineId(questLine.QuestLineId)
    , m_name(questLine.Name)
    , m_isCompleted(questLine.IsCompleted)
{
}

QString TQmlQuestLine::displayText() const
{
    if (!m_isCompleted)
        return m_name;
    // Field width 0 means no padding, so the fill character has no effect.
    return qtTrId("quest_line_completed").arg(m_name, 0, QLatin1Char(' '));
}

TQmlQuestLinePart::TQmlQuestLinePart(const TQuestLinePart& part, QObject* pParent)
    : QObject(pParent)
    , m_part(part)
{
}

}  // namespace marok::questlog
