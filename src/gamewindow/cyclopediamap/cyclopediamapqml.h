#pragma once

namespace marok::gamewindow {

// Registers the cyclopedia map's views and its QML types ("MinimapRenderer" and the caption
// controller) in the component module. A row of registerEveryFeatureQml.
void registerCyclopediaMapQml();

}  // namespace marok::gamewindow
