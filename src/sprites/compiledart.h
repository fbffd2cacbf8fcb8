#pragma once

namespace marok::sprites {

// Registers the placeholder art compiled into the library (":/cursors/...", ":/images/..."): the
// library may be static, where nothing registers its resource by itself. Calling it again does
// no harm.
void initCompiledArtResources();

}  // namespace marok::sprites
