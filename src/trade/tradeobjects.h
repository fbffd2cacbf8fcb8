#pragma once

#include <memory>

#include <QtGlobal>

namespace marok::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
}  // namespace marok::appearances
namespace marok::protobuf::protocol {
class AppearanceInstance;
class ObjectIdentifier;
}  // namespace marok::protobuf::protocol
namespace shared {
class IClockService;
}

namespace marok::trade {

// Names an object to the server: its type, and its liquid, its stack count or 0. Both fields
// are always set; a missing object names type 0.
void fillTradeObjectIdentifier(const std::shared_ptr<marok::appearances::TAppearanceInstance>& pObject,
                               marok::protobuf::protocol::ObjectIdentifier& identifier);

// A traded object as the server describes it, animated from the clock's present; empty without
// a factory.
std::shared_ptr<marok::appearances::TAppearanceInstance> createTradeObject(
    const marok::appearances::TAppearanceInstanceFactory* pFactory, ::shared::IClockService* pClock,
    const marok::protobuf::protocol::AppearanceInstance& instance);

}  // namespace marok::trade
