#pragma once

namespace marok::minimap {

// Registers the sidebar minimap's views and its item "Minimap" in the component module. A row of
// registerEveryFeatureQml.
void registerMinimapQml();

}  // namespace marok::minimap
