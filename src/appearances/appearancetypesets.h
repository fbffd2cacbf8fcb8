#pragma once

#include <QtGlobal>

#include <unordered_set>

namespace marok::appearances {

// The object kinds whose wire data depends on the object type; a type is in at most one set.
// One byte each: the kind table holds one for every type id.
enum class EAppearanceTypeKind : quint8 {
    None,
    Cumulative,
    Liquid,
    Container,
    ShowOffPlatform,
    Upgradeable,
    Wearout,
    Expire,
    ExpireStop,
};

// Appearance type ids by kind, as the appearance catalogue defines them. Codecs copy the
// sets once and then only test membership.
struct TAppearanceTypeSets
{
    using TTypeIdSet = std::unordered_set<quint16>;

    TTypeIdSet cumulative;
    TTypeIdSet liquid;
    TTypeIdSet container;
    TTypeIdSet showOffPlatform;
    TTypeIdSet upgradeable;
    TTypeIdSet wearout;
    TTypeIdSet expire;
    TTypeIdSet expireStop;

    // The first set holding the type, in the order above except that expire-stop is tested
    // before expire.
    EAppearanceTypeKind kindOf(quint16 typeId) const;
};

}  // namespace marok::appearances
