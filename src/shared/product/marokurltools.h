#pragma once

namespace marok::shared {

// Rules that defuse web-address-like text before the client shows or copies it. The client
// makes one and shares it; its rewriting operations arrive with the chat that uses them.
class TMarokUrlTools
{
public:
    virtual ~TMarokUrlTools() = default;
};

}  // namespace marok::shared
