// Places and objects of game-action contexts as they reach the wire.
#include "gameactions/gameactioncontext.h"
#include "main/casenames.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protobufobjectpositionhelper.h"

#include <gtest/gtest.h>

#include <functional>

using namespace marok::gameactions;
using namespace marok::protobuf::protocol;
using marok::worldmap::TWorldMapCoordinate;

namespace {

// One row of the table: how to build a context, and the coordinate and stack position expected
// once it has passed through the protobuf messages.
struct TContextCase
{
    const char* name;
    // A factory, so that each context is built inside the running test and not while the table is
    // set up; the derived pointer a lambda returns converts to the interface pointer here.
    std::function<std::shared_ptr<IGameActionContext>()> context;
    TWorldMapCoordinate wire;
    quint32 stackPosition;
};
MAROK_PRINT_CASE_AS(TContextCase, testCase.name)

class GameActionContextPlaces : public ::testing::TestWithParam<TContextCase>
{
};

TEST_P(GameActionContextPlaces, BecomeWireCoordinatesAndStackPositions)
{
    const auto pContext = GetParam().context();
    ObjectPosition position;
    ObjectIdentifier identifier;
    marok::protocol::TGameActionContextHelper helper;
    // Both messages are filled from the same context because protocolStackPosition reads both: for
    // an unknown place the value comes from the identifier, not from the position.
    helper.fillObjectPosition(pContext, position);
    helper.fillObjectIdentifier(pContext, identifier);
    EXPECT_EQ(marok::protocol::TProtobufObjectPositionHelper().toWorldMapCoordinate(position), GetParam().wire);
    EXPECT_EQ(marok::protocol::protocolStackPosition(position, identifier), GetParam().stackPosition);
}

// A map field keeps its own x, y and z; the other places that reach the wire have 0xFFFF as x.
// Container 3 gives y = 0x40 + 3 = 0x43 with the slot as z. Slot 7 is also the stack position, but
// 254 and 255 give 0 there. An inventory slot is y and stack position at once, so 5 gives {0xFFFF,
// 5, 0} and 5. Slot 40 and a context with only an object type end as {0, 0, 0}, like a position in
// which nothing is set.
INSTANTIATE_TEST_SUITE_P(
    Contexts, GameActionContextPlaces,
    ::testing::Values(
        TContextCase{"ContainerSlot",
                     [] { return std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 7); },
                     {0xFFFF, 0x43, 7},
                     7},
        TContextCase{"ContainerMoveUp",
                     [] { return std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 254); },
                     {0xFFFF, 0x43, 254},
                     0},
        TContextCase{"ContainerAnySlot",
                     [] { return std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 255); },
                     {0xFFFF, 0x43, 255},
                     0},
        TContextCase{
            "Inventory", [] { return std::make_shared<TLocationInventoryGameActionContext>(5); }, {0xFFFF, 5, 0}, 5},
        TContextCase{"InventorySlotOutsideTheProtocol",
                     [] { return std::make_shared<TLocationInventoryGameActionContext>(40); },
                     {0, 0, 0},
                     0},
        TContextCase{"MapFieldWithoutStackPosition",
                     [] {
                         return std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate{100, 200, 7});
                     },
                     {100, 200, 7},
                     0},
        TContextCase{"MapFieldWithStackPosition",
                     [] {
                         return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
                             TWorldMapCoordinate{100, 200, 7}, 2);
                     },
                     {100, 200, 7},
                     2},
        TContextCase{"DepotSearchDepot",
                     [] { return std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(9); },
                     {0xFFFF, 0x20, 9},
                     0},
        TContextCase{"UnknownPlace", [] { return std::make_shared<TLocationUnknownContext>(); }, {0xFFFF, 0, 0}, 0},
        TContextCase{"ObjectTypeOnly",
                     [] { return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 3); },
                     {0, 0, 0},
                     0}),
    marok::test::TCaseNameMember());

TEST(GameActionContextObjects, CarryTheirLiquidOrTierAsData)
{
    marok::protocol::TGameActionContextHelper helper;
    ObjectIdentifier liquid;
    // 0x103 is 259 and does not fit into one byte; the data expected below is 3, its low byte.
    helper.fillObjectIdentifier(std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 0x103), liquid);
    EXPECT_EQ(liquid.type_id(), 2874u);
    EXPECT_EQ(liquid.data(), 3u);
    ObjectIdentifier plain;
    helper.fillObjectIdentifier(std::make_shared<TObjectApperanceTypeGameActionContext>(3031), plain);
    // Presence is checked and not the value, since an unset field would read as 0 just like one
    // set to 0.
    EXPECT_FALSE(plain.has_data());

    // An unknown place sends the identifier's data in place of the stack position.
    ObjectPosition unknown;
    helper.fillObjectPosition(std::make_shared<TLocationUnknownContext>(), unknown);
    // The position came from another context than the identifier, so the 3 can only be the
    // liquid's data.
    EXPECT_EQ(marok::protocol::protocolStackPosition(unknown, liquid), 3u);
}

}  // namespace
