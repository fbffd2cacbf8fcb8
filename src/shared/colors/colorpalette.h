#pragma once

#include <QColor>

namespace marok::shared {

// The protocol's 8-bit colour codes: 0..215 are a 6 x 6 x 6 cube with the levels
// 0, 51, 102, 153, 204, 255 per channel; 216..255 are opaque black.
QColor colorFromEightBitCode(quint8 code);

// The outfit palette of 134 entries (7 rows of 19, then black): column 0 a grey ramp from
// white, columns 1..18 hues with saturation and value by row. Indexes from 134 on give white.
QColor outfitColorFromIndex(int index);
// The first palette index whose colour equals `color`; 0 when none does.
quint8 outfitColorIndexFromColor(const QColor& color);
// A protocol colour value through the palette and back: its low byte names the index, and an
// index past the palette becomes white's first index (0).
quint8 outfitColorIndexThroughPalette(quint32 value);

}  // namespace marok::shared
