#pragma once

#include <QColor>
#include <QDate>
#include <QJsonDocument>
#include <QMetaType>
#include <QString>

#include <vector>

namespace marok::news {

// One dated event of the game's schedule; the dates are calendar days in "Europe/Berlin".
struct TEventInformation
{
    QDate startDate;
    QDate endDate;
    QString name;
    QString description;
    QColor colorLight;
    QColor colorDark;
    int displayPriority = 0;
    bool isSeasonal = false;
    // 1 and 2 are tournaments.
    int specialEvent = 0;
};

using TEventList = std::vector<TEventInformation>;

// The events of a schedule document ({"eventlist": [...]}) in array order. An element that lacks
// a field or has one of the wrong type is skipped; a document without the array gives none.
TEventList parseEventSchedule(const QJsonDocument& document);

}  // namespace marok::news

Q_DECLARE_METATYPE(marok::news::TEventList)
