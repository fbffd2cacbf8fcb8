#include "sprites/spritesheetcache.h"

namespace marok::sprites {

TSpritesheetCache::TSpritesheetCache(quint32 capacity)
    : m_Capacity(capacity)
{
}

TSpritesheetCache::~TSpritesheetCache() = default;

}  // namespace marok::sprites
