#pragma once

#include <memory>

class QQuickItem;

namespace marok::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
}  // namespace marok::appearances

namespace marok::gameactions {
class IGameActionContext;
}

namespace marok::input {
}

namespace marok::gamewindow {

// The instance that shows a dragged object beside the cursor: a liquid with its liquid, an
// upgradeable object with its tier, one of a stack, otherwise the plain object. Empty for a
// context that names no object type, or a type the factory cannot make.
std::shared_ptr<appearances::TAppearanceInstance> createDragIconInstance(
    const appearances::TAppearanceInstanceFactory& factory, const gameactions::IGameActionContext* pObjectContext);

// Sets the icon item's "typeid", "cumulativeCount", "liquidType" and "hookDirection" from the
// instance; an empty instance gives type id 0.
void showInDragIcon(QQuickItem* pIcon, const std::shared_ptr<const appearances::TAppearanceInstance>& pInstance);

}  // namespace marok::gamewindow
