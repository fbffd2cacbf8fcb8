#pragma once

#include <stdexcept>

namespace skillwheel {

// The value under `key`; a missing key throws std::out_of_range "invalid map<K, T> key", the one
// text every table lookup of the wheel fails with.
template <typename Map, typename Key>
const typename Map::mapped_type& lookupTableValue(const Map& table, const Key& key)
{
    const auto found = table.find(key);
    if (found == table.end())
        throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}

}  // namespace skillwheel
