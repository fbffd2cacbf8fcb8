#pragma once

#include <QString>

namespace marok::gamewindow {

// The name under which marok::gamewindow::TContextMenuController sets itself as a property of the QML
// engine's root context. The controller class joins this header when its
// subsystem is built.
extern const QString CONTEXT_MENU_CONTROLLER_PROPERTY_NAME;

}  // namespace marok::gamewindow
