#pragma once

namespace marok::gamewindow {

// Registers the status bar's views and makes its enumerations known to QML as the uncreatable
// type StatusBarController of "com.brantel.qmlcomponents" 1.0. A row of registerEveryFeatureQml.
void registerStatusBarQml();

}  // namespace marok::gamewindow
