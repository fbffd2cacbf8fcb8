#pragma once

#include "game/inspectobjectdata.h"

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::protobuf::protocol {
class InspectObjectInformation;
}

namespace marok::game {

// One inspected object of the server's inspection list or of a character's inspection page: its
// picture (an object or the player's outfit, made by the factory; none without a factory), its
// details, count text, inventory position and imbuement icons. An inventory position the client
// does not know throws std::runtime_error "unhandled enum value".
marok::gamewindow::TInspectObjectData inspectObjectDataFromProtocol(
    const marok::appearances::TAppearanceInstanceFactory* pFactory,
    const marok::protobuf::protocol::InspectObjectInformation& entry);

}  // namespace marok::game
