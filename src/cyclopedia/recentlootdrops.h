#pragma once

#include "cyclopedia/droppedloot.h"

#include <vector>

namespace marok::cyclopedia {

// The drops of the last minute's kills, oldest first, as the loot tracker lists them.
class TRecentLootDrops
{
public:
    void add(std::vector<TDroppedLoot> drops);
    // Drops a drop once `now` (session-clock milliseconds) is later than its expiry time; true
    // when any went.
    bool removeExpired(qint64 now);
    // True when there was anything to remove.
    bool clear();
    void removeType(quint16 type);

    const std::vector<TDroppedLoot>& getDrops() const { return m_drops; }

private:
    std::vector<TDroppedLoot> m_drops;
};

}  // namespace marok::cyclopedia
