#include "uihelpers/localtimezone.h"

#include <cstdlib>
#include <limits>

namespace marok::uihelpers {

QDateTime TLocalTimeZone::at(qint64 secondsSinceEpoch)
{
    followEnvironment();
    if (!m_zone.isValid())
        return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::LocalTime);
    if (secondsSinceEpoch < m_spanStart || secondsSinceEpoch >= m_spanEnd)
        readSpanAround(secondsSinceEpoch);
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::OffsetFromUTC, m_offsetSeconds);
}

void TLocalTimeZone::followEnvironment()
{
    // Read in place, as the C library's own conversion reads it: a copy would cost every moment
    // an allocation. Unset differs from set but empty.
    const char* pEnvironmentZone = std::getenv("TZ");
    if (m_read && (pEnvironmentZone == nullptr) == m_environmentZone.isNull()
        && (pEnvironmentZone == nullptr || m_environmentZone == pEnvironmentZone))
        return;
    m_read = true;
    m_environmentZone = pEnvironmentZone == nullptr ? QByteArray() : QByteArray(pEnvironmentZone);
    m_zone = QTimeZone::systemTimeZone();
    m_spanStart = 0;
    m_spanEnd = 0;
}

void TLocalTimeZone::readSpanAround(qint64 secondsSinceEpoch)
{
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC);
    m_offsetSeconds = m_zone.offsetFromUtc(moment);
    // A transition at the moment itself starts the moment's span.
    const QTimeZone::OffsetData previous = m_zone.previousTransition(moment.addSecs(1));
    const QTimeZone::OffsetData next = m_zone.nextTransition(moment);
    m_spanStart = previous.atUtc.isValid() ? previous.atUtc.toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    m_spanEnd = next.atUtc.isValid() ? next.atUtc.toSecsSinceEpoch() : std::numeric_limits<qint64>::max();
}

}  // namespace marok::uihelpers
