#pragma once

namespace marok::protobuf::protocol {
class GameserverMessageCyclopediaMapData;
}

namespace marok::cyclopedia {

class TCyclopediaMapStorage;

// Applies the server's cyclopedia-map data to the storage: the first present of area unlock,
// raid and imminent raid, then viewpoints, passages, sub-area monsters, monster knowledge,
// donations and the player's area. An enumeration value outside its range throws
// std::runtime_error "unhandled enum value"; the part it stands in is not applied, nor anything
// after it.
void applyCyclopediaMapData(TCyclopediaMapStorage& storage,
                            const marok::protobuf::protocol::GameserverMessageCyclopediaMapData& message);

}  // namespace marok::cyclopedia
