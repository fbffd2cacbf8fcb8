/*
 * Finds and stores types through a sorted index of positions. Lookups and insertions share
 * lowerBound, whose result is both the candidate to compare and the place for a new index entry.
 * Types are only appended or overwritten in place, so indexed positions stay valid when index
 * entries shift.
 */
#include "appearances/appearancetypetable.h"

#include <algorithm>

namespace marok::appearances {

void TAppearanceTypeTable::reserve(std::size_t types)
{
    m_types.reserve(types);
    m_index.reserve(types);
}

// The result may be the end or an entry with a greater id, so callers compare the id before using
// it.
std::vector<TAppearanceTypeTable::TIndexEntry>::const_iterator TAppearanceTypeTable::lowerBound(
    TAppearanceType::ID id) const
{
    // Additions come by ascending id, so a new id mostly lies past the last one.
    if (m_index.empty() || m_index.back().first < id)
        return m_index.end();
    return std::lower_bound(m_index.begin(), m_index.end(), id,
                            [](const TIndexEntry& entry, TAppearanceType::ID wanted) { return entry.first < wanted; });
}

const TAppearanceType* TAppearanceTypeTable::find(TAppearanceType::ID id) const
{
    const auto found = lowerBound(id);
    return found != m_index.end() && found->first == id ? &m_types[found->second] : nullptr;
}

TAppearanceType* TAppearanceTypeTable::find(TAppearanceType::ID id)
{
    return const_cast<TAppearanceType*>(std::as_const(*this).find(id));
}

TAppearanceType& TAppearanceTypeTable::add(std::vector<TIndexEntry>::const_iterator before, TAppearanceType::ID id)
{
    // Taken before the append, so it is the new type's own place: adding ids 10, 30, 20 leaves the
    // index as (10, 0), (20, 2), (30, 1).
    const auto position = static_cast<std::uint32_t>(m_types.size());
    TAppearanceType& added = m_types.emplace_back();
    m_index.insert(before, TIndexEntry(id, position));
    return added;
}

TAppearanceType& TAppearanceTypeTable::insertOrAssign(TAppearanceType type)
{
    const TAppearanceType::ID id = type.m_id;
    const auto found = lowerBound(id);
    TAppearanceType& stored = found != m_index.end() && found->first == id ? m_types[found->second] : add(found, id);
    return stored = std::move(type);
}

// The returned type bears id 0 in both cases, while the index holds the given id.
TAppearanceType& TAppearanceTypeTable::insertDefault(TAppearanceType::ID id)
{
    const auto found = lowerBound(id);
    if (found != m_index.end() && found->first == id)
        return m_types[found->second] = TAppearanceType();
    return add(found, id);
}

TAppearanceType& TAppearanceTypeTable::findOrAdd(TAppearanceType::ID id)
{
    const auto found = lowerBound(id);
    if (found != m_index.end() && found->first == id)
        return m_types[found->second];
    return add(found, id);
}

}  // namespace marok::appearances
