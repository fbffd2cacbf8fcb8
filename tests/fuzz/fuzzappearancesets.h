#pragma once

#include "appearances/appearancetypesets.h"

namespace marok::fuzz {

// Small type ids in every object kind, so that random bytes reach every kind of object data.
inline marok::appearances::TAppearanceTypeSets fuzzAppearanceTypeSets()
{
    marok::appearances::TAppearanceTypeSets sets;
    sets.cumulative = {0x0101, 0x0102};
    sets.liquid = {0x0201};
    sets.container = {0x0301};
    sets.showOffPlatform = {0x0401};
    sets.upgradeable = {0x0501};
    sets.wearout = {0x0601};
    sets.expire = {0x0701};
    sets.expireStop = {0x0801};
    return sets;
}

}  // namespace marok::fuzz
