/*
 * Reads numbers from an options object and holds them to a range, with a log line when a stored
 * number does not fit. There are two policies: readRangedNumber, and readRangedInteger on top of
 * it, move a number to the nearest bound, while wholeNumberInRange rejects it and returns nothing.
 */
#include "config/optionsnumbers.h"

#include "config/clientoptionslog.h"
#include "shared/json/jsonvalidators.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marok::config {

namespace {

QString numberText(double number)
{
    // Fifteen significant digits show 0.1 without binary noise and 1234567 in full, where the
    // default six would give 1.23457e+06.
    return QString::number(number, 'g', 15);
}

}  // namespace

void logStoredNumberOutsideRange(const QString& what, double stored, double minimum, double maximum,
                                 const QString& outcome)
{
    qCWarning(clientOptionsLog).noquote()
        << QStringLiteral("The %1 holds %2, outside %3 to %4; %5")
               .arg(what, numberText(stored), numberText(minimum), numberText(maximum), outcome);
}

double readRangedNumber(const QJsonObject& json, const QString& key, const QString& where, double minimum,
                        double maximum, double fallback)
{
    // The reader gets the widest finite range, so that the caller's bounds are applied and logged
    // here.
    constexpr double LARGEST = std::numeric_limits<double>::max();
    const double stored = ::shared::readJsonDouble(json, key, -LARGEST, LARGEST, fallback);
    const double used = std::min(std::max(stored, minimum), maximum);
    // A fallback outside the range is clamped too, but not logged, since the file held no such
    // number.
    if (used != stored && json.value(key).isDouble())
        logStoredNumberOutsideRange(QStringLiteral("%1 of %2").arg(key, where), stored, minimum, maximum,
                                    QStringLiteral("%1 is used").arg(numberText(std::trunc(used))));
    return used;
}

int readRangedInteger(const QJsonObject& json, const QString& key, const QString& where, int minimum, int maximum,
                      int fallback)
{
    // Clamping comes before the cut, so the cast fits an int: with 1 to 100, 0.5 becomes 1 and 250
    // becomes 100.
    return static_cast<int>(std::trunc(readRangedNumber(json, key, where, minimum, maximum, fallback)));
}

std::optional<int> wholeNumberInRange(const QJsonValue& value, const QString& what, int minimum, int maximum,
                                      const QString& dropped)
{
    if (!value.isDouble())
        return std::nullopt;
    const double stored = value.toDouble();
    // With 0 to 10, 7.0 passes, while 7.5 and 11 are logged and dropped.
    if (stored >= minimum && stored <= maximum && std::trunc(stored) == stored)
        return static_cast<int>(stored);
    qCWarning(clientOptionsLog).noquote()
        << QStringLiteral("The %1 holds %2, no whole number from %3 to %4; %5")
               .arg(what, numberText(stored), numberText(minimum), numberText(maximum), dropped);
    return std::nullopt;
}

}  // namespace marok::config
