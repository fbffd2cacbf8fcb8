#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QImage>
#include <QtGlobal>

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

#include <memory>

namespace marok::sprites {

// The least-recently-used cache of decoded spritesheets. Not locked: its owner (the
// spritesheet manager) guards it.
class TSpritesheetCache
{
public:
    // A capacity of 0 holds one sheet, so that an insert always keeps the newest.
    explicit TSpritesheetCache(quint32 capacity);
    virtual ~TSpritesheetCache();

    // When full, drops the least recently used sheet first; then adds the sheet as the most
    // recently used, unless the id is cached already (that sheet and its place then stay).
    virtual void insert(const TSpritesheetID& spritesheetID, std::shared_ptr<QImage> pSpritesheet);
    // Null when the id is not cached; a hit becomes the most recently used.
    virtual std::shared_ptr<QImage> get(const TSpritesheetID& spritesheetID);

    // The number of decoded spritesheets the cache holds at most, fixed at construction.
    quint32 getCapacity() const { return m_capacity; }
    std::size_t size() const { return m_Entries.size(); }

private:
    struct TEntry
    {
        TSpritesheetID m_spritesheetID;
        std::shared_ptr<QImage> m_pSpritesheet;
    };
    struct TIDHash
    {
        std::size_t operator()(const TSpritesheetID& id) const { return qHash(id); }
    };
    using TEntries = boost::multi_index_container<
        TEntry,
        boost::multi_index::indexed_by<
            boost::multi_index::sequenced<>,
            boost::multi_index::hashed_unique<
                boost::multi_index::member<TEntry, TSpritesheetID, &TEntry::m_spritesheetID>, TIDHash>>>;

    const quint32 m_capacity;
    TEntries m_Entries;
};

}  // namespace marok::sprites
