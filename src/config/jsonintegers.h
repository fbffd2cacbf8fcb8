#pragma once

#include <QJsonValue>

#include <cmath>
#include <cstdint>

namespace marok::config {

// A JSON number as a whole number, cut towards zero; 0 for anything that is not a number or is
// too large to convert. Callers keep the low bits they need.
inline int64_t truncatedJsonInteger(const QJsonValue& value)
{
    const double number = value.toDouble(0.0);
    if (!std::isfinite(number) || std::fabs(number) >= 9.0e15) {
        return 0;
    }
    return static_cast<int64_t>(number);
}

}  // namespace marok::config
