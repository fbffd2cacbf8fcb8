#include "gamewindow/textcopycontroller.h"

namespace marok::gamewindow {

const QString TEXT_COPY_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokTextCopyController");

}  // namespace marok::gamewindow
