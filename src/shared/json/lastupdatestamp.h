#pragma once

#include <QDateTime>
#include <QJsonDocument>
#include <QtGlobal>

// The fetch time that cached web data carries as "lastupdatetimestamp", and the daily server
// save at 10:00 in "Europe/Berlin" after which such data counts as stale.
namespace shared {

// Whether a cached document was stamped before the most recent daily reset at or before `time`;
// a document without a whole-number stamp always needs one.
bool needsUpdateAfterDailyReset(const QJsonDocument& document, const QDateTime& time);
// Stamps the document's object with `time` in seconds since the epoch, keeping its other keys.
void setLastUpdateTimestamp(QJsonDocument& document, const QDateTime& time);
// Whether the document holds a whole-number stamp at least `maximumAgeSeconds` before `time`.
bool isStampedWithin(const QJsonDocument& document, const QDateTime& time, qint64 maximumAgeSeconds);

}  // namespace shared
