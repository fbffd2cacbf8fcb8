#pragma once

namespace marok::gamewindow {

// Registers "OpacityFlash", with which the widgets' views flash. A row of registerEveryFeatureQml.
void registerWidgetsQml();

}  // namespace marok::gamewindow
