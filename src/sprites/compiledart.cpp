#include "sprites/compiledart.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initSpritesResources()
{
    Q_INIT_RESOURCE(spritesresources);
}

namespace marok::sprites {

void initCompiledArtResources()
{
    initSpritesResources();
}

}  // namespace marok::sprites
