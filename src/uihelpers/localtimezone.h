#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

namespace marok::uihelpers {

// The machine's local time of moments, through a zone read once. The C library's conversion
// looks at the zone file again for every moment (with TZ unset, a stat of /etc/localtime each),
// which a list pays once per row. The offset is kept with the span between the zone's two
// transitions around the last moment converted, so that moments close together (the drops of a
// hunt) take no look at the zone at all. A change of TZ reads the zone anew; a zone Qt cannot
// read leaves the conversion to the C library. Not shared between threads.
class TLocalTimeZone
{
public:
    QDateTime at(qint64 secondsSinceEpoch);

private:
    void followEnvironment();
    void readSpanAround(qint64 secondsSinceEpoch);

    bool m_read = false;
    QByteArray m_environmentZone;
    QTimeZone m_zone;
    // The offset holds from the span's start up to, not including, its end; an empty span at
    // first.
    qint64 m_spanStart = 0;
    qint64 m_spanEnd = 0;
    int m_offsetSeconds = 0;
};

}  // namespace marok::uihelpers
