#pragma once

#include <utility>
#include <vector>

namespace marok::input {

// A key as the movement handling sees it: (Qt key code, whether it must come from the number
// block).
using TKeyEntry = std::pair<int, bool>;
using TKeyEntries = std::vector<TKeyEntry>;

}  // namespace marok::input
