#pragma once

#include <QtGlobal>

namespace marok::sprites {

// The least-recently-used cache of decoded spritesheets. So far it only knows how many
// sheets it may hold.
class TSpritesheetCache
{
public:
    explicit TSpritesheetCache(quint32 capacity);
    virtual ~TSpritesheetCache();

    // The number of decoded spritesheets the cache holds at most, fixed at construction.
    quint32 getCapacity() const { return m_Capacity; }

private:
    const quint32 m_Capacity;
};

}  // namespace marok::sprites
