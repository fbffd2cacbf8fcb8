/*
 * Sorts an object type id into its kind by probing the sets one after the other; the first set
 * that holds it decides, and an id in none gives None.
 */
#include "appearances/appearancetypesets.h"

namespace marok::appearances {

EAppearanceTypeKind TAppearanceTypeSets::kindOf(quint16 typeId) const
{
    if (cumulative.count(typeId))
        return EAppearanceTypeKind::Cumulative;
    if (liquid.count(typeId))
        return EAppearanceTypeKind::Liquid;
    if (container.count(typeId))
        return EAppearanceTypeKind::Container;
    if (showOffPlatform.count(typeId))
        return EAppearanceTypeKind::ShowOffPlatform;
    if (upgradeable.count(typeId))
        return EAppearanceTypeKind::Upgradeable;
    if (wearout.count(typeId))
        return EAppearanceTypeKind::Wearout;
    // An id in both expiry sets comes out as ExpireStop.
    if (expireStop.count(typeId))
        return EAppearanceTypeKind::ExpireStop;
    if (expire.count(typeId))
        return EAppearanceTypeKind::Expire;
    return EAppearanceTypeKind::None;
}

}  // namespace marok::appearances
