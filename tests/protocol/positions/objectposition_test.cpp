// Object places as wire coordinates and stack positions; connection-type conversion.
#include "main/casenames.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolenumconversions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace marok::protobuf::protocol;
using marok::worldmap::TWorldMapCoordinate;

namespace {

// One row of the table: a function that fills the two messages directly, without a context, and
// the coordinate and stack position they must give.
struct TPositionCase
{
    const char* name;
    std::function<void(ObjectPosition&, ObjectIdentifier&)> build;
    TWorldMapCoordinate wire;
    quint32 stackPosition;
};
MAROK_PRINT_CASE_AS(TPositionCase, testCase.name)

class ObjectPositionOnTheWire : public ::testing::TestWithParam<TPositionCase>
{
};

TEST_P(ObjectPositionOnTheWire, GivesCoordinateAndStackPosition)
{
    ObjectPosition position;
    ObjectIdentifier identifier;
    // Both messages are empty up to here, and a row sets only the fields it is about. What it
    // leaves alone is therefore tested with its default, down to the row that sets nothing.
    GetParam().build(position, identifier);
    EXPECT_EQ(marok::protocol::TProtobufObjectPositionHelper().toWorldMapCoordinate(position), GetParam().wire);
    EXPECT_EQ(marok::protocol::protocolStackPosition(position, identifier), GetParam().stackPosition);
}

// For a container the y value is 0x40 plus its id, so id 3 gives 0x43 and id 0 gives 0x40. The z
// value is the slot, or 254 for the parent container and 255 for any slot; those two have stack
// position 0. An unknown place takes its stack position from the identifier's data, here 3.
// Setting unknown to false counts as no place at all and gives {0, 0, 0}, not the 0xFFFF of a real
// unknown place.
INSTANTIATE_TEST_SUITE_P(
    Places, ObjectPositionOnTheWire,
    ::testing::Values(
        TPositionCase{"Unset", [](ObjectPosition&, ObjectIdentifier&) {}, {0, 0, 0}, 0},
        TPositionCase{"MapField",
                      [](ObjectPosition& p, ObjectIdentifier&) {
                          marok::protocol::setWorldmapPositionCoordinate(p, {1000, 2000, 7});
                          // The coordinate helper is given no stack position, so it is set on its
                          // own.
                          p.mutable_worldmap()->set_stack_position(2);
                      },
                      {1000, 2000, 7},
                      2},
        TPositionCase{"Inventory",
                      [](ObjectPosition& p, ObjectIdentifier&) {
                          p.mutable_inventory()->set_inventory_position(INVENTORY_POSITION_RIGHT_HAND);
                      },
                      {0xFFFF, 5, 0},
                      5},
        TPositionCase{"ContainerSlot",
                      [](ObjectPosition& p, ObjectIdentifier&) {
                          p.mutable_container()->set_container_id(3);
                          p.mutable_container()->set_slot_index(7);
                      },
                      {0xFFFF, 0x43, 7},
                      7},
        TPositionCase{"ContainerMoveUp",
                      [](ObjectPosition& p, ObjectIdentifier&) {
                          p.mutable_container()->set_container_id(3);
                          // No slot index is set here: the flag alone must produce the 254.
                          p.mutable_container()->set_parent_container(true);
                      },
                      {0xFFFF, 0x43, 254},
                      0},
        TPositionCase{"ContainerAnySlot",
                      [](ObjectPosition& p, ObjectIdentifier&) {
                          p.mutable_container()->set_container_id(0);
                          p.mutable_container()->set_any_slot(true);
                      },
                      {0xFFFF, 0x40, 255},
                      0},
        TPositionCase{"DepotSearchInbox",
                      [](ObjectPosition& p, ObjectIdentifier&) { p.mutable_depot_search_inbox()->set_index(4); },
                      {0xFFFF, 0x21, 4},
                      0},
        TPositionCase{"UnknownWithData",
                      [](ObjectPosition& p, ObjectIdentifier& i) {
                          p.set_unknown(true);
                          i.set_data(3);
                      },
                      {0xFFFF, 0, 0},
                      3},
        TPositionCase{
            "UnknownFalse", [](ObjectPosition& p, ObjectIdentifier&) { p.set_unknown(false); }, {0, 0, 0}, 0}),
    marok::test::TCaseNameMember());

TEST(ObjectPositionEquality, ComparesPresenceAsWell)
{
    ObjectPosition first;
    ObjectPosition second;
    marok::protocol::setWorldmapPositionCoordinate(first, {1, 2, 3});
    marok::protocol::setWorldmapPositionCoordinate(second, {1, 2, 3});
    EXPECT_TRUE(marok::protocol::protobufMessagesEqual(first, second));
    // Zero is what the getter returned before, so both messages still read the same values. Only
    // the presence of the field differs now, and that is enough to make them unequal.
    second.mutable_worldmap()->set_stack_position(0);
    EXPECT_FALSE(marok::protocol::protobufMessagesEqual(first, second));
}

TEST(ConnectionTypeConversion, MapsBothRoutesAndRefusesOthers)
{
    using marok::network::EConnectionType;
    EXPECT_EQ(marok::protocol::convertConnectionType(1), EConnectionType::Unprotected);
    // The protocol's numbers are 0 for Protected and 1 for Unprotected, one checked in each
    // direction. The 2 below is thus the first number without a route, and it must throw instead
    // of falling back to one of the two.
    EXPECT_EQ(marok::protocol::convertConnectionTypeToProtocol(EConnectionType::Protected), 0);
    EXPECT_THROW(marok::protocol::convertConnectionType(2), std::runtime_error);
}

}  // namespace
