/*
 * Stores the highlighted instance as a weak reference; the getter returns null once its last owner
 * has let go.
 */
#include "worldmap/worldmaphighlight.h"

namespace marok::worldmap {

void TWorldMapHighlight::setHighlightedInstance(std::shared_ptr<marok::appearances::TAppearanceInstance> pInstance)
{
    m_pInstance = pInstance;
}

std::shared_ptr<marok::appearances::TAppearanceInstance> TWorldMapHighlight::getHighlightedInstance() const
{
    return m_pInstance.lock();
}

}  // namespace marok::worldmap
