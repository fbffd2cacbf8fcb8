/*
 * Defines the one opaque light red that its header declares extern.
 */
#include "gamewindow/framework/accountstatuscolor.h"

namespace marok::gamewindow {

const QColor ACCOUNT_STATUS_TEXT_COLOR(248, 96, 96, 255);

}  // namespace marok::gamewindow
