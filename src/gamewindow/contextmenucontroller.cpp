#include "gamewindow/contextmenucontroller.h"

namespace marok::gamewindow {

const QString CONTEXT_MENU_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokContextMenuController");

}  // namespace marok::gamewindow
