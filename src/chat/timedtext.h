#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace marok::chat {

// A text on the map with the span of session milliseconds in which it shows.
struct TTimedText
{
    QString text;
    qint64 endTime = 0;
    qint64 startTime = 0;
    bool visible = false;
    QColor color = Qt::white;
    // The renderer colours the text's colour codings instead of drawing them.
    bool containsColorCodings = false;

    void clear() { *this = TTimedText(); }
    void updateVisibility(qint64 now) { visible = now < endTime; }
};

}  // namespace marok::chat
