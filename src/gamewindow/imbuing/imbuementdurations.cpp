/*
 * Turns an imbuement's remaining milliseconds into what the tracker shows, a text and a wear
 * category.
 */
#include "gamewindow/imbuing/imbuementdurations.h"

#include "qmlcomponents/marokenumsqmltype.h"
#include "shared/text/durationtext.h"
#include "shared/text/numbertext.h"

namespace marok::gamewindow {

QString formatDurationAsMultiString(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / 1000;
    return uihelpers::multiLengthText({uihelpers::durationShortText(seconds), uihelpers::compactDurationText(seconds)});
}

int imbuementDurationCategory(qint64 milliseconds)
{
    using EVisualizationType = qmlcomponents::TMarokEnumsQmlType::EVisualizationType;
    // Division drops the started hour: 10799999 ms is 2 hours and still Used, while 10800000 ms is
    // 3 and AlmostNew.
    const auto hours = qint32(milliseconds / 3600000);
    if (hours < 1)
        return int(EVisualizationType::AlmostGone);
    if (hours <= 2)
        return int(EVisualizationType::Used);
    return int(EVisualizationType::AlmostNew);
}

}  // namespace marok::gamewindow
