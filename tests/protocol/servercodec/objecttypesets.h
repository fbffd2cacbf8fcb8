#pragma once

#include "appearances/appearancetypesets.h"

namespace marok::test {

// The object types of the map data and the golden stream: one type of each kind whose item
// carries extra bytes on the wire, and one plain object that carries none.
constexpr unsigned PLAIN_OBJECT = 400;
constexpr unsigned CUMULATIVE_TYPE = 300;
constexpr unsigned LIQUID_TYPE = 301;
constexpr unsigned CONTAINER_TYPE = 302;
constexpr unsigned UPGRADEABLE_TYPE = 303;
constexpr unsigned WEAROUT_TYPE = 304;
constexpr unsigned EXPIRE_TYPE = 305;
constexpr unsigned EXPIRE_STOP_TYPE = 306;

inline marok::appearances::TAppearanceTypeSets objectTypeSets()
{
    marok::appearances::TAppearanceTypeSets sets;
    sets.cumulative = {CUMULATIVE_TYPE};
    sets.liquid = {LIQUID_TYPE};
    sets.container = {CONTAINER_TYPE};
    sets.upgradeable = {UPGRADEABLE_TYPE};
    sets.wearout = {WEAROUT_TYPE};
    sets.expire = {EXPIRE_TYPE};
    sets.expireStop = {EXPIRE_STOP_TYPE};
    return sets;
}

}  // namespace marok::test
