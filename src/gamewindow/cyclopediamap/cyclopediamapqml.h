#pragma once

namespace marok::gamewindow {

// The cyclopedia map's QML types ("MinimapRenderer" and the caption controller) in the
// component module; once, before any QML loads.
void registerCyclopediaMapQmlTypes();

}  // namespace marok::gamewindow
