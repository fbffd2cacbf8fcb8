#pragma once

namespace marok::gamewindow {

// Makes the status bar's enumerations known to QML as the uncreatable type StatusBarController
// of "com.brantel.qmlcomponents" 1.0. Call once before the game window loads.
void registerStatusBarQmlTypes();

}  // namespace marok::gamewindow
