#pragma once

#include <QColor>

namespace marok::gamewindow {

// Font colours of the reward wall's bonus text.
extern const QColor BONUS_LOCKED_TEXT_COLOR;  // "#D33C3C"
extern const QColor BONUS_ACTIVE_TEXT_COLOR;  // "#44AD25"

// Font colours of a daily reward's two halves: the half the player gets, and the other one.
extern const QColor REWARD_ACTIVE_TEXT_COLOR;    // "#C0C0C0"
extern const QColor REWARD_INACTIVE_TEXT_COLOR;  // "#707070"

}  // namespace marok::gamewindow
