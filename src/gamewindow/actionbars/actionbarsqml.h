#pragma once

namespace marok::gamewindow {

// Registers the action bars' views and makes the button's enumerations known to QML as
// "ActionButton" of the component module. A row of registerEveryFeatureQml.
void registerActionBarsQml();

}  // namespace marok::gamewindow
