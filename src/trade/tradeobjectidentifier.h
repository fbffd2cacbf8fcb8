#pragma once

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
}
namespace marok::protobuf::protocol {
class ObjectIdentifier;
}

namespace marok::trade {

// Names an object to the server: its type, and its liquid, its stack count or 0. Both fields
// are always set; a missing object names type 0.
void fillTradeObjectIdentifier(const std::shared_ptr<marok::appearances::TAppearanceInstance>& pObject,
                               marok::protobuf::protocol::ObjectIdentifier& identifier);

}  // namespace marok::trade
