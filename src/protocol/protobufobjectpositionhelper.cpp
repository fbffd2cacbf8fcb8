/*
 * Maps the places of objects to the coordinate triple and stack value of the wire, and converts
 * coordinates between protobuf and the world map. An x of 0xFFFF marks a place off the map; y then
 * tells the kind of place and z the entry in it. The triple and the stack value come from two
 * separate switches over the same position cases, so a new kind of place needs a branch in both.
 */
#include "protocol/protobufobjectpositionhelper.h"

#include "protobuf/protocol/shared_objects.pb.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

constexpr qint32 NotOnMap = 0xFFFF;
// Added to the container id, so container 2 gives y = 0x42; the depot-search lists 0x20 and 0x21
// lie below it.
constexpr qint32 ContainerBase = 0x40;
constexpr qint32 DepotSearchDepotList = 0x20;
constexpr qint32 DepotSearchInboxList = 0x21;
constexpr quint32 MOVE_UP_SLOT = 254;
constexpr quint32 ANY_SLOT = 255;

quint32 containerSlot(const ContainerObjectPosition& container)
{
    switch (container.slot_case()) {
    case ContainerObjectPosition::kParentContainer:
        // The case only tells that the flag is present; a flag present but false gives slot 0.
        return container.parent_container() ? MOVE_UP_SLOT : 0;
    case ContainerObjectPosition::kAnySlot:
        return container.any_slot() ? ANY_SLOT : 0;
    case ContainerObjectPosition::kSlotIndex:
        return container.slot_index();
    case ContainerObjectPosition::SLOT_NOT_SET:
        break;
    }
    return 0;
}

}  // namespace

TProtobufObjectPositionHelper::~TProtobufObjectPositionHelper() = default;

marok::worldmap::TWorldMapCoordinate TProtobufObjectPositionHelper::toWorldMapCoordinate(
    const ObjectPosition& position) const
{
    switch (position.position_case()) {
    case ObjectPosition::kWorldmap:
        return coordinateFromProtobuf(position.worldmap().coordinate());
    case ObjectPosition::kInventory:
        return {NotOnMap, position.inventory().inventory_position(), 0};
    case ObjectPosition::kContainer:
        // Slot 5 of container 2 becomes (0xFFFF, 0x42, 5), and any slot of it (0xFFFF, 0x42, 255).
        return {NotOnMap, ContainerBase + static_cast<qint32>(position.container().container_id()),
                static_cast<qint32>(containerSlot(position.container()))};
    case ObjectPosition::kDepotSearchDepot:
        return {NotOnMap, DepotSearchDepotList, static_cast<qint32>(position.depot_search_depot().index())};
    case ObjectPosition::kDepotSearchInbox:
        return {NotOnMap, DepotSearchInboxList, static_cast<qint32>(position.depot_search_inbox().index())};
    case ObjectPosition::kUnknown:
        // A flag present but false is treated like an unset position.
        return position.unknown() ? marok::worldmap::TWorldMapCoordinate{NotOnMap, 0, 0}
                                  : marok::worldmap::TWorldMapCoordinate{};
    case ObjectPosition::POSITION_NOT_SET:
        break;
    }
    return {};
}

quint32 protocolStackPosition(const ObjectPosition& position, const ObjectIdentifier& identifier)
{
    switch (position.position_case()) {
    case ObjectPosition::kWorldmap:
        return position.worldmap().stack_position();
    case ObjectPosition::kInventory:
        return static_cast<quint32>(position.inventory().inventory_position());
    case ObjectPosition::kContainer:
        // Unlike the triple's z, which carries 254 or 255 for the parent container and any slot,
        // the stack value is 0 for both.
        return position.container().slot_case() == ContainerObjectPosition::kSlotIndex
            ? position.container().slot_index()
            : 0;
    case ObjectPosition::kUnknown:
        return position.unknown() && identifier.has_data() ? identifier.data() : 0;
    // The index of a depot-search entry travels in z alone.
    case ObjectPosition::kDepotSearchDepot:
    case ObjectPosition::kDepotSearchInbox:
    case ObjectPosition::POSITION_NOT_SET:
        break;
    }
    return 0;
}

marok::worldmap::TWorldMapCoordinate coordinateFromProtobuf(const Coordinate& coordinate)
{
    return {static_cast<qint32>(coordinate.x()), static_cast<qint32>(coordinate.y()),
            static_cast<qint32>(coordinate.z())};
}

void setProtobufCoordinate(Coordinate& target, const marok::worldmap::TWorldMapCoordinate& coordinate)
{
    // Zeros are set too, so a reused target keeps nothing of its earlier coordinate.
    target.set_x(static_cast<quint32>(coordinate.x));
    target.set_y(static_cast<quint32>(coordinate.y));
    target.set_z(static_cast<quint32>(coordinate.z));
}

ObjectPosition& setWorldmapPositionCoordinate(ObjectPosition& position,
                                              const marok::worldmap::TWorldMapCoordinate& coordinate)
{
    // Selecting the map field drops another kind of place held before; if it was already selected,
    // its stack position stays.
    setProtobufCoordinate(*position.mutable_worldmap()->mutable_coordinate(), coordinate);
    return position;
}

bool protobufMessagesEqual(const google::protobuf::MessageLite& first, const google::protobuf::MessageLite& second)
{
    // The partial form also accepts messages that lack required fields. Types are not compared, so
    // two empty messages of different types count as equal.
    return first.SerializePartialAsString() == second.SerializePartialAsString();
}

}  // namespace marok::protocol
