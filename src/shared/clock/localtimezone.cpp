#include "shared/clock/localtimezone.h"

#include <cstdlib>
#include <limits>

namespace shared {

namespace {

// How long a system zone read stays: the file behind it may be replaced at any time, and a
// minute's old zone is not worth a look at it for every moment.
constexpr std::chrono::minutes SYSTEM_ZONE_LIFETIME{1};

qint64 floorDivision(qint64 value, qint64 divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace

QDateTime TLocalTimeZone::at(qint64 secondsSinceEpoch)
{
    if (!readOffsetAt(secondsSinceEpoch))
        return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::LocalTime);
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::OffsetFromUTC, m_offsetSeconds);
}

QDateTime TLocalTimeZone::atMilliseconds(qint64 millisecondsSinceEpoch)
{
    if (!readOffsetAt(floorDivision(millisecondsSinceEpoch, 1000)))
        return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch, Qt::LocalTime);
    return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch, Qt::OffsetFromUTC, m_offsetSeconds);
}

bool TLocalTimeZone::readOffsetAt(qint64 secondsSinceEpoch)
{
    followZone();
    if (!m_zone.isValid())
        return false;
    if (secondsSinceEpoch < m_spanStart || secondsSinceEpoch >= m_spanEnd)
        readSpanAround(secondsSinceEpoch);
    return true;
}

void TLocalTimeZone::followZone()
{
    // Read in place, as the C library's own conversion reads it: a copy would cost every moment
    // an allocation. Unset differs from set but empty.
    const char* pEnvironmentZone = std::getenv("TZ");
    const bool sameEnvironment = m_read && (pEnvironmentZone == nullptr) == m_environmentZone.isNull()
        && (pEnvironmentZone == nullptr || m_environmentZone == pEnvironmentZone);
    // A zone TZ names stays what it is; the system's may change under it.
    if (sameEnvironment
        && (pEnvironmentZone != nullptr || std::chrono::steady_clock::now() - m_readAt < SYSTEM_ZONE_LIFETIME))
        return;
    m_read = true;
    m_readAt = std::chrono::steady_clock::now();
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

QDateTime localDateTimeAtMilliseconds(qint64 millisecondsSinceEpoch)
{
    thread_local TLocalTimeZone zone;
    return zone.atMilliseconds(millisecondsSinceEpoch);
}

}  // namespace shared
