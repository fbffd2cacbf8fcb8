/*
 * Turns an outfit message into a plain look that can be compared by value. Fields missing from the
 * message keep the defaults of TOutfitLook.
 */
#include "uihelpers/outfitlook.h"

#include "protobuf/protocol/world_outfits.pb.h"

#include <algorithm>
#include <tuple>

namespace marok::shared {

namespace {

constexpr quint32 LAST_PALETTE_INDEX = 133;

quint8 paletteIndex(quint32 value)
{
    // The limit comes before the narrowing: 300 becomes 133, whereas a bare cast to eight bits
    // would give 44.
    return static_cast<quint8>(std::min(value, LAST_PALETTE_INDEX));
}

}  // namespace

bool TOutfitLook::operator==(const TOutfitLook& other) const
{
    return std::tie(lookType, head, torso, legs, detail, firstAddOn, secondAddOn, isObjectOutfit)
        == std::tie(other.lookType, other.head, other.torso, other.legs, other.detail, other.firstAddOn,
                    other.secondAddOn, other.isObjectOutfit);
}

TOutfitLook outfitLookFromMessage(const marok::protobuf::protocol::Outfit& message)
{
    TOutfitLook look;
    if (message.has_outfit_id())
        look.lookType = static_cast<quint16>(message.outfit_id());
    // Without a colours part, protobuf returns its default instance here, so the four checks fail
    // and the colours stay 0.
    const auto& colors = message.colors();
    if (colors.has_head())
        look.head = paletteIndex(colors.head());
    if (colors.has_torso())
        look.torso = paletteIndex(colors.torso());
    if (colors.has_legs())
        look.legs = paletteIndex(colors.legs());
    if (colors.has_detail())
        look.detail = paletteIndex(colors.detail());
    if (message.has_addons()) {
        // Add-ons are bits: 1 is the first, 2 the second, and 3 sets both.
        look.firstAddOn = (message.addons() & 1) != 0;
        look.secondAddOn = (message.addons() & 2) != 0;
    }
    if (message.has_object_type_id()) {
        // This has to come after the outfit id, because it overwrites the look type.
        look.lookType = static_cast<quint16>(message.object_type_id());
        look.isObjectOutfit = true;
    }
    return look;
}

}  // namespace marok::shared
