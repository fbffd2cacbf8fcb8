#pragma once

#include <QMetaType>
#include <QtGlobal>

#include <tuple>

namespace marok::appearances {

// What tells two objects of one appearance type apart for the player: the liquid in it, the
// direction it hangs in, its upgrade tier, and, for stacks, how many there are. Analysers,
// object names and counts are kept per identity.
struct TObjectAppearanceInstanceTypeID
{
    enum EKind : quint8 {
        Plain = 0,
        Liquid = 1,
        Cumulative = 2,
        Hangable = 3,
        Upgradeable = 4,
    };

    quint16 typeId = 0;
    EKind kind = Plain;
    quint8 liquidType = 0;
    quint8 hookDirection = 0;
    qint32 count = 0;
    quint8 tier = 0;

    // One identity per kind of object, whatever the count: the order of sets and maps that
    // count objects.
    struct TCompareWithoutCount
    {
        bool operator()(const TObjectAppearanceInstanceTypeID& left, const TObjectAppearanceInstanceTypeID& right) const
        {
            return std::tie(left.typeId, left.kind, left.liquidType, left.hookDirection, left.tier)
                < std::tie(right.typeId, right.kind, right.liquidType, right.hookDirection, right.tier);
        }
    };
};

}  // namespace marok::appearances

Q_DECLARE_METATYPE(marok::appearances::TObjectAppearanceInstanceTypeID)
