#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QtGlobal>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace marok::appearances {
class TAppearanceType;
}

namespace marok::sprites {

// An appearance type by its id and category.
struct TAppearanceTypeKey
{
    quint16 m_typeId = 0;
    int m_category = 0;
};

// The spritesheets each appearance type draws from, so that the sheets of a type can be
// loaded before its first instance is drawn. Lives with the appearances: it is built from
// their types.
class TAppearanceTypeSpritesheetMapping
{
public:
    using TSpritesheetIdSet = std::set<TSpritesheetID>;

    // Empty entries for the four appearance categories.
    TAppearanceTypeSpritesheetMapping();
    virtual ~TAppearanceTypeSpritesheetMapping();

    // Stores the sheets of every sprite of every frame group of the type under its category
    // and id, replacing an earlier set. Sprites on no sheet add nothing.
    virtual void addAppearanceType(const TSpritesheetsMetadataManager& metadata,
                                   const appearances::TAppearanceType& type);
    // A category outside the four throws std::out_of_range "invalid map<K, T> key"; a type
    // that was never added has the empty set.
    virtual const TSpritesheetIdSet& getSpritesheetIds(const TAppearanceTypeKey& key) const;

private:
    // The sets of one category, ascending by type id. Types that draw from the same sheets
    // one after the other share one set: most do, and a set per type made recording the
    // sheets of an asset mostly heap work.
    using TCategorySets = std::vector<std::pair<quint16, std::shared_ptr<const TSpritesheetIdSet>>>;

    // The set of the sheets in m_typeSheets, the last one made when it holds exactly them.
    std::shared_ptr<const TSpritesheetIdSet> shareSet();

    std::map<int, TCategorySets> m_spritesheetIds;
    std::shared_ptr<const TSpritesheetIdSet> m_pLastSet;
    // The distinct sheets of the type being added, kept between additions for its room.
    std::vector<const TSpritesheetID*> m_typeSheets;
};

}  // namespace marok::sprites
