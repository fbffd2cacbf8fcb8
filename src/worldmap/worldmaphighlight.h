#pragma once

#include "creatures/iworldmaphighlight.h"

#include <memory>

namespace marok::worldmap {

// Keeps the instance the world map draws highlighted. It holds the instance weakly: a creature
// that leaves the session ends its highlight.
class TWorldMapHighlight : public marok::creatures::IWorldMapHighlight
{
public:
    void setHighlightedInstance(std::shared_ptr<marok::appearances::TAppearanceInstance> pInstance) override;
    std::shared_ptr<marok::appearances::TAppearanceInstance> getHighlightedInstance() const;

private:
    std::weak_ptr<marok::appearances::TAppearanceInstance> m_pInstance;
};

}  // namespace marok::worldmap
