/*
 * Keeps sheets in one container with two views: a sequence ordered by use, oldest at the front,
 * and a hash index by id. Inserts evict from the front, and hits move to the back.
 */
#include "sprites/spritesheetcache.h"

#include <algorithm>

namespace marok::sprites {

TSpritesheetCache::TSpritesheetCache(quint32 capacity)
    : m_capacity(capacity)
{
}

TSpritesheetCache::~TSpritesheetCache() = default;

void TSpritesheetCache::insert(const TSpritesheetID& spritesheetID, std::shared_ptr<QImage> pSpritesheet)
{
    if (m_Entries.size() >= std::max<quint32>(m_capacity, 1))
        m_Entries.pop_front();
    m_Entries.push_back(TEntry{spritesheetID, std::move(pSpritesheet)});
}

std::shared_ptr<QImage> TSpritesheetCache::get(const TSpritesheetID& spritesheetID)
{
    auto& byID = m_Entries.get<1>();
    const auto found = byID.find(spritesheetID);
    if (found == byID.end())
        return nullptr;
    // Projecting turns the hash iterator into one of the sequence; relocating moves only the
    // order, so `found` stays valid for the return.
    m_Entries.relocate(m_Entries.end(), m_Entries.project<0>(found));
    return found->m_pSpritesheet;
}

}  // namespace marok::sprites
