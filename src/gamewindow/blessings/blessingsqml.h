#pragma once

namespace marok::gamewindow {

// Registers the views of blessingsqml.qrc under their URLs; the library is static in some builds, so
// its resources are not registered by themselves. A row of registerEveryFeatureQml.
void registerBlessingsQml();

}  // namespace marok::gamewindow
