#pragma once

namespace marok::cyclopedia {

// Stores a setting of an analyser; true when it changed, which the section then announces.
template <typename TValue>
bool changeAnalyserSetting(TValue& setting, const TValue& value)
{
    if (setting == value)
        return false;
    setting = value;
    return true;
}

}  // namespace marok::cyclopedia
