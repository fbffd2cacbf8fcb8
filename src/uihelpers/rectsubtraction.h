#pragma once

#include <QRectF>

#include <utility>

#include <vector>

namespace marok::uihelpers {

// Replaces every rectangle of `rectangles` by up to four pieces (left, right, top, bottom) that
// cover it without `removed`; empty pieces are dropped.
void subtractRect(std::vector<QRectF>& rectangles, const QRectF& removed);

}  // namespace marok::uihelpers
