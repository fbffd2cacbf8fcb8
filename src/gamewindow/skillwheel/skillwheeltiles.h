#pragma once

#include "qmlcomponents/marokenumsqmltype.h"

namespace marok::gamewindow {

// The wheel's tiles as QML names them and as the grid counts them; the numbers agree, but the
// views speak only the enumeration. Both throw std::runtime_error "unhandled enum value" for a
// value outside 0..35.
int tileIndexOfQmlTile(int qmlTile);
marok::qmlcomponents::TMarokEnumsQmlType::ESkillGridTile qmlTileOfIndex(int tileIndex);

}  // namespace marok::gamewindow
