#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace marok::config {

// Numbers of clientoptions.json read against what they may hold. A number outside is logged in
// one line that names it (`what`: "option frameRateLimit", "clientWindowWidth of the window
// geometry"), the number stored, the range and `outcome` ("100 is used", "the binding is
// dropped"), so that an edited file's odd value is no mystery.
void logStoredNumberOutsideRange(const QString& what, double stored, double minimum, double maximum,
                                 const QString& outcome);

// The number of the member `key` ended at the bound of minimum..maximum on its side, logged when
// it was beyond. A member that is no number reads as `fallback` (the JSON readers tell it).
double readRangedNumber(const QJsonObject& json, const QString& key, const QString& where, double minimum,
                        double maximum, double fallback);
// As readRangedNumber, a fraction cut towards zero.
int readRangedInteger(const QJsonObject& json, const QString& key, const QString& where, int minimum, int maximum,
                      int fallback);

// The whole number `value` holds when it is one from minimum to maximum; anything else number
// names nothing the entry can hold, and is logged with `dropped` as what becomes of the entry.
// Nothing, unlogged, for a value that is no number.
std::optional<int> wholeNumberInRange(const QJsonValue& value, const QString& what, int minimum, int maximum,
                                      const QString& dropped);

}  // namespace marok::config
