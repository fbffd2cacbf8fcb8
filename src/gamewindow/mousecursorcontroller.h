#pragma once

#include <QString>

namespace marok::gamewindow {

// The name under which marok::gamewindow::TMouseCursorController sets itself as a property of the QML
// engine's root context. The controller class joins this header when its
// subsystem is built.
extern const QString MOUSE_CURSOR_CONTROLLER_PROPERTY_NAME;

}  // namespace marok::gamewindow
