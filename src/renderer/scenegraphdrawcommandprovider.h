#pragma once

#include "renderer/scenegraphdrawcommand.h"

#include <memory>

namespace marok::renderer {

// Anything that owns a current draw-command tree and lends it to the item that draws it.
class IScenegraphDrawCommandProvider
{
public:
    virtual ~IScenegraphDrawCommandProvider() = default;
    // The provider's own pointer to the root of its current tree; the provider keeps
    // ownership, and the pointer is empty while there is no tree.
    virtual std::unique_ptr<IScenegraphDrawCommand>& getScenegraphDrawCommands() = 0;
};

}  // namespace marok::renderer
