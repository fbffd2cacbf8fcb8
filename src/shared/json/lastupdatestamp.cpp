/*
 * Stores and judges the fetch time of cached JSON documents as epoch seconds in one member of the
 * root object. Both checks read it through lastUpdateTimestamp, so an absent or malformed stamp
 * makes the data count as stale in either.
 */
#include "shared/json/lastupdatestamp.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QTimeZone>

#include <cmath>
#include <optional>

namespace shared {

namespace {

const QString LAST_UPDATE_TIMESTAMP_KEY = QStringLiteral("lastupdatetimestamp");
const QByteArray DAILY_RESET_ZONE = QByteArrayLiteral("Europe/Berlin");
const QTime DAILY_RESET_TIME(10, 0);

// Read as 64 bits so that stamps after 2038 still compare right. A number beyond them (an edited
// or damaged cache) is no stamp: converting it would be undefined.
std::optional<qint64> lastUpdateTimestamp(const QJsonDocument& document)
{
    const QJsonValue value = document.object().value(LAST_UPDATE_TIMESTAMP_KEY);
    const double seconds = value.toDouble();
    // 2^63 is exact as a double, while the largest qint64 is not; hence the upper bound is
    // excluded and the lower one included.
    const double limit = std::ldexp(1.0, 63);
    if (!value.isDouble() || std::floor(seconds) != seconds || seconds < -limit || seconds >= limit)
        return std::nullopt;
    return static_cast<qint64>(seconds);
}

}  // namespace

bool needsUpdateAfterDailyReset(const QJsonDocument& document, const QDateTime& time)
{
    const std::optional<qint64> stamp = lastUpdateTimestamp(document);
    if (!stamp)
        return true;
    const QTimeZone zone(DAILY_RESET_ZONE);
    const QDateTime local = time.toTimeZone(zone);
    QDate resetDate = local.date();
    // At 09:30 on 5 March the last reset was on 4 March; at 10:00 sharp it is that day's. Stepping
    // the date, not 24 hours, keeps 10:00 local time across clock changes.
    if (local.time() < DAILY_RESET_TIME)
        resetDate = resetDate.addDays(-1);
    const QDateTime reset(resetDate, DAILY_RESET_TIME, zone);
    return *stamp < reset.toSecsSinceEpoch();
}

void setLastUpdateTimestamp(QJsonDocument& document, const QDateTime& time)
{
    QJsonObject object = document.object();
    object.insert(LAST_UPDATE_TIMESTAMP_KEY, time.toTimeZone(QTimeZone(DAILY_RESET_ZONE)).toSecsSinceEpoch());
    document.setObject(object);
}

bool isStampedWithin(const QJsonDocument& document, const QDateTime& time, qint64 maximumAgeSeconds)
{
    const std::optional<qint64> stamp = lastUpdateTimestamp(document);
    // The limit is inclusive: at time 1000 with a maximum age of 300, stamp 700 passes and 699
    // fails.
    return stamp && *stamp >= time.toSecsSinceEpoch() - maximumAgeSeconds;
}

}  // namespace shared
