#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <chrono>

namespace shared {

// The machine's local time of moments, through a zone read once. The C library's conversion
// looks at the zone file again for every moment (with TZ unset, a stat of /etc/localtime each),
// which a list pays once per row and the clock once per chat line. The offset is kept with the
// span between the zone's two transitions around the last moment converted, so that moments
// close together (the drops of a hunt, a flood of lines) take no look at the zone at all. A change
// of TZ reads the zone anew at the next moment, a change of the system's zone within a minute; a
// zone Qt cannot read leaves the conversion to the C library. Not shared between threads.
class TLocalTimeZone
{
public:
    QDateTime at(qint64 secondsSinceEpoch);
    QDateTime atMilliseconds(qint64 millisecondsSinceEpoch);

private:
    // The offset of the moment's second, the zone followed first; false where the zone is not Qt's.
    bool readOffsetAt(qint64 secondsSinceEpoch);
    void followZone();
    void readSpanAround(qint64 secondsSinceEpoch);

    bool m_read = false;
    std::chrono::steady_clock::time_point m_readAt;
    QByteArray m_environmentZone;
    QTimeZone m_zone;
    // The offset holds from the span's start up to, not including, its end; an empty span at
    // first.
    qint64 m_spanStart = 0;
    qint64 m_spanEnd = 0;
    int m_offsetSeconds = 0;
};

// The machine's local time of a moment, through a zone kept by the calling thread.
QDateTime localDateTimeAtMilliseconds(qint64 millisecondsSinceEpoch);

}  // namespace shared
