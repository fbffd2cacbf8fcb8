#pragma once

#include <memory>

namespace marok::creatures {

class TVipStorage;

// Where the chat filter finds the VIP list. The game session, a layer above the chat, answers
// it, so the chat needs no session header.
class IVipStorageSource
{
public:
    virtual ~IVipStorageSource() = default;

    // Empty while the session has not built its VIP list.
    virtual std::shared_ptr<TVipStorage> getVipStorage() const = 0;
};

}  // namespace marok::creatures
