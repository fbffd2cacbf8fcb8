#pragma once

#include "shared/geometry/worldmapcoordinate.h"

namespace google::protobuf {
class MessageLite;
}

namespace marok::protobuf::protocol {
class Coordinate;
class ObjectIdentifier;
class ObjectPosition;
}  // namespace marok::protobuf::protocol

namespace marok::protocol {

// Turns the place of an object into the coordinate triple of the wire: a map field as it is,
// an inventory slot as (0xFFFF, slot, 0), a container slot as (0xFFFF, 0x40 + container, slot),
// a depot-search entry as (0xFFFF, 0x20 or 0x21, index), an unknown place as (0xFFFF, 0, 0).
// An unset position gives (0, 0, 0).
class TProtobufObjectPositionHelper
{
public:
    virtual ~TProtobufObjectPositionHelper();

    virtual marok::worldmap::TWorldMapCoordinate toWorldMapCoordinate(
        const marok::protobuf::protocol::ObjectPosition& position) const;
};

// The byte that follows an object's type id on the wire: the stack position of a map field,
// the slot of an inventory or container place, the identifier's data for an unknown place.
quint32 protocolStackPosition(const marok::protobuf::protocol::ObjectPosition& position,
                              const marok::protobuf::protocol::ObjectIdentifier& identifier);

marok::worldmap::TWorldMapCoordinate coordinateFromProtobuf(const marok::protobuf::protocol::Coordinate& coordinate);
void setProtobufCoordinate(marok::protobuf::protocol::Coordinate& target,
                           const marok::worldmap::TWorldMapCoordinate& coordinate);

// Makes the map field the position's place and sets its coordinate.
marok::protobuf::protocol::ObjectPosition& setWorldmapPositionCoordinate(
    marok::protobuf::protocol::ObjectPosition& position, const marok::worldmap::TWorldMapCoordinate& coordinate);

// True when both serialise to the same bytes (presence included).
bool protobufMessagesEqual(const google::protobuf::MessageLite& first, const google::protobuf::MessageLite& second);

}  // namespace marok::protocol
