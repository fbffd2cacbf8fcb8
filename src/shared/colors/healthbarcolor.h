#pragma once

#include <QColor>

namespace marok::uihelpers {

// The colour of a creature's health bar for a health fraction of 0 to 1. Beside the shared
// colours, as the battle list of the creatures needs it too.
QColor healthBarColor(float healthFraction);

}  // namespace marok::uihelpers
