#pragma once

#include <vector>

namespace marok::test {

// The type ids of a list of game actions in list order, 0 for an empty entry, so that a whole
// candidate list compares in one assertion.
template <typename TActions>
std::vector<int> actionTypes(const TActions& actions)
{
    std::vector<int> types;
    types.reserve(actions.size());
    for (const auto& pAction : actions)
        types.push_back(pAction ? pAction->getType() : 0);
    return types;
}

}  // namespace marok::test
