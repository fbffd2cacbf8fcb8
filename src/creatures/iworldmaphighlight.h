#pragma once

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::creatures {

// The one instance the world map draws highlighted. The world map sits above the creatures,
// so the session hands its highlight in through this interface.
class IWorldMapHighlight
{
public:
    virtual ~IWorldMapHighlight() = default;
    // An empty pointer clears the highlight.
    virtual void setHighlightedInstance(std::shared_ptr<marok::appearances::TAppearanceInstance> pInstance) = 0;
};

}  // namespace marok::creatures
