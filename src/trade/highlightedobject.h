#pragma once

#include <QtGlobal>

#include <cstddef>
#include <unordered_set>

namespace marok::trade {

// An object chosen as a highlight of a character auction: its type and upgrade tier. Two tiers
// of one type are two objects.
struct THighlightedObject
{
    quint16 appearanceTypeId = 0;
    quint8 upgradeTier = 0;

    bool operator==(const THighlightedObject& other) const
    {
        return appearanceTypeId == other.appearanceTypeId && upgradeTier == other.upgradeTier;
    }
};

struct THighlightedObjectHash
{
    std::size_t operator()(const THighlightedObject& object) const noexcept
    {
        return (std::size_t(object.appearanceTypeId) << 8) | object.upgradeTier;
    }
};

using THighlightedObjectSet = std::unordered_set<THighlightedObject, THighlightedObjectHash>;

}  // namespace marok::trade
