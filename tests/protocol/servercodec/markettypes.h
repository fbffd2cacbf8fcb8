#pragma once

#include "appearances/appearancetypesets.h"

namespace marok::test {

// The object types of the market tests: one upgradeable, whose tier follows its id on the
// wire, and one plain.
constexpr unsigned MARKET_TIERED_TYPE = 3100;
constexpr unsigned MARKET_PLAIN_TYPE = 3079;

inline marok::appearances::TAppearanceTypeSets marketSets()
{
    marok::appearances::TAppearanceTypeSets sets;
    sets.upgradeable = {MARKET_TIERED_TYPE};
    return sets;
}

}  // namespace marok::test
