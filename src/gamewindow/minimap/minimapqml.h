#pragma once

namespace marok::minimap {

// Registers the sidebar minimap's item "Minimap" in the component module.
void registerMinimapQmlTypes();

}  // namespace marok::minimap
