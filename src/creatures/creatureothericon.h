#pragma once

#include <QtGlobal>

namespace marok::creatures {

// One extra icon of a creature: a player icon or a creature icon, with a count.
struct TCreatureOtherIcon
{
    enum EKind : quint8 {
        PLAYER_ICON = 0,
        CREATURE_ICON = 1,
    };

    EKind kind = PLAYER_ICON;
    quint8 code = 0;
    quint16 count = 0;

    bool operator==(const TCreatureOtherIcon& other) const
    {
        return kind == other.kind && code == other.code && count == other.count;
    }
    bool operator!=(const TCreatureOtherIcon& other) const { return !(*this == other); }
};

}  // namespace marok::creatures
