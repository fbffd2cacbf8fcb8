/*
 * Holds the error text and the fixed-point arithmetic as plain functions without state.
 */
#include "shared/io/readerrules.h"

#include <QString>

#include <cmath>

namespace marok::shared {

std::runtime_error shortReadError(quint64 count, qint64 position)
{
    return std::runtime_error(
        QStringLiteral("not enough bytes (%1) available at position %2").arg(count).arg(position).toStdString());
}

double fixedPointValue(int precision, quint32 raw)
{
    // Widened before the subtraction, so that raw values below 2147483647 go negative instead of
    // wrapping: precision 2 and raw 2147483522 give -125, then -1.25.
    const qint64 value = static_cast<qint64>(raw) - 2147483647;
    return static_cast<double>(value) / std::pow(10.0, precision);
}

}  // namespace marok::shared
