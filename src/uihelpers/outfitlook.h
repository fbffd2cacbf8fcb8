#pragma once

#include <QtGlobal>

namespace marok::protobuf::protocol {
class Outfit;
}

namespace marok::shared {

// A creature's look as the interface shows it: an outfit with palette colours and add-ons, or
// an object standing in for the outfit (then the look type is the object type).
struct TOutfitLook
{
    quint16 lookType = 0;
    quint8 head = 0;
    quint8 torso = 0;
    quint8 legs = 0;
    quint8 detail = 0;
    bool firstAddOn = false;
    bool secondAddOn = false;
    bool isObjectOutfit = false;

    bool operator==(const TOutfitLook& other) const;
    bool operator!=(const TOutfitLook& other) const { return !(*this == other); }
};

// Colours outside the palette are limited to its last index; an object type wins over the
// outfit id.
TOutfitLook outfitLookFromMessage(const marok::protobuf::protocol::Outfit& message);

}  // namespace marok::shared
