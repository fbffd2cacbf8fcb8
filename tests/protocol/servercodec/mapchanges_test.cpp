// Single changes on the map, floor changes and the effect stream.
#include "serverpipeline.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_light_effects.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"

#include <gtest/gtest.h>

#include <vector>

using namespace marok::protobuf::protocol;
using marok::test::TServerPipeline;
using marok::test::TWireBytes;

namespace {

// Expected places are written as brace lists, {x, y, z}, in the checks and in the floor cases.
struct TPoint
{
    unsigned x, y, z;
};

void expectAt(const Coordinate& coordinate, TPoint expected)
{
    EXPECT_EQ(coordinate.x(), expected.x);
    EXPECT_EQ(coordinate.y(), expected.y);
    EXPECT_EQ(coordinate.z(), expected.z);
}

// Translates one message and demands that it used up its bytes; leftovers fail the test but the
// message is still returned. The pipeline may be used again, and then keeps the position that
// earlier messages gave it.
marok::protobuf::TGameserverMessagePointer translateWhole(TServerPipeline& pipeline, const QByteArray& bytes)
{
    pipeline.append(bytes);
    auto pMessage = pipeline.pTranslator->translate();
    EXPECT_EQ(pipeline.unreadBytes(), 0);
    return pMessage;
}

// The effect list that a stream starting at (50, 50, 7) gives.
google::protobuf::RepeatedPtrField<AppearanceInstance> effects(const QByteArray& stream)
{
    // Adds what surrounds a stream: the opcode, the start position and the closing 0. Callers pass
    // the steps alone. The list is returned as a copy because the message it belongs to is gone
    // when this function ends.
    TServerPipeline pipeline;
    const auto pMessage = translateWhole(pipeline, TWireBytes().u8(131).coordinate(50, 50, 7).raw(stream).u8(0));
    return pMessage->GetExtension(GameserverMessageGraphicalEffects::extension).effects();
}

// On an instance without this extension protobuf hands out the default object, so a check on the
// wrong kind of effect sees zeros instead of crashing.
const GraphicalEffectAppearanceInstance& graphical(const AppearanceInstance& instance)
{
    return instance.GetExtension(GraphicalEffectAppearanceInstance::graphical_effect);
}

TEST(ServerEffects, AdvanceThroughAnAreaEighteenFieldsWide)
{
    // A step of 20 runs along x first and wraps after 18 fields: from (50, 50) it is one row down
    // and 2 to the right, (52, 51). The second 20 counts on from there, 2 + 20 = 22, which is one
    // more row and 4 to the right, (54, 52).
    const auto list = effects(TWireBytes().u8(1).u8(20).u8(3).u8(5).u8(1).u8(20).u8(3).u8(6));
    ASSERT_EQ(list.size(), 2);
    expectAt(graphical(list[0]).coordinate(), {52, 51, 7});
    EXPECT_EQ(list[0].type_id(), 5u);
    expectAt(graphical(list[1]).coordinate(), {54, 52, 7});
}

TEST(ServerEffects, ADelayAppliesToTheNextGraphicalEffectOnlyAndSurvivesSounds)
{
    // The delay of 300 comes first, then a sound, then two graphical effects. The list keeps
    // stream order, so the sound is entry 0 although it does not use up the delay. The byte 9 adds
    // no entry.
    const auto list = effects(TWireBytes().u8(2).u16(300).u8(6).u8(2).u16(77).u8(9).u8(3).u8(1).u8(3).u8(2));
    ASSERT_EQ(list.size(), 3);
    const auto& sound = list[0].GetExtension(SoundEffectAppearanceInstance::sound_effect);
    EXPECT_EQ(sound.sound_effect_id(), 77u);
    EXPECT_EQ(sound.source(), OTHER_PLAYER);
    EXPECT_FALSE(list[0].has_type_id());
    EXPECT_EQ(graphical(list[1]).delay(), 300u);
    // The delay is reset once used, and the reset value is written out: the second effect carries
    // an explicit 0, not an absent delay.
    EXPECT_TRUE(graphical(list[2]).has_delay());
    EXPECT_EQ(graphical(list[2]).delay(), 0u);
}

TEST(ServerEffects, MissilesRunFromOrToTheCurrentPosition)
{
    // The two offset bytes are signed: 0xFF is -1. Step 5 gives the start of a missile, (50 - 1,
    // 50 + 2), which ends at the current position; step 4 gives the end, (50 + 1, 50 + 0).
    const auto list = effects(TWireBytes().u8(5).u8(8).u8(0xFF).u8(2).u8(4).u8(8).u8(1).u8(0));
    ASSERT_EQ(list.size(), 2);
    const auto& inbound = list[0].GetExtension(MissileEffectAppearanceInstance::missile_effect);
    expectAt(inbound.start_coordinate(), {49, 52, 7});
    expectAt(inbound.end_coordinate(), {50, 50, 7});
    const auto& outbound = list[1].GetExtension(MissileEffectAppearanceInstance::missile_effect);
    expectAt(outbound.end_coordinate(), {51, 50, 7});
}

TEST(ServerEffects, AStreamWithoutItsEndIsAnError)
{
    TServerPipeline pipeline;
    // Built by hand because effects() would append the closing 0. After the effect the reader
    // looks for another step and finds no byte.
    pipeline.append(TWireBytes().u8(131).coordinate(50, 50, 7).u8(3).u8(1));
    EXPECT_THROW(pipeline.pTranslator->translate(), std::runtime_error);
}

TEST(ServerMapChanges, ChangeOnMapByCreatureIdNamesTheCreatureAndNoPlace)
{
    TServerPipeline pipeline;
    // 0xFFFF stands where the x of a coordinate would be and announces a creature id instead of a
    // place. The creature object itself follows under type 99, with its own id.
    const auto pMessage = translateWhole(pipeline,
                                         TWireBytes().u8(107).u16(0xFFFF).u32(4242).u16(99).u32(4242).u8(3).u8(0));
    const auto& change = pMessage->GetExtension(GameserverMessageChangeOnMap::extension);
    EXPECT_FALSE(change.has_position());
    EXPECT_FALSE(change.has_stack_position());
    EXPECT_EQ(change.object().GetExtension(CreatureData::creature_data).creature_id(), 4242u);
}

TEST(ServerMapChanges, CreateAndDeleteOnMapNameTheirPlace)
{
    TServerPipeline pipeline;
    // Coordinate, stack position and object follow one another. The same pipeline then reads both
    // deletions, so each message has to end exactly where the next begins.
    const auto pCreate = translateWhole(pipeline, TWireBytes().u8(106).coordinate(7, 8, 9).u8(2).u16(500));
    const auto& create = pCreate->GetExtension(GameserverMessageCreateOnMap::extension);
    expectAt(create.position(), {7, 8, 9});
    EXPECT_EQ(create.stack_position(), 2u);
    EXPECT_EQ(create.object().type_id(), 500u);

    const auto pDeleteByPlace = translateWhole(pipeline, TWireBytes().u8(108).coordinate(7, 8, 9).u8(1));
    const auto& byPlace = pDeleteByPlace->GetExtension(GameserverMessageDeleteOnMap::extension);
    expectAt(byPlace.object_position().coordinate(), {7, 8, 9});
    // Here too 0xFFFF in place of x switches the message to a creature id, and no stack position
    // is sent.
    const auto pDeleteById = translateWhole(pipeline, TWireBytes().u8(108).u16(0xFFFF).u32(31));
    EXPECT_EQ(pDeleteById->GetExtension(GameserverMessageDeleteOnMap::extension).creature_id(), 31u);
}

// One floor change: where the player starts, the opcode (190 up, 191 down), where that leaves the
// player, and what the message carries. A fieldCount of 0 means that no floor comes into view;
// firstField is then not looked at.
struct TFloorCase
{
    const char* name;
    TPoint start;
    unsigned opcode;
    marok::worldmap::TWorldMapCoordinate positionAfter;
    unsigned fieldCount;
    TPoint firstField;
};
MAROK_PRINT_CASE_AS(TFloorCase, testCase.name)

class ServerFloorChanges : public ::testing::TestWithParam<TFloorCase>
{
};

// A full map first puts the player at the start, because a floor change carries no coordinate and
// is read relative to the current position.
TEST_P(ServerFloorChanges, MoveThePositionBeforeReadingTheNewFloors)
{
    const TFloorCase& floor = GetParam();
    TServerPipeline pipeline;
    TWireBytes fullMap;
    fullMap.u8(100).coordinate(floor.start.x, floor.start.y, floor.start.z);
    // The number of floors a full map must contain. Down to floor 7 it is all of 0 to 7. Below
    // that it is the own floor, two above and up to two below, ending at floor 15: 5 floors for z
    // = 10, 4 for z = 14, 3 for z = 15.
    const unsigned depth = floor.start.z <= 7 ? 8 : 3 + std::min(2u, 15 - floor.start.z);
    for (unsigned rest = 18 * 14 * depth; rest > 0;) {
        // An entry covers its own field and the skipped ones, and a skip is at most 255. For 8
        // floors, 2016 fields, this writes seven entries of 256 and a last one of 224, whose skip
        // is 223.
        const unsigned skip = std::min(rest - 1, 255u);
        fullMap.emptyField(skip);
        rest -= skip + 1;
    }
    translateWhole(pipeline, fullMap);

    TWireBytes change;
    change.u8(floor.opcode);
    if (floor.fieldCount > 0)
        for (unsigned rest = floor.fieldCount; rest > 0;) {
            const unsigned skip = std::min(rest - 1, 255u);
            change.emptyField(skip);
            rest -= skip + 1;
        }
    const auto pMessage = translateWhole(pipeline, change);
    EXPECT_EQ(pipeline.pTranslator->currentPosition(), floor.positionAfter);
    // Each opcode fills its own extension; asking for the other one would return an empty default.
    const MapArea& area = floor.opcode == 190 ? pMessage->GetExtension(GameserverMessageTopFloor::extension).area()
                                              : pMessage->GetExtension(GameserverMessageBottomFloor::extension).area();
    // The area is present even when no floor was read, so a receiver can tell an empty change from
    // a message without an area.
    EXPECT_TRUE(area.has_field_data());
    if (floor.fieldCount == 0) {
        EXPECT_EQ(area.field_data().fields().fields_size(), 0);
        return;
    }
    // The window starts 8 fields left of and 6 above the new position, shifted by the floor
    // distance. For DownDeeper that is (99 - 8 - 2, 99 - 6 - 2), as floor 12 lies two below floor
    // 10.
    expectAt(area.field_data().fields().fields(0).GetExtension(MapFieldExtraData::extra_data).coordinate(),
             floor.firstField);
}

// Going up moves the position by +1, +1 and going down by -1, -1. The field counts are the floors
// newly in view: from 7 to 8 the view changes from 0..7 to 6..10, so 8, 9 and 10 are sent; from 10
// to 9 only floor 7 is new; from 6 to 5 the view stays 0..7.
INSTANTIATE_TEST_SUITE_P(Cases, ServerFloorChanges,
                         ::testing::Values(
                             // Up from 8 to the ground floor: floors 0 to 5 appear, the deepest first and shifted by
                             // its distance below floor 0.
                             TFloorCase{"UpToGroundLevel", {100, 100, 8}, 190, {101, 101, 7}, 18 * 14 * 6, {95, 97, 5}},
                             TFloorCase{"UpUnderground", {100, 100, 10}, 190, {101, 101, 9}, 18 * 14, {95, 97, 7}},
                             TFloorCase{"UpAboveGround", {100, 100, 6}, 190, {101, 101, 5}, 0, {0, 0, 0}},
                             TFloorCase{"DownBelowGround", {100, 100, 7}, 191, {99, 99, 8}, 18 * 14 * 3, {91, 93, 8}},
                             TFloorCase{"DownDeeper", {100, 100, 9}, 191, {99, 99, 10}, 18 * 14, {89, 91, 12}}),
                         marok::test::TCaseNameMember());

}  // namespace
