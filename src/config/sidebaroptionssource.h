#pragma once

#include <memory>

namespace marok::config {

class TSidebarOptions;

// Where the sidebar options of the character in play come from. The game session sits a layer
// above the components that read them and implements this, so they never include the game.
class ISidebarOptionsSource
{
public:
    virtual ~ISidebarOptionsSource() = default;

    // Empty while there is no character configuration.
    virtual std::shared_ptr<TSidebarOptions> getSidebarOptions() const = 0;
};

}  // namespace marok::config
