#pragma once

#include <QColor>

namespace marok::gamewindow {

// The character selection's colour of a premium time that runs out within 14 days.
extern const QColor ACCOUNT_STATUS_TEXT_COLOR;

}  // namespace marok::gamewindow
