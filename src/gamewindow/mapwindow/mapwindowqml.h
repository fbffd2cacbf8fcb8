#pragma once

namespace marok::gamewindow {

// Registers the map window's views and its QML types ("WorldMap", "LightMap" and the overlays
// "NumericalEffectOverlay", "SpeechBubbleOvelay") in the component module. A row of
// registerEveryFeatureQml.
void registerMapWindowQml();

}  // namespace marok::gamewindow
