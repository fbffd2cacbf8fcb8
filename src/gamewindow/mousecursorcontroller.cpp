#include "gamewindow/mousecursorcontroller.h"

namespace marok::gamewindow {

const QString MOUSE_CURSOR_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokMouseCursorController");

}  // namespace marok::gamewindow
