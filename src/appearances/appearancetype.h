#pragma once

#include <QtGlobal>

namespace marok::appearances {

// One drawable kind of thing of the game world: an object, an outfit, an effect or a missile.
// Types are immutable once loaded; instances point at them.
class TAppearanceType
{
public:
    using ID = quint16;

    ID id = 0;
    // EAppearanceCategory: 0 object, 1 outfit, 2 effect, 3 missile.
    int category = 0;
};

}  // namespace marok::appearances
