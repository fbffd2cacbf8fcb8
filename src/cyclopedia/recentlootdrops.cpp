/*
 * Keeps drops in the order they were added: new ones go to the end and removal keeps the order of
 * the rest.
 */
#include "cyclopedia/recentlootdrops.h"

#include <algorithm>
#include <iterator>

namespace marok::cyclopedia {

void TRecentLootDrops::add(std::vector<TDroppedLoot> drops)
{
    m_drops.insert(m_drops.end(), std::make_move_iterator(drops.begin()), std::make_move_iterator(drops.end()));
}

bool TRecentLootDrops::removeExpired(qint64 now)
{
    // A drop lasts through its expiry time: one expiring at 5000 stays at 5000 and goes at 5001.
    const auto expired = std::remove_if(m_drops.begin(), m_drops.end(),
                                        [now](const TDroppedLoot& drop) { return drop.m_expiryTime < now; });
    // Tested before the erase, which invalidates the iterator.
    const bool removed = expired != m_drops.end();
    m_drops.erase(expired, m_drops.end());
    return removed;
}

void TRecentLootDrops::removeType(quint16 type)
{
    m_drops.erase(std::remove_if(m_drops.begin(), m_drops.end(),
                                 [type](const TDroppedLoot& drop) { return drop.m_appearanceTypeId == type; }),
                  m_drops.end());
}

bool TRecentLootDrops::clear()
{
    const bool removed = !m_drops.empty();
    m_drops.clear();
    return removed;
}

}  // namespace marok::cyclopedia
