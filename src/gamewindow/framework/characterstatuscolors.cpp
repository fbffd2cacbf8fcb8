/*
 * Defines five opaque status colours; the included extern declarations give these constants
 * external linkage.
 */
#include "gamewindow/framework/characterstatuscolors.h"

namespace marok::uihelpers {

const QColor PROGRESS_BAR_COLOR(192, 0, 0);
const QColor SKILL_PROGRESS_BAR_COLOR(0, 192, 0);
const QColor NO_STAMINA_COLOR(255, 0, 0);
const QColor STAMINA_COLOR(192, 96, 0);
const QColor BONUS_STAMINA_COLOR(0, 255, 0);

}  // namespace marok::uihelpers
