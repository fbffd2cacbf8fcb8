#pragma once

#include "appearances/appearancetype.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace marok::appearances {

// The appearance types of one category, by id. The types lie in one block in the order they
// were added, which an asset gives by ascending id, and an index ascending by id finds them:
// lookups and walks go through contiguous memory, and filling the table makes no allocation
// per type. A type stays where it is while the block has room (reserve), so references to
// the types hold until an addition past that room.
class TAppearanceTypeTable
{
public:
    // Room for `types` types in all.
    void reserve(std::size_t types);

    std::size_t size() const { return m_index.size(); }
    bool contains(TAppearanceType::ID id) const { return find(id) != nullptr; }
    // Null when the table has no type of the id.
    const TAppearanceType* find(TAppearanceType::ID id) const;
    TAppearanceType* find(TAppearanceType::ID id);

    // Replaces the stored type of the id the type bears, else adds it.
    TAppearanceType& insertOrAssign(TAppearanceType type);
    // A default type under the id, in place of a stored one: to be filled where it lies.
    TAppearanceType& insertDefault(TAppearanceType::ID id);
    // The stored type of the id, else a default type (with id 0, as a default type has) added
    // under it.
    TAppearanceType& findOrAdd(TAppearanceType::ID id);

    // Every id and type, ascending by id, until `visit` returns false; false when it stopped.
    template <typename TVisit>
    bool visitInOrder(TVisit&& visit) const
    {
        for (const auto& [id, position] : m_index) {
            if (!visit(id, m_types[position]))
                return false;
        }
        return true;
    }
    template <typename TVisit>
    void visitInOrder(TVisit&& visit)
    {
        for (const auto& [id, position] : m_index)
            visit(id, m_types[position]);
    }

private:
    using TIndexEntry = std::pair<TAppearanceType::ID, std::uint32_t>;

    std::vector<TIndexEntry>::const_iterator lowerBound(TAppearanceType::ID id) const;
    // Stores a default type under an id the table does not hold yet, before `before` in the
    // index.
    TAppearanceType& add(std::vector<TIndexEntry>::const_iterator before, TAppearanceType::ID id);

    std::vector<TAppearanceType> m_types;
    // Ascending by id: the id and the place of its type in m_types.
    std::vector<TIndexEntry> m_index;
};

}  // namespace marok::appearances
