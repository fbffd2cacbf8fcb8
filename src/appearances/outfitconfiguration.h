#pragma once

#include <QtGlobal>

namespace marok::appearances {

// The colours (indices into the outfit colour palette) and addons of a customizable outfit.
struct TOutfitConfiguration
{
    quint8 headColor = 0;
    quint8 torsoColor = 0;
    quint8 legsColor = 0;
    quint8 feetColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
};

}  // namespace marok::appearances
