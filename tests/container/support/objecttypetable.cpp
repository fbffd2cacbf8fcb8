/*
 * Keeps hand-made types in a map and answers the manager's lookups from it, so a type has to be
 * added before it is looked up.
 */
#include "objecttypetable.h"

#include <stdexcept>

namespace marok::test::container {

using marok::appearances::TAppearanceType;

TAppearanceType& TObjectTypeTable::add(quint16 id)
{
    // Adding an id again returns the existing entry. References handed out earlier stay valid, as
    // std::map does not move its elements.
    TAppearanceType& type = m_types[id];
    type.m_id = id;
    type.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
    return type;
}

const TAppearanceType& TObjectTypeTable::getAppearanceType(int category, const TAppearanceType::ID& id) const
{
    const auto found = m_types.find(id);
    if (category != marok::appearances::APPEARANCE_CATEGORY_OBJECTS || found == m_types.end())
        throw std::invalid_argument("unknown type");
    return found->second;
}

bool TObjectTypeTable::hasAppearanceType(int category, const TAppearanceType::ID& id) const
{
    return category == marok::appearances::APPEARANCE_CATEGORY_OBJECTS && m_types.count(id) != 0;
}

}  // namespace marok::test::container
