#pragma once

#include "renderer/appearanceinstancespritedrawcommandinfo.h"

#include <memory>
#include <vector>

namespace marok::renderer {

// Where a world-map view takes its frame from: the sprite records in painter's order.
class ISortedSpriteRecordsSource
{
public:
    using TSpriteRecords = std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>;

    virtual ~ISortedSpriteRecordsSource() = default;
    // The current list; may be empty (no list yet). Holders of the pointer see later frames.
    virtual const std::shared_ptr<TSpriteRecords>& getSortedSpriteRecords() const = 0;
};

}  // namespace marok::renderer
