#pragma once

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::tutorial {

// Whether the player's action does what a tutorial condition expects. Missing actions, other
// types and missing contexts never match; this never throws.
bool matchesExpectedGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pExpected,
                               const std::shared_ptr<marok::gameactions::IGameAction>& pPlayers);

}  // namespace marok::tutorial
