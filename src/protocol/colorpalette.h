#pragma once

#include <QColor>

namespace marok::protocol {

// The protocol's 8-bit colour codes: 0..215 are a 6 x 6 x 6 cube with the levels
// 0, 51, 102, 153, 204, 255 per channel; 216..255 are opaque black.
QColor colorFromEightBitCode(quint8 code);

}  // namespace marok::protocol
