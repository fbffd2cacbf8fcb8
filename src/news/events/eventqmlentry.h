#pragma once

#include "news/events/eventinformation.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace marok::news {

// One event as the start screen and the calendar list it.
class TEventQMLEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor CONSTANT)
    Q_PROPERTY(bool startsOrEndsThatDay READ startsOrEndsThatDay CONSTANT)

public:
    TEventQMLEntry(const TEventInformation& event, bool startsOrEndsThatDay, QObject* pParent = nullptr);
    ~TEventQMLEntry() override;

    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QColor primaryColor() const { return m_primaryColor; }
    QColor secondaryColor() const { return m_secondaryColor; }
    int displayPriority() const { return m_displayPriority; }
    bool startsOrEndsThatDay() const { return m_startsOrEndsThatDay; }

private:
    QString m_title;
    QString m_description;
    QColor m_primaryColor;
    QColor m_secondaryColor;
    int m_displayPriority;
    bool m_startsOrEndsThatDay;
};

// The order of event lists: lower display priority first (compared unsigned), then the title.
bool eventEntryComesBefore(const TEventQMLEntry& first, const TEventQMLEntry& second);
// The same for the entries of a QML list, which are event entries.
bool eventEntryObjectComesBefore(const QObject* pFirst, const QObject* pSecond);

}  // namespace marok::news
