#pragma once

#include "news/events/eventinformation.h"

#include <QDateTime>
#include <QString>

namespace marok::gamewindow {

// What the start screen's calendar preview shows of an event list at one moment. An event day
// runs from the server save at 10:00 Berlin time on its start date until 10:00 on its end date;
// before 10:00 an event that starts today is still upcoming.
struct TEventPreview
{
    // Non-seasonal events only, in list order.
    news::TEventList current;
    news::TEventList upcoming;
    // Rich text: names and descriptions escaped, one underlined item per event.
    QString currentSeasonalTooltip;
    QString upcomingSeasonalTooltip;
    QString currentTooltip;
    QString upcomingTooltip;
    bool newEventToday = false;
    // A current non-seasonal event with special-event value 1 or 2.
    bool tournament = false;
};

// Whether the server's day has not yet turned: `now` in Berlin is earlier than 10:00.
bool isBeforeServerSave(const QDateTime& now);

// Only the events sharing the start date of the first upcoming event in list order are upcoming.
TEventPreview buildEventPreview(const news::TEventList& events, const QDateTime& now);

}  // namespace marok::gamewindow
