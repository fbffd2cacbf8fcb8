#pragma once

#include <QtGlobal>

#include <stdexcept>

namespace marok::shared {

// What TIODeviceReader and TByteCursor share, so that the same bytes read the same on both.

// The error of a read that needs `count` bytes where fewer are left at `position`.
std::runtime_error shortReadError(quint64 count, qint64 position);

// Fixed point: precision p (u8), raw value v (u32); (v - 2147483647) / 10^p in 64 bits.
double fixedPointValue(int precision, quint32 raw);

}  // namespace marok::shared
