#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace marok::market {

// Server values can overflow the market's sums and products; they stop at the type's largest
// value instead of wrapping.
inline quint64 saturatedProduct(quint64 first, quint64 second)
{
    quint64 product = 0;
    return __builtin_mul_overflow(first, second, &product) ? std::numeric_limits<quint64>::max() : product;
}

inline quint64 saturatedSum(quint64 first, quint64 second)
{
    quint64 sum = 0;
    return __builtin_add_overflow(first, second, &sum) ? std::numeric_limits<quint64>::max() : sum;
}

inline qint64 saturatedSignedProduct(quint64 amount, quint64 piecePrice)
{
    return qint64(std::min<quint64>(saturatedProduct(amount, piecePrice), quint64(std::numeric_limits<qint64>::max())));
}

}  // namespace marok::market
