#pragma once

#include <QMetaType>
#include <QtGlobal>

#include <memory>
#include <tuple>

namespace marok::appearances {

class TAppearanceInstance;

// What tells two objects of one appearance type apart for the player: the liquid in it, how
// many there are, the direction it hangs in, its upgrade tier. Analysers, object names and
// counts are kept per identity.
struct TObjectAppearanceInstanceTypeID
{
    enum EKind : quint8 {
        Plain = 0,
        Liquid = 1,
        Cumulative = 2,
        Hangable = 3,
        Upgradeable = 4,
    };

    TObjectAppearanceInstanceTypeID() = default;
    // The identity of the instance: its type id and the one field of the first kind it is
    // (liquid, cumulative, hangable, upgradeable), else plain. An empty pointer gives the
    // default identity.
    explicit TObjectAppearanceInstanceTypeID(const std::shared_ptr<const TAppearanceInstance>& pInstance);

    quint16 typeId = 0;
    EKind kind = Plain;
    quint8 liquidType = 0;
    qint32 count = 0;
    quint8 hookDirection = 0;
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
