#pragma once

#include <QColor>

namespace marok::uihelpers {

// The colour of a creature's health bar for a health fraction of 0 to 1.
QColor healthBarColor(float healthFraction);

}  // namespace marok::uihelpers
