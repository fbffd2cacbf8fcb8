#pragma once

#include <QColor>

namespace marok::gamewindow {

// Font colours of the reward wall's bonus text.
extern const QColor BONUS_LOCKED_TEXT_COLOR;  // "#D33C3C"
extern const QColor BONUS_ACTIVE_TEXT_COLOR;  // "#44AD25"

}  // namespace marok::gamewindow
