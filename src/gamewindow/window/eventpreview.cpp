/*
 * Sorts events into current and upcoming ones for a given moment and builds their tooltips. The
 * moment is turned into a Berlin date and a flag for before or after the server save, and both
 * decide about each event in one pass.
 */
#include "gamewindow/window/eventpreview.h"

#include <QTimeZone>

#include <optional>

namespace marok::gamewindow {

namespace {

const QTime SERVER_SAVE_TIME(10, 0);

// The instant stays the same, only its zone changes; 10:00 in Berlin is 08:00 UTC in summer and
// 09:00 UTC in winter.
QDateTime serverTime(const QDateTime& now)
{
    return now.toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

void appendTooltipItem(QString& tooltip, const news::TEventInformation& event)
{
    if (!tooltip.isEmpty())
        tooltip += QStringLiteral("<br><br>\n");
    // Both texts go into one arg() call, so a "%1" inside a name is not taken for a placeholder.
    tooltip += QStringLiteral("<u>%1:</u><br>\n%2").arg(event.name.toHtmlEscaped(), event.description.toHtmlEscaped());
}

}  // namespace

bool isBeforeServerSave(const QDateTime& now)
{
    return serverTime(now).time() < SERVER_SAVE_TIME;
}

TEventPreview buildEventPreview(const news::TEventList& events, const QDateTime& now)
{
    const QDate today = serverTime(now).date();
    const bool beforeServerSave = isBeforeServerSave(now);
    TEventPreview preview;
    std::optional<QDate> upcomingDate;
    for (const news::TEventInformation& event : events) {
        if (!beforeServerSave && event.startDate == today)
            preview.newEventToday = true;
        const bool upcoming = event.startDate > today || (event.startDate == today && beforeServerSave);
        // The first hit fixes the date: starts on the 5th, 5th and 8th yield only the first two.
        if (upcoming && (!upcomingDate || event.startDate == *upcomingDate)) {
            upcomingDate = event.startDate;
            if (event.isSeasonal) {
                appendTooltipItem(preview.upcomingSeasonalTooltip, event);
            } else {
                appendTooltipItem(preview.upcomingTooltip, event);
                preview.upcoming.push_back(event);
            }
        }
        // An event from the 3rd to the 10th is current from the 3rd at 10:00 until just before
        // 10:00 on the 10th. One that starts and ends on the same day is never current.
        const bool current = event.startDate <= today && today <= event.endDate
            && !(event.startDate == today && beforeServerSave) && !(event.endDate == today && !beforeServerSave);
        if (current) {
            if (event.isSeasonal) {
                appendTooltipItem(preview.currentSeasonalTooltip, event);
            } else {
                appendTooltipItem(preview.currentTooltip, event);
                preview.current.push_back(event);
                if (event.specialEvent == 1 || event.specialEvent == 2)
                    preview.tournament = true;
            }
        }
    }
    return preview;
}

}  // namespace marok::gamewindow
